// Theme backgrounds 8 sport and 9 fantasy.
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "ArtCore.h"
#include "ArtGlyphs.h"
#include "ArtScenery.h"
#include "ArtScenes.h"

namespace assetgen::art {

using namespace palette;

namespace {

// Paints a shaded disc with its outline, then the markings inside a clip, then the gloss. Values
// of kind other than 0 and 1 end up as the tennis ball, in both the colour and the markings.
void Ball(cairo_t* cr, double cx, double cy, double r, int kind) {
    // 0 football, 1 basketball, 2 tennis ball.
    const Rgb base = kind == 0 ? tone::kWhite : kind == 1 ? Rgb{1.0, 0.58, 0.30} : Rgb{0.85, 0.95, 0.40};
    CirclePath(cr, cx, cy, r);
    // The light centre is shifted by about 0.46 r, so the farthest rim point is 1.46 r away and
    // still inside the gradient's 1.5 r.
    FillRadial(cr, cx - r * 0.3, cy - r * 0.35, r * 1.5, {{0, Lighter(base, 0.4)}, {1, Darker(base, 0.15)}},
               true);
    Stroke(cr, 4, EdgeOf(base));
    cairo_save(cr);
    CirclePath(cr, cx, cy, r);
    // The markings are drawn larger than the ball and cut at the rim here. The restore further
    // down lifts the clip before the gloss.
    cairo_clip(cr);
    if (kind == 0) {
        for (int i = 0; i < 5; ++i) {
            // Five patches 72 degrees apart, the first at the top. Centred at 0.95 r with radius
            // 0.28 r, they reach past the rim, and the clip leaves only their inner part.
            const double a = -M_PI / 2 + i * 2 * M_PI / 5;
            StarPath(cr, cx + std::cos(a) * r * 0.95, cy + std::sin(a) * r * 0.95, r * 0.28, r * 0.22, 5);
            SetColor(cr, kPlum, 0.85);
            cairo_fill(cr);
        }
        // The inner radius is close to the outer one, 0.26 against 0.32, which makes a blunt patch
        // rather than a pointed star.
        StarPath(cr, cx, cy, r * 0.32, r * 0.26, 5);
        SetColor(cr, kPlum, 0.85);
        cairo_fill(cr);
    } else if (kind == 1) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r, cy);
        cairo_line_to(cr, cx + r, cy);
        cairo_move_to(cr, cx, cy - r);
        cairo_line_to(cr, cx, cy + r);
        // Without a new sub-path cairo would join the end of the last line to the start of the arc
        // with a stray straight line.
        cairo_new_sub_path(cr);
        // Centred 1.3 r to the left with radius 0.95 r, the arc crosses the middle line at 0.35 r
        // left of centre. Its ends lie about 1.03 r from the centre, just outside the clip, so the
        // seam reaches the rim.
        cairo_arc(cr, cx - r * 1.3, cy, r * 0.95, -0.9, 0.9);
        cairo_new_sub_path(cr);
        // The negative direction goes from above pi down through pi, the short way that faces the
        // ball's centre. A plain cairo_arc with these angles would take the long way round.
        cairo_arc_negative(cr, cx + r * 1.3, cy, r * 0.95, M_PI + 0.9, M_PI - 0.9);
        Stroke(cr, 4, kPlum, 0.8);
    } else {
        cairo_new_path(cr);
        cairo_arc(cr, cx - r * 1.2, cy, r * 0.9, -1.0, 1.0);
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, cx + r * 1.2, cy, r * 0.9, M_PI + 1.0, M_PI - 1.0);
        Stroke(cr, 4, tone::kWhite, 0.95);
    }
    cairo_restore(cr);
    Gloss(cr, cx - r * 0.35, cy - r * 0.4, r * 0.2, r * 0.13, 0.6);
}

// The pole starts 60 below topY, inside the lamp box of height 90, and the box is painted over it,
// so the joint is hidden. The glow comes last to spill over the box and lamps.
void Floodlight(cairo_t* cr, double cx, double topY, double baseY) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, topY + 60);
    cairo_line_to(cr, cx, baseY);
    Stroke(cr, 14, {0.55, 0.55, 0.68});
    RoundedRectPath(cr, cx - 80, topY, 160, 90, 12);
    SceneFill(cr, {0.62, 0.62, 0.74}, 4);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            // Four columns from cx - 54 to cx + 54 and two rows at 26 and 64 below topY, which
            // centres the lamps in the box of 160 by 90.
            CirclePath(cr, cx - 54 + c * 36, topY + 26 + r * 38, 13);
            SetColor(cr, tone::kWhite);
            cairo_fill(cr);
        }
    Glow(cr, cx, topY + 45, 200, tone::kWhite, 0.4);
}

// All sizes scale with s around the point cx, baseY. The foot plate is painted last and reaches 10
// units below baseY at scale 1, so the cone takes slightly more room than baseY suggests.
void Cone(cairo_t* cr, double cx, double baseY, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 14 * s, baseY - 110 * s);
    cairo_line_to(cr, cx + 14 * s, baseY - 110 * s);
    cairo_line_to(cr, cx + 44 * s, baseY);
    cairo_line_to(cr, cx - 44 * s, baseY);
    cairo_close_path(cr);
    SceneFill(cr, {1.0, 0.6, 0.35}, 4);
    // The band is a plain rectangle on sloping sides. Its half-width of 28 lies between the cone's
    // 26.5 at the band's top and 31.5 at its bottom.
    cairo_rectangle(cr, cx - 28 * s, baseY - 64 * s, 56 * s, 18 * s);
    SetColor(cr, tone::kWhite, 0.9);
    cairo_fill(cr);
    RoundedRectPath(cr, cx - 60 * s, baseY - 6 * s, 120 * s, 16 * s, 5 * s);
    SceneFill(cr, {1.0, 0.6, 0.35}, 3);
}

}  // namespace

// Holds two separate scenes, a stadium and an indoor court. The stadium branch returns when done,
// so nothing below it is shared, and a change meant for both has to be made twice.
void DrawSportTheme(cairo_t* cr, bool alt) {
    Rng rng(alt ? 1802 : 1801);
    if (!alt) {
        PaintVerticalStops(cr, 0, 900, {{0, {0.40, 0.68, 0.96}}, {1, {0.82, 0.92, 1.0}}});
        Cloud(cr, 700, 160, 260, 90, 0.9);
        Cloud(cr, 260, 330, 200, 70, 0.8);
        Floodlight(cr, 120, 120, 900);
        Floodlight(cr, 960, 120, 900);
        // Stands: tiers of seats full of tiny fans.
        const Rgb tiers[] = {kLilac, kPink, kLilac, kPink, kLilac};
        for (int i = 0; i < 5; ++i) {
            // Tiers are 80 apart but 82 high, so each overlaps the next and no background shows
            // between them. The last ends at 1162, and the field painted from 1160 covers that
            // edge.
            const double y = 760 + i * 80;
            cairo_rectangle(cr, 0, y, kSceneW, 82);
            SceneFill(cr, tiers[i], 0, 0.2, 0.1);
            // Odd tiers are shifted by 14, half the seat spacing, so the heads are staggered from
            // row to row.
            for (double x = 10 + (i % 2) * 14; x < kSceneW; x += 28) {
                CirclePath(cr, x, y + 30, 9);
                // Half of the fans come out gold, a quarter white and a quarter rose. The second
                // number is drawn only when the first is 0.5 or more, so the count of draws
                // varies.
                const Rgb fan = rng.Next() < 0.5 ? kGold : rng.Next() < 0.5 ? tone::kWhite : kRose;
                SetColor(cr, fan, 0.7 * DollClearance(x, y));
                cairo_fill(cr);
            }
        }
        cairo_rectangle(cr, 0, 740, kSceneW, 24);
        SceneFill(cr, kCream, 3);
        Bunting(cr, -20, 700, kSceneW + 20, 700, 30, 16, {kRose, kGold, tone::kSky, tone::kMint});
        // Green field, then the running track the doll stands on.
        PaintVerticalStops(cr, 1160, 1300, {{0, {0.45, 0.78, 0.45}}, {1, {0.52, 0.84, 0.50}}});
        PaintVerticalStops(cr, 1300, kSceneH, {{0, {0.94, 0.52, 0.44}}, {1, {1.0, 0.62, 0.52}}});
        for (int i = -6; i <= 6; ++i) {
            cairo_new_path(cr);
            // Thirteen lane lines are 60 apart at the far end and 240 apart at the bottom edge,
            // which gives the perspective. The outer ones leave through the sides of the picture.
            cairo_move_to(cr, 540 + i * 60, 1300);
            cairo_line_to(cr, 540 + i * 240, kSceneH);
            Stroke(cr, 6, tone::kWhite, 0.85);
        }
        cairo_new_path(cr);
        // Drawn over the lane starts and the seam at 1300 between grass and track, hiding both.
        cairo_move_to(cr, 0, 1300);
        cairo_line_to(cr, kSceneW, 1300);
        Stroke(cr, 8, tone::kWhite);
        // Finish line in checks under the doll's feet.
        for (int k = 0; k < 24; ++k) {
            const double x = k * 45;
            // Only the white squares are painted, alternating between the rows at 1600 and 1620.
            // The track shows through as the other colour of the checks.
            cairo_rectangle(cr, x, 1600 + (k % 2) * 20, 45, 20);
            SetColor(cr, tone::kWhite, 0.85);
            cairo_fill(cr);
        }
        Ball(cr, 130, 1780, 80, 0);
        Ball(cr, 950, 1770, 86, 1);
        Ball(cr, 240, 1860, 36, 2);
        Cone(cr, 80, 1560, 0.9);
        Cone(cr, 1000, 1540, 0.9);
        Vignette(cr, {0.1, 0.2, 0.4}, 0.12);
        // The stadium is complete here; the rest of the method is the indoor court.
        return;
    }
    // Indoor court: wooden floor with court lines, a hoop at the side, banners on the wall.
    const double floorY = 1250;
    PaintVerticalStops(cr, 0, floorY, {{0, {0.70, 0.84, 0.98}}, {1, {0.86, 0.92, 1.0}}});
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, 0, 180 + i * 40, kSceneW, 16);
        SetColor(cr, tone::kWhite, 0.35);
        cairo_fill(cr);
    }
    const Rgb banners[] = {kRose, kGold, tone::kMint, kLilac};
    for (int i = 0; i < 4; ++i) {
        // Banners 80 wide stand 110 apart, from x 340 to 750. The middle of the lower edge is 40
        // higher than the corners, which cuts the swallowtail.
        const double x = 340 + i * 110;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 80, 0);
        cairo_line_to(cr, x + 80, 280);
        cairo_line_to(cr, x + 40, 240);
        cairo_line_to(cr, x, 280);
        cairo_close_path(cr);
        SceneFill(cr, banners[i], 4);
        StarShape(cr, x + 40, 130, 26, tone::kWhite, 0.9);
    }
    // Bleachers on both sides: stepped benches on a frame.
    for (int side = 0; side < 2; ++side) {
        // Each stand is 260 wide and pushed 10 beyond its side of the picture, so its outer
        // outline is out of view and 250 remain visible.
        const double x = side == 0 ? -10 : kSceneW - 250;
        cairo_rectangle(cr, x, 800, 260, floorY - 800);
        SceneFill(cr, {0.62, 0.66, 0.80}, 4, 0.15, 0.1);
        for (int i = 0; i < 6; ++i) {
            // One step is 74 high, a bench of 26 and a shaded gap of 48. Six of them end at 1244,
            // just above the floor at 1250.
            const double y = 800 + i * 74;
            cairo_rectangle(cr, x, y, 260, 26);
            SceneFill(cr, i % 2 ? kLilac : kPink, 3);
            cairo_rectangle(cr, x, y + 26, 260, 48);
            SetColor(cr, {0.45, 0.48, 0.62}, 0.5);
            cairo_fill(cr);
        }
    }
    WoodFloor(cr, floorY, {0.95, 0.74, 0.50});
    cairo_save(cr);
    cairo_translate(cr, 540, 1560);
    // Flattens the circles to lie on the floor; the outer one becomes 360 by about 115. The
    // strokes are made under this scale too, so the 14 unit line thins to about 4.5 at the top and
    // bottom.
    cairo_scale(cr, 1.0, 0.32);
    CirclePath(cr, 0, 0, 360);
    Stroke(cr, 14, tone::kWhite, 0.9);
    CirclePath(cr, 0, 0, 120);
    Stroke(cr, 14, tone::kWhite, 0.9);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Runs through the centre of the circles at 1560, after the restore so that its width is not
    // squashed.
    cairo_move_to(cr, 0, 1560);
    cairo_line_to(cr, kSceneW, 1560);
    Stroke(cr, 10, tone::kWhite, 0.8);
    // Hoop.
    cairo_new_path(cr);
    // One stroke makes the post and its arm. The arm ends at x 150, behind the backboard, which
    // starts at 120 and is painted next.
    cairo_move_to(cr, 60, 1300);
    cairo_line_to(cr, 60, 560);
    cairo_line_to(cr, 150, 560);
    Stroke(cr, 16, {0.5, 0.52, 0.66});
    RoundedRectPath(cr, 120, 420, 190, 140, 10);
    SceneFill(cr, tone::kWhite, 5);
    cairo_rectangle(cr, 180, 470, 70, 56);
    Stroke(cr, 6, kRose);
    // The ring, the target box and the backboard are all centred on x 215, so they have to move
    // together.
    EllipsePath(cr, 215, 580, 60, 14);
    Stroke(cr, 8, {1.0, 0.55, 0.3});
    for (int k = 0; k < 6; ++k) {
        cairo_new_path(cr);
        // The strings start 22 apart under the ring and end 14 apart, narrowing the net from 110
        // to 70 around x 215.
        cairo_move_to(cr, 160 + k * 22, 584);
        cairo_line_to(cr, 180 + k * 14, 680);
        Stroke(cr, 3, tone::kWhite, 0.9);
    }
    Ball(cr, 960, 1760, 86, 1);
    Ball(cr, 120, 1820, 60, 2);
    Vignette(cr, {0.2, 0.3, 0.5}, 0.12);
}

namespace {

// Here x is the left reference, not the centre: the side towers are centred at x + 40 and x + 260,
// the ends of the wall, and the tallest at x + 150. They are painted after the wall and so cover
// its ends.
void Castle(cairo_t* cr, double x, double baseY, double s, Rgb wall, Rgb roof) {
    // Expects width and height already multiplied by s, while the flag inside applies s itself.
    // The roof is 1.3 w high and overhangs 0.15 w on each side. With w 90, h 380 and s 1, the roof
    // tip is 497 above the base and the pole ends at 537.
    auto tower = [&](double cx, double w, double h) {
        cairo_rectangle(cr, cx - w / 2, baseY - h, w, h);
        SceneFill(cr, wall, 4);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - w * 0.65, baseY - h);
        cairo_line_to(cr, cx, baseY - h - w * 1.3);
        cairo_line_to(cr, cx + w * 0.65, baseY - h);
        cairo_close_path(cr);
        SceneFill(cr, roof, 4);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, baseY - h - w * 1.3);
        cairo_line_to(cr, cx, baseY - h - w * 1.3 - 40 * s);
        Stroke(cr, 3, kPlum, 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, baseY - h - w * 1.3 - 40 * s);
        // The pennant hangs from the top of the pole, 20 high and 30 long at scale 1, pointing
        // right.
        cairo_line_to(cr, cx + 30 * s, baseY - h - w * 1.3 - 30 * s);
        cairo_line_to(cr, cx, baseY - h - w * 1.3 - 20 * s);
        cairo_close_path(cr);
        SetColor(cr, kGold);
        cairo_fill(cr);
        // The corner radius is half of the width, which gives the window a round arch.
        RoundedRectPath(cr, cx - w * 0.15, baseY - h * 0.8, w * 0.3, w * 0.45, w * 0.15);
        SetColor(cr, tone::kButter);
        cairo_fill(cr);
    };
    cairo_rectangle(cr, x + 40 * s, baseY - 180 * s, 220 * s, 180 * s);
    SceneFill(cr, wall, 4);
    RoundedRectPath(cr, x + 120 * s, baseY - 110 * s, 60 * s, 110 * s, 30 * s);
    SceneFill(cr, Darker(roof, 0.2), 3);
    tower(x + 40 * s, 70 * s, 280 * s);
    tower(x + 260 * s, 70 * s, 260 * s);
    tower(x + 150 * s, 90 * s, 380 * s);
}

// Grows upward from baseY and is about 208 high at scale 1. The glow value is the strength of a
// halo in the cap's colour, painted behind the mushroom; zero leaves it out.
void Mushroom(cairo_t* cr, double cx, double baseY, double s, Rgb cap, double glow) {
    if (glow > 0)
        Glow(cr, cx, baseY - 120 * s, 200 * s, cap, glow);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 30 * s, baseY);
    cairo_curve_to(cr, cx - 24 * s, baseY - 60 * s, cx - 30 * s, baseY - 100 * s, cx - 22 * s,
                   baseY - 120 * s);
    cairo_line_to(cr, cx + 22 * s, baseY - 120 * s);
    cairo_curve_to(cr, cx + 30 * s, baseY - 100 * s, cx + 24 * s, baseY - 60 * s, cx + 30 * s, baseY);
    cairo_close_path(cr);
    SceneFill(cr, kCream, 4);
    cairo_new_path(cr);
    // The cap's lower edge stays below the stem's top at 120, so painting it second hides the flat
    // end of the stem.
    cairo_move_to(cr, cx - 110 * s, baseY - 110 * s);
    cairo_curve_to(cr, cx - 110 * s, baseY - 240 * s, cx + 110 * s, baseY - 240 * s, cx + 110 * s,
                   baseY - 110 * s);
    cairo_curve_to(cr, cx + 60 * s, baseY - 95 * s, cx - 60 * s, baseY - 95 * s, cx - 110 * s,
                   baseY - 110 * s);
    cairo_close_path(cr);
    SceneFill(cr, cap, 4);
    // Each row is an x offset, a y offset and a radius, all multiplied by s. Negative y is upward
    // from the foot, and the offsets must stay within the cap.
    const double dots[][3] = {{-55, -150, 16}, {10, -185, 20}, {60, -140, 14}, {-10, -130, 10}};
    for (const auto& d : dots) {
        CirclePath(cr, cx + d[0] * s, baseY + d[1] * s, d[2] * s);
        SetColor(cr, tone::kWhite, 0.9);
        cairo_fill(cr);
    }
}

void Crystal(cairo_t* cr, double cx, double baseY, double w, double h, double lean, Rgb color) {
    cairo_save(cr);
    cairo_translate(cr, cx, baseY);
    // Turns around the middle of the foot, which the translate has put at the origin, so the base
    // stays in place. The angle is in radians and positive leans right: 0.15 with height 220 moves
    // the tip about 33 units.
    cairo_rotate(cr, lean);
    cairo_new_path(cr);
    cairo_move_to(cr, -w / 2, 0);
    cairo_line_to(cr, -w / 2, -h * 0.75);
    cairo_line_to(cr, 0, -h);
    cairo_line_to(cr, w / 2, -h * 0.75);
    cairo_line_to(cr, w / 2, 0);
    cairo_close_path(cr);
    // Runs across the width in the turned coordinates, so the light and dark sides follow the
    // lean.
    FillLinear(cr, -w / 2, 0, w / 2, 0, {{0, Lighter(color, 0.5)}, {0.5, color}, {1, Darker(color, 0.2)}},
               true);
    Stroke(cr, 4, EdgeOf(color), 0.9);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -h);
    cairo_line_to(cr, 0, 0);
    Stroke(cr, 3, tone::kWhite, 0.5);
    cairo_restore(cr);
}

void Rainbow(cairo_t* cr, double cx, double cy, double r, double band, double alpha) {
    const Rgb colors[] = {kRose, kPeach, tone::kButter, tone::kMint, tone::kSky, kLilac};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        // Angles from pi to two pi give the upper half, since y grows downward. Bands go inward
        // from r, so r must exceed five bands; 640 with a band of 26 ends at radius 510.
        cairo_arc(cr, cx, cy, r - i * band, M_PI, 2 * M_PI);
        // One unit wider than the spacing, so neighbouring bands overlap slightly and no thin gaps
        // show between them.
        Stroke(cr, band + 1, colors[i], alpha);
    }
}

// Builds one closed ribbon, its upper edge from left to right and its lower edge back again 160
// further down. The two edges use different wavelengths and phases, so the thickness varies along
// the way.
void Aurora(cairo_t* cr, double y, double amp, Rgb color, double alpha, double phase) {
    cairo_new_path(cr);
    cairo_move_to(cr, -20, y);
    for (int x = -20; x <= kSceneW + 20; x += 20) cairo_line_to(cr, x, y + amp * std::sin(x / 170.0 + phase));
    for (int x = kSceneW + 20; x >= -20; x -= 20)
        cairo_line_to(cr, x, y + 160 + amp * 0.7 * std::sin(x / 150.0 + phase + 1));
    cairo_close_path(cr);
    // The gradient spans the highest and lowest points the waves can reach and is clear at both
    // ends. For y 180 and amp 60 it runs from 120 to 400 and is strongest at 232.
    FillLinear(cr, 0, y - amp, 0, y + 160 + amp, {{0, color, 0}, {0.4, color, alpha}, {1, color, 0}});
}

}  // namespace

// Again two complete scenes, a pastel kingdom that returns early and a forest at night. Each is
// layered from sky to foreground, and both take their random scatter from the one generator in
// call order.
void DrawFantasyTheme(cairo_t* cr, bool alt) {
    Rng rng(alt ? 1902 : 1901);
    if (!alt) {
        PaintVerticalStops(cr, 0, 1250,
                           {{0, {0.36, 0.26, 0.62}}, {0.55, {0.74, 0.56, 0.90}}, {1, {1.0, 0.80, 0.86}}});
        StarField(cr, rng, 90, 700, 0.9);
        Aurora(cr, 180, 60, tone::kMint, 0.35, 0.0);
        Aurora(cr, 300, 50, kPink, 0.25, 2.0);
        Moon(cr, 180, 200, 70, true);
        // The arch stands on y 1150 and peaks near 510. It comes before the clouds, castle and
        // hills so that they stand in front of it.
        Rainbow(cr, 540, 1150, 640, 26, 0.55);
        Cloud(cr, 160, 1100, 380, 130, 0.9, {0.95, 0.85, 0.98});
        Cloud(cr, 940, 1080, 340, 120, 0.9, {0.95, 0.85, 0.98});
        Castle(cr, 760, 1120, 1.0, {0.96, 0.90, 1.0}, kPink);
        // A floating island with a little waterfall.
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 700);
        cairo_curve_to(cr, 60, 640, 260, 640, 290, 700);
        cairo_curve_to(cr, 250, 780, 200, 860, 160, 880);
        cairo_curve_to(cr, 120, 860, 60, 780, 40, 700);
        cairo_close_path(cr);
        SceneFill(cr, {0.70, 0.56, 0.66}, 4);
        // The grass is centred on x 165, the middle of the rock's span from 40 to 290, and covers
        // its curved top edge.
        EllipsePath(cr, 165, 692, 128, 28);
        SceneFill(cr, tone::kGrass, 4);
        cairo_rectangle(cr, 210, 700, 26, 200);
        // Fades to nothing at 900, so the water dissolves in the air and needs no place to land.
        FillLinear(cr, 0, 700, 0, 900, {{0, tone::kSky, 0.9}, {1, tone::kSky, 0}});
        Mushroom(cr, 120, 690, 0.3, kRose, 0);
        Hills(cr, 1200, 40, 0.8, {0.72, 0.88, 0.78}, {0.6, 0.8, 0.72});
        PaintVerticalStops(cr, 1260, kSceneH, {{0, {0.66, 0.86, 0.74}}, {1, {0.80, 0.92, 0.80}}});
        cairo_new_path(cr);
        // The path widens from 40 at y 1230 to 520 at the bottom, and ends 10 below the picture so
        // that no lower edge is seen. It starts above the ground's top at 1260 to run into the
        // hills.
        cairo_move_to(cr, 520, 1230);
        cairo_curve_to(cr, 460, 1450, 340, 1700, 280, kSceneH + 10);
        cairo_line_to(cr, 800, kSceneH + 10);
        cairo_curve_to(cr, 740, 1700, 620, 1450, 560, 1230);
        cairo_close_path(cr);
        FillLinear(cr, 0, 1230, 0, kSceneH, {{0, {1.0, 0.92, 0.98}}, {1, {0.96, 0.82, 0.96}}});
        Mushroom(cr, 140, 1700, 1.1, kRose, 0);
        Mushroom(cr, 280, 1800, 0.6, kLilac, 0);
        Crystal(cr, 900, 1760, 70, 220, 0.15, kLilac);
        Crystal(cr, 980, 1780, 56, 160, 0.4, tone::kSky);
        Crystal(cr, 830, 1800, 46, 120, -0.3, kPink);
        Twinkles(cr, rng, 40, 0, 0, kSceneW, kSceneH, 8, 24, tone::kWhite, 0.9);
        Vignette(cr, kPlum, 0.18);
        return;
    }
    // Enchanted forest at night: tall trunks at the sides, glowing mushrooms, fireflies.
    PaintVerticalStops(cr, 0, 1300, {{0, {0.05, 0.14, 0.22}}, {1, {0.12, 0.34, 0.40}}});
    StarField(cr, rng, 60, 600, 0.8);
    Moon(cr, 540, 230, 90, false);
    LightBeam(cr, 540, 260, 540, 1600, 160, 620, {0.8, 1.0, 0.95}, 0.12);
    for (int layer = 0; layer < 2; ++layer) {
        const Rgb trunk = layer == 0 ? Rgb{0.16, 0.30, 0.36} : Rgb{0.10, 0.20, 0.26};
        const double xs[] = {40, 200, 880, 1040};
        for (double x : xs) {
            // The back layer has thinner trunks, moved 70 towards the middle, so x 200 becomes 270
            // and 880 becomes 810. They show beside the wider, darker front trunks painted in the
            // second pass.
            const double w = layer == 0 ? 70 : 120, shift = layer == 0 ? (x < 540 ? 70 : -70) : 0;
            cairo_new_path(cr);
            // Trunks taper from w at the foot to 0.4 w at the top, and start at -20 to leave no
            // visible end. The feet reach 1500, but the ground painted later from 1340 hides them.
            cairo_move_to(cr, x + shift - w / 2, 1500);
            cairo_curve_to(cr, x + shift - w * 0.4, 900, x + shift - w * 0.3, 400, x + shift - w * 0.2, -20);
            cairo_line_to(cr, x + shift + w * 0.2, -20);
            cairo_curve_to(cr, x + shift + w * 0.3, 400, x + shift + w * 0.4, 900, x + shift + w / 2, 1500);
            cairo_close_path(cr);
            SceneFill(cr, trunk, 3, 0.1, 0.1);
        }
    }
    // Follows the trunks so that the leaves cover their upper parts. Both calls draw from the
    // generator, so changing one also moves the fireflies.
    Canopy(cr, rng, 120, 40, 300, 160, 60, {0.12, 0.36, 0.34}, {0.2, 0.5, 0.44});
    Canopy(cr, rng, 960, 40, 300, 160, 60, {0.12, 0.36, 0.34}, {0.2, 0.5, 0.44});
    Hills(cr, 1300, 30, 0.4, {0.14, 0.36, 0.36}, {0.1, 0.28, 0.3});
    PaintVerticalStops(cr, 1340, kSceneH, {{0, {0.14, 0.34, 0.34}}, {1, {0.20, 0.42, 0.40}}});
    cairo_save(cr);
    cairo_translate(cr, 540, 1560);
    // Gives the pool half-axes of 448 and 112, and its zero alpha at the rim blends it into the
    // ground.
    cairo_scale(cr, 1.6, 0.4);
    CirclePath(cr, 0, 0, 280);
    FillRadial(cr, 0, 0, 280, {{0, {0.8, 1.0, 0.95}, 0.35}, {1, {0.8, 1.0, 0.95}, 0}});
    cairo_restore(cr);
    Mushroom(cr, 130, 1720, 1.0, {0.40, 0.90, 0.90}, 0.45);
    Mushroom(cr, 270, 1820, 0.55, kPink, 0.4);
    Mushroom(cr, 940, 1740, 0.9, kLilac, 0.45);
    Mushroom(cr, 820, 1850, 0.5, {0.40, 0.90, 0.90}, 0.4);
    for (int i = 0; i < 50; ++i) {
        // Position is drawn before size, and the opacity depends on DollClearance at that
        // position. Keep this order, or the swarm takes on another pattern.
        const double x = rng.Range(0, kSceneW), y = rng.Range(300, 1800);
        Glow(cr, x, y, rng.Range(10, 22), {0.9, 1.0, 0.6}, 0.9 * DollClearance(x, y));
    }
    Vignette(cr, {0.0, 0.05, 0.08}, 0.45);
}

}  // namespace assetgen::art
