// Screen art under "UI/" in the built-in resource folder: the transition cover, the loading logo,
// the versus intro, the tutorial hand, the camera frame, the stage's
// dark backdrop and spot light, avatar and theme-card frames, ranking medals, pose pictures and the
// daily-bonus card.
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

// The pattern and emblem are clipped to the scalloped outline, then the outline is traced again
// after the clip is gone so its outer half survives. The size here has to match the one given for
// "Transition/cover" in WriteScreenArt.
void Cover(cairo_t* cr) {
    const int w = 1590, h = 1440;
    Rng rng(3101);
    // Scalloped leading and trailing edges; everything between is opaque.
    auto shape = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 90, 0);
        cairo_line_to(cr, w - 90, 0);
        // Each half circle starts where the last one ended, 120 px apart, so h must stay a
        // multiple of 120: 1440 gives 12 scallops that finish exactly on the corner. They bulge to
        // x = 1560 on this side and x = 30 on the other, leaving 30 px of margin for the outline.
        for (double y = 0; y < h; y += 120) cairo_arc(cr, w - 90, y + 60, 60, -M_PI / 2, M_PI / 2);
        cairo_line_to(cr, 90, h);
        for (double y = h; y > 0; y -= 120) cairo_arc(cr, 90, y - 60, 60, M_PI / 2, 3 * M_PI / 2);
        cairo_close_path(cr);
    };
    shape();
    // The final true keeps the path alive after the fill, because the clip below still needs it.
    FillLinear(cr, 0, 0, w, h, {{0, kPink}, {0.5, Mix(kPink, kLilac, 0.5)}, {1, kLilac}}, true);
    cairo_save(cr);
    cairo_clip(cr);
    for (int row = 0; row < 13; ++row)
        for (int col = 0; col < 15; ++col) {
            // Odd rows shift by half a column, giving a brick layout, and the jitter loosens it.
            // Every cell draws x before y from the same generator, so adding or reordering draws
            // moves all later shapes.
            const double x = col * 110 + (row % 2) * 55 + rng.Range(-10, 10),
                         y = row * 115 + rng.Range(-10, 10);
            if ((row + col) % 2)
                HeartPath(cr, x, y, 46);
            else
                SparklePath(cr, x, y, 22);
            SetColor(cr, kWhite, 0.22);
            cairo_fill(cr);
        }
    // The emblem sits where the middle of the screen is while the cover rests.
    const double ex = 728, ey = 720;
    Glow(cr, ex, ey, 320, kWhite, 0.55);
    DrawHeart(cr, ex, ey, 260, kPink, 10);
    DrawTwinkle(cr, ex + 130, ey - 110, 50, kGold);
    DrawTwinkle(cr, ex - 140, ey + 90, 36, kWhite);
    cairo_restore(cr);
    shape();
    Stroke(cr, 10, kPlum);
    // Cairo keeps the path across a restore, so only the outline is shrunk about the centre and
    // the pen stays 5 px wide. At the top edge 720 * 0.015 puts the line about 11 px inside the
    // plum one.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, 0.985, 0.985);
    cairo_translate(cr, -w / 2.0, -h / 2.0);
    shape();
    cairo_restore(cr);
    Stroke(cr, 5, kWhite, 0.6);
}

// Painted back to front: the glow lies under everything, the ribbon overlaps the word, and the
// label goes on the ribbon.
void Logo(cairo_t* cr) {
    Glow(cr, 450, 220, 380, kWhite, 0.5);
    DrawHeart(cr, 450, 78, 90, kRose, 6);
    DrawTwinkle(cr, 380, 56, 22, kGold);
    DrawTwinkle(cr, 528, 40, 16, kGold);
    WavyWord(cr, "Velmora", 450, 270, 176, 18, kPink, kRose, 12);
    Ribbon(cr, 450, 330, 420, 64, kLilac, Darker(kLilac, 0.15));
    DrawLabel(cr, "DRESS UP", 450, 348, 40, kWhite, kCream, 0);
    DrawTwinkle(cr, 100, 190, 26, kWhite);
    DrawTwinkle(cr, 806, 160, 30, kGold);
}

// Draws one side of the split screen on a 750 x 1200 canvas. Both cuts have the same slope, from
// (750, 0) to (519, 1200) on the left and from (231, 0) to (0, 1200) on the right, so the edges
// meet when the right half is placed 519 px further along.
void VersusHalf(cairo_t* cr, bool left) {
    const double w = 750, h = 1200, slant = 231;
    cairo_new_path(cr);
    if (left) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w, 0);
        cairo_line_to(cr, w - slant, h);
        cairo_line_to(cr, 0, h);
    } else {
        cairo_move_to(cr, slant, 0);
        cairo_line_to(cr, w, 0);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
    }
    cairo_close_path(cr);
    const Rgb a = left ? kPink : kLilac, b = left ? kRose : Mix(kLilac, kSky, 0.4);
    FillLinear(cr, 0, 0, w, h, {{0, Lighter(a, 0.2)}, {1, b}}, true);
    cairo_save(cr);
    // Keeps the stripes and dots inside the slanted shape. The path that survives the clip is
    // dropped at once so it doesn't join the first stripe.
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    // Speed stripes parallel to the cut, and dots thickening toward it.
    for (int i = -6; i < 12; ++i) {
        const double x = i * 90.0;
        cairo_new_path(cr);
        cairo_move_to(cr, x + slant, 0);
        cairo_line_to(cr, x + slant + 28, 0);
        cairo_line_to(cr, x + 28, h);
        cairo_line_to(cr, x, h);
        cairo_close_path(cr);
        SetColor(cr, kWhite, 0.1);
        cairo_fill(cr);
    }
    for (double y = 20; y < h; y += 40)
        for (double x = 20; x < w; x += 40) {
            // The x of the cut at this height. At y = 600 it is 634.5 for the left half and 115.5
            // for the right.
            const double edgeX = left ? w - slant * y / h : slant * (1 - y / h);
            const double d = std::fabs(x - edgeX);
            if (d > 260)
                continue;
            // The radius falls linearly with horizontal distance from the cut: 9 px on it, 4.5 px
            // at 130 and nothing at 260, which is why farther dots are skipped before the radius
            // could turn negative.
            CirclePath(cr, x, y, 9 * (1 - d / 260));
            SetColor(cr, kWhite, 0.35);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // Only the cut is stroked, not the outer sides, and only after the clip is lifted. The plum
    // line that follows is moved 16 px inward, so it runs just inside the white band's 11 px inner
    // half.
    cairo_new_path(cr);
    if (left) {
        cairo_move_to(cr, w, 0);
        cairo_line_to(cr, w - slant, h);
    } else {
        cairo_move_to(cr, slant, 0);
        cairo_line_to(cr, 0, h);
    }
    Stroke(cr, 22, kWhite);
    cairo_new_path(cr);
    if (left) {
        cairo_move_to(cr, w - 16, 0);
        cairo_line_to(cr, w - slant - 16, h);
    } else {
        cairo_move_to(cr, slant + 16, 0);
        cairo_line_to(cr, 16, h);
    }
    Stroke(cr, 8, kPlum, 0.8);
}

void Letter(cairo_t* cr, const char* letter, Rgb color) {
    cairo_save(cr);
    // A little forward lean.
    cairo_matrix_t shear;
    // Maps x to x - 0.18 * y. With y pointing down, the baseline at 225 moves 40.5 px left while
    // points near the top hardly move, which makes the letter lean right.
    cairo_matrix_init(&shear, 1, 0, -0.18, 1, 0, 0);
    cairo_translate(cr, 130, 0);
    cairo_transform(cr, &shear);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 250);
    cairo_text_extents_t e;
    cairo_text_extents(cr, letter, &e);
    cairo_new_path(cr);
    // Centres the inked box, not the advance width, on the origin: a bearing of 2 and a width of
    // 180 would start the text at -92.
    cairo_move_to(cr, -e.x_bearing - e.width / 2, 225);
    cairo_text_path(cr, letter);
    // The sheared path outlives the restore, so the pens below are round and not slanted.
    cairo_restore(cr);
    // One path is used three times, widest first. The fill hides the inner halves, leaving 9 px of
    // plum around the letter and 11 px of white beyond that.
    Stroke(cr, 40, kWhite, 1.0, true);
    Stroke(cr, 18, kPlum, 1.0, true);
    FillLinear(cr, 0, 40, 0, 225, {{0, Lighter(color, 0.6)}, {0.5, color}, {1, Darker(color, 0.2)}});
}

// The second radius is 78% of the first, which keeps the points shallow. For the emblem, 214 gives
// about 167, so the circle of radius 160 drawn over it stays within the notches.
void Burst(cairo_t* cr, double cx, double cy, double r, int points, Rgb color, double outline) {
    StarPath(cr, cx, cy, r, r * 0.78, points);
    IconFill(cr, color, outline);
}

void Hand(cairo_t* cr) {
    // A pointing hand, finger up and a little to the left, drawn upright and then tilted.
    const Rgb skin{1.0, 0.86, 0.76};
    cairo_save(cr);
    // Read from the last call up: the drawing point (110, 140) becomes the pivot, is scaled and
    // tilted about 17 degrees to the left, and lands at (116, 140). The fingertip at (98, 20) ends
    // up near (74, 40).
    cairo_translate(cr, 116, 140);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 0.9, 0.9);
    cairo_translate(cr, -110, -140);
    RoundedRectPath(cr, 70, 206, 112, 52, 16);
    IconFill(cr, kPink);
    // The curled fingers come before the palm, whose top at y = 120 covers their lower parts; just
    // 16, 10 and 4 px of them stay visible. The pointing finger is drawn after the palm and so
    // lies over it.
    for (int i = 0; i < 3; ++i) {
        RoundedRectPath(cr, 112 + i * 22, 104 + i * 6, 34, 64, 17);
        IconFill(cr, skin);
    }
    RoundedRectPath(cr, 66, 120, 120, 96, 36);
    IconFill(cr, skin);
    RoundedRectPath(cr, 78, 20, 40, 140, 20);
    IconFill(cr, skin);
    // Thumb folded across the palm.
    cairo_new_path(cr);
    cairo_move_to(cr, 70, 150);
    cairo_curve_to(cr, 48, 140, 40, 170, 60, 184);
    cairo_curve_to(cr, 80, 198, 116, 190, 124, 176);
    cairo_curve_to(cr, 126, 164, 112, 160, 100, 164);
    cairo_curve_to(cr, 90, 166, 84, 156, 70, 150);
    cairo_close_path(cr);
    IconFill(cr, skin, 5);
    EllipsePath(cr, 98, 40, 10, 12);
    SetColor(cr, kWhite, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Defines the top-left bracket once and mirrors it for the others: a flipped x becomes 160 - x, so
// 22 turns into 138. Stroke and twinkle come after the restore, so the twinkle's position is
// mirrored by hand and its drawing is not flipped.
void Corner(cairo_t* cr, bool right, bool bottom) {
    cairo_save(cr);
    cairo_translate(cr, right ? 160 : 0, bottom ? 160 : 0);
    cairo_scale(cr, right ? -1 : 1, bottom ? -1 : 1);
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 140);
    cairo_line_to(cr, 22, 60);
    cairo_arc(cr, 60, 60, 38, M_PI, 3 * M_PI / 2);
    cairo_line_to(cr, 140, 22);
    cairo_restore(cr);
    OutlinedStroke(cr, 16, kWhite, 5);
    const double sx = right ? 112 : 48, sy = bottom ? 112 : 48;
    DrawTwinkle(cr, sx, sy, 14, kPink);
}

void StageDark(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 270, 520);
    // Squeezes the round gradient into an ellipse 434 px by 620 px in radius. The rectangle still
    // covers the whole canvas after scaling, as x runs from -150 to 690. At mid-height the side
    // edges reach an opacity of about 0.21.
    cairo_scale(cr, 0.7, 1.0);
    cairo_rectangle(cr, -600, -800, 1200, 1600);
    FillRadial(cr, 0, 0, 620, {{0, kPlum, 0}, {0.45, kPlum, 0.05}, {1, kPlum, 0.55}});
    cairo_restore(cr);
    cairo_rectangle(cr, 0, 600, 540, 360);
    FillLinear(cr, 0, 600, 0, 960, {{0, kPlum, 0}, {1, kPlum, 0.35}});
    // A shadow centred on (270, 752), the same point where SpotLight puts its pool of light. Move
    // both together, or the two layers stop lining up.
    EllipsePath(cr, 270, 752, 130, 24);
    FillRadial(cr, 270, 752, 130, {{0, kPlum, 0.4}, {1, kPlum, 0}});
}

void SpotLight(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 230, 0);
    cairo_line_to(cr, 310, 0);
    cairo_line_to(cr, 460, 752);
    cairo_line_to(cr, 80, 752);
    cairo_close_path(cr);
    FillLinear(cr, 0, 0, 0, 752, {{0, kWhite, 0.5}, {1, kWhite, 0.08}});
    cairo_save(cr);
    cairo_translate(cr, 270, 752);
    // The squash applies to the circle and its gradient alike, so the pool fades evenly into a
    // flat ellipse 200 px by 44 px in radius, slightly wider than the foot of the beam.
    cairo_scale(cr, 1.0, 0.22);
    CirclePath(cr, 0, 0, 200);
    FillRadial(cr, 0, 0, 200, {{0, kWhite, 0.65}, {0.7, tone::kButter, 0.25}, {1, tone::kButter, 0}});
    cairo_restore(cr);
}

// Any place other than 1 or 2 gets the third metal. The ribbon tails go first so that the ring
// covers their upper ends.
void Medal(cairo_t* cr, int place) {
    const Rgb metal = place == 1 ? kGold : place == 2 ? Rgb{0.82, 0.84, 0.92} : Rgb{0.90, 0.62, 0.46};
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 100 + side * 20, 150);
        cairo_line_to(cr, 100 + side * 50, 196);
        cairo_line_to(cr, 100 + side * 30, 188);
        cairo_line_to(cr, 100 + side * 22, 198);
        cairo_line_to(cr, 100 + side * 2, 156);
        cairo_close_path(cr);
        IconFill(cr, place == 1 ? kRose : kLilac, 4);
    }
    CirclePath(cr, 100, 96, 74);
    // The 16 px metal band over the 26 px plum one leaves a 5 px rim on both sides. The middle of
    // the ring is not filled.
    Stroke(cr, 26, kPlum, 1.0, true);
    Stroke(cr, 16, metal);
    CirclePath(cr, 100, 92, 74);
    Stroke(cr, 4, kWhite, 0.6);
    if (place == 1) {
        cairo_new_path(cr);
        cairo_move_to(cr, 64, 30);
        cairo_line_to(cr, 64, 4);
        cairo_line_to(cr, 82, 18);
        cairo_line_to(cr, 100, 0);
        cairo_line_to(cr, 118, 18);
        cairo_line_to(cr, 136, 4);
        cairo_line_to(cr, 136, 30);
        cairo_close_path(cr);
        IconFill(cr, kGold, 4);
    }
    // The number badge is painted last because it sits across the lower edge of the ring.
    CirclePath(cr, 100, 168, 22);
    IconFill(cr, metal, 4);
    DrawLabel(cr, std::to_string(place), 100, 180, 30, kWhite, kCream, 4);
}

// The pose indexes the tables unchecked, so it must be 0, 1 or 2; the sprites are named one
// higher, from "Pose/1" to "Pose/3".
void PoseFigure(cairo_t* cr, int pose) {
    const Rgb skin{1.0, 0.86, 0.76};
    // Arm and leg end points per pose: idle, wave, cheer.
    const double arms[3][4] = {{46, 110, 114, 110}, {40, 112, 120, 30}, {34, 40, 126, 40}};
    const double legs[3][4] = {{72, 150, 88, 150}, {66, 150, 92, 150}, {56, 150, 104, 150}};
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, i == 0 ? 70 : 90, 66);
        // Each row holds x, y for the left limb and then for the right. Pose 1 with i = 1 reads
        // (120, 30), the raised hand, and the twinkle at (136, 30) sits beside it. Limbs are drawn
        // before the dress, which hides their joints.
        cairo_line_to(cr, arms[pose][i * 2], arms[pose][i * 2 + 1]);
        OutlinedStroke(cr, 10, skin, 4);
        cairo_new_path(cr);
        cairo_move_to(cr, i == 0 ? 74 : 86, 118);
        cairo_line_to(cr, legs[pose][i * 2], legs[pose][i * 2 + 1]);
        OutlinedStroke(cr, 11, skin, 4);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 68, 60);
    cairo_line_to(cr, 92, 60);
    cairo_line_to(cr, 110, 124);
    cairo_line_to(cr, 50, 124);
    cairo_close_path(cr);
    IconFill(cr, kPink, 5);
    CirclePath(cr, 80, 40, 18);
    IconFill(cr, skin, 5);
    if (pose > 0)
        DrawTwinkle(cr, pose == 1 ? 136 : 80, pose == 1 ? 30 : 12, 12, kGold);
}

void DailyCard(cairo_t* cr, bool today) {
    RoundedRectPath(cr, 8, 8, 184, 224, 30);
    FillLinear(cr, 0, 8, 0, 232, {{0, kWhite}, {1, kCream}}, true);
    Stroke(cr, today ? 8 : 5, today ? kGold : kPlum);
    // The header is a plain rectangle, so the clip is what gives it the card's rounded top
    // corners.
    cairo_save(cr);
    RoundedRectPath(cr, 8, 8, 184, 224, 30);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 200, 58);
    FillLinear(cr, 0, 0, 0, 58, {{0, Lighter(today ? kGold : kPink, 0.3)}, {1, today ? kGold : kPink}});
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 58);
    cairo_line_to(cr, 188, 58);
    Stroke(cr, 4, kPlum, 0.8);
    // The header has painted over the inner half of the border, 4 of the 8 px on today's card, so
    // the border is stroked again on top.
    RoundedRectPath(cr, 8, 8, 184, 224, 30);
    Stroke(cr, today ? 8 : 5, today ? Darker(kGold, 0.2) : kPlum);
    RoundedRectPath(cr, 34, 76, 132, 132, 20);
    SetColor(cr, Mix(kCream, kLilac, 0.2));
    cairo_fill(cr);
}

// Each entry pairs a name and canvas size with a drawing function. The functions use fixed
// coordinates, so a size changed here alone would crop or misplace the art. The result of
// WriteSprites is passed on to the caller.
bool WriteScreenArt(const Output& out) {
    const fs::path dir = out.resources / "UI";
    const std::vector<SpritePiece> pieces = {
        {"Transition/cover", 1590, 1440, Cover},
        {"Loading/logo", 900, 400, Logo},
        {"Versus/left", 750, 1200, [](cairo_t* cr) { VersusHalf(cr, true); }},
        {"Versus/right", 750, 1200, [](cairo_t* cr) { VersusHalf(cr, false); }},
        {"Versus/emblem", 480, 480,
         [](cairo_t* cr) {
             // Wide enough to show around the letters V and S that settle on it.
             Glow(cr, 240, 240, 240, tone::kButter, 0.6);
             Burst(cr, 240, 240, 214, 16, kGold, 8);
             CirclePath(cr, 240, 240, 160);
             IconFill(cr, kRose, 8);
             CirclePath(cr, 240, 240, 138);
             Stroke(cr, 6, kWhite, 0.5);
         }},
        {"Versus/letter_v", 260, 260, [](cairo_t* cr) { Letter(cr, "V", kGold); }},
        {"Versus/letter_s", 260, 260, [](cairo_t* cr) { Letter(cr, "S", kGold); }},
        {"Versus/light", 640, 640, [](cairo_t* cr) { Rays(cr, 640, 18, tone::kButter, 0.5); }},
        {"Versus/badge", 220, 160,
         [](cairo_t* cr) {
             // Only the burst is stretched, to 78 px by 60 px in radius; the restore comes before
             // the word so its letters keep their proportions.
             cairo_save(cr);
             cairo_translate(cr, 110, 80);
             cairo_scale(cr, 1.3, 1.0);
             Burst(cr, 0, 0, 60, 12, kRose, 5);
             cairo_restore(cr);
             WavyWord(cr, "VS", 110, 108, 78, 6, kGold, Darker(kGold, 0.15), 7);
         }},
        {"Tutorial/hand", 220, 260, Hand},
        {"CameraFrame/tl", 160, 160, [](cairo_t* cr) { Corner(cr, false, false); }},
        {"CameraFrame/tr", 160, 160, [](cairo_t* cr) { Corner(cr, true, false); }},
        {"CameraFrame/bl", 160, 160, [](cairo_t* cr) { Corner(cr, false, true); }},
        {"CameraFrame/br", 160, 160, [](cairo_t* cr) { Corner(cr, true, true); }},
        {"Stage/dark", 540, 960, StageDark},
        {"Stage/spotlight", 540, 960, SpotLight},
        {"Avatar/frame", 256, 256,
         [](cairo_t* cr) {
             // The widest band reaches radius 128, exactly the canvas edge, and its inner edge is
             // at 100. The mask's radius of 112 falls within the band, so at equal size the frame
             // hides the edge of the masked picture.
             CirclePath(cr, 128, 128, 114);
             Stroke(cr, 28, kPlum, 1.0, true);
             Stroke(cr, 18, kGold, 1.0, true);
             Stroke(cr, 5, kWhite, 0.55);
             DrawHeart(cr, 128, 236, 44, kPink, 4);
         }},
        {"Avatar/outline", 256, 256,
         [](cairo_t* cr) {
             CirclePath(cr, 128, 128, 118);
             Stroke(cr, 14, kWhite);
         }},
        {"Avatar/mask", 256, 256,
         [](cairo_t* cr) {
             CirclePath(cr, 128, 128, 112);
             SetColor(cr, kWhite);
             cairo_fill(cr);
         }},
        {"Avatar/question", 256, 256,
         [](cairo_t* cr) {
             CirclePath(cr, 128, 128, 110);
             FillLinear(cr, 0, 18, 0, 238, {{0, Lighter(kLilac, 0.35)}, {1, kLilac}});
             DrawLabel(cr, "?", 128, 196, 190, kWhite, kCream, 12);
         }},
        {"Theme/highlight", 276, 340,
         [](cairo_t* cr) {
             RoundedRectPath(cr, 8, 8, 260, 324, 34);
             Stroke(cr, 22, kGold, 0.35);
             // The soft band's stroke used up its path, so the same rectangle is built again for
             // the crisp border.
             RoundedRectPath(cr, 8, 8, 260, 324, 34);
             Stroke(cr, 12, kPlum, 1.0, true);
             Stroke(cr, 7, kGold);
         }},
        {"Ranking/medal_1", 200, 200, [](cairo_t* cr) { Medal(cr, 1); }},
        {"Ranking/medal_2", 200, 200, [](cairo_t* cr) { Medal(cr, 2); }},
        {"Ranking/medal_3", 200, 200, [](cairo_t* cr) { Medal(cr, 3); }},
        {"Pose/1", 160, 160, [](cairo_t* cr) { PoseFigure(cr, 0); }},
        {"Pose/2", 160, 160, [](cairo_t* cr) { PoseFigure(cr, 1); }},
        {"Pose/3", 160, 160, [](cairo_t* cr) { PoseFigure(cr, 2); }},
        {"Daily/card", 200, 240, [](cairo_t* cr) { DailyCard(cr, false); }},
        {"Daily/card_today", 200, 240, [](cairo_t* cr) { DailyCard(cr, true); }},
        {"Daily/locked", 200, 240,
         [](cairo_t* cr) {
             // The same rounded rectangle as DailyCard, so the translucent veil fits over a card
             // exactly. The card itself is not drawn here.
             RoundedRectPath(cr, 8, 8, 184, 224, 30);
             SetColor(cr, kPlum, 0.45);
             cairo_fill(cr);
             DrawLock(cr, 100, 136, 84, 5);
         }},
    };
    return WriteSprites(dir, pieces);
}

// Constructed during static initialisation, which is how WriteScreenArt gets registered without
// being called directly here.
const Registrar kScreenArt("uikit-screens", WriteScreenArt);

}  // namespace
}  // namespace assetgen
