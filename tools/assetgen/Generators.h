#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Output {
    std::filesystem::path assets;     // packaged asset folder: read by path with extension
    std::filesystem::path resources;  // built-in resource folder: read by path without extension
    std::vector<std::filesystem::path> fonts;
};

// One generator step: writes its share of the assets, returns false after logging what failed.
using Step = std::function<bool(const Output&)>;

// Each generator file registers its steps with a static Registrar; main runs them by name order,
// so adding a file needs no edit anywhere else.
struct Registrar {
    Registrar(std::string name, Step step);
};
const std::vector<std::pair<std::string, Step>>& Steps();

// Creates the file's folder and returns the path.
std::filesystem::path Prepare(const std::filesystem::path& file);
// Logs and returns false when the write failed.
bool Report(const std::filesystem::path& file, bool written);
// Writes text exactly (no platform newline translation).
bool WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace assetgen
