/*
 * Keeps the window's size, position and full-screen flag in a small JSON file and makes a stored
 * state fit the displays present now. Reading gives either a complete, plausible state or none, so
 * callers never have to repair single fields. FitToDisplays uses DisplayUnderTitle to choose the
 * display that limits the size, and CurrentDisplays supplies the rectangles both of them measure
 * against.
 */
#include "platform/WindowState.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Files.h"

namespace platform {

namespace {

constexpr int kMinimumSide = 64;  // as --size
// The strip along the top edge the player grabs to move the window: it must stay reachable.
constexpr int kTitleStrip = 32;

int Overlap(int a0, int a1, int b0, int b1) {
    return std::max(0, std::min(a1, b1) - std::max(a0, b0));
}

// An absent key leaves `ok` alone, so the caller decides whether the field was required; a wrong
// type, 540.0 included, clears it. `ok` is never set back to true, so one flag can collect several
// reads.
std::optional<int> IntField(const nlohmann::json& doc, const char* key, bool& ok) {
    const auto it = doc.find(key);
    if (it == doc.end())
        return std::nullopt;
    if (!it->is_number_integer()) {
        ok = false;
        return std::nullopt;
    }
    return it->get<int>();
}

}  // namespace

std::optional<WindowState> ReadWindowState(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return std::nullopt;
    const auto text = ReadTextFile(file);
    if (!text)
        return std::nullopt;  // logged
    // With exceptions turned off, malformed text comes back as a discarded value, which is tested
    // below.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    auto damaged = [&](const char* why) -> std::optional<WindowState> {
        spdlog::warn("window: ignoring the stored window state in {}: {}", file.string(), why);
        return std::nullopt;
    };
    if (doc.is_discarded() || !doc.is_object())
        return damaged("not a JSON object");
    bool ok = true;
    WindowState state;
    const auto width = IntField(doc, "width", ok);
    const auto height = IntField(doc, "height", ok);
    state.x = IntField(doc, "x", ok);
    state.y = IntField(doc, "y", ok);
    if (const auto it = doc.find("fullscreen"); it != doc.end()) {
        ok &= it->is_boolean();
        state.fullscreen = it->is_boolean() && it->get<bool>();
    }
    if (!ok)
        return damaged("a field has the wrong type");
    if (!width || !height || *width < kMinimumSide || *height < kMinimumSide)
        return damaged("no usable size");
    if (state.x.has_value() != state.y.has_value())
        return damaged("half a position");
    state.width = *width;
    state.height = *height;
    return state;
}

bool WriteWindowState(const std::filesystem::path& file, const WindowState& state) {
    nlohmann::json doc{{"width", state.width}, {"height", state.height}, {"fullscreen", state.fullscreen}};
    // Written only as a pair, because ReadWindowState refuses a file with half a position.
    if (state.x && state.y) {
        doc["x"] = *state.x;
        doc["y"] = *state.y;
    }
    const std::string text = doc.dump(2) + "\n";
    return WriteFileAtomic(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// Scores each display by the area of the title strip on it, ignoring those with under 32 units
// across. A 540 wide window at x = 1800 over displays 0..1920 and 1920..3840 has 120 and 420 units
// on them, so the second wins; on a tie the earlier index stays.
std::optional<size_t> DisplayUnderTitle(const WindowState& state, std::span<const ScreenRect> displays) {
    if (!state.x || !state.y)
        return std::nullopt;
    int best = 0;
    std::optional<size_t> found;
    for (size_t i = 0; i < displays.size(); ++i) {
        const ScreenRect& d = displays[i];
        const int across = Overlap(*state.x, *state.x + state.width, d.x, d.x + d.width);
        const int down = Overlap(*state.y, *state.y + kTitleStrip, d.y, d.y + d.height);
        if (across >= kTitleStrip && down > 0 && across * down > best) {
            best = across * down;
            found = i;
        }
    }
    return found;
}

WindowState FitToDisplays(WindowState state, std::span<const ScreenRect> displays) {
    if (displays.empty())
        return state;
    const std::optional<size_t> under = DisplayUnderTitle(state, displays);
    // `under` is also empty for a centred window, so the position is tested too.
    if (state.x && state.y && !under) {
        spdlog::info("window: the stored position {},{} is on no display; centring", *state.x, *state.y);
        state.x.reset();
        state.y.reset();
    }
    const ScreenRect& home = displays[under.value_or(0)];  // a centred window opens on the primary
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp does
    // not allow.
    state.width = std::clamp(state.width, kMinimumSide, std::max(kMinimumSide, home.width));
    state.height = std::clamp(state.height, kMinimumSide, std::max(kMinimumSide, home.height));
    return state;
}

std::vector<ScreenRect> CurrentDisplays(DisplayArea area) {
    std::vector<ScreenRect> displays;
    // Negative on an SDL error: the loop is then skipped, and FitToDisplays leaves a state
    // unchanged for an empty list.
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        // When the usable area cannot be read, the display's whole bounds stand in for it.
        const bool usable = area == DisplayArea::Usable && SDL_GetDisplayUsableBounds(i, &r) == 0;
        if (!usable && SDL_GetDisplayBounds(i, &r) != 0)
            continue;
        displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}

}  // namespace platform
