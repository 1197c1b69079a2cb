// Theme backgrounds 6 mature evening, 7 romantic scenery and 10 home.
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

// Paints three scene backdrops, each in a plain and an alt variant, on one cairo context. The prop
// helpers place one object from a position and usually a scale, while the three Draw functions fix
// the coordinates and the order. Later paint covers earlier paint, so the order of calls is the
// depth order: sky or wall, distant shapes, ground, near props, then a vignette. Each theme seeds
// one Rng from its variant and shares it by reference, so an added or removed draw changes the
// random details that follow it.
void Skyline(cairo_t* cr, Rng& rng, double baseY, Rgb body, Rgb windows, double scale, double litShare) {
    // Starts and ends 20 units outside the scene so that no bare strip shows at the sides; the
    // last building may run well past the edge.
    double x = -20;
    while (x < kSceneW + 20) {
        const double w = rng.Range(70, 140) * scale;
        // Lower in the middle so the doll's head stays against the sky.
        const double side = std::fabs((x + w / 2) - kSceneW / 2.0) / (kSceneW / 2.0);
        // The factor runs from 0.45 in the middle to 1.35 at the edges. At scale 1 a central
        // building is 54 to 117 units tall, one at the edge 162 to 351.
        const double h = rng.Range(120, 260) * scale * (0.45 + side * 0.9);
        // The body reaches 400 units below baseY, so its foot lies behind the floor painted later:
        // a row based at 1240 runs down to 1640, well past a floor at 1380.
        cairo_rectangle(cr, x, baseY - h, w, h + 400);
        SetColor(cr, body);
        cairo_fill(cr);
        if (rng.Next() < 0.3) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + w / 2, baseY - h - 50 * scale);
            cairo_line_to(cr, x + w / 2, baseY - h);
            Stroke(cr, 4, body);
        }
        // Windows start just under the roof and keep clear of the sides. A building 100 units wide
        // at scale 1 gets columns at 12, 36 and 60.
        for (double wy = baseY - h + 16 * scale; wy < baseY - 10; wy += 28 * scale)
            for (double wx = x + 12 * scale; wx < x + w - 16 * scale; wx += 24 * scale) {
                // litShare is the chance that a window is lit. The draw is spent on dark windows
                // too, so changing the share leaves the building sizes as they were.
                if (rng.Next() > litShare)
                    continue;
                cairo_rectangle(cr, wx, wy, 10 * scale, 14 * scale);
                SetColor(cr, windows, 0.85);
                cairo_fill(cr);
            }
        x += w + rng.Range(0, 12);
    }
}

// Draws the balusters first and the two rails afterwards, because the rails hide the flat tops and
// feet of the balusters.
void Balustrade(cairo_t* cr, double topY, double bottomY, Rgb stone) {
    for (double x = 10; x < kSceneW; x += 62) {
        cairo_new_path(cr);
        const double cx = x + 20, h = bottomY - topY;
        cairo_move_to(cr, cx - 12, topY + 10);
        cairo_curve_to(cr, cx - 24, topY + h * 0.35, cx - 8, topY + h * 0.5, cx - 18, topY + h * 0.75);
        cairo_line_to(cr, cx - 12, bottomY);
        cairo_line_to(cr, cx + 12, bottomY);
        cairo_line_to(cr, cx + 18, topY + h * 0.75);
        // Mirrors the left side about cx. The control points come in reverse order because this
        // side is traced upward.
        cairo_curve_to(cr, cx + 8, topY + h * 0.5, cx + 24, topY + h * 0.35, cx + 12, topY + 10);
        cairo_close_path(cr);
        SceneFill(cr, stone, 3);
    }
    // Covers topY - 18 to topY + 14, which hides the baluster tops at topY + 10. The lower rail
    // does the same for the feet, from bottomY - 6 to bottomY + 18.
    RoundedRectPath(cr, -10, topY - 18, kSceneW + 20, 32, 10);
    SceneFill(cr, Lighter(stone, 0.2), 4);
    RoundedRectPath(cr, -10, bottomY - 6, kSceneW + 20, 24, 6);
    SceneFill(cr, stone, 4);
}

// Builds upward from baseY, the foot of the tub, with s scaling the shape but not the outline
// widths. The crown ends 340 * s above the foot, so a base at 1600 and s of 1.1 put its top at
// 1226.
void Topiary(cairo_t* cr, double cx, double baseY, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 50 * s, baseY - 110 * s);
    cairo_line_to(cr, cx + 50 * s, baseY - 110 * s);
    cairo_line_to(cr, cx + 36 * s, baseY);
    cairo_line_to(cr, cx - 36 * s, baseY);
    cairo_close_path(cr);
    SceneFill(cr, kCream, 4);
    RoundedRectPath(cr, cx - 58 * s, baseY - 124 * s, 116 * s, 22 * s, 8 * s);
    SceneFill(cr, kGold, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, baseY - 120 * s);
    // The stem ends 20 * s inside the ball, whose lowest point is 180 * s above the base, so the
    // ball painted next hides the end.
    cairo_line_to(cr, cx, baseY - 200 * s);
    Stroke(cr, 10 * s, {0.45, 0.32, 0.28});
    CirclePath(cr, cx, baseY - 260 * s, 80 * s);
    SceneFill(cr, {0.30, 0.52, 0.40}, 4);
    CirclePath(cr, cx - 24 * s, baseY - 286 * s, 26 * s);
    SetColor(cr, tone::kWhite, 0.12);
    cairo_fill(cr);
}

// Hangs two half rings of candles from the top of the scene, with cy midway between them. The wide
// glow goes down first so that the metal stays crisp over it.
void Chandelier(cairo_t* cr, double cx, double cy, double s, double glow) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, 0);
    cairo_line_to(cr, cx, cy - 60 * s);
    Stroke(cr, 6 * s, kGold);
    Glow(cr, cx, cy + 20 * s, 260 * s, tone::kButter, glow);
    for (int tier = 0; tier < 2; ++tier) {
        // Tier 0 is the lower, wider ring with seven arms; tier 1 sits 60 * s higher with five.
        // Painting the upper one second puts its pendants in front.
        const double rx = (tier == 0 ? 170 : 110) * s, y = cy + (tier == 0 ? 30 : -30) * s;
        cairo_save(cr);
        cairo_translate(cr, cx, y);
        // Flattens the half circle to 28 percent of its height. The path survives cairo_restore,
        // so stroking after it keeps the line evenly thick instead of squashing it too.
        cairo_scale(cr, 1, 0.28);
        cairo_new_path(cr);
        // With y growing downward, 0 to pi is the lower half of the circle, which reads as the
        // front of the ring.
        cairo_arc(cr, 0, 0, rx, 0, M_PI);
        cairo_restore(cr);
        Stroke(cr, 8 * s, kGold);
        const int arms = tier == 0 ? 7 : 5;
        for (int i = 0; i < arms; ++i) {
            // Places each arm in the middle of its slice, so none sits on the ring's ends. With
            // seven arms the first is at about 13 degrees and the fourth exactly at 90.
            const double a = M_PI * (i + 0.5) / arms;
            // Repeats the 0.28 squash of the ring by hand; change both together or the candles
            // leave the metal.
            const double x = cx + rx * std::cos(a), by = y + rx * 0.28 * std::sin(a);
            cairo_new_path(cr);
            cairo_move_to(cr, x, by);
            cairo_line_to(cr, x, by + 50 * s);
            Stroke(cr, 4 * s, kGold, 0.9);
            // The drop's top is 46 * s below the ring, so it overlaps the end of the 50 * s thread
            // and no gap shows.
            EllipsePath(cr, x, by + 62 * s, 9 * s, 16 * s);
            FillRadial(cr, x, by + 58 * s, 18 * s, {{0, tone::kWhite}, {1, Lighter(kLilac, 0.4)}});
            cairo_new_path(cr);
            cairo_rectangle(cr, x - 6 * s, by - 34 * s, 12 * s, 30 * s);
            SceneFill(cr, kCream, 2);
            Glow(cr, x, by - 44 * s, 34 * s, tone::kButter, 0.8);
        }
    }
}

}  // namespace

// The plain variant is a city terrace and returns from inside its branch; the code after it runs
// only for alt. The two share nothing but the choice of seed.
void DrawEveningTheme(cairo_t* cr, bool alt) {
    Rng rng(alt ? 1602 : 1601);
    if (!alt) {
        const double floorY = 1380;
        PaintVerticalStops(cr, 0, 1240,
                           {{0, {0.08, 0.08, 0.24}}, {0.6, {0.26, 0.15, 0.40}}, {1, {0.62, 0.32, 0.50}}});
        StarField(cr, rng, 120, 900, 0.9);
        Moon(cr, 850, 270, 88, false);
        // The far row is paler and drawn at the larger scale, so its roofs stand above the darker
        // near row painted over it. In the middle they reach about 65 to 140 units against 49 to
        // 105.
        Skyline(cr, rng, 1240, {0.30, 0.20, 0.42}, {1.0, 0.85, 0.55}, 1.2, 0.25);
        Skyline(cr, rng, 1250, {0.18, 0.12, 0.30}, {1.0, 0.80, 0.45}, 0.9, 0.35);
        StringLights(cr, -20, 60, kSceneW + 20, 80, 110, 14, {tone::kButter}, 0.35);
        TileFloor(cr, floorY, {0.34, 0.24, 0.40}, {0.44, 0.32, 0.50});
        // Follows the floor because the lower rail, 1374 to 1398, has to cover the floor's edge at
        // 1380.
        Balustrade(cr, 1250, floorY, {0.82, 0.76, 0.86});
        Topiary(cr, 120, 1600, 1.1);
        Topiary(cr, 960, 1600, 1.1);
        CentreLight(cr, 1250, 520, tone::kButter, 0.18);
        // Comes last so that the tint lies over the props as well as the sky.
        Vignette(cr, {0.04, 0.02, 0.1}, 0.45);
        return;
    }
    // A ballroom: wine walls with gold-framed panels, a chandelier, tall windows at the sides.
    const double floorY = 1320;
    PaintVerticalStops(cr, 0, floorY, {{0, {0.36, 0.10, 0.20}}, {1, {0.56, 0.18, 0.30}}});
    for (int i = 0; i < 2; ++i) {
        // Each window is 230 wide, so starting the right one at kSceneW - 270 leaves the same
        // 40-unit margin as on the left.
        const double x = i == 0 ? 40 : kSceneW - 270;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 1200);
        cairo_line_to(cr, x, 560);
        // The half circle runs from the left jamb over the crown, at y = 445, to the right jamb,
        // and cairo joins it to the side lines by itself.
        cairo_arc(cr, x + 115, 560, 115, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + 230, 1200);
        cairo_close_path(cr);
        // The trailing true keeps the outline for the gold Stroke that follows, which builds no
        // path of its own.
        FillLinear(cr, 0, 440, 0, 1200, {{0, {0.12, 0.12, 0.32}}, {1, {0.38, 0.22, 0.48}}}, true);
        Stroke(cr, 16, kGold);
        Moon(cr, x + 150, 600, 34, true);
        // Both glazing bars go into one path with two starting points and are stroked once. They
        // come after the moon so that it appears to be outside.
        cairo_new_path(cr);
        cairo_move_to(cr, x + 115, 445);
        cairo_line_to(cr, x + 115, 1200);
        cairo_move_to(cr, x, 820);
        cairo_line_to(cr, x + 230, 820);
        Stroke(cr, 8, kGold, 0.9);
    }
    RoundedRectPath(cr, 330, 520, 420, 640, 20);
    Stroke(cr, 8, kGold, 0.45);
    // Sits 30 units inside the first frame on each side, so both stay centred on x = 540. Its
    // position and size have to move with the outer one.
    RoundedRectPath(cr, 360, 550, 360, 580, 14);
    Stroke(cr, 4, kGold, 0.3);
    Chandelier(cr, 540, 260, 1.2, 0.5);
    Skirting(cr, floorY, {0.85, 0.70, 0.45});
    TileFloor(cr, floorY, {0.94, 0.86, 0.84}, {0.80, 0.56, 0.62});
    CentreLight(cr, 1000, 620, tone::kButter, 0.22);
    // This is the only call in the ballroom that uses rng, so the rest of the room does not depend
    // on the seed. It stops at floorY to keep the spots above the floor.
    Bokeh(cr, rng, 24, 0, 0, kSceneW, floorY, 14, 40, tone::kButter, 0.18);
    Vignette(cr, {0.12, 0.02, 0.06}, 0.4);
}

namespace {

void Rose(cairo_t* cr, double cx, double cy, double r, Rgb color) {
    CirclePath(cr, cx, cy, r);
    SceneFill(cr, color, 3);
    cairo_new_path(cr);
    // Two full turns wind inward from 0.75 of the radius towards zero: a rose of radius 24 starts
    // its line at 18 and is at 9 after one turn. The first cairo_line_to acts as a move because
    // the path is empty.
    for (double t = 0; t < 4 * M_PI; t += 0.2) {
        const double rr = r * 0.75 * (1 - t / (4 * M_PI));
        cairo_line_to(cr, cx + rr * std::cos(t), cy + rr * std::sin(t));
    }
    Stroke(cr, 3, EdgeOf(color), 0.7);
}

// Lays the trellis first, then leaves, then roses, so the flowers stay on top. The caller's rng
// supplies the scatter.
void RoseArch(cairo_t* cr, Rng& rng, Rgb rose, Rgb trellis) {
    // Two posts and a round top over the doll; roses climb the sides and the crown.
    const double left = 130, right = 950, springY = 700, bottom = 1700;
    const double r = (right - left) / 2, cx = (left + right) / 2;
    // Two parallel rails run 26 units either side of the centre line. For -26 the post stands at
    // 104 and the radius grows to 436, and 540 - 436 is again 104, so arc and post meet without a
    // step.
    for (double offset : {-26.0, 26.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, left + offset, bottom);
        cairo_line_to(cr, left + offset, springY);
        cairo_arc(cr, cx, springY, r + offset * -1, M_PI, 2 * M_PI);
        cairo_line_to(cr, right - offset, bottom);
        // The wide dark stroke leaves a rim of 3 units on each side of the 8-unit rail drawn over
        // it along the same path.
        Stroke(cr, 14, EdgeOf(trellis));
        cairo_new_path(cr);
        cairo_move_to(cr, left + offset, bottom);
        cairo_line_to(cr, left + offset, springY);
        cairo_arc(cr, cx, springY, r + offset * -1, M_PI, 2 * M_PI);
        cairo_line_to(cr, right - offset, bottom);
        Stroke(cr, 8, trellis);
    }
    // Measures by distance rather than by section, so an even spread of t gives an even spread
    // along the arch. The posts are 1000 long and the arc about 1288; t = 0.25 lands on the left
    // post at y = 878, and t = 0.5 on the crown at (540, 290).
    auto along = [&](double t, double& x, double& y) {
        // t in [0, 1]: up the left post, over the top, down the right post.
        const double postLen = bottom - springY, arcLen = M_PI * r, total = 2 * postLen + arcLen;
        const double d = t * total;
        if (d < postLen) {
            x = left;
            y = bottom - d;
        } else if (d < postLen + arcLen) {
            // Dividing the distance by the radius gives the angle, which starts at pi on the left
            // and passes over the top because y grows downward.
            const double a = M_PI + (d - postLen) / r;
            x = cx + r * std::cos(a);
            y = springY + r * std::sin(a);
        } else {
            x = right;
            y = springY + (d - postLen - arcLen);
        }
    };
    for (int i = 0; i < 120; ++i) {
        double x, y;
        along(rng.Next(), x, y);
        Leaf(cr, x + rng.Range(-20, 20), y + rng.Range(-20, 20), rng.Range(40, 60), rng.Range(0, 2 * M_PI),
             rng.Next() < 0.5 ? tone::kLeaf : Darker(tone::kLeaf, 0.15));
    }
    for (int i = 0; i < 46; ++i) {
        double x, y;
        // Gives each rose its own slot of about 71 units and moves it within the first 0.8 of that
        // slot. This covers the arch without the clumps and holes that the freely scattered leaves
        // may have.
        along((i + rng.Range(0, 0.8)) / 46.0, x, y);
        Rose(cr, x + rng.Range(-18, 18), y + rng.Range(-18, 18), rng.Range(22, 34),
             i % 3 == 0   ? tone::kWhite
             : i % 3 == 1 ? rose
                          : Lighter(rose, 0.35));
    }
}

void Swan(cairo_t* cr, double cx, double cy, double s, int facing) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // facing is 1 for a beak pointing right and -1 for the mirror image. Zero would make the
    // matrix impossible to invert and put the cairo context into an error state.
    cairo_scale(cr, facing * s, s);
    cairo_new_path(cr);
    cairo_move_to(cr, -60, 0);
    cairo_curve_to(cr, -60, -40, 20, -40, 40, -10);
    cairo_curve_to(cr, 30, -40, 10, -70, 18, -100);
    cairo_curve_to(cr, 26, -120, 50, -116, 52, -100);
    cairo_line_to(cr, 64, -96);
    cairo_line_to(cr, 50, -90);
    cairo_curve_to(cr, 36, -96, 30, -80, 40, -56);
    cairo_curve_to(cr, 56, -30, 60, 0, 40, 6);
    cairo_curve_to(cr, 10, 14, -40, 14, -60, 0);
    cairo_close_path(cr);
    // Restoring before the fill keeps the outline width in scene units, whatever s is.
    cairo_restore(cr);
    SceneFill(cr, tone::kWhite, 4);
}

}  // namespace

// Both variants share one composition from the hills forward and differ mainly in colours. The sky
// ornaments and the late points of light are what branch on alt.
void DrawRomanticTheme(cairo_t* cr, bool alt) {
    Rng rng(alt ? 1702 : 1701);
    const double horizon = 1100;
    if (!alt)
        PaintVerticalStops(cr, 0, horizon,
                           {{0, {0.96, 0.62, 0.76}}, {0.6, {1.0, 0.80, 0.80}}, {1, {1.0, 0.92, 0.82}}});
    else
        PaintVerticalStops(cr, 0, horizon,
                           {{0, {0.14, 0.12, 0.34}}, {0.7, {0.40, 0.28, 0.58}}, {1, {0.66, 0.46, 0.70}}});
    if (!alt) {
        Glow(cr, 540, horizon - 40, 520, tone::kButter, 0.55);
        // Each row holds centre x, centre y and size. The gradient is given in scene coordinates,
        // so it is worked out per heart: the first runs from y = 240 to 360.
        for (const auto& h : {std::array<double, 3>{220, 300, 150}, std::array<double, 3>{850, 430, 110}}) {
            HeartPath(cr, h[0], h[1], h[2]);
            FillLinear(cr, 0, h[1] - h[2] * 0.4, 0, h[1] + h[2] * 0.4,
                       {{0, tone::kWhite, 0.9}, {1, {1, 0.85, 0.9}, 0.9}});
        }
    } else {
        StarField(cr, rng, 120, 900, 0.9);
        Moon(cr, 740, 360, 70, true);
    }
    Hills(cr, horizon + 10, 30, 1.3, alt ? Rgb{0.30, 0.22, 0.46} : Rgb{0.86, 0.62, 0.80},
          alt ? Rgb{0.26, 0.2, 0.4} : Rgb{0.8, 0.58, 0.76});
    // Lake.
    cairo_rectangle(cr, 0, horizon + 30, kSceneW, 200);
    FillLinear(cr, 0, horizon + 30, 0, horizon + 230,
               {{0, alt ? Rgb{0.36, 0.30, 0.60} : Rgb{0.96, 0.74, 0.84}},
                {1, alt ? Rgb{0.5, 0.4, 0.7} : Rgb{0.88, 0.78, 0.96}}});
    for (int i = 0; i < 30; ++i) {
        // The ripples are 5 units tall and start between 1140 and 1320, so they stay within the
        // lake, which spans 1130 to 1330.
        const double x = rng.Range(0, kSceneW), y = rng.Range(horizon + 40, horizon + 220);
        RoundedRectPath(cr, x, y, rng.Range(30, 80), 5, 2.5);
        SetColor(cr, tone::kWhite, 0.5);
        cairo_fill(cr);
    }
    // The pair face each other. At scale 0.8 the beaks reach x = 251 and 269, which leaves a gap
    // of about 18 units.
    Swan(cr, 200, horizon + 150, 0.8, 1);
    Swan(cr, 320, horizon + 150, 0.8, -1);
    const Rgb grass = alt ? Rgb{0.34, 0.46, 0.50} : Rgb{0.66, 0.86, 0.60};
    Hills(cr, horizon + 240, 18, 0.2, grass, Darker(grass, 0.12));
    // Petal path toward the arch.
    for (int i = 0; i < 160; ++i) {
        // A single t drives height, spread and petal size, which gives the path its perspective.
        // At t = 0.5 a petal lies at y = 1640, up to 240 units from the middle, with radii 12 and
        // 6.5.
        const double t = rng.Next(), y = 1360 + t * 560, spread = 80 + t * 320;
        const double x = 540 + rng.Range(-spread, spread);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Range(0, M_PI));
        EllipsePath(cr, 0, 0, 9 + t * 6, 5 + t * 3);
        cairo_restore(cr);
        SetColor(cr, Mix(kPink, kRose, rng.Next()), 0.8);
        cairo_fill(cr);
    }
    RoseArch(cr, rng, alt ? kPink : kRose, alt ? kCream : tone::kWhite);
    Bush(cr, 110, 1820, 260, 150, Darker(tone::kLeaf, 0.1));
    Bush(cr, 980, 1830, 260, 140, Darker(tone::kLeaf, 0.1));
    for (int i = 0; i < 6; ++i) {
        // Three roses go on each side, at x = 60, 130, 200 and 830, 910, 990, alternating between
        // y = 1780 and 1820.
        const double x = i < 3 ? 60 + i * 70 : 830 + (i - 3) * 80, y = 1780 + (i % 2) * 40;
        Rose(cr, x, y, 24, i % 2 ? kPink : kRose);
    }
    // Floating heart lanterns.
    const double lanterns[][3] = {{90, 560, 70},    {990, 620, 60}, {60, 980, 50},
                                  {1010, 1000, 56}, {300, 160, 44}, {780, 150, 50}};
    for (const auto& l : lanterns) {
        // The halo is drawn before its heart and reaches 1.6 times the heart's size, so it shows
        // around the edge.
        Glow(cr, l[0], l[1], l[2] * 1.6, alt ? tone::kButter : kPink, 0.5);
        HeartShape(cr, l[0], l[1], l[2], alt ? kGold : kRose, 0.95, 3);
    }
    if (alt) {
        for (int i = 0; i < 40; ++i) {
            const double x = rng.Range(0, kSceneW), y = rng.Range(800, 1800);
            // The opacity is weighted by DollClearance at the light's own position, so x and y are
            // drawn first and kept in variables.
            Glow(cr, x, y, rng.Range(10, 20), tone::kButter, 0.9 * DollClearance(x, y));
        }
    }
    Vignette(cr, alt ? Rgb{0.05, 0.02, 0.15} : kPlum, alt ? 0.4 : 0.12);
}

namespace {

void Bookshelf(cairo_t* cr, Rng& rng, double x, double y, double w, double h, Rgb wood) {
    RoundedRectPath(cr, x, y, w, h, 10);
    SceneFill(cr, wood, 5);
    const int shelves = 4;
    // Each of the four bays includes a 14-unit board. A case 860 tall gives bays of 206 with
    // openings of 192.
    const double inner = 18, sh = (h - inner * 2) / shelves;
    for (int s = 0; s < shelves; ++s) {
        const double sy = y + inner + s * sh;
        cairo_rectangle(cr, x + inner, sy, w - 2 * inner, sh - 14);
        SetColor(cr, Darker(wood, 0.35));
        cairo_fill(cr);
        double bx = x + inner + 6;
        // A book starts only while more than 30 units of recess remain. The widest is 32, so it
        // cannot reach past the 18-unit side board.
        while (bx < x + w - inner - 30) {
            const double bw = rng.Range(18, 32), bh = rng.Range(sh * 0.55, sh * 0.85);
            const Rgb colors[] = {kPink, kLilac, tone::kMint, kGold, tone::kSky, kPeach, kRose};
            // Measured up from the board so that books of different heights share one base line.
            // They reach at most 0.85 of a bay, below the board above.
            RoundedRectPath(cr, bx, sy + sh - 14 - bh, bw, bh, 4);
            // The range 0 to 6 matches the seven colours and has to change with the array.
            SceneFill(cr, colors[rng.Int(0, 6)], 2.5);
            bx += bw + 3;
            if (rng.Next() < 0.15)
                bx += 24;
        }
    }
}

// x is the left edge of the seat, not the centre, and the arms reach 20 * s further on both sides.
// The back goes down first, then seat, arms, legs and cushion.
void Armchair(cairo_t* cr, double x, double baseY, double s, Rgb cloth) {
    RoundedRectPath(cr, x + 20 * s, baseY - 330 * s, 220 * s, 250 * s, 60 * s);
    SceneFill(cr, cloth, 5);
    RoundedRectPath(cr, x, baseY - 170 * s, 260 * s, 120 * s, 40 * s);
    SceneFill(cr, Lighter(cloth, 0.15), 5);
    RoundedRectPath(cr, x - 20 * s, baseY - 220 * s, 60 * s, 170 * s, 28 * s);
    SceneFill(cr, cloth, 5);
    RoundedRectPath(cr, x + 220 * s, baseY - 220 * s, 60 * s, 170 * s, 28 * s);
    SceneFill(cr, cloth, 5);
    for (double lx : {x + 20 * s, x + 220 * s}) {
        cairo_rectangle(cr, lx, baseY - 50 * s, 20 * s, 50 * s);
        SceneFill(cr, tone::kWood, 3);
    }
    HeartShape(cr, x + 130 * s, baseY - 230 * s, 90 * s, kPink, 1.0, 4);
}

void PottedPlant(cairo_t* cr, double cx, double baseY, double s) {
    // Seven leaves fan out to about 65 degrees either side of upright, with lengths cycling
    // through 110, 135 and 160. They start 10 * s below the rim, so the pot painted afterwards
    // hides their roots.
    for (int i = 0; i < 7; ++i)
        Leaf(cr, cx, baseY - 110 * s, (110 + (i % 3) * 25) * s, -M_PI / 2 + (i - 3) * 0.38,
             i % 2 ? tone::kLeaf : Darker(tone::kLeaf, 0.15));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 60 * s, baseY - 120 * s);
    cairo_line_to(cr, cx + 60 * s, baseY - 120 * s);
    cairo_line_to(cr, cx + 44 * s, baseY);
    cairo_line_to(cr, cx - 44 * s, baseY);
    cairo_close_path(cr);
    SceneFill(cr, kPeach, 4);
}

// A glow of zero means the lamp is off: the halo is skipped and the shade turns from butter to
// pink.
void TableLamp(cairo_t* cr, double cx, double baseY, double s, double glow) {
    if (glow > 0)
        Glow(cr, cx, baseY - 110 * s, 260 * s, tone::kButter, glow);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, baseY);
    cairo_line_to(cr, cx, baseY - 90 * s);
    Stroke(cr, 10 * s, kGold);
    EllipsePath(cr, cx, baseY - 4 * s, 40 * s, 10 * s);
    SceneFill(cr, kGold, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 40 * s, baseY - 170 * s);
    cairo_line_to(cr, cx + 40 * s, baseY - 170 * s);
    cairo_line_to(cr, cx + 70 * s, baseY - 90 * s);
    cairo_line_to(cr, cx - 70 * s, baseY - 90 * s);
    cairo_close_path(cr);
    SceneFill(cr, glow > 0 ? tone::kButter : kPink, 4);
}

}  // namespace

void DrawHomeTheme(cairo_t* cr, bool alt) {
    Rng rng(alt ? 2002 : 2001);
    const double floorY = 1290;
    const Rgb wallTop = alt ? Rgb{0.42, 0.34, 0.58} : Rgb{1.0, 0.90, 0.84};
    const Rgb wallBottom = alt ? Rgb{0.56, 0.44, 0.66} : Rgb{1.0, 0.94, 0.88};
    PaintVerticalStops(cr, 0, floorY, {{0, wallTop}, {1, wallBottom}});
    // Little hearts on the wallpaper.
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 10; ++col) {
            // Odd rows shift by 60, half the column pitch, for a staggered pattern. Rows from y =
            // 1040 down are covered later by the wainscot and the floor.
            const double x = col * 120 + (row % 2) * 60 + 30, y = row * 100 + 40;
            HeartShape(cr, x, y, 26, alt ? kLilac : kPink, 0.22);
        }
    // Wainscot.
    cairo_rectangle(cr, 0, 1010, kSceneW, floorY - 1010);
    SceneFill(cr, alt ? Rgb{0.62, 0.52, 0.74} : kCream, 0, 0.1, 0.05);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 1010);
    cairo_line_to(cr, kSceneW, 1010);
    Stroke(cr, 10, alt ? kLilac : kPeach);
    for (double x = 30; x < kSceneW; x += 210) {
        RoundedRectPath(cr, x, 1050, 170, 180, 12);
        Stroke(cr, 4, EdgeOf(alt ? kLilac : kPeach), 0.35);
    }
    CentreLight(cr, 900, 620, alt ? tone::kButter : tone::kWhite, alt ? 0.18 : 0.35);
    if (!alt)
        Window(cr, 70, 300, 300, 440, tone::kWhite, {{0, {0.52, 0.78, 1.0}}, {1, {0.84, 0.94, 1.0}}});
    else
        Window(cr, 70, 300, 300, 440, {0.86, 0.82, 0.94}, {{0, {0.10, 0.10, 0.30}}, {1, {0.30, 0.22, 0.50}}});
    cairo_save(cr);
    RoundedRectPath(cr, 70, 300, 300, 440, 14);
    // Keeps the sky details inside the pane; the rectangle repeats the one given to Window and has
    // to move with it. Without the save and restore around it, the rest of the room would be
    // clipped as well.
    cairo_clip(cr);
    if (!alt) {
        Cloud(cr, 180, 420, 160, 60, 0.95);
        CirclePath(cr, 300, 380, 36);
        SetColor(cr, tone::kButter);
        cairo_fill(cr);
    } else {
        Moon(cr, 280, 400, 40, true);
        StarField(cr, rng, 20, 740, 0.9);
    }
    cairo_restore(cr);
    const Rgb drape = alt ? Rgb{0.74, 0.56, 0.86} : kPink;
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 250);
    cairo_curve_to(cr, 120, 300, 60, 600, 80, 800);
    cairo_line_to(cr, 20, 800);
    cairo_line_to(cr, 20, 250);
    cairo_close_path(cr);
    SceneFill(cr, drape, 4);
    cairo_new_path(cr);
    // Mirrors the left drape about x = 220, the middle of the window, so 30 becomes 410 and 120
    // becomes 320.
    cairo_move_to(cr, 410, 250);
    cairo_curve_to(cr, 320, 300, 380, 600, 360, 800);
    cairo_line_to(cr, 420, 800);
    cairo_line_to(cr, 420, 250);
    cairo_close_path(cr);
    SceneFill(cr, drape, 4);
    // The rod spans y = 236 to 262 and comes after the drapes to cover their top edges at 250.
    RoundedRectPath(cr, 0, 236, 440, 26, 12);
    SceneFill(cr, kGold, 4);
    // Picture frames and the shelf.
    RoundedRectPath(cr, 610, 420, 150, 120, 10);
    SceneFill(cr, kGold, 4);
    RoundedRectPath(cr, 626, 436, 118, 88, 6);
    FillVertical(cr, tone::kSky, tone::kMint);
    HeartShape(cr, 686, 480, 40, kRose, 1.0, 3);
    Bookshelf(cr, rng, 800, 380, 260, 860, tone::kWood);
    // Stands on the bookcase: 380 is the top of the case and 930 the middle of its width.
    PottedPlant(cr, 930, 380, 0.8);
    StringLights(cr, -20, 90, kSceneW + 20, 110, 80, 14, {kGold, kPink, tone::kMint}, alt ? 0.4 : 0.15);
    Skirting(cr, floorY, alt ? Rgb{0.80, 0.72, 0.90} : tone::kWhite);
    WoodFloor(cr, floorY, alt ? Rgb{0.62, 0.48, 0.58} : Rgb{0.94, 0.76, 0.62});
    Rug(cr, 540, 1560, 420, 120, alt ? kLilac : kPink, tone::kWhite);
    Armchair(cr, 10, 1500, 0.95, alt ? kLilac : tone::kMint);
    // The lamp's base sits at the table top, y = 1480. Drawing the table next hides the part of
    // the round foot that dips below that line.
    TableLamp(cr, 960, 1480, 1.0, alt ? 0.55 : 0);
    cairo_rectangle(cr, 900, 1480, 120, 140);
    SceneFill(cr, tone::kWood, 4);
    PottedPlant(cr, 110, 1840, 1.0);
    if (alt) {
        LightBeam(cr, 220, 520, 420, 1700, 260, 420, tone::kButter, 0.12);
        Vignette(cr, {0.08, 0.04, 0.16}, 0.4);
    } else {
        Vignette(cr, kPlum, 0.1);
    }
}

}  // namespace assetgen::art
