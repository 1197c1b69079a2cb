// One tab icon per wardrobe category, "TabIcons/" + category name + ".png" in the packaged asset
// folder, 128 x 128, in the same outlined style as the button icons.
#include <array>
#include <cmath>
#include <string>
#include <utility>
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

// Shared by Hair and Eyebrows, so the two icons match. SkinColor has its own tones and does not
// use kSkin.
constexpr Rgb kHair{0.80, 0.52, 0.42};
constexpr Rgb kSkin{1.00, 0.84, 0.74};

// Painted from back to front: limbs, body, head, then twinkles. The limbs start inside the body (y
// 56 and 96, with the body from 50 to 104), so it hides their inner ends and the outlines there.
void Pose(cairo_t* cr) {
    // Arms up in a cheer.
    for (const auto& [x0, y0, x1, y1] :
         {std::array<double, 4>{52, 56, 24, 22}, std::array<double, 4>{76, 56, 104, 22},
          std::array<double, 4>{56, 96, 40, 122}, std::array<double, 4>{72, 96, 88, 122}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        OutlinedStroke(cr, 11, kSkin, 5);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 50);
    cairo_line_to(cr, 76, 50);
    cairo_line_to(cr, 96, 104);
    cairo_line_to(cr, 32, 104);
    cairo_close_path(cr);
    IconFill(cr, kLilac);
    // The head's lowest point is 34 + 16 = 50, exactly the top edge of the body.
    CirclePath(cr, 64, 34, 16);
    IconFill(cr, kSkin);
    DrawTwinkle(cr, 20, 60, 12, kGold);
    DrawTwinkle(cr, 108, 62, 10, kPink);
}

// Three layers: the mass of hair behind, the face over it, the bangs over the forehead. The order
// matters, because each layer hides construction edges of the one below.
void Hair(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 118);
    cairo_curve_to(cr, 8, 70, 14, 14, 64, 12);
    cairo_curve_to(cr, 114, 14, 120, 70, 104, 118);
    cairo_curve_to(cr, 90, 110, 92, 90, 90, 70);
    // This straight edge between the side locks would look like a cut, but the face ellipse, 36 to
    // 92 wide at the same height, covers it.
    cairo_line_to(cr, 38, 70);
    cairo_curve_to(cr, 36, 90, 38, 110, 24, 118);
    cairo_close_path(cr);
    IconFill(cr, kHair);
    EllipsePath(cr, 64, 70, 28, 32);
    IconFill(cr, kSkin, 5);
    // Bangs.
    cairo_new_path(cr);
    // The bangs run from x 34 to 94, a little wider than the face, so no skin shows between them
    // and the hair at the temples.
    cairo_move_to(cr, 34, 64);
    cairo_curve_to(cr, 36, 30, 90, 26, 94, 62);
    cairo_curve_to(cr, 80, 46, 70, 44, 62, 56);
    cairo_curve_to(cr, 56, 44, 44, 46, 34, 64);
    cairo_close_path(cr);
    IconFill(cr, kHair, 5);
    Gloss(cr, 48, 30, 10, 5);
}

void HairColor(cairo_t* cr) {
    // A wavy lock in three shades, with a drop of dye.
    const Rgb shades[] = {kPink, kLilac, kGold};
    for (int i = 0; i < 3; ++i) {
        // Locks start at x 28, 50 and 72. At 22 apart and 20 wide plus outline they touch, and a
        // later lock lies over the one before it.
        const double x = 28 + i * 22;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 14);
        cairo_curve_to(cr, x + 30, 40, x - 20, 70, x + 10, 116);
        OutlinedStroke(cr, 20, shades[i], 5);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 54);
    cairo_curve_to(cr, 86, 76, 82, 86, 82, 94);
    // With y growing downwards, going from pi to 0 by falling angles passes through the bottom,
    // which rounds the drop. cairo_arc would go over the top instead. The arc starts at (82, 94),
    // where the curve ended, so no extra line appears.
    cairo_arc_negative(cr, 100, 94, 18, M_PI, 0);
    cairo_curve_to(cr, 118, 86, 114, 76, 100, 54);
    cairo_close_path(cr);
    IconFill(cr, kRose, 5);
    Gloss(cr, 94, 90, 4, 7);
}

void Eyebrows(cairo_t* cr) {
    for (int side : {-1, 1}) {
        // Centres are x 36 and 92. Multiplying by side mirrors the brow, whose inner end is at y
        // 52 and outer end at 44; the eye below is symmetric and needs no mirroring.
        const double cx = 64 + side * 28;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - side * 24, 52);
        cairo_curve_to(cr, cx - side * 10, 32, cx + side * 14, 32, cx + side * 24, 44);
        OutlinedStroke(cr, 11, kHair, 5);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 18, 84);
        cairo_curve_to(cr, cx - 8, 72, cx + 8, 72, cx + 18, 84);
        cairo_curve_to(cr, cx + 8, 94, cx - 8, 94, cx - 18, 84);
        cairo_close_path(cr);
        IconFill(cr, kWhite, 4);
        // The eye outline spans about y 75 to 91.5 in the middle, so a pupil of radius 7 centred
        // at 84 just fits without a clip.
        CirclePath(cr, cx, 84, 7);
        SetColor(cr, kPlum);
        cairo_fill(cr);
    }
}

void Eyes(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 68);
    cairo_curve_to(cr, 36, 28, 92, 28, 116, 68);
    cairo_curve_to(cr, 92, 104, 36, 104, 12, 68);
    cairo_close_path(cr);
    IconFill(cr, kWhite);
    // No clip is used: the iris spans y 40 to 92, and at x 64 the eye runs from 38 to 95. A larger
    // iris would spill over the lids.
    CirclePath(cr, 64, 66, 26);
    // The gradient centre lies 8 px below the iris centre, which makes the lower part bright and
    // the top dark. The final argument keeps the path for the outline stroke.
    FillRadial(cr, 64, 74, 30, {{0, Lighter(kLilac, 0.4)}, {0.7, kLilac}, {1, Darker(kLilac, 0.4)}}, true);
    Stroke(cr, 4, kPlum);
    CirclePath(cr, 64, 68, 11);
    SetColor(cr, kPlum);
    cairo_fill(cr);
    // Goes on last, since it lies partly over the pupil as well as the iris.
    CirclePath(cr, 56, 58, 7);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    // Lashes.
    for (int i = 0; i < 3; ++i) {
        // Lashes step 12 right and 8 down to follow the falling lid: they start at (84, 40), (96,
        // 48) and (108, 56).
        const double x = 84 + i * 12, y = 40 + i * 8;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 10, y - 10);
        Stroke(cr, 6, kPlum);
    }
}

void Mouth(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 62);
    // The two upper curves meet at (64, 50), below their peaks, which makes the dip in the upper
    // lip.
    cairo_curve_to(cr, 30, 36, 50, 38, 64, 50);
    cairo_curve_to(cr, 78, 38, 98, 36, 116, 62);
    cairo_curve_to(cr, 96, 100, 32, 100, 12, 62);
    cairo_close_path(cr);
    IconFill(cr, kRose);
    cairo_new_path(cr);
    // The line between the lips starts and ends 4 px inside the corners of the mouth and sags to y
    // 69.5 in the middle.
    cairo_move_to(cr, 16, 62);
    cairo_curve_to(cr, 44, 72, 84, 72, 112, 62);
    Stroke(cr, 5, kPlum);
    Gloss(cr, 46, 82, 12, 5, 0.6);
}

void Dress(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 12);
    cairo_line_to(cr, 54, 12);
    cairo_curve_to(cr, 56, 24, 72, 24, 74, 12);
    cairo_line_to(cr, 84, 12);
    cairo_line_to(cr, 82, 54);
    cairo_curve_to(cr, 100, 74, 112, 96, 118, 118);
    // The hem bows upwards: its ends are at y 118 and its middle at 112.
    cairo_curve_to(cr, 82, 110, 46, 110, 10, 118);
    cairo_curve_to(cr, 16, 96, 28, 74, 46, 54);
    cairo_close_path(cr);
    IconFill(cr, kPink);
    // The belt is 44 wide against a waist of 36 (x 46 to 82), so it covers the corners where
    // bodice and skirt meet. The heart sits at its centre, (64, 56).
    RoundedRectPath(cr, 42, 50, 44, 12, 5);
    IconFill(cr, kRose, 4);
    DrawHeart(cr, 64, 56, 20, kGold, 3);
}

void Shirt(cairo_t* cr) {
    // The outline is symmetric about x 64, so the x values of matching points add up to 128, such
    // as 8 and 120 or 36 and 92. Moving one point means moving its partner.
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 16);
    cairo_curve_to(cr, 52, 28, 76, 28, 84, 16);
    cairo_line_to(cr, 120, 36);
    cairo_line_to(cr, 106, 62);
    cairo_line_to(cr, 92, 56);
    cairo_line_to(cr, 92, 116);
    cairo_line_to(cr, 36, 116);
    cairo_line_to(cr, 36, 56);
    cairo_line_to(cr, 22, 62);
    cairo_line_to(cr, 8, 36);
    cairo_close_path(cr);
    IconFill(cr, kSky);
    DrawHeart(cr, 64, 72, 34, kPink, 4);
}

// Goes from the body to the shirt and then the lapels, so the lapels cover the slanted edges of
// the V.
void Jacket(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 42, 12);
    cairo_line_to(cr, 86, 12);
    cairo_line_to(cr, 116, 30);
    cairo_line_to(cr, 120, 112);
    cairo_line_to(cr, 98, 112);
    // The body reaches y 118 and the sleeves stop at 112; this small step is what tells them apart
    // in a single outline.
    cairo_line_to(cr, 96, 118);
    cairo_line_to(cr, 32, 118);
    cairo_line_to(cr, 30, 112);
    cairo_line_to(cr, 8, 112);
    cairo_line_to(cr, 12, 30);
    cairo_close_path(cr);
    IconFill(cr, kLilac);
    // Lapels and the shirt showing in the V.
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 12);
    cairo_line_to(cr, 64, 60);
    cairo_line_to(cr, 78, 12);
    cairo_close_path(cr);
    IconFill(cr, kCream, 4);
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        // The lapel starts at the top corner of the V (x 50 or 78), runs down beside its tip and
        // folds outwards to y 44.
        cairo_move_to(cr, 64 + side * 14, 12);
        cairo_line_to(cr, 64 + side * 2, 62);
        cairo_line_to(cr, 64 + side * 22, 44);
        cairo_close_path(cr);
        IconFill(cr, Darker(kLilac, 0.12), 4);
    }
    for (int i = 0; i < 2; ++i) {
        // Buttons at y 78 and 98, both below the tip of the V at 60.
        CirclePath(cr, 64, 78 + i * 20, 5);
        IconFill(cr, kGold, 3);
    }
}

void Skirt(cairo_t* cr) {
    RoundedRectPath(cr, 32, 16, 64, 20, 6);
    IconFill(cr, Darker(kRose, 0.1));
    cairo_new_path(cr);
    cairo_move_to(cr, 34, 36);
    cairo_line_to(cr, 94, 36);
    cairo_line_to(cr, 120, 110);
    cairo_line_to(cr, 8, 110);
    cairo_close_path(cr);
    IconFill(cr, kRose);
    // Pleats divide both edges into five equal parts: 60 / 5 = 12 at the waist and 112 / 5 = 22.4
    // at the hem, so they fan out with the sides. Values 0 and 5 would fall on the sides and are
    // left out.
    for (int i = 1; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 34 + i * 12, 38);
        cairo_line_to(cr, 8 + i * 22.4, 108);
        Stroke(cr, 4, Darker(kRose, 0.35), 0.7);
    }
}

void Pants(cairo_t* cr) {
    // Kept in a variable because the pocket seams use a darker shade of the same blend.
    const Rgb denim = Mix(kSky, kLilac, 0.35);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 12);
    cairo_line_to(cr, 98, 12);
    cairo_line_to(cr, 110, 118);
    cairo_line_to(cr, 74, 118);
    // The point at (64, 52) is where the legs part; everything above it is one piece.
    cairo_line_to(cr, 64, 52);
    cairo_line_to(cr, 54, 118);
    cairo_line_to(cr, 18, 118);
    cairo_close_path(cr);
    IconFill(cr, denim);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 28);
    cairo_line_to(cr, 98, 28);
    Stroke(cr, 4, kPlum);
    CirclePath(cr, 64, 20, 4);
    IconFill(cr, kGold, 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 30);
    cairo_curve_to(cr, 42, 44, 52, 46, 58, 40);
    // A second move_to puts both pockets in one path, so a single stroke draws them.
    cairo_move_to(cr, 88, 30);
    cairo_curve_to(cr, 86, 44, 76, 46, 70, 40);
    Stroke(cr, 3.5, Darker(denim, 0.35), 0.8);
}

// The stripes and cuff are laid over the filled sock and cover parts of its outline, which is why
// the full shape is traced again at the end. The two copies of the path must stay identical, or
// the final line will drift off the fill.
void Socks(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 10);
    cairo_line_to(cr, 80, 10);
    cairo_line_to(cr, 80, 76);
    cairo_curve_to(cr, 80, 84, 88, 88, 100, 92);
    cairo_curve_to(cr, 124, 100, 118, 124, 96, 120);
    cairo_line_to(cr, 56, 112);
    cairo_curve_to(cr, 44, 110, 40, 102, 40, 90);
    cairo_close_path(cr);
    IconFill(cr, kWhite);
    cairo_save(cr);
    cairo_new_path(cr);
    // The clip is the leg alone, with a slanted lower edge, so the foot stays plain.
    cairo_move_to(cr, 40, 10);
    cairo_line_to(cr, 80, 10);
    cairo_line_to(cr, 80, 76);
    cairo_line_to(cr, 40, 90);
    cairo_close_path(cr);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        // Stripes at y 22, 44 and 66 are 11 high with gaps of 11. They are wider than the leg on
        // purpose, and the clip trims them to it.
        cairo_rectangle(cr, 30, 22 + i * 22, 60, 11);
        SetColor(cr, kMint);
        cairo_fill(cr);
    }
    // The clip must end here, as the cuff (x 36 to 84) is wider than the leg (40 to 80) and would
    // lose its ends.
    cairo_restore(cr);
    RoundedRectPath(cr, 36, 8, 48, 14, 6);
    IconFill(cr, kPink, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 10);
    cairo_line_to(cr, 80, 10);
    cairo_line_to(cr, 80, 76);
    cairo_curve_to(cr, 80, 84, 88, 88, 100, 92);
    cairo_curve_to(cr, 124, 100, 118, 124, 96, 120);
    cairo_line_to(cr, 56, 112);
    cairo_curve_to(cr, 44, 110, 40, 102, 40, 90);
    cairo_close_path(cr);
    Stroke(cr, kIconOutline, kPlum);
}

void Shoes(cairo_t* cr) {
    // A pump with a heel, toe to the right.
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 36);
    cairo_curve_to(cr, 30, 40, 44, 60, 70, 74);
    cairo_curve_to(cr, 96, 80, 120, 82, 120, 100);
    cairo_curve_to(cr, 120, 110, 112, 112, 100, 112);
    cairo_line_to(cr, 44, 112);
    // Climbs from the sole to (28, 72) and then drops to y 116, leaving the open arch between sole
    // and heel. Shoe and heel are one closed shape, so no seam is drawn between them.
    cairo_curve_to(cr, 34, 96, 30, 80, 28, 72);
    cairo_line_to(cr, 22, 116);
    cairo_line_to(cr, 12, 116);
    cairo_close_path(cr);
    IconFill(cr, kRose);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 62);
    cairo_curve_to(cr, 44, 70, 60, 82, 88, 84);
    Stroke(cr, 5, Lighter(kRose, 0.5));
    DrawHeart(cr, 96, 92, 22, kGold, 3);
}

// Loops and tails are mirrored through side, and the knot comes last to hide the place where they
// meet around (64, 62).
void HeadAccs(cairo_t* cr) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 64, 60);
        cairo_curve_to(cr, 64 + side * 30, 20, 64 + side * 62, 18, 64 + side * 58, 56);
        cairo_curve_to(cr, 64 + side * 60, 96, 64 + side * 30, 92, 64, 64);
        cairo_close_path(cr);
        IconFill(cr, kRose);
        cairo_new_path(cr);
        cairo_move_to(cr, 64 + side * 6, 66);
        cairo_curve_to(cr, 64 + side * 14, 90, 64 + side * 24, 106, 64 + side * 30, 118);
        cairo_line_to(cr, 64 + side * 14, 114);
        cairo_line_to(cr, 64 + side * 4, 120);
        // Ends 2 px across the centre line, so the two tails overlap behind the knot and leave no
        // gap.
        cairo_curve_to(cr, 64 + side * 4, 100, 64, 84, 64 - side * 2, 68);
        cairo_close_path(cr);
        IconFill(cr, Darker(kRose, 0.1), 5);
    }
    RoundedRectPath(cr, 50, 46, 28, 32, 10);
    IconFill(cr, kPink);
    Gloss(cr, 30, 42, 8, 5);
    Gloss(cr, 92, 42, 8, 5);
}

void Glasses(cairo_t* cr) {
    for (int side : {-1, 1}) {
        CirclePath(cr, 64 + side * 30, 66, 24);
        // The gradient runs exactly from the top to the bottom of the lens, 66 - 24 to 66 + 24.
        // The path is kept so that the next stroke can draw the frame on it.
        FillLinear(cr, 0, 42, 0, 90, {{0, Lighter(kLilac, 0.5), 0.9}, {1, kLilac, 0.9}}, true);
        Stroke(cr, 8, kPlum);
        cairo_new_path(cr);
        cairo_move_to(cr, 64 + side * 20, 56);
        cairo_line_to(cr, 64 + side * 30, 48);
        Stroke(cr, 5, kWhite, 0.9);
        cairo_new_path(cr);
        cairo_move_to(cr, 64 + side * 54, 62);
        cairo_line_to(cr, 64 + side * 62, 52);
        Stroke(cr, 8, kPlum);
    }
    cairo_new_path(cr);
    // The lenses end at x 58 and start again at 70; the bridge runs from 56 to 72, so both its
    // ends sink into the frames.
    cairo_move_to(cr, 56, 62);
    cairo_curve_to(cr, 60, 54, 68, 54, 72, 62);
    Stroke(cr, 8, kPlum);
}

void Bag(cairo_t* cr) {
    cairo_new_path(cr);
    // From pi to 2 pi is the upper half circle, as y grows downwards. It ends on the bag's top
    // edge at y 48, and the body painted next covers the ends.
    cairo_arc(cr, 64, 48, 28, M_PI, 2 * M_PI);
    OutlinedStroke(cr, 9, kGold, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 48);
    cairo_line_to(cr, 106, 48);
    cairo_line_to(cr, 116, 116);
    cairo_line_to(cr, 12, 116);
    cairo_close_path(cr);
    IconFill(cr, kPeach);
    cairo_new_path(cr);
    // The flap shares its top edge with the body. Its lower edge dips to y 82.5 in the middle, so
    // the heart at y 84 sits across it like a clasp.
    cairo_move_to(cr, 22, 48);
    cairo_line_to(cr, 106, 48);
    cairo_line_to(cr, 96, 78);
    cairo_curve_to(cr, 80, 84, 48, 84, 32, 78);
    cairo_close_path(cr);
    IconFill(cr, Darker(kPeach, 0.1), 5);
    DrawHeart(cr, 64, 84, 26, kRose, 4);
}

void Back(cairo_t* cr) {
    // A pair of wings.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 64, 0);
        // A scale of -1 flips the wing about x 64, so the coordinates below are distances from the
        // centre line. The path is stored already transformed, and restoring before IconFill lets
        // both wings be filled and outlined in normal canvas coordinates.
        cairo_scale(cr, side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, 6, 60);
        cairo_curve_to(cr, 14, 22, 40, 6, 60, 12);
        cairo_curve_to(cr, 56, 26, 50, 32, 58, 40);
        cairo_curve_to(cr, 56, 54, 48, 60, 56, 70);
        cairo_curve_to(cr, 52, 86, 40, 90, 44, 102);
        cairo_curve_to(cr, 24, 112, 8, 92, 6, 60);
        cairo_close_path(cr);
        cairo_restore(cr);
        IconFill(cr, side < 0 ? Lighter(kLilac, 0.45) : Lighter(kLilac, 0.35));
        cairo_save(cr);
        cairo_translate(cr, 64, 0);
        cairo_scale(cr, side, 1);
        cairo_new_path(cr);
        cairo_move_to(cr, 14, 58);
        cairo_curve_to(cr, 24, 44, 36, 36, 48, 34);
        cairo_move_to(cr, 14, 70);
        cairo_curve_to(cr, 24, 64, 34, 62, 44, 64);
        cairo_restore(cr);
        Stroke(cr, 4, kLilac);
    }
    // The wings start 6 px from the centre line, which leaves a gap of 12; this disc, 18 across,
    // bridges it.
    CirclePath(cr, 64, 62, 9);
    IconFill(cr, kPink, 4);
}

void SkinColor(cairo_t* cr) {
    const Rgb tones[] = {{1.0, 0.88, 0.80}, {0.90, 0.68, 0.52}, {0.58, 0.38, 0.28}};
    // Centres are about 40 px apart with a radius of 30, so the circles overlap, with the later
    // tones in front.
    const double pos[][2] = {{44, 48}, {84, 48}, {64, 84}};
    for (int i = 0; i < 3; ++i) {
        CirclePath(cr, pos[i][0], pos[i][1], 30);
        IconFill(cr, tones[i]);
        Gloss(cr, pos[i][0] - 10, pos[i][1] - 12, 7, 5);
    }
}

bool WriteTabIcons(const Output& out) {
    // The first entry becomes the file name, number included, so renaming one renames the image.
    // Unlike the flag list, the order here has no effect on the result.
    const std::vector<std::pair<const char*, void (*)(cairo_t*)>> tabs = {
        {"01_Pose", Pose},         {"02_Hair", Hair},         {"03_HairColor", HairColor},
        {"04_Eyebrows", Eyebrows}, {"05_Eyes", Eyes},         {"06_Mouth", Mouth},
        {"07_Dress", Dress},       {"08_Shirt", Shirt},       {"09_Jacket", Jacket},
        {"10_Skirt", Skirt},       {"11_Pants", Pants},       {"12_Socks", Socks},
        {"13_Shoes", Shoes},       {"14_HeadAccs", HeadAccs}, {"15_Glasses", Glasses},
        {"16_Bag", Bag},           {"17_Back", Back},         {"18_SkinColor", SkinColor},
    };
    bool ok = true;
    // A failed icon turns ok false, but the call stands on the right of &=, so the remaining icons
    // are still attempted.
    for (const auto& [name, paint] : tabs)
        ok &= WriteSprite(out.assets / "TabIcons" / (std::string(name) + ".png"), 128, 128, paint);
    return ok;
}

// Registers the generator during static initialisation. The object is otherwise unused, but
// removing it would drop the tab icons.
const Registrar kTabIcons("tabicons", WriteTabIcons);

}  // namespace
}  // namespace assetgen
