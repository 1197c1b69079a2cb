#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace TavrickSDK {

// A JSON-lines log: each record is one line, written with a single append so a crash leaves
// whole lines only (at most the last one missing). Opened on first use and kept open.
class JsonLinesFile {
  public:
    explicit JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    // False (logged once per failure streak) when the line could not be written.
    bool Append(const nlohmann::ordered_json& record);
    // Whether the file can be opened for appending (creating its folder).
    bool Open();

    // "2026-01-02T03:04:05.678Z": the time stamp of every record.
    static std::string IsoUtc(std::chrono::system_clock::time_point time);

    const std::filesystem::path& Path() const { return path_; }
    uint64_t LinesWritten() const { return lines_; }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    uint64_t lines_ = 0;
    bool failing_ = false;
};

}  // namespace TavrickSDK
