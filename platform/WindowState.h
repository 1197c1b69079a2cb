#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// A rectangle in SDL's desktop coordinates (window points).
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const ScreenRect&) const = default;
};

// The window as the player left it: its windowed size and position, and whether it was full screen.
struct WindowState {
    int width = 540;
    int height = 960;
    std::optional<int> x, y;  // none: centred
    bool fullscreen = false;
    constexpr bool operator==(const WindowState&) const = default;
};

// The stored state in `file`; nullopt when there is none, or (logged) when it is damaged.
std::optional<WindowState> ReadWindowState(const std::filesystem::path& file);
// Replaces `file` atomically; false (logged) when it cannot be written.
bool WriteWindowState(const std::filesystem::path& file, const WindowState& state);

// `state` made to fit the displays (usable areas, the primary first): a window whose title strip
// lies on no display is centred, and a window larger than its display shrinks to it.
WindowState FitToDisplays(WindowState state, std::span<const ScreenRect> displays);

// The index of the display under most of the window's title strip; none for a centred window (it
// opens on the primary) or one whose strip lies on no display.
std::optional<size_t> DisplayUnderTitle(const WindowState& state, std::span<const ScreenRect> displays);

// Every connected display, the primary first: the area windows may use (less panels), or the whole
// of it, as a full-screen window covers.
enum class DisplayArea { Usable, Whole };
std::vector<ScreenRect> CurrentDisplays(DisplayArea area = DisplayArea::Usable);

}  // namespace platform
