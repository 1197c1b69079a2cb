/*
 * Paints pictures with cairo and turns them into PNG or JPEG files. Render makes a Picture, lends
 * its context to a paint callback and returns the finished surface, which the writers then encode.
 * Inside a callback the context is the shared state: a path helper replaces the current path, and
 * a fill or stroke consumes it unless told to keep it. A shape that is both filled and outlined
 * therefore has to keep its path through the first of the two calls.
 */
#include "ArtCore.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

#if defined(VELMORA_ASSETGEN_JPEG)
#include <turbojpeg.h>

#include <bit>
#endif

#include "Generators.h"

namespace assetgen::art {

// The state only steps by a fixed constant, and the mixing works on a copy. Each call uses up one
// step, so adding or reordering draws changes every later value for the same seed.
uint64_t Rng::NextBits() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::Next() {
    // The top 53 bits fill a double's precision exactly, and the divisor is 2^53, so the largest
    // result is (2^53 - 1) / 2^53, just under 1.
    return static_cast<double>(NextBits() >> 11) * (1.0 / 9007199254740992.0);
}

// Needs hiInclusive >= lo. Int(2, 5) has a span of 4, the remainder is 0 to 3, and the result is 2
// to 5.
int Rng::Int(int lo, int hiInclusive) {
    const auto span = static_cast<uint64_t>(hiInclusive - lo + 1);
    return lo + static_cast<int>(NextBits() % span);
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate past them.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, double amount) {
    return Mix(c, tone::kWhite, amount);
}

Rgb Darker(Rgb c, double amount) {
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount)};
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so opposite corners cannot overlap: 88 x 22 with
    // r = 14 uses 11 and becomes a pill.
    r = std::min({r, w / 2, h / 2});
    cairo_new_path(cr);
    // cairo_arc draws a line from the current point to the start of its arc, which supplies the
    // straight edges.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring before any stroke keeps the pen round; under the stretched scale the outline would
    // vary in width. The path keeps its elliptical shape. Neither radius may be zero, since cairo
    // rejects a singular matrix.
    cairo_restore(cr);
    cairo_close_path(cr);
}

void CloudPath(cairo_t* cr, double cx, double cy, double w, double h) {
    // Puffs along the top over a flat base; every sub-path runs the same way, so the nonzero
    // fill rule unites them.
    cairo_new_path(cr);
    const double base = cy + h / 2, left = cx - w / 2;
    // Each row holds a centre x as a share of w, a height as a share of h, and a radius as a share
    // of h. For h = 50 the second puff gets r = 0.42 * 50 * 1.2 = 25.2.
    const double puffs[][3] = {
        {0.18, 0.62, 0.30}, {0.40, 0.30, 0.42}, {0.64, 0.38, 0.36}, {0.84, 0.64, 0.26}};
    for (const auto& p : puffs) {
        const double r = p[2] * h * 1.2;
        // Without a new sub-path, cairo would join this circle to the previous one with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, left + p[0] * w, cy - h / 2 + p[1] * h + r * 0.25, r, 0, 2 * M_PI);
    }
    // The base is a pill 0.64 h tall: both arcs on a side share one centre and form a half circle.
    // It needs w >= 0.64 h to keep the ends in order.
    const double r = h * 0.32;
    cairo_new_sub_path(cr);
    cairo_arc(cr, left + w - r, base - r, r, -M_PI / 2, 0);
    cairo_arc(cr, left + w - r, base - r, r, 0, M_PI / 2);
    cairo_arc(cr, left + r, base - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, left + r, base - r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void SparklePath(cairo_t* cr, double cx, double cy, double r, double waist) {
    cairo_new_path(cr);
    // Control points sit near the centre and pull each side inward between two tips. With r = 26
    // and waist = 0.22, k is 5.72; a larger waist gives fatter arms.
    const double k = r * waist;
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + k * 0.3, cy - k, cx + k, cy - k * 0.3, cx + r, cy);
    cairo_curve_to(cr, cx + k, cy + k * 0.3, cx + k * 0.3, cy + k, cx, cy + r);
    cairo_curve_to(cr, cx - k * 0.3, cy + k, cx - k, cy + k * 0.3, cx - r, cy);
    cairo_curve_to(cr, cx - k, cy - k * 0.3, cx - k * 0.3, cy - k, cx, cy - r);
    cairo_close_path(cr);
}

namespace {
void AddStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops)
        cairo_pattern_add_color_stop_rgba(p, s.at, s.color.r, s.color.g, s.color.b, s.alpha);
}

// Takes over the caller's reference to p. The context holds its own once the source is set, so the
// destroy at the end releases just the caller's.
void FillWith(cairo_t* cr, cairo_pattern_t* p, bool keepPath) {
    cairo_set_source(cr, p);
    if (keepPath)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(p);
}
}  // namespace

void FillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops,
                bool keepPath) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(p, stops);
    FillWith(cr, p, keepPath);
}

void FillRadial(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Stop> stops,
                bool keepPath) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStops(p, stops);
    FillWith(cr, p, keepPath);
}

void FillVertical(cairo_t* cr, Rgb top, Rgb bottom, bool keepPath) {
    double x0, y0, x1, y1;
    // Extents must be read before filling, because a fill that does not keep the path clears it.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    FillLinear(cr, 0, y0, 0, y1, {{0, top}, {1, bottom}}, keepPath);
}

// The line is centred on the path, so a width of 8 reaches 4 units outside it; leave that margin
// at the picture's edge. Width follows the current scale.
void Stroke(cairo_t* cr, double width, Rgb color, double alpha, bool keepPath) {
    SetColor(cr, color, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (keepPath)
        cairo_stroke_preserve(cr);
    else
        cairo_stroke(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha) {
    CirclePath(cr, cx, cy, r);
    // All stops share one colour and only alpha falls, so the edge fades without a tint. For alpha
    // 0.35 it is 0.1575 at 0.45 r and 0 at r.
    FillRadial(cr, cx, cy, r, {{0, color, alpha}, {0.45, color, alpha * 0.45}, {1, color, 0}});
}

void IconFill(cairo_t* cr, Rgb base, double outline) {
    FillShaded(cr, base, 0.45, 0.22, outline, palette::kPlum);
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    EllipsePath(cr, cx, cy, rx, ry);
    // The gradient is circular with the longer radius, so a 12 x 26 spot fades fully only at its
    // long ends.
    FillRadial(cr, cx, cy, std::max(rx, ry), {{0, tone::kWhite, alpha}, {1, tone::kWhite, alpha * 0.15}});
}

namespace {
void SelectBold(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}
}  // namespace

void DrawLabel(cairo_t* cr, const std::string& text, double cx, double baselineY, double size, Rgb top,
               Rgb bottom, double outline, Rgb outlineColor) {
    SelectBold(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_new_path(cr);
    // Centres the visible ink, not the text origin: with cx = 100, x_bearing = 2 and width = 40
    // the origin is 78 and the ink spans 80 to 120.
    cairo_move_to(cr, cx - ext.x_bearing - ext.width / 2, baselineY);
    cairo_text_path(cr, text.c_str());
    if (outline > 0) {
        // Stroke first and fill over it, so the outline grows outward and the letters stay full.
        Stroke(cr, outline, outlineColor, 1.0, true);
    }
    // y_bearing is negative for letters above the baseline, so the gradient runs from their top
    // down to it; descenders take the bottom colour.
    FillLinear(cr, 0, baselineY + ext.y_bearing, 0, baselineY, {{0, top}, {1, bottom}});
}

Picture::Picture(int w, int h, bool opaque)
    : surface_(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, w, h)) {}

Picture::Picture(Picture&& other) noexcept : surface_(other.surface_) {
    other.surface_ = nullptr;
}

Picture& Picture::operator=(Picture&& other) noexcept {
    // Without this check, self-assignment would destroy the surface being kept.
    if (this != &other) {
        if (surface_)
            cairo_surface_destroy(surface_);
        surface_ = other.surface_;
        other.surface_ = nullptr;
    }
    return *this;
}

Picture::~Picture() {
    if (surface_)
        cairo_surface_destroy(surface_);
}

int Picture::Width() const {
    return surface_ ? cairo_image_surface_get_width(surface_) : 0;
}

int Picture::Height() const {
    return surface_ ? cairo_image_surface_get_height(surface_) : 0;
}

bool Picture::Opaque() const {
    return surface_ && cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_RGB24;
}

Picture Render(int w, int h, bool opaque, const std::function<void(cairo_t*)>& paint) {
    Picture picture(w, h, opaque);
    cairo_t* cr = cairo_create(picture.Surface());
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    // A new RGB24 surface starts black, so opaque pictures are painted white first; transparent
    // ones start empty.
    if (opaque) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    paint(cr);
    // Drawing ends before the flush, which makes the pixels ready for direct reading.
    cairo_destroy(cr);
    cairo_surface_flush(picture.Surface());
    return picture;
}

Picture Resample(const Picture& src, double sx, double sy, double sw, double sh, int w, int h, bool opaque) {
    return Render(w, h, opaque, [&](cairo_t* cr) {
        cairo_scale(cr, w / sw, h / sh);
        // The offset is in source pixels because the scale is already set. With sx = 100, sw = 200
        // and w = 50, source x 100 lands on 0 and 300 on 50.
        cairo_set_source_surface(cr, src.Surface(), -sx, -sy);
        cairo_pattern_t* p = cairo_get_source(cr);
        // Filter and extend belong to the pattern just installed, so they must follow the source
        // call. Padding repeats edge pixels where filtering reaches past the source, instead of
        // blending in transparency.
        cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
    });
}

Picture LoadPng(const std::filesystem::path& file) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    Picture picture;
    // On failure cairo returns an error surface, not null, so the status is what tells, and the
    // surface still gets destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return picture;
    }
    // Copy into an owned picture of the matching format.
    const bool opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    picture = Render(w, h, opaque, [&](cairo_t* cr) {
        // The source operator copies alpha as it is instead of blending over the background.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
    });
    cairo_surface_destroy(s);
    return picture;
}

// The parent folder must already exist. A surface cairo failed to create is non-null and passes
// Valid(), but the write then returns an error status.
bool WritePng(const std::filesystem::path& file, const Picture& picture) {
    return picture.Valid() &&
           cairo_surface_write_to_png(picture.Surface(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool WriteJpeg(const std::filesystem::path& file, const Picture& picture, int quality) {
#if defined(VELMORA_ASSETGEN_JPEG)
    // JPEG has no alpha, and the pixel format below ignores the fourth byte.
    if (!picture.Valid() || !picture.Opaque())
        return false;
    cairo_surface_flush(picture.Surface());
    tjhandle encoder = tjInitCompress();
    if (!encoder)
        return false;
    // A null buffer with size 0 makes TurboJPEG allocate the output, so tjFree has to release it,
    // also after a failed compression.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // cairo's RGB24 is a native-endian 32-bit xRGB word.
    constexpr int format = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;
    const int rc = tjCompress2(encoder, cairo_image_surface_get_data(picture.Surface()), picture.Width(),
                               cairo_image_surface_get_stride(picture.Surface()), picture.Height(), format,
                               &jpeg, &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT);
    bool ok = rc == 0;
    if (ok) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(jpeg), static_cast<std::streamsize>(size));
        ok = static_cast<bool>(out);
    }
    tjFree(jpeg);
    tjDestroy(encoder);
    return ok;
#else
    (void)quality;
    return WritePng(file, picture);
#endif
}

bool WriteSprites(const std::filesystem::path& dir, const std::vector<SpritePiece>& pieces) {
    bool ok = true;
    // The non-short-circuit &= lets the remaining pieces be written after one fails.
    for (const SpritePiece& p : pieces) ok &= WriteSprite(dir / (p.name + ".png"), p.w, p.h, p.paint);
    return ok;
}

bool WriteSprite(const std::filesystem::path& file, int w, int h,
                 const std::function<void(cairo_t*)>& paint) {
    return Report(file, WritePng(Prepare(file), Render(w, h, false, paint)));
}

}  // namespace assetgen::art
