/*
 * Hands out SDL_ttf fonts from one shared table keyed by pixel size and weight, opening each on
 * first request. SetFolder with a new folder and Shutdown both empty the table, which makes the
 * TTF_Font pointers Get returned earlier invalid. SDL_ttf itself starts on the first Get that
 * misses the table and stops in Shutdown.
 */
#include "ui/Font.h"

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace ui {

namespace {

struct Registry {
    // Debian's fonts-dejavu-core, for when the app has not pointed us at its assets.
    std::filesystem::path folder = "/usr/share/fonts/truetype/dejavu";
    // A null entry remembers a failure, so a missing file is not retried (and logged) every frame.
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::set<std::filesystem::path> reported;  // missing files already logged
    bool initialised = false;
    bool initFailed = false;

    void CloseAll() {
        for (auto& [key, font] : fonts) {
            if (font)
                TTF_CloseFont(font);
        }
        fonts.clear();
        reported.clear();
    }
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

}  // namespace

void Fonts::SetFolder(std::filesystem::path folder) {
    Registry& r = Reg();
    // Setting the same folder again keeps the open fonts valid.
    if (folder == r.folder)
        return;
    r.CloseAll();
    r.folder = std::move(folder);
}

const std::filesystem::path& Fonts::Folder() {
    return Reg().folder;
}

TTF_Font* Fonts::Get(int pixelSize, bool bold) {
    Registry& r = Reg();
    // Clamped before the key is built, so sizes 0 and 1 share one entry, as do 1024 and 5000.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = r.fonts.find(key); it != r.fonts.end())
        return it->second;

    if (!r.initialised) {
        if (r.initFailed)
            return nullptr;
        if (TTF_Init() != 0) {
            spdlog::error("fonts: SDL_ttf did not start: {}", TTF_GetError());
            r.initFailed = true;
            return nullptr;
        }
        r.initialised = true;
    }

    const std::filesystem::path path = r.folder / (bold ? kBoldFile : kRegularFile);
    TTF_Font* font = nullptr;
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be checked counts as missing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        // The path is the same at each size, so a missing face is logged once rather than once per
        // size.
        if (r.reported.insert(path).second)
            spdlog::error("fonts: {} not found (text in this face will not show)", path.string());
    } else if (font = TTF_OpenFont(path.c_str(), pixelSize); !font) {
        if (r.reported.insert(path).second)
            spdlog::error("fonts: could not open {} at {} px: {}", path.string(), pixelSize, TTF_GetError());
    }
    r.fonts.emplace(key, font);
    return font;
}

void Fonts::Shutdown() {
    Registry& r = Reg();
    // Fonts have to be closed before TTF_Quit.
    r.CloseAll();
    if (r.initialised)
        TTF_Quit();
    r.initialised = false;
    r.initFailed = false;
}

}  // namespace ui
