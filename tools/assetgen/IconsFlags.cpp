// Flags for the ranking board, "Flags/1" to "Flags/12" in the built-in resource folder: 144 x 96,
// rounded, outlined and glossed like the icons, with true colours slightly softened.
#include <cmath>
#include <string>
#include <vector>

#include "ArtCore.h"
#include "Generators.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

using namespace palette;
using namespace art;

// Canvas size in pixels, the margin round the flag and its corner radius. The margin is needed
// because the outline in Flag is centred on the flag's edge, so half its width falls outside the
// rectangle.
constexpr double kW = 144, kH = 96, kInset = 5, kRadius = 14;
// The flag rectangle that follows from these is 134 x 86 at (5, 5).
constexpr double kFx = kInset, kFy = kInset, kFw = kW - 2 * kInset, kFh = kH - 2 * kInset;

constexpr Rgb kRed{0.90, 0.22, 0.28};
constexpr Rgb kBlue{0.16, 0.30, 0.64};
constexpr Rgb kWhiteF{0.99, 0.98, 0.97};
constexpr Rgb kGreen{0.10, 0.58, 0.34};
constexpr Rgb kYellow{1.0, 0.82, 0.16};

// Takes fractions of the flag rectangle. The extra 0.5 px makes a band run under the next one, so
// no antialiased seam shows: in Vertical3 the first ends at 50.17 and the second starts at 49.67.
// This relies on painting left to right and top to bottom; the clip in Flag cuts the overshoot at
// the outer edge.
void Band(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    cairo_rectangle(cr, kFx + x * kFw, kFy + y * kFh, w * kFw + 0.5, h * kFh + 0.5);
    SetColor(cr, c);
    cairo_fill(cr);
}

void Vertical3(cairo_t* cr, Rgb a, Rgb b, Rgb c) {
    Band(cr, 0, 0, 1 / 3.0, 1, a);
    Band(cr, 1 / 3.0, 0, 1 / 3.0, 1, b);
    Band(cr, 2 / 3.0, 0, 1 / 3.0, 1, c);
}

void Horizontal3(cairo_t* cr, Rgb a, Rgb b, Rgb c) {
    Band(cr, 0, 0, 1, 1 / 3.0, a);
    Band(cr, 0, 1 / 3.0, 1, 1 / 3.0, b);
    Band(cr, 0, 2 / 3.0, 1, 1 / 3.0, c);
}

// Both border bars go down before both cross bars; otherwise the border of one arm would cut
// across the other arm.
void NordicCross(cairo_t* cr, Rgb field, Rgb border, Rgb cross, double borderW) {
    Band(cr, 0, 0, 1, 1, field);
    const double cx = 0.36, w = 0.12, h = 0.18;
    if (borderW > 0) {
        Band(cr, cx - w / 2 - borderW, 0, w + 2 * borderW, 1, border);
        // The factor 1.5 offsets the flag's shape, so the border looks equally thick both ways:
        // 0.045 gives about 6.0 px across and 0.0675 about 5.8 px down.
        Band(cr, 0, 0.5 - h / 2 - borderW * 1.5, 1, h + 3 * borderW, border);
    }
    Band(cr, cx - w / 2, 0, w, 1, cross);
    Band(cr, 0, 0.5 - h / 2, 1, h, cross);
}

void Star(cairo_t* cr, double cx, double cy, double r, Rgb c, double angle = 0) {
    // Moving the origin to the centre makes the rotation turn the star in place; the restore keeps
    // both from later drawing.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    StarPath(cr, 0, 0, r, r * 0.42, 5);
    SetColor(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
}

void France(cairo_t* cr) {
    Vertical3(cr, kBlue, kWhiteF, kRed);
}
void Italy(cairo_t* cr) {
    Vertical3(cr, kGreen, kWhiteF, kRed);
}
void Germany(cairo_t* cr) {
    Horizontal3(cr, {0.12, 0.1, 0.12}, kRed, kYellow);
}
void Netherlands(cairo_t* cr) {
    Horizontal3(cr, kRed, kWhiteF, kBlue);
}

void Japan(cairo_t* cr) {
    Band(cr, 0, 0, 1, 1, kWhiteF);
    CirclePath(cr, kW / 2, kH / 2, kFh * 0.3);
    SetColor(cr, kRed);
    cairo_fill(cr);
}

void Sweden(cairo_t* cr) {
    NordicCross(cr, {0.10, 0.42, 0.70}, kYellow, kYellow, 0);
}
void Norway(cairo_t* cr) {
    NordicCross(cr, kRed, kWhiteF, kBlue, 0.045);
}

void Vietnam(cairo_t* cr) {
    Band(cr, 0, 0, 1, 1, kRed);
    Star(cr, kW / 2, kH / 2 + 2, kFh * 0.32, kYellow);
}

void Usa(cairo_t* cr) {
    for (int i = 0; i < 13; ++i) Band(cr, 0, i / 13.0, 1, 1 / 13.0, i % 2 ? kWhiteF : kRed);
    // Covers the left part of the top seven stripes, so its lower edge falls on a stripe boundary.
    Band(cr, 0, 0, 0.42, 7 / 13.0, kBlue);
    // Rows alternate 6 and 5 stars, 28 in all, with the short rows shifted by half a step (0.033).
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6 - r % 2; ++c)
            Star(cr, kFx + (0.045 + c * 0.066 + (r % 2) * 0.033) * kFw, kFy + (0.07 + r * 0.1) * kFh, 2.6,
                 kWhiteF);
}

void UnitedKingdom(cairo_t* cr) {
    Band(cr, 0, 0, 1, 1, {0.10, 0.20, 0.52});
    auto diag = [&](double width, Rgb c) {
        cairo_new_path(cr);
        cairo_move_to(cr, kFx, kFy);
        cairo_line_to(cr, kFx + kFw, kFy + kFh);
        cairo_move_to(cr, kFx + kFw, kFy);
        cairo_line_to(cr, kFx, kFy + kFh);
        SetColor(cr, c);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke(cr);
    };
    // Red over white leaves 6 px of white on either side: (18 - 6) / 2.
    diag(18, kWhiteF);
    diag(6, kRed);
    Band(cr, 0.42, 0, 0.16, 1, kWhiteF);
    Band(cr, 0, 0.36, 1, 0.28, kWhiteF);
    Band(cr, 0.455, 0, 0.09, 1, kRed);
    Band(cr, 0, 0.41, 1, 0.18, kRed);
}

void Turkey(cairo_t* cr) {
    Band(cr, 0, 0, 1, 1, kRed);
    CirclePath(cr, 56, kH / 2, 26);
    SetColor(cr, kWhiteF);
    cairo_fill(cr);
    // The crescent is what this field-coloured disc leaves of the white one: 12 px thick at the
    // left (30 to 42), open at the right, where the disc reaches 84 against 82.
    CirclePath(cr, 63, kH / 2, 21);
    SetColor(cr, kRed);
    cairo_fill(cr);
    Star(cr, 90, kH / 2, 12, kWhiteF, -M_PI / 10 + M_PI / 2);
}

void Thailand(cairo_t* cr) {
    Band(cr, 0, 0, 1, 1 / 6.0, kRed);
    Band(cr, 0, 1 / 6.0, 1, 1 / 6.0, kWhiteF);
    Band(cr, 0, 2 / 6.0, 1, 2 / 6.0, {0.16, 0.18, 0.44});
    Band(cr, 0, 4 / 6.0, 1, 1 / 6.0, kWhiteF);
    Band(cr, 0, 5 / 6.0, 1, 1 / 6.0, kRed);
}

void Flag(cairo_t* cr, void (*paint)(cairo_t*)) {
    cairo_save(cr);
    RoundedRectPath(cr, kFx, kFy, kFw, kFh, kRadius);
    cairo_clip(cr);
    paint(cr);
    // Top light: a soft sheen over the upper half.
    cairo_rectangle(cr, 0, 0, kW, kH);
    FillLinear(cr, 0, kFy, 0, kFy + kFh,
               {{0, tone::kWhite, 0.35}, {0.5, tone::kWhite, 0.05}, {1, kPlum, 0.15}});
    cairo_restore(cr);
    // The clip used up the first path, so it is built again. Stroking after the restore keeps the
    // outer half of the outline.
    RoundedRectPath(cr, kFx, kFy, kFw, kFh, kRadius);
    Stroke(cr, 5, kPlum);
}

bool WriteFlags(const Output& out) {
    const std::vector<void (*)(cairo_t*)> flags = {France,        Italy,  Germany,  Japan,
                                                   Sweden,        Norway, Vietnam,  Usa,
                                                   UnitedKingdom, Turkey, Thailand, Netherlands};
    bool ok = true;
    // The position in the list is the file name, so reordering changes which flag a number shows.
    // A failed write clears ok but the rest are still written.
    for (size_t i = 0; i < flags.size(); ++i) {
        auto paint = flags[i];
        ok &= WriteSprite(out.resources / "Flags" / (std::to_string(i + 1) + ".png"), static_cast<int>(kW),
                          static_cast<int>(kH), [paint](cairo_t* cr) { Flag(cr, paint); });
    }
    return ok;
}

// Constructed during static initialisation, which is how WriteFlags gets registered; nothing here
// calls it directly.
const Registrar kFlags("flags", WriteFlags);

}  // namespace
}  // namespace assetgen
