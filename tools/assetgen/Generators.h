#pragma once

#include <filesystem>
#include <vector>

namespace assetgen {

struct Output {
    std::filesystem::path assets;     // packaged asset folder: read by path with extension
    std::filesystem::path resources;  // built-in resource folder: read by path without extension
    std::vector<std::filesystem::path> fonts;
};

bool CopyFonts(const Output& out);
bool WriteSounds(const Output& out);
bool WriteDemoPictures(const Output& out);

// Creates the file's folder; logs and returns false when the write failed.
bool Report(const std::filesystem::path& file, bool written);

}  // namespace assetgen
