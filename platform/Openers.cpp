/*
 * Hands web and store links to SDL and starts a desktop network-settings program as a separate
 * process. A URL has to pass IsOpenableUrl before SDL sees it, and a refusal or an SDL failure is
 * logged and returned as false. For the settings, the candidates are tried in table order: each is
 * looked up on the search path and spawned if found, and one that is missing or fails to start
 * gives way to the next. No shell takes part; the path and its argument go straight to
 * posix_spawnp.
 */
#include "platform/Openers.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>

#include <SDL.h>
#include <fmt/std.h>
#include <spdlog/spdlog.h>

extern char** environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

// The size test has to come first: std::equal reads prefix.size() characters from text without
// knowing where text ends.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char can hold, hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

struct SettingsProgram {
    const char* name;
    const char* argument;  // null: none
};

// In order of preference; the arguments open the Wi-Fi or network page directly.
constexpr std::array<SettingsProgram, 3> kSettingsPrograms{{
    {"gnome-control-center", "wifi"},
    {"nm-connection-editor", nullptr},
    {"systemsettings", "kcm_networkmanagement"},
}};

// Only absolute folders: a relative entry would search wherever the game was started from.
std::optional<fs::path> FindOnPath(std::string_view name, std::string_view searchPath) {
    // Takes one entry per turn and cuts it off with its colon. "/usr/bin::bin" gives "/usr/bin",
    // then an empty entry, then "bin"; the last two are not absolute and are skipped.
    while (true) {
        size_t colon = searchPath.find(':');
        fs::path dir(searchPath.substr(0, colon));
        if (dir.is_absolute()) {
            fs::path candidate = dir / name;
            std::error_code ec;
            // The error_code overload turns a missing or unreadable folder into "not here" instead
            // of an exception, so the search goes on.
            if (fs::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        searchPath.remove_prefix(colon + 1);
    }
}

// Starts the program in its own session with stdin from /dev/null; a thread reaps it when it ends.
bool SpawnDetached(const fs::path& program, const char* argument) {
    // argv points into these local strings, so both must stay alive and unchanged until
    // posix_spawnp returns.
    std::string file = program.string();
    std::vector<char*> argv{file.data()};
    std::string arg = argument ? argument : "";
    if (argument) {
        argv.push_back(arg.data());
    }
    // The spawned program finds the end of its arguments by this null pointer.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Blocked and ignored signals are inherited across exec. The empty mask and the default
    // handling of SIGPIPE and SIGCHLD keep the game's own signal setup out of the new program.
    sigset_t none;
    sigemptyset(&none);
    sigset_t reset;
    sigemptyset(&reset);
    sigaddset(&reset, SIGPIPE);
    sigaddset(&reset, SIGCHLD);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &reset);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    // FindOnPath returns absolute paths, so posix_spawnp does no search of its own. The error
    // comes back as the return value, not in errno.
    int rc = posix_spawnp(&pid, file.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        spdlog::warn("openers: could not start {}: {}", program, std::system_category().message(rc));
        return false;
    }
    // An ended child stays a zombie until it is waited for. The thread outlives this call, so it
    // takes pid by value; a wait interrupted by a signal is repeated.
    std::thread([pid] {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    spdlog::info("openers: started {}", program);
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    bool allowedScheme = false;
    for (std::string_view scheme : {"http://", "https://", "market://"}) {
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) {
            allowedScheme = true;
        }
    }
    return allowedScheme && std::none_of(url.begin(), url.end(), [](char c) {
               // Compared as unsigned, bytes from 0x80 up (UTF-8) pass; as a signed char they
               // would be negative and count as control characters.
               auto u = static_cast<unsigned char>(c);
               return u <= 0x20 || u == 0x7f;
           });
}

bool SdlUrlOpener::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        spdlog::warn("openers: refusing to open URL {:?}", url);
        return false;
    }
    // SDL needs a null-terminated string, which a string_view does not promise, hence the copy.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        spdlog::warn("openers: could not open URL {:?}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

bool DesktopNetworkSettingsOpener::OpenNetworkSettings() {
    spdlog::info("openers: opening the network settings");
    const char* envPath = std::getenv("PATH");
    std::string searchPath = searchPath_ ? *searchPath_ : (envPath ? envPath : "");
    for (const SettingsProgram& program : kSettingsPrograms) {
        if (auto found = FindOnPath(program.name, searchPath);
            found && SpawnDetached(*found, program.argument)) {
            return true;
        }
    }
    spdlog::warn("openers: no network settings program found");
    return false;
}

}  // namespace platform
