#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>

namespace assetgen {

struct Rgb {
    double r, g, b;
};

// The game's palette: soft pinks, lilac and peach over cream, with a plum outline.
namespace palette {
inline constexpr Rgb kCream{1.00, 0.96, 0.93};
inline constexpr Rgb kPink{0.98, 0.55, 0.70};
inline constexpr Rgb kRose{0.91, 0.33, 0.52};
inline constexpr Rgb kLilac{0.74, 0.62, 0.93};
inline constexpr Rgb kPeach{1.00, 0.78, 0.62};
inline constexpr Rgb kGold{1.00, 0.80, 0.30};
inline constexpr Rgb kPlum{0.36, 0.18, 0.36};
}  // namespace palette

// Draws into a transparent ARGB canvas of w x h and writes it as PNG.
bool PaintPng(const std::filesystem::path& file, int w, int h, const std::function<void(cairo_t*)>& paint);

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
// Fill with a top-light gradient (lighter above, deeper below), then a clean outline.
void FillShaded(cairo_t* cr, Rgb base, double top, double bottom, double outlineWidth, Rgb outline);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
void HeartPath(cairo_t* cr, double cx, double cy, double size);

}  // namespace assetgen
