// The UI kit's stretchable pieces under "UI/" in the built-in resource folder: panels, buttons,
// badges, the switch, counters and bars. Pieces meant for 9-slice scaling keep their corners inside
// the borders listed in docs/assets-pictures.md and only flat or vertical shading in between, so
// they stretch without smearing.
#include <cmath>
#include <string>
#include <vector>

#include "ArtCore.h"
#include "ArtGlyphs.h"
#include "Generators.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

using namespace palette;
using namespace art;
using art::tone::kMint;
using art::tone::kSky;
using art::tone::kWhite;

// A soft shadow under a rounded shape: a few widening translucent layers.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r, double drop) {
    // Runs from the widest layer to the narrowest. Layer i reaches 1.5 * i pixels beyond the shape
    // at the sides and bottom but only 0.5 * i at the top, so the shadow leans downwards. Where
    // all four overlap, the opacity adds up to 1 - 0.93^4, about 0.25.
    for (int i = 4; i >= 1; --i) {
        RoundedRectPath(cr, x - i * 1.5, y + drop - i * 0.5, w + i * 3, h + i * 2, r + i);
        SetColor(cr, kPlum, 0.07);
        cairo_fill(cr);
    }
}

// A filled panel with a shadow, a plum outline and a white line just inside it. `drop` is taken
// off the body's height so that the shadow has room below. `r` must be larger than `outline`,
// because the inner line's radius is their difference.
void Panel(cairo_t* cr, int w, int h, double r, Rgb base, double outline, double drop) {
    // Half the outline plus 4 pixels keeps the shadow on the canvas. With an outline of 5 the
    // margin is 6.5, and the widest layer, 6 pixels out, stops half a pixel from the edge.
    const double m = outline / 2 + 4;
    SoftShadow(cr, m, m, w - 2 * m, h - 2 * m - drop, r, drop);
    RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m - drop, r);
    // Shading runs from top to bottom only, so stretching the middle sideways doesn't change it.
    FillLinear(cr, 0, m, 0, h - m - drop, {{0, Lighter(base, 0.6)}, {0.25, Lighter(base, 0.2)}, {1, base}},
               true);
    Stroke(cr, outline, kPlum);
    // Inset by 1.2 outlines, which leaves a strip of the fill visible between the plum outline and
    // the white line.
    RoundedRectPath(cr, m + outline * 1.2, m + outline * 1.2, w - 2 * m - outline * 2.4,
                    h - 2 * m - drop - outline * 2.4, r - outline);
    Stroke(cr, outline * 0.45, kWhite, 0.7);
}

// A hollow border: only strokes are drawn, so the middle stays transparent.
void Frame(cairo_t* cr, int w, int h, double r, double width, Rgb color, double outline) {
    // Places the plum stroke's outer edge 2 pixels inside the canvas. For width 8 and outline 3
    // the margin is 9 and the plum stroke is 14 wide, covering 2 to 16.
    const double m = width / 2 + outline + 2;
    RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m, r);
    // The wide plum stroke goes first and keeps its path; the narrower colour stroke on the same
    // path then leaves `outline` pixels of plum showing on both sides.
    Stroke(cr, width + 2 * outline, kPlum, 1.0, true);
    Stroke(cr, width, color, 1.0);
    // The highlight runs slightly above the middle of the band. At width 8 it is shifted by 1.44
    // and is 2 wide, so it stays within the colour.
    RoundedRectPath(cr, m, m - width * 0.18, w - 2 * m, h - 2 * m, r);
    Stroke(cr, width * 0.25, kWhite, 0.45);
}

// Candy button: a lip below, a gloss strip above.
void Button(cairo_t* cr, int w, int h, Rgb base) {
    const double o = 6, m = o / 2 + 1, lip = 12, r = (h - 2 * m) / 2.0;
    // The darker lower shape is drawn first, 12 pixels further down. The face then covers all of
    // it except the strip at the bottom.
    RoundedRectPath(cr, m, m + lip, w - 2 * m, h - 2 * m - lip, r);
    SetColor(cr, Darker(base, 0.3));
    // The path is kept after the fill because the outline is stroked along it.
    cairo_fill_preserve(cr);
    Stroke(cr, o, kPlum);
    RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m - lip, r);
    FillLinear(cr, 0, m, 0, h - m - lip, {{0, Lighter(base, 0.35)}, {1, base}}, true);
    Stroke(cr, o, kPlum);
    // The gloss is inset by half the radius on both sides, and its own radius is half its height,
    // which gives it round ends.
    RoundedRectPath(cr, m + r * 0.5, m + 8, w - 2 * m - r, (h - lip) * 0.26, (h - lip) * 0.13);
    SetColor(cr, kWhite, 0.45);
    cairo_fill(cr);
}

// Round counterpart of Button, built from two equal circles, the darker one `lip` pixels lower. At
// size 160 they have radius 70 and centres at y 85 and 75, so with the outline they cover 2 to 158
// and stay on the canvas.
void RoundButton(cairo_t* cr, int size, Rgb base) {
    const double o = 6, c = size / 2.0, lip = 10, r = c - o / 2 - 2;
    CirclePath(cr, c, c + lip / 2, r - lip / 2);
    SetColor(cr, Darker(base, 0.3));
    cairo_fill_preserve(cr);
    Stroke(cr, o, kPlum);
    CirclePath(cr, c, c - lip / 2, r - lip / 2);
    // The gradient covers exactly the upper circle: c - r is its top and c + r - lip its bottom, 5
    // and 145 at size 160.
    FillLinear(cr, 0, c - r, 0, c + r - lip, {{0, Lighter(base, 0.35)}, {1, base}}, true);
    Stroke(cr, o, kPlum);
    EllipsePath(cr, c, c - r * 0.55, r * 0.55, r * 0.2);
    SetColor(cr, kWhite, 0.4);
    cairo_fill(cr);
}

// A bar whose radius is half its inner height, so both ends are half circles. `alpha` applies to
// the fill alone, which lets a translucent pill keep its outline distinct.
void Pill(cairo_t* cr, int w, int h, Rgb top, Rgb bottom, double alpha, double outline, Rgb outlineColor) {
    const double m = outline / 2 + 1, r = (h - 2 * m) / 2.0;
    RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m, r);
    FillLinear(cr, 0, m, 0, h - m, {{0, top, alpha}, {1, bottom, alpha}}, true);
    // The fill keeps its path for the outline. Without an outline the path has to be cleared, or
    // it would become part of the next shape drawn.
    if (outline > 0)
        Stroke(cr, outline, outlineColor);
    else
        cairo_new_path(cr);
}

// Both versions share the same shapes and swap only the two colours, so the markers line up
// exactly with each other.
void HairMarker(cairo_t* cr, bool upper) {
    // A head of hair split in two: the half the swatch colours is bright, the other faded.
    const Rgb on = kPink, off = Mix(kCream, kLilac, 0.35);
    // The lower hair is drawn first, so that the upper part can overlap its top edge and the face
    // can cover both.
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 74);
    cairo_curve_to(cr, 8, 40, 20, 8, 40, 8);
    cairo_curve_to(cr, 60, 8, 72, 40, 66, 74);
    cairo_curve_to(cr, 56, 70, 56, 56, 54, 44);
    cairo_line_to(cr, 26, 44);
    cairo_curve_to(cr, 24, 56, 24, 70, 14, 74);
    cairo_close_path(cr);
    IconFill(cr, upper ? off : on, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 46);
    cairo_curve_to(cr, 14, 14, 66, 14, 64, 46);
    cairo_curve_to(cr, 54, 34, 46, 32, 40, 40);
    cairo_curve_to(cr, 34, 32, 24, 34, 16, 46);
    cairo_close_path(cr);
    IconFill(cr, upper ? on : off, 4);
    // The face comes last and hides the inner edges where the two halves of hair meet.
    EllipsePath(cr, 40, 52, 13, 14);
    IconFill(cr, {1.0, 0.86, 0.76}, 3);
}

bool WritePanels(const Output& out) {
    const fs::path dir = out.resources / "UI";
    // Each entry holds a name below "UI/", a canvas size and a painter. The painter receives only
    // the cairo context, so sizes repeated inside it must be changed together with the entry's
    // own.
    std::vector<SpritePiece> pieces = {
        {"Panel/popup", 240, 240, [](cairo_t* cr) { Panel(cr, 240, 240, 56, kCream, 8, 10); }},
        {"Panel/card", 128, 128, [](cairo_t* cr) { Panel(cr, 128, 128, 28, kWhite, 5, 5); }},
        {"Panel/card_worn", 128, 128, [](cairo_t* cr) { Frame(cr, 128, 128, 26, 8, kPink, 3); }},
        {"Panel/sheet", 240, 240,
         [](cairo_t* cr) {
             // The path runs 10 pixels past the left, right and bottom edges, which puts those
             // outlines outside the canvas. What remains is the rounded top edge, and the sheet
             // looks as if it continues below.
             cairo_new_path(cr);
             cairo_move_to(cr, -10, 250);
             cairo_line_to(cr, -10, 70);
             cairo_arc(cr, 64, 70, 64, M_PI, 3 * M_PI / 2);
             cairo_arc(cr, 176, 70, 64, 3 * M_PI / 2, 2 * M_PI);
             cairo_line_to(cr, 250, 250);
             cairo_close_path(cr);
             // Cairo fixes path points with the transform in force when they are added, so this
             // moves the gradient and leaves the shape where it is. The arcs peak at y = 6, which
             // gives the 8 pixel stroke room up to y = 2.
             cairo_translate(cr, 0, 4);
             FillLinear(cr, 0, 0, 0, 240, {{0, kWhite}, {0.35, Lighter(kCream, 0.3)}, {1, kCream}}, true);
             Stroke(cr, 8, kPlum);
         }},
        {"Panel/tab", 144, 144,
         [](cairo_t* cr) { Panel(cr, 144, 144, 36, Mix(kCream, kLilac, 0.25), 5, 5); }},
        {"Panel/tab_selected", 144, 144, [](cairo_t* cr) { Panel(cr, 144, 144, 36, kPink, 5, 5); }},
        {"Panel/row", 400, 120, [](cairo_t* cr) { Panel(cr, 400, 120, 40, kWhite, 5, 6); }},
        {"Panel/row_mine", 400, 120, [](cairo_t* cr) { Panel(cr, 400, 120, 40, kGold, 5, 6); }},
        {"Panel/comment", 240, 140,
         [](cairo_t* cr) {
             // The tail goes first so that the bubble, drawn over it, hides its upper part.
             cairo_new_path(cr);
             cairo_move_to(cr, 24, 136);
             cairo_line_to(cr, 34, 104);
             cairo_line_to(cr, 64, 112);
             cairo_close_path(cr);
             SetColor(cr, kWhite);
             cairo_fill_preserve(cr);
             Stroke(cr, 5, kLilac);
             RoundedRectPath(cr, 6, 6, 228, 108, 40);
             FillLinear(cr, 0, 6, 0, 114, {{0, kWhite}, {1, Lighter(kLilac, 0.8)}}, true);
             Stroke(cr, 5, kLilac);
             // Paints over the bubble's outline where the tail joins, so the two read as one
             // shape. The colour is the last stop of the bubble's gradient, which makes the patch
             // blend in.
             cairo_new_path(cr);
             cairo_move_to(cr, 30, 112);
             cairo_line_to(cr, 60, 112);
             Stroke(cr, 6, Lighter(kLilac, 0.8));
         }},
        {"Panel/toast", 240, 100,
         [](cairo_t* cr) {
             Pill(cr, 240, 100, {0.30, 0.15, 0.32}, kPlum, 0.88, 4, kWhite);
         }},
        {"Panel/backdrop", 16, 16,
         [](cairo_t* cr) {
             // One opaque colour over the whole canvas, so this small square can be stretched to
             // any size without visible change.
             SetColor(cr, {0.12, 0.05, 0.14});
             cairo_paint(cr);
         }},
        {"Panel/selection", 160, 160,
         [](cairo_t* cr) {
             // A wide translucent gold stroke forms a halo, and the crisp frame is drawn on top of
             // it.
             RoundedRectPath(cr, 10, 10, 140, 140, 36);
             Stroke(cr, 18, kGold, 0.35);
             Frame(cr, 160, 160, 34, 7, kGold, 3);
         }},
        {"Panel/thumb_border", 240, 320,
         [](cairo_t* cr) {
             // The stroke is 12 wide and centred 6 pixels in, so it fills the border right up to
             // the edge and leaves the middle transparent.
             RoundedRectPath(cr, 6, 6, 228, 308, 22);
             Stroke(cr, 12, kWhite);
         }},
        {"Panel/banner", 320, 110,
         [](cairo_t* cr) { Pill(cr, 320, 110, Lighter(kLilac, 0.6), kLilac, 1.0, 6, kPlum); }},
        {"Panel/header", 480, 140,
         [](cairo_t* cr) {
             // Ribbon: tails behind, band in front.
             for (int side : {-1, 1}) {
                 // Outer end at x, notched; inner end hidden under the band.
                 const double x = side < 0 ? 6 : 474, inner = side < 0 ? 96 : 384;
                 cairo_new_path(cr);
                 cairo_move_to(cr, inner, 40);
                 cairo_line_to(cr, x, 40);
                 // The notch point always moves inwards because `side` carries the sign: 6 + 30 =
                 // 36 on the left and 474 - 30 = 444 on the right.
                 cairo_line_to(cr, x - side * 30, 82);
                 cairo_line_to(cr, x, 124);
                 cairo_line_to(cr, inner, 124);
                 cairo_close_path(cr);
                 IconFill(cr, Darker(kRose, 0.15));
             }
             // The band covers x 56 to 424, so it hides the tails' inner ends at 96 and 384. It
             // must be drawn after them.
             RoundedRectPath(cr, 56, 14, 368, 96, 22);
             FillLinear(cr, 0, 14, 0, 110, {{0, Lighter(kPink, 0.3)}, {1, kRose}}, true);
             Stroke(cr, 6, kPlum);
             cairo_new_path(cr);
             cairo_move_to(cr, 76, 28);
             cairo_line_to(cr, 404, 28);
             Stroke(cr, 6, kWhite, 0.45);
         }},
    };
    // Colours and names are matched by index, and the loop below has a fixed count of 8. A new
    // button colour needs an entry in both arrays and a higher count.
    const Rgb colors[] = {kPink, kRose, kLilac, kMint, kGold, kSky, kPeach, {0.78, 0.74, 0.80}};
    const char* names[] = {"pink", "rose", "lilac", "mint", "gold", "sky", "peach", "grey"};
    for (int i = 0; i < 8; ++i) {
        // Captured by value below, because the painters are stored and run after this local has
        // gone out of scope.
        const Rgb c = colors[i];
        pieces.push_back(
            {std::string("Button/") + names[i], 240, 112, [c](cairo_t* cr) { Button(cr, 240, 112, c); }});
        pieces.push_back({std::string("Button/round_") + names[i], 160, 160,
                          [c](cairo_t* cr) { RoundButton(cr, 160, c); }});
    }
    const std::vector<SpritePiece> more = {
        {"Badge/worn", 80, 80,
         [](cairo_t* cr) {
             CirclePath(cr, 40, 40, 34);
             IconFill(cr, kMint, 5);
             DrawTick(cr, 40, 42, 54, kWhite, 0);
         }},
        {"Badge/lock", 80, 80, [](cairo_t* cr) { DrawLock(cr, 40, 38, 72, 5); }},
        {"Badge/coin", 80, 80,
         [](cairo_t* cr) {
             CirclePath(cr, 40, 40, 36);
             IconFill(cr, kWhite, 4);
             DrawCoin(cr, 40, 40, 56, 4);
         }},
        {"Badge/price", 200, 72,
         [](cairo_t* cr) {
             // The coin is centred at x 36 and takes up the left end, so the rest of the pill
             // stays empty.
             Pill(cr, 200, 72, kWhite, Lighter(kGold, 0.7), 1.0, 5, kPlum);
             DrawCoin(cr, 36, 36, 54, 4);
         }},
        {"Badge/ad", 96, 72, [](cairo_t* cr) { DrawAdMark(cr, 48, 36, 90, 5); }},
        {"Badge/like", 80, 80,
         [](cairo_t* cr) {
             // The glow is painted before the heart, so it shows only around it.
             Glow(cr, 40, 40, 40, kWhite, 0.9);
             DrawHeart(cr, 40, 42, 64, kPink, 5);
         }},
        {"Badge/count", 64, 64,
         [](cairo_t* cr) {
             CirclePath(cr, 32, 32, 27);
             IconFill(cr, kRose, 5);
             CirclePath(cr, 32, 32, 21);
             Stroke(cr, 3, kWhite, 0.6);
         }},
        {"Badge/hair_up", 80, 80, [](cairo_t* cr) { HairMarker(cr, true); }},
        {"Badge/hair_down", 80, 80, [](cairo_t* cr) { HairMarker(cr, false); }},
        {"Switch/track", 200, 88,
         [](cairo_t* cr) {
             // Same size and outline width as "Switch/fill", so the two shapes coincide; they
             // differ only in their colours.
             Pill(cr, 200, 88, Mix(kLilac, kPlum, 0.35), Mix(kLilac, kCream, 0.3), 1.0, 5, kPlum);
         }},
        {"Switch/fill", 200, 88,
         [](cairo_t* cr) { Pill(cr, 200, 88, Darker(kMint, 0.15), Lighter(kMint, 0.3), 1.0, 5, kPlum); }},
        {"Switch/knob_on", 96, 96,
         [](cairo_t* cr) {
             // The disc is identical in the on and off knobs, so swapping one for the other
             // changes only the mark.
             CirclePath(cr, 48, 48, 40);
             IconFill(cr, kWhite, 5);
             DrawTick(cr, 48, 50, 50, kMint, 3);
         }},
        {"Switch/knob_off", 96, 96,
         [](cairo_t* cr) {
             CirclePath(cr, 48, 48, 40);
             IconFill(cr, kWhite, 5);
             DrawCross(cr, 48, 48, 46, Mix(kLilac, kCream, 0.2), 3);
         }},
        {"Counter/bg", 260, 84,
         [](cairo_t* cr) {
             Pill(cr, 260, 84, {0.42, 0.22, 0.42}, kPlum, 0.75, 4, kWhite);
         }},
        {"Counter/plus", 64, 64,
         [](cairo_t* cr) {
             CirclePath(cr, 32, 32, 27);
             IconFill(cr, kMint, 5);
             // Both strokes of the plus are added to one path and painted together.
             cairo_new_path(cr);
             cairo_move_to(cr, 32, 18);
             cairo_line_to(cr, 32, 46);
             cairo_move_to(cr, 18, 32);
             cairo_line_to(cr, 46, 32);
             Stroke(cr, 8, kWhite);
         }},
        {"Bar/track", 240, 56,
         [](cairo_t* cr) {
             Pill(cr, 240, 56, {0.26, 0.12, 0.28}, {0.40, 0.22, 0.42}, 0.8, 5, kPlum);
         }},
        {"Bar/player", 240, 56,
         [](cairo_t* cr) {
             Pill(cr, 240, 56, Lighter(kPink, 0.35), kRose, 1.0, 5, kPlum);
             // The highlight covers only the straight part of the bar. The pill's margin is 3.5
             // and its radius 24.5, so the rounded ends stop at x 28 and 212, just where this
             // strip begins and ends. If the size or outline changes, these numbers must follow.
             RoundedRectPath(cr, 28, 12, 184, 10, 5);
             SetColor(cr, kWhite, 0.45);
             cairo_fill(cr);
         }},
        {"Bar/opponent", 240, 56,
         [](cairo_t* cr) {
             Pill(cr, 240, 56, Lighter(kLilac, 0.35), Darker(kLilac, 0.12), 1.0, 5, kPlum);
             // Placed exactly as on the player's bar, so both bars stretch in the same way.
             RoundedRectPath(cr, 28, 12, 184, 10, 5);
             SetColor(cr, kWhite, 0.45);
             cairo_fill(cr);
         }},
        {"Battle/panel_player", 480, 150, [](cairo_t* cr) { Panel(cr, 480, 150, 48, kPink, 6, 8); }},
        {"Battle/panel_opponent", 480, 150, [](cairo_t* cr) { Panel(cr, 480, 150, 48, kLilac, 6, 8); }},
        {"Battle/countdown", 260, 260,
         [](cairo_t* cr) {
             StarPath(cr, 130, 130, 126, 106, 16);
             IconFill(cr, kGold, 6);
             CirclePath(cr, 130, 130, 92);
             // The gradient runs from 130 - 92 to 130 + 92, the top and bottom of the disc.
             FillLinear(cr, 0, 38, 0, 222, {{0, kWhite}, {1, kCream}}, true);
             Stroke(cr, 6, kPlum);
             // Twelve marks, 30 degrees apart, run from radius 78 to 86 and stay inside the disc's
             // outline, whose inner edge is at 89.
             for (int i = 0; i < 12; ++i) {
                 const double a = i * M_PI / 6;
                 cairo_new_path(cr);
                 cairo_move_to(cr, 130 + 78 * std::cos(a), 130 + 78 * std::sin(a));
                 cairo_line_to(cr, 130 + 86 * std::cos(a), 130 + 86 * std::sin(a));
                 // Every third mark is twice as thick: i = 0, 3, 6 and 9 fall at the right,
                 // bottom, left and top.
                 Stroke(cr, i % 3 ? 3 : 6, kLilac);
             }
         }},
    };
    // Joined into one list so that a single WriteSprites call handles every piece and its result
    // covers them all.
    pieces.insert(pieces.end(), more.begin(), more.end());
    return WriteSprites(dir, pieces);
}

// Registers the function during static initialisation, under the name "uikit-panels".
const Registrar kPanels("uikit-panels", WritePanels);

}  // namespace
}  // namespace assetgen
