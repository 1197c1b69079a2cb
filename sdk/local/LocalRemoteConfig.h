#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "sdk/RemoteConfigService.h"

namespace TavrickSDK {

// The local remote-configuration service: values read from <data folder>/remote_config.json, or
// from the file given on the command line, on every fetch. A missing or malformed file is a failed
// fetch (logged); fetching more than `maxFetches` times within `window` is throttled.
class LocalRemoteConfig final : public RemoteConfigService {
  public:
    static constexpr const char* FILE_NAME = "remote_config.json";

    struct Throttle {
        int maxFetches = 5;
        std::chrono::seconds window{60};
    };

    // An empty `file` means <dataDir>/remote_config.json.
    LocalRemoteConfig(const std::filesystem::path& dataDir, std::filesystem::path file = {});
    LocalRemoteConfig(const std::filesystem::path& dataDir, std::filesystem::path file, Throttle throttle);

    void SetDefaults(const std::map<std::string, std::string>& defaults) override { defaults_ = defaults; }
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) override;
    void ActivateAsync(std::function<void(bool)> done) override;
    ConfigValue GetValue(std::string_view key) const override;
    ConfigInfo Info() const override { return info_; }

    const std::filesystem::path& SourceFile() const { return file_; }

    // The values of a remote_config.json text: strings as they are, numbers and booleans as their
    // JSON text, objects and arrays as their JSON text (so a catalog can be written inline).
    // Nullopt with `error` set when the text is not a JSON object.
    static std::optional<std::map<std::string, std::string>> ParseValues(std::string_view text,
                                                                         std::string* error);

  private:
    void Fail(FetchFailureReason reason);

    std::filesystem::path file_;
    Throttle throttle_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool fetchedSinceActivate_ = false;
    ConfigInfo info_;
    std::deque<std::chrono::system_clock::time_point> recentFetches_;
};

}  // namespace TavrickSDK
