/*
 * Saves pictures into an album below the user's pictures folder, which it finds by the XDG user
 * directory rules. The environment is captured once as plain strings, and PicturesDir works from
 * those alone, so a different environment can be passed in. Each save looks the folder up again,
 * resolves album and file name inside it, and only then creates folders and writes. A refused name
 * therefore leaves nothing behind on disk.
 */
#include "platform/GallerySaver.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>
#include <vector>

#include <fmt/std.h>
#include <spdlog/spdlog.h>

#include "platform/Files.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The result is a view into the caller's text; a blank line gives an empty view.
std::string_view TrimLeft(std::string_view text) {
    size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

// The quoted value of `XDG_PICTURES_DIR="..."` on this line, backslash escapes undone.
std::optional<std::string> PicturesValue(std::string_view line) {
    constexpr std::string_view kName = "XDG_PICTURES_DIR";
    line = TrimLeft(line);
    if (!line.starts_with(kName)) {
        return std::nullopt;
    }
    // Requiring the equals sign next rejects longer names that merely begin with kName.
    line = TrimLeft(line.substr(kName.size()));
    if (!line.starts_with('=')) {
        return std::nullopt;
    }
    line = TrimLeft(line.substr(1));
    if (!line.starts_with('"')) {
        return std::nullopt;
    }
    std::string value;
    for (size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            return value;
        }
        // Steps over the backslash and takes the next character as it is, so an escaped quote does
        // not end the value.
        if (line[i] == '\\' && i + 1 < line.size()) {
            ++i;
        }
        value += line[i];
    }
    return std::nullopt;  // no closing quote
}

// user-dirs.dirs holds "$HOME/..." or absolute paths; "$HOME" alone means the folder is disabled.
std::optional<fs::path> ParseUserDirs(const std::string& text, const fs::path& home) {
    // The last usable line wins, and a later line that disables the folder clears an earlier
    // result.
    std::optional<fs::path> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::optional<std::string> value = PicturesValue(line);
        if (!value) {
            continue;
        }
        std::string_view rest(*value);
        // The size and slash test keeps $HOMEX/a from being read as $HOME. Such a value is not
        // absolute either, so the line is ignored.
        if (rest.starts_with("$HOME") && (rest.size() == 5 || rest[5] == '/')) {
            rest.remove_prefix(5);
            // Joining an absolute path would discard home, so the slashes go first: with home
            // /home/u, $HOME//Pics becomes /home/u/Pics.
            while (rest.starts_with('/')) {
                rest.remove_prefix(1);
            }
            found = rest.empty() ? std::nullopt : std::optional<fs::path>(home / rest);
        } else if (fs::path(rest).is_absolute()) {
            found = fs::path(rest);
        }
    }
    return found;
}

}  // namespace

UserEnvironment UserEnvironment::FromProcess() {
    UserEnvironment environment;
    // An empty HOME counts as unset and falls through to the password database.
    if (const char* home = std::getenv("HOME"); home && *home) {
        environment.home = home;
    } else {
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* result = nullptr;
        // A user without an entry gives return code 0 with a null result, so both are tested.
        // pw_dir points into buffer and is copied before that goes away. If the lookup fails, home
        // stays empty and PicturesDir returns nullopt.
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
            result->pw_dir) {
            environment.home = result->pw_dir;
        }
    }
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) {
        environment.xdgConfigHome = config;
    }
    return environment;
}

std::optional<fs::path> PicturesDir(const UserEnvironment& environment) {
    if (environment.home.empty()) {
        return std::nullopt;
    }
    const fs::path home(environment.home);
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    fs::path config = fs::path(environment.xdgConfigHome).is_absolute() ? fs::path(environment.xdgConfigHome)
                                                                        : home / ".config";
    // A missing file, a file without a usable entry and a disabled folder all end at the same
    // fallback, Pictures under home.
    if (std::optional<std::string> text = ReadTextFile(config / "user-dirs.dirs")) {
        if (std::optional<fs::path> pictures = ParseUserDirs(*text, home)) {
            return pictures;
        }
    }
    return home / "Pictures";
}

bool XdgGallerySaver::SaveJpeg(std::string_view album, std::string_view fileName,
                               std::span<const uint8_t> jpegBytes) {
    if (jpegBytes.empty()) {
        spdlog::error("gallery: refusing to save an empty picture as {:?}", fileName);
        return false;
    }
    std::optional<fs::path> pictures = PicturesDir(environment_);
    if (!pictures) {
        spdlog::error("gallery: no home folder, so no pictures folder");
        return false;
    }
    // The album may be a nested path such as Trips/Lake and need not exist yet. ResolveInside logs
    // its own refusals, hence the silent return.
    std::optional<fs::path> albumDir = ResolveInside(*pictures, album);
    if (!albumDir) {
        return false;
    }
    // ResolveInside alone would accept a/b.jpg, whose folder a is not created below, so a name
    // with a folder part is turned away here.
    if (fs::path(fileName).has_parent_path()) {
        spdlog::warn("gallery: refusing file name {:?}: not a plain name", fileName);
        return false;
    }
    std::optional<fs::path> target = ResolveInside(*albumDir, fileName);
    if (!target) {
        return false;
    }
    std::error_code ec;
    fs::create_directories(*albumDir, ec);
    // The return value is false for a folder that already exists as well, so only the error code
    // tells a failure.
    if (ec) {
        spdlog::error("gallery: could not create album folder {}: {}", *albumDir, ec.message());
        return false;
    }
    if (!WriteFileAtomic(*target, jpegBytes)) {
        return false;
    }
    spdlog::info("gallery: saved {}", *target);
    return true;
}

}  // namespace platform
