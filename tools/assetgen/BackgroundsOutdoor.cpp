// Theme backgrounds outdoors by day: 2 summer beach, 3 spring breeze.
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

// A palm frond drooping from (x, y) toward `angle`, its blade notched into fingers.
void Frond(cairo_t* cr, double x, double y, double length, double angle, Rgb color) {
    // The tip gets an extra drop of 0.38 of the length, which makes the frond hang. With length
    // 280 and angle -2.6 it ends about 240 units left of the crown and only 38 above it.
    const double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length + length * 0.38;
    // The control point lies 60 percent of the way out and is lifted a little, so the frond rises
    // before it falls.
    const double cxp = x + std::cos(angle) * length * 0.6,
                 cyp = y + std::sin(angle) * length * 0.6 - length * 0.12;
    // Returns a point on the quadratic curve and the unit normal there, which the outline uses to
    // step sideways. length must not be zero, or d is zero and the normal is not a number.
    auto at = [&](double t, double& px, double& py, double& nx, double& ny) {
        const double u = 1 - t;
        px = u * u * x + 2 * u * t * cxp + t * t * ex;
        py = u * u * y + 2 * u * t * cyp + t * t * ey;
        const double dx = 2 * u * (cxp - x) + 2 * t * (ex - cxp), dy = 2 * u * (cyp - y) + 2 * t * (ey - cyp);
        const double d = std::hypot(dx, dy);
        nx = -dy / d;
        ny = dx / d;
    };
    const int n = 24;
    cairo_new_path(cr);
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        double px, py, nx, ny;
        at(t, px, py, nx, ny);
        // The width swells from nothing at the stem to its widest near t = 0.43 and is back to
        // zero by about 0.87, leaving a thin tip. Odd samples shrink to 70 percent, which cuts the
        // notches.
        const double w = length * 0.16 * std::sin(M_PI * std::min(1.0, t * 1.15)) * (i % 2 ? 0.7 : 1.0);
        cairo_line_to(cr, px + nx * w, py + ny * w);
    }
    // Walks back from tip to stem so that both sides form one closed outline. This side uses 0.12
    // instead of 0.16, so the blade is slightly lopsided.
    for (int i = n; i >= 0; --i) {
        const double t = static_cast<double>(i) / n;
        double px, py, nx, ny;
        at(t, px, py, nx, ny);
        const double w = length * 0.12 * std::sin(M_PI * std::min(1.0, t * 1.15)) * (i % 2 ? 0.7 : 1.0);
        cairo_line_to(cr, px - nx * w, py - ny * w);
    }
    cairo_close_path(cr);
    SceneFill(cr, color, 3.5);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    // Placing the controls two thirds of the way towards the quadratic control point gives the
    // same curve in cubic form, so the midrib follows the centre that the blade was built around.
    cairo_curve_to(cr, x + (cxp - x) * 2 / 3, y + (cyp - y) * 2 / 3, ex + (cxp - ex) * 2 / 3,
                   ey + (cyp - ey) * 2 / 3, ex, ey);
    Stroke(cr, 3, EdgeOf(color), 0.6);
}

void PalmTree(cairo_t* cr, double baseX, double baseY, double crownX, double crownY) {
    // Trunk as a tapering band along a gentle curve, ringed.
    const int steps = 14;
    std::vector<std::array<double, 3>> spine;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // The sine term bends the trunk by up to 60 units but is zero at both ends, so base and
        // crown stay where the caller put them. From 30 to 160 the middle lies at x = 155 rather
        // than 95.
        const double x = baseX + (crownX - baseX) * t + 60 * std::sin(t * M_PI);
        const double y = baseY + (crownY - baseY) * t;
        // The third value is the half width, tapering from 34 at the ground to 20 at the crown.
        spine.push_back({x, y, 34 - 14 * t});
    }
    cairo_new_path(cr);
    for (const auto& p : spine) cairo_line_to(cr, p[0] - p[2], p[1]);
    // The right side is added in reverse so that the outline runs up one side and down the other
    // without crossing itself.
    for (auto it = spine.rbegin(); it != spine.rend(); ++it) cairo_line_to(cr, (*it)[0] + (*it)[2], (*it)[1]);
    cairo_close_path(cr);
    SceneFill(cr, {0.78, 0.58, 0.42}, 4);
    // Skips the first and last points, so no ring is drawn on the trunk's ends. Each ring is inset
    // by 3 to stay within the outline and sags slightly to look round.
    for (size_t i = 1; i + 1 < spine.size(); ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, spine[i][0] - spine[i][2] + 3, spine[i][1]);
        cairo_curve_to(cr, spine[i][0] - 4, spine[i][1] + 10, spine[i][0] + 4, spine[i][1] + 10,
                       spine[i][0] + spine[i][2] - 3, spine[i][1]);
        Stroke(cr, 3, {0.55, 0.36, 0.28}, 0.6);
    }
    // Angles and lengths are paired by index, and the loop count of 7 has to match both arrays.
    // Negative angles point up because y grows downward.
    const double angles[] = {-2.6, 2.9, -2.0, -1.45, -0.9, -0.35, 0.15};
    const double lengths[] = {280, 250, 300, 260, 280, 250, 210};
    for (int i = 0; i < 7; ++i)
        Frond(cr, crownX, crownY, lengths[i], angles[i], i % 2 ? tone::kLeaf : Darker(tone::kLeaf, 0.12));
    // The coconuts follow the fronds so that they sit in front of the crown, the middle one 10
    // units lower.
    for (int i = 0; i < 3; ++i) {
        CirclePath(cr, crownX - 18 + i * 20, crownY + 18 + (i % 2) * 10, 17);
        SceneFill(cr, {0.62, 0.42, 0.30}, 3);
    }
}

// cy is the level of the rim and the apex lies 0.6 * r above it. The pole is drawn before the
// dome, which covers its upper part.
void Umbrella(cairo_t* cr, double cx, double cy, double r, Rgb a, Rgb b) {
    const double apexY = cy - r * 0.6;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, apexY);
    cairo_line_to(cr, cx + 40, cy + r * 2.7);
    Stroke(cr, 12, EdgeOf(kCream), 1.0);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, apexY);
    cairo_line_to(cr, cx + 40, cy + r * 2.7);
    Stroke(cr, 7, kCream, 1.0);
    // Dome with a scalloped rim.
    const int wedges = 6;
    // Rebuilds the outline on demand because it is needed three times, for the fill, the clip and
    // the final edge, and filling or clipping uses the path up.
    auto dome = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r, cy);
        cairo_curve_to(cr, cx - r, cy - r * 0.5, cx - r * 0.45, apexY, cx, apexY);
        cairo_curve_to(cr, cx + r * 0.45, apexY, cx + r, cy - r * 0.5, cx + r, cy);
        // The upper curve ends at the right rim, so the scallops run from right to left. With r =
        // 190 each is about 63 units wide.
        for (int i = wedges - 1; i >= 0; --i) {
            const double x0 = cx - r + 2 * r * (i + 1) / wedges, x1 = cx - r + 2 * r * i / wedges;
            cairo_curve_to(cr, x0 - r * 0.05, cy + r * 0.16, x1 + r * 0.05, cy + r * 0.16, x1, cy);
        }
        cairo_close_path(cr);
    };
    dome();
    SceneFill(cr, a, 0);
    cairo_save(cr);
    dome();
    cairo_clip(cr);
    // Paints every second wedge in b and leaves a showing between them.
    for (int i = 0; i < wedges; i += 2) {
        const double x0 = cx - r + 2 * r * i / wedges, x1 = cx - r + 2 * r * (i + 1) / wedges;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, apexY);
        // The wedge corners go outward and below the scallops on purpose; the clip trims them to
        // the exact rim.
        cairo_line_to(cr, x0 + (x0 - cx) * 0.1, cy + r * 0.2);
        cairo_line_to(cr, x1 + (x1 - cx) * 0.1, cy + r * 0.2);
        cairo_close_path(cr);
        SceneFill(cr, b, 0);
    }
    cairo_restore(cr);
    dome();
    Stroke(cr, 4, EdgeOf(a), 0.9);
    // The knob covers the point where the wedges meet.
    CirclePath(cr, cx, apexY, 12);
    SceneFill(cr, kGold, 3);
}

void Starfish(cairo_t* cr, double cx, double cy, double r, double angle, Rgb color) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    StarPath(cr, 0, 0, r, r * 0.45, 5);
    // Round joins turn the sharp star points into blunt arms once the thick strokes are added.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Both strokes keep the path for the fill at the end. With r = 60 they are 15 and 10.8 wide,
    // so about 2 units of the edge colour remain visible around the body.
    Stroke(cr, r * 0.25, EdgeOf(color), 1.0, true);
    Stroke(cr, r * 0.18, color, 1.0, true);
    SetColor(cr, color);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        // Starts straight up in the rotated frame and steps by 72 degrees, so the dots turn with
        // the body.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        CirclePath(cr, r * 0.45 * std::cos(a), r * 0.45 * std::sin(a), r * 0.06);
        SetColor(cr, tone::kWhite, 0.8);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void Shell(cairo_t* cr, double cx, double cy, double r, Rgb color) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + r * 0.6);
    // The arc runs over the top from left to right, and cairo adds the line from the hinge point
    // below the centre to its start.
    cairo_arc(cr, cx, cy, r, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    SceneFill(cr, color, 3);
    for (int i = 1; i < 5; ++i) {
        // Divides the fan into five equal parts, so four ribs fall inside it and none lies on the
        // edge.
        const double a = M_PI * (1.05 + 0.9 * i / 5);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy + r * 0.6);
        cairo_line_to(cr, cx + r * 0.92 * std::cos(a), cy + r * 0.92 * std::sin(a));
        Stroke(cr, 2.5, EdgeOf(color), 0.6);
    }
}

void BeachBall(cairo_t* cr, double cx, double cy, double r) {
    const Rgb colors[] = {kRose, tone::kWhite, tone::kSky, tone::kWhite, kGold, tone::kWhite};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        // Each arc covers 60 degrees and is joined to the centre, so the colour array needs
        // exactly six entries.
        cairo_arc(cr, cx, cy, r, i * M_PI / 3, (i + 1) * M_PI / 3);
        cairo_close_path(cr);
        SetColor(cr, colors[i]);
        cairo_fill(cr);
    }
    CirclePath(cr, cx, cy, r);
    // A translucent gradient shades the six flat wedges as one sphere. The far rim is about 1.53 *
    // r from its off-centre middle, so a radius of 1.6 * r covers the whole ball. The path is kept
    // for the outline.
    FillRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 1.6, {{0, tone::kWhite, 0.35}, {1, kPlum, 0.2}}, true);
    Stroke(cr, 4, kPlum, 0.7);
    Gloss(cr, cx - r * 0.35, cy - r * 0.4, r * 0.2, r * 0.13, 0.8);
}

// s is half the wing span, and the line width scales with it: 26 gives a stroke of about 3.6.
void Gull(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, y);
    cairo_curve_to(cr, x - s * 0.6, y - s * 0.5, x - s * 0.2, y - s * 0.4, x, y + s * 0.05);
    cairo_curve_to(cr, x + s * 0.2, y - s * 0.4, x + s * 0.6, y - s * 0.5, x + s, y);
    Stroke(cr, s * 0.14, {0.35, 0.35, 0.5}, 0.7);
}

}  // namespace

// Works from the sky down to the sand and then adds the near props. The variant changes the sky,
// the sun, the light on the water and the colours, while the layout stays the same.
void DrawBeachTheme(cairo_t* cr, bool alt) {
    Rng rng(alt ? 1202 : 1201);
    const double horizon = 1040;
    if (!alt)
        PaintVerticalStops(cr, 0, horizon,
                           {{0, {0.42, 0.70, 0.96}}, {0.7, {0.74, 0.88, 1.0}}, {1, {0.92, 0.96, 1.0}}});
    else
        PaintVerticalStops(cr, 0, horizon,
                           {{0, {0.42, 0.32, 0.68}},
                            {0.45, {0.93, 0.52, 0.68}},
                            {0.8, {1.0, 0.72, 0.55}},
                            {1, {1.0, 0.86, 0.6}}});
    if (!alt) {
        Glow(cr, 860, 250, 260, tone::kButter, 0.7);
        CirclePath(cr, 860, 250, 90);
        FillRadial(cr, 840, 230, 110, {{0, tone::kWhite}, {0.5, tone::kButter}, {1, kGold}});
        Cloud(cr, 230, 220, 300, 110, 0.95);
        Cloud(cr, 620, 420, 240, 90, 0.85);
        Cloud(cr, 950, 560, 200, 80, 0.8);
    } else {
        Glow(cr, 780, horizon - 10, 420, {1.0, 0.8, 0.5}, 0.8);
        // The centre is just above the horizon, so the sun reaches down to 1160, and the sea
        // painted later cuts it off at 1040 to make it look half set.
        CirclePath(cr, 780, horizon - 10, 130);
        FillRadial(cr, 780, horizon - 40, 150,
                   {{0, tone::kWhite}, {0.4, tone::kButter}, {1, {1.0, 0.6, 0.45}}});
        Cloud(cr, 250, 300, 320, 100, 0.5, {1.0, 0.7, 0.8});
        Cloud(cr, 820, 520, 260, 80, 0.45, {1.0, 0.7, 0.8});
        StarField(cr, rng, 40, 350, 0.7);
    }
    // Odd gulls move 30 right and 40 down, which breaks up the row: the x positions are 140, 260,
    // 320 and 440.
    for (int i = 0; i < 4; ++i) Gull(cr, 140 + i * 90 + (i % 2) * 30, 520 + (i % 2) * 40, 26);

    // Sea, with the sun's path on it at dusk.
    cairo_rectangle(cr, 0, horizon, kSceneW, 300);
    if (!alt)
        FillLinear(cr, 0, horizon, 0, horizon + 300, {{0, {0.22, 0.58, 0.84}}, {1, {0.45, 0.84, 0.88}}});
    else
        FillLinear(cr, 0, horizon, 0, horizon + 300, {{0, {0.52, 0.38, 0.70}}, {1, {0.95, 0.62, 0.70}}});
    if (alt) {
        cairo_save(cr);
        cairo_translate(cr, 780, horizon + 130);
        // Narrows the circle to a tall streak, about 76 units either side and 170 up and down. The
        // fill comes before the restore so that the gradient is squeezed with it and fades to
        // nothing at the edge.
        cairo_scale(cr, 0.45, 1.0);
        CirclePath(cr, 0, 0, 170);
        FillRadial(cr, 0, 0, 170, {{0, tone::kButter, 0.6}, {1, tone::kButter, 0}});
        cairo_restore(cr);
    }
    for (int i = 0; i < 40; ++i) {
        const double x = rng.Range(0, kSceneW), y = rng.Range(horizon + 20, horizon + 260);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 30, y);
        cairo_curve_to(cr, x - 10, y - 8, x + 10, y - 8, x + 30, y);
        // DollClearance at the wave's own position weights the opacity, with 0.45 as the base
        // value.
        Stroke(cr, 4, tone::kWhite, 0.45 * DollClearance(x, y));
    }
    // Sand with a foamy shoreline.
    cairo_new_path(cr);
    cairo_move_to(cr, -10, kSceneH + 10);
    // Samples a sine every 10 units, so the shoreline moves between 1258 and 1302 and covers the
    // lower edge of the sea at 1340.
    for (int x = -10; x <= kSceneW + 10; x += 10) cairo_line_to(cr, x, 1280 + 22 * std::sin(x / 140.0));
    cairo_line_to(cr, kSceneW + 10, kSceneH + 10);
    cairo_close_path(cr);
    const Rgb sand = alt ? Rgb{0.98, 0.80, 0.68} : Rgb{1.0, 0.88, 0.68};
    FillLinear(cr, 0, 1260, 0, kSceneH, {{0, Lighter(sand, 0.3)}, {1, Darker(sand, 0.06)}}, true);
    // This strokes the whole sand outline, but its sides and bottom lie 10 units outside the
    // scene. Half the line width is 7, so only the shoreline shows as foam.
    Stroke(cr, 14, tone::kWhite, 0.85);
    for (int i = 0; i < 260; ++i) {
        // Starts at 1320, below the lowest point of the shoreline, so that no grain lands on the
        // water.
        const double x = rng.Range(0, kSceneW), y = rng.Range(1320, kSceneH);
        CirclePath(cr, x, y, rng.Range(1.5, 3.5));
        SetColor(cr, Darker(sand, 0.2), 0.5);
        cairo_fill(cr);
    }
    // Towel under the doll.
    cairo_new_path(cr);
    // The towel widens from 320 at the far edge to 480 at the near one, which makes it look flat
    // on the sand.
    cairo_move_to(cr, 380, 1400);
    cairo_line_to(cr, 700, 1400);
    cairo_line_to(cr, 780, 1690);
    cairo_line_to(cr, 300, 1690);
    cairo_close_path(cr);
    SceneFill(cr, alt ? kLilac : tone::kSky, 4);
    for (int k = 0; k < 4; ++k) {
        // The stripes start at 0.12, 0.34, 0.56 and 0.78 of the depth, each 0.1 deep. Their ends
        // are interpolated along the slanted sides, so the first begins at y = 1434.8, and a
        // 4-unit inset leaves the towel's outline visible.
        const double t0 = 0.12 + k * 0.22, t1 = t0 + 0.1;
        cairo_new_path(cr);
        cairo_move_to(cr, 380 + (300 - 380) * t0 + 4, 1400 + 290 * t0);
        cairo_line_to(cr, 700 + (780 - 700) * t0 - 4, 1400 + 290 * t0);
        cairo_line_to(cr, 700 + (780 - 700) * t1 - 4, 1400 + 290 * t1);
        cairo_line_to(cr, 380 + (300 - 380) * t1 + 4, 1400 + 290 * t1);
        cairo_close_path(cr);
        SetColor(cr, tone::kWhite, 0.8);
        cairo_fill(cr);
    }

    PalmTree(cr, 30, 1640, 160, 560);
    Umbrella(cr, 950, 1010, 190, alt ? kPeach : kPink, tone::kWhite);
    BeachBall(cr, 930, 1760, 80);
    Starfish(cr, 150, 1780, 60, 0.3, tone::kCoral);
    Starfish(cr, 260, 1860, 40, -0.4, kPeach);
    Shell(cr, 820, 1870, 40, kPink);
    Shell(cr, 60, 1870, 32, kCream);
    Vignette(cr, alt ? kPlum : Rgb{0.1, 0.3, 0.5}, 0.12);
}

namespace {

void Blossom(cairo_t* cr, double cx, double cy, double r, Rgb color) {
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5;
        // Petal centres are about 0.7 * r apart and each is 0.5 * r in radius, so neighbours
        // overlap without gaps. The flower reaches 1.1 * r in all.
        CirclePath(cr, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.5);
        SetColor(cr, color, 0.95);
        cairo_fill(cr);
    }
    CirclePath(cr, cx, cy, r * 0.28);
    SetColor(cr, kRose, 0.8);
    cairo_fill(cr);
}

// Paints wood first, then the crowns that hide the branch ends, then single flowers. alt changes
// only the bloom colour, and the caller's rng drives the scatter.
void CherryTree(cairo_t* cr, Rng& rng, bool alt) {
    const Rgb bark{0.62, 0.42, 0.36};
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 1560);
    cairo_curve_to(cr, 90, 1300, 60, 1000, 130, 760);
    cairo_curve_to(cr, 180, 620, 260, 540, 380, 440);
    cairo_line_to(cr, 396, 468);
    cairo_curve_to(cr, 290, 560, 220, 660, 190, 780);
    cairo_curve_to(cr, 150, 1000, 170, 1300, 130, 1560);
    cairo_close_path(cr);
    SceneFill(cr, bark, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, 140, 800);
    cairo_curve_to(cr, 120, 640, 60, 560, 20, 520);
    // A wide dark stroke under the 18-unit one leaves a rim of 4 units, which gives this side
    // branch an outline like the filled trunk.
    Stroke(cr, 26, EdgeOf(bark));
    cairo_new_path(cr);
    cairo_move_to(cr, 140, 800);
    cairo_curve_to(cr, 120, 640, 60, 560, 20, 520);
    Stroke(cr, 18, bark);
    const Rgb bloom = alt ? Rgb{0.90, 0.62, 0.90} : Rgb{1.0, 0.72, 0.82};
    Canopy(cr, rng, 170, 360, 250, 190, 110, bloom, tone::kWhite);
    // This crown has no trunk here and reads as a branch hanging in from the upper right.
    Canopy(cr, rng, 960, 140, 230, 140, 80, bloom, tone::kWhite);
    // Single blossoms on the crowns read as flowers rather than bubbles.
    for (int i = 0; i < 70; ++i) {
        const bool left = i < 45;
        // The square root spreads the flowers evenly over the crown, where a plain random radius
        // would crowd the middle. A draw of 0.25 gives half the radius, which encloses a quarter
        // of the area.
        const double a = rng.Range(0, 2 * M_PI), d = std::sqrt(rng.Next());
        const double x = left ? 170 + std::cos(a) * 260 * d : 960 + std::cos(a) * 240 * d;
        const double y = left ? 360 + std::sin(a) * 200 * d : 140 + std::sin(a) * 150 * d;
        Blossom(cr, x, y, rng.Range(9, 15), Lighter(bloom, 0.5));
    }
}

// Draws the tail, its bows and then the sail, so the sail covers the top of the string. The string
// starts at the sail's lower corner, 0.9 * s below the centre.
void Kite(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.9);
    cairo_curve_to(cr, cx + 40, cy + s * 1.6, cx - 40, cy + s * 2.1, cx + 10, cy + s * 2.9);
    Stroke(cr, 4, kPlum, 0.6);
    for (int i = 0; i < 3; ++i) {
        // The bows hang at 1.3, 1.8 and 2.3 times s and alternate sides. With cy = 560 and s = 90
        // they are at y = 677, 722 and 767.
        const double y = cy + s * (1.3 + i * 0.5), x = cx + (i % 2 ? -14 : 12);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 18, y - 12);
        cairo_line_to(cr, x - 18, y + 12);
        cairo_close_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 18, y - 12);
        cairo_line_to(cr, x + 18, y + 12);
        cairo_close_path(cr);
        SceneFill(cr, i % 2 ? kGold : kRose, 2.5);
    }
    // The corners are listed in order round the sail, top, right, bottom, left, because each panel
    // joins one corner to the next.
    const double pts[][2] = {{0, -1}, {0.7, -0.15}, {0, 0.9}, {-0.7, -0.15}};
    const Rgb parts[] = {kPink, tone::kSky, kGold, tone::kMint};
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - s * 0.15);
        cairo_line_to(cr, cx + pts[i][0] * s, cy + pts[i][1] * s);
        // The remainder wraps the fourth panel back to the top corner. The shared inner point is
        // level with the side corners, so the cross seam is straight.
        cairo_line_to(cr, cx + pts[(i + 1) % 4][0] * s, cy + pts[(i + 1) % 4][1] * s);
        cairo_close_path(cr);
        SceneFill(cr, parts[i], 3.5);
    }
}

void Butterfly(cairo_t* cr, double cx, double cy, double s, Rgb color) {
    for (int side : {-1, 1}) {
        EllipsePath(cr, cx + side * s * 0.45, cy - s * 0.25, s * 0.42, s * 0.34);
        SceneFill(cr, color, 3);
        EllipsePath(cr, cx + side * s * 0.35, cy + s * 0.3, s * 0.28, s * 0.24);
        SceneFill(cr, Lighter(color, 0.3), 3);
    }
    // The body goes last because it covers the inner edges of the wings, which come within 0.08 *
    // s of the centre line.
    EllipsePath(cr, cx, cy, s * 0.08, s * 0.45);
    SetColor(cr, kPlum);
    cairo_fill(cr);
}

void WindCurl(cairo_t* cr, double x, double y, double len, double alpha) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + len * 0.4, y - 30, x + len * 0.7, y + 20, x + len, y - 10);
    // Begins at the bottom of the loop, level with the end of the curve, and turns 288 degrees
    // past the left and the top to just beyond the right, which leaves the curl open.
    cairo_arc(cr, x + len - 8, y - 38, 28, M_PI / 2, M_PI * 2.1);
    Stroke(cr, 7, tone::kWhite, alpha);
}

}  // namespace

void DrawSpringTheme(cairo_t* cr, bool alt) {
    Rng rng(alt ? 1302 : 1301);
    if (!alt)
        PaintVerticalStops(cr, 0, 1250, {{0, {0.56, 0.80, 1.0}}, {1, {0.90, 0.96, 1.0}}});
    else
        PaintVerticalStops(cr, 0, 1250,
                           {{0, {0.78, 0.70, 0.98}}, {0.6, {1.0, 0.82, 0.84}}, {1, {1.0, 0.90, 0.78}}});
    Cloud(cr, 620, 200, 300, 110, 0.9);
    Cloud(cr, 870, 420, 220, 80, 0.8);
    Cloud(cr, 420, 560, 180, 70, 0.7);
    const Rgb farHill = alt ? Rgb{0.78, 0.68, 0.92} : Rgb{0.70, 0.90, 0.74};
    const Rgb nearHill = alt ? Rgb{0.64, 0.56, 0.86} : Rgb{0.55, 0.84, 0.55};
    Hills(cr, 1090, 50, 0.4, farHill, Darker(farHill, 0.05));
    Hills(cr, 1220, 36, 2.1, nearHill, Darker(nearHill, 0.08));
    // The meadow's first colour is close to nearHill, which softens the seam with the hills behind
    // it.
    PaintVerticalStops(cr, 1300, kSceneH, {{0, Darker(nearHill, 0.04)}, {1, Lighter(tone::kGrass, 0.1)}});
    if (alt) {
        // Lavender rows running to the hills.
        for (int i = -8; i <= 8; ++i) {
            cairo_new_path(cr);
            // Rows are 30 units apart at the far end and 190 at the near end, so they appear to
            // converge on the hills.
            cairo_move_to(cr, 540 + i * 30, 1250);
            cairo_line_to(cr, 540 + i * 190, kSceneH);
            // Clearance is sampled once for the whole row; the offset of i * 110 is halfway
            // between the two row spacings.
            Stroke(cr, 26, {0.62, 0.48, 0.86}, 0.55 * DollClearance(540 + i * 110, 1600));
        }
    }
    // The path the doll stands on.
    cairo_new_path(cr);
    cairo_move_to(cr, 515, 1225);
    cairo_curve_to(cr, 470, 1420, 330, 1700, 250, kSceneH + 10);
    cairo_line_to(cr, 830, kSceneH + 10);
    // Mirrors the left edge about x = 540. The path follows the lavender so that it covers the
    // middle rows, and it ends 10 units below the scene to keep its bottom line out of sight.
    cairo_curve_to(cr, 750, 1700, 610, 1420, 565, 1225);
    cairo_close_path(cr);
    FillLinear(cr, 0, 1230, 0, kSceneH, {{0, {0.98, 0.92, 0.80}}, {1, {1.0, 0.86, 0.72}}}, true);
    Stroke(cr, 4, {0.86, 0.72, 0.58}, 0.6);

    CherryTree(cr, rng, alt);
    Kite(cr, 880, 560, 90);
    for (int i = 0; i < 7; ++i) {
        // The beds cover x = 30 to 246 and 840 to 1056, leaving the path clear. The depth cycles
        // over three tulips and the height over two, so the pattern repeats only after six.
        Tulip(cr, 30 + i * 36, 1720 + (i % 3) * 50, 170 + (i % 2) * 40, i % 2 ? kPink : kGold);
        Tulip(cr, 840 + i * 36, 1700 + (i % 3) * 50, 160 + (i % 2) * 40, i % 2 ? kRose : kLilac);
    }
    for (int i = 0; i < 14; ++i) {
        // The first seven daisies go left and the rest right, again staying off the middle.
        const double x = i < 7 ? rng.Range(20, 260) : rng.Range(820, 1060), y = rng.Range(1340, 1620);
        Daisy(cr, x, y, rng.Range(16, 26), tone::kWhite);
    }
    Butterfly(cr, 250, 1000, 36, kLilac);
    Butterfly(cr, 880, 1120, 30, kPeach);
    WindCurl(cr, 40, 900, 200, 0.6);
    WindCurl(cr, 800, 760, 200, 0.55);
    // Petals carried on the breeze.
    for (int i = 0; i < 110; ++i) {
        const double x = rng.Range(0, kSceneW), y = rng.Range(0, 1500);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Half a turn is enough, since an ellipse looks the same after 180 degrees.
        cairo_rotate(cr, rng.Range(0, M_PI));
        EllipsePath(cr, 0, 0, rng.Range(7, 12), rng.Range(4, 7));
        cairo_restore(cr);
        // The petals fall across the full width, so their opacity is weighted by DollClearance at
        // each position.
        SetColor(cr, Mix(kPink, tone::kWhite, rng.Range(0.2, 0.6)), 0.9 * DollClearance(x, y));
        cairo_fill(cr);
    }
    Vignette(cr, kPlum, 0.1);
}

}  // namespace assetgen::art
