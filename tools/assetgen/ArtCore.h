#pragma once
// Drawing helpers shared by every picture of the game: seeded randomness, colour mixing, paths,
// soft fills, outlined text, and pictures that can be cropped, scaled and written.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Paint.h"

namespace assetgen::art {

// Colours the palette lacks, in the same soft key.
namespace tone {
inline constexpr Rgb kWhite{1.00, 1.00, 1.00};
inline constexpr Rgb kButter{1.00, 0.91, 0.62};
inline constexpr Rgb kMint{0.55, 0.87, 0.74};
inline constexpr Rgb kSky{0.60, 0.80, 0.98};
inline constexpr Rgb kSea{0.30, 0.68, 0.86};
inline constexpr Rgb kLeaf{0.49, 0.78, 0.45};
inline constexpr Rgb kBerry{0.62, 0.24, 0.55};
inline constexpr Rgb kNight{0.19, 0.11, 0.30};
inline constexpr Rgb kWood{0.80, 0.58, 0.42};
inline constexpr Rgb kCoral{1.00, 0.50, 0.45};
inline constexpr Rgb kGrass{0.62, 0.86, 0.50};
}  // namespace tone

// splitmix64: tiny, fast and the same on every machine, so pictures are byte-identical per seed.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t NextBits();
    double Next();  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }
    int Int(int lo, int hiInclusive);

  private:
    uint64_t state_;
};

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double amount);  // toward white by amount (0..1)
Rgb Darker(Rgb c, double amount);   // toward black by amount (0..1)

struct Stop {
    double at;
    Rgb color;
    double alpha = 1.0;
};

// Paths (each starts a new path).
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void CirclePath(cairo_t* cr, double cx, double cy, double r);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
// A puffy cloud of w x h whose flat base sits at y = cy + h / 2.
void CloudPath(cairo_t* cr, double cx, double cy, double w, double h);
// Four-pointed twinkle; `waist` is the thickness of the arms relative to r.
void SparklePath(cairo_t* cr, double cx, double cy, double r, double waist = 0.22);

// Fills the current path with a gradient along (x0, y0) -> (x1, y1), keeping the path when asked.
void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops,
                bool keepPath = false);
void FillRadial(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Stop> stops,
                bool keepPath = false);
// Fills with a vertical gradient over the path's own extents.
void FillVertical(cairo_t* cr, Rgb top, Rgb bottom, bool keepPath = false);
void Stroke(cairo_t* cr, double width, Rgb color, double alpha = 1.0, bool keepPath = false);
// A soft round light that fades to nothing at r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha);

// The look every icon and badge shares: top-light fill, clean plum outline, a glossy spot.
inline constexpr double kIconOutline = 6.0;
void IconFill(cairo_t* cr, Rgb base, double outline = kIconOutline);
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);

// Bold DejaVu text centred on (cx, baselineY), filled top-light and outlined (outline 0 for none).
void DrawLabel(cairo_t* cr, const std::string& text, double cx, double baselineY, double size, Rgb top,
               Rgb bottom, double outline, Rgb outlineColor = palette::kPlum);

// An owned cairo image surface.
class Picture {
  public:
    Picture() = default;
    Picture(int w, int h, bool opaque);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    ~Picture();

    cairo_surface_t* Surface() const { return surface_; }
    int Width() const;
    int Height() const;
    bool Opaque() const;
    bool Valid() const { return surface_ != nullptr; }

  private:
    cairo_surface_t* surface_ = nullptr;
};

Picture Render(int w, int h, bool opaque, const std::function<void(cairo_t*)>& paint);
// The source rectangle (sx, sy, sw, sh) of `src` scaled into a new w x h picture.
Picture Resample(const Picture& src, double sx, double sy, double sw, double sh, int w, int h, bool opaque);
// Reads a PNG; an invalid picture when the file is missing or broken.
Picture LoadPng(const std::filesystem::path& file);

bool WritePng(const std::filesystem::path& file, const Picture& picture);
// Backgrounds ship as JPEG. The encoder is TurboJPEG when the generator is built with it
// (VELMORA_ASSETGEN_JPEG); without it the bytes are PNG, which the game's decoder tells apart by
// content, so the packaged paths stay the same either way.
bool WriteJpeg(const std::filesystem::path& file, const Picture& picture, int quality);

// Prepares the folder, paints, writes and reports: the common case for a transparent sprite.
bool WriteSprite(const std::filesystem::path& file, int w, int h, const std::function<void(cairo_t*)>& paint);

// One picture of a set: written as `name`.png under the set's folder, `w` x `h` pixels.
struct SpritePiece {
    std::string name;
    int w, h;
    std::function<void(cairo_t*)> paint;
};
// Writes every piece under `dir`; false when any of them failed.
bool WriteSprites(const std::filesystem::path& dir, const std::vector<SpritePiece>& pieces);

}  // namespace assetgen::art
