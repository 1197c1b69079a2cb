#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FileLocations {
    std::filesystem::path dataDir;      // persistent, writable
    std::filesystem::path assetDir;     // packaged assets, read by path with extension
    std::filesystem::path resourceDir;  // built-in resources, read by path without extension
};

// `base / relative` when it names something inside `base`, symlinks resolved; nullopt (logged) for an
// empty name, an absolute path, a `..` component, a NUL byte, or a path that would end up outside.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& base,
                                                   std::string_view relative);

// Whole-file reads; nullopt (logged) when the file cannot be read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Replaces `path` with `bytes` through a synced temporary file in the same folder, so the target is
// either the old file or the whole new one. False (logged) on failure.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// The per-user writable folder SDL chooses; empty (logged) when there is none.
std::filesystem::path DefaultDataDir();

// The first existing `<pathWithoutExtension><extension>` inside `resourceDir`, trying the extensions
// (with or without the leading dot) in order.
std::optional<std::filesystem::path> FindResource(const std::filesystem::path& resourceDir,
                                                  std::string_view pathWithoutExtension,
                                                  std::initializer_list<std::string_view> extensions);

}  // namespace platform
