#pragma once

#include <filesystem>

typedef struct _TTF_Font TTF_Font;

namespace ui {

// The game's two faces (DejaVu Sans regular and bold), opened once per pixel size.
// Sizes given here are pixels: callers turn canvas units into pixels at the canvas's scale.
class Fonts {
  public:
    static constexpr const char* kRegularFile = "DejaVuSans.ttf";
    static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";
    static constexpr int kMaxPixelSize = 1024;

    // Where the font files live (the asset folder's fonts/). Closes fonts opened from elsewhere.
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& Folder();

    // Null when the file cannot be opened; each missing file is logged once.
    static TTF_Font* Get(int pixelSize, bool bold);

    // Closes every font and SDL_ttf itself; the next Get opens them again.
    static void Shutdown();
};

}  // namespace ui
