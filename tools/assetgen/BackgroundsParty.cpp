// Theme backgrounds of parties and shows: 1 friends' party, 4 dance music, 5 star stage.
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

// Builds the cake upward from baseY, the bottom edge of the lowest tier, centred on cx. At scale 1
// the tiers are 70, 60 and 50 high, so the candles stand 180 above baseY. The glow flag only adds
// halos; the flames are painted either way.
void Cake(cairo_t* cr, double cx, double baseY, double scale, bool glow) {
    const Rgb layers[] = {kPink, kCream, kLilac};
    const double widths[] = {200, 150, 100}, heights[] = {70, 60, 50};
    double y = baseY;
    for (int i = 0; i < 3; ++i) {
        const double w = widths[i] * scale, h = heights[i] * scale;
        RoundedRectPath(cr, cx - w / 2, y - h, w, h, 14 * scale);
        SceneFill(cr, layers[i], 4);
        // Icing drips.
        cairo_new_path(cr);
        // Seven points across the tier alternate between 12 and 26 units below its top, and the
        // open zigzag is stroked thickly rather than filled, so it reads as icing running down.
        cairo_move_to(cr, cx - w / 2, y - h + 12 * scale);
        for (int k = 0; k <= 6; ++k) {
            const double x = cx - w / 2 + w * k / 6.0;
            cairo_line_to(cr, x, y - h + (k % 2 ? 26 : 12) * scale);
        }
        Stroke(cr, 8 * scale, tone::kWhite, 0.9);
        // The top of this tier becomes the base of the next one, and after the last pass it is the
        // base of the candles.
        y -= h;
    }
    for (int k = -1; k <= 1; ++k) {
        const double x = cx + k * 26 * scale;
        RoundedRectPath(cr, x - 5 * scale, y - 40 * scale, 10 * scale, 40 * scale, 4 * scale);
        SceneFill(cr, tone::kSky, 2);
        // The halo has to go down before the flame, or it would wash over it.
        if (glow)
            Glow(cr, x, y - 52 * scale, 40 * scale, kGold, 0.6);
        EllipsePath(cr, x, y - 52 * scale, 7 * scale, 12 * scale);
        FillRadial(cr, x, y - 48 * scale, 14 * scale, {{0, tone::kWhite}, {1, kGold}});
    }
}

// Draws the same wave twice: 14 wide in the edge tone, then 9 wide in the colour itself, which
// leaves a 2.5 unit border on each side. Both loops must keep the same step, swing and frequency,
// or the border drifts off the ribbon.
void Streamer(cairo_t* cr, double x, double y0, double length, Rgb color) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y0);
    // The sine runs through 14 radians over the full length, a little more than two waves, however
    // long the streamer is. A longer one is therefore stretched, not given more curls.
    for (double t = 0; t <= 1.0; t += 0.02) {
        const double y = y0 + length * t;
        cairo_line_to(cr, x + 26 * std::sin(t * 14), y);
    }
    Stroke(cr, 14, EdgeOf(color), 0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y0);
    for (double t = 0; t <= 1.0; t += 0.02) cairo_line_to(cr, x + 26 * std::sin(t * 14), y0 + length * t);
    Stroke(cr, 9, color, 1.0);
}

}  // namespace

// Paints back to front, so the order of calls decides what covers what: wall, light, floor,
// hangings, balloons, table, cake, presents, then the effects over the whole picture. The alt flag
// turns the pink day room into a dim evening one with the same furniture.
void DrawPartyTheme(cairo_t* cr, bool alt) {
    // Each variant has its own fixed seed. The scatter effects take their numbers from this one
    // generator in turn, so a new draw placed before them changes their pattern.
    Rng rng(alt ? 1102 : 1101);
    const double floorY = 1270;
    if (!alt)
        PaintVerticalStops(cr, 0, floorY, {{0, {1.0, 0.80, 0.86}}, {1, {1.0, 0.90, 0.86}}});
    else
        PaintVerticalStops(cr, 0, floorY, {{0, {0.24, 0.13, 0.33}}, {1, {0.45, 0.22, 0.48}}});
    // Wallpaper stripes.
    for (int x = 0; x < kSceneW; x += 120) {
        cairo_rectangle(cr, x, 0, 60, floorY);
        SetColor(cr, tone::kWhite, alt ? 0.05 : 0.22);
        cairo_fill(cr);
    }
    CentreLight(cr, 950, 720, alt ? Rgb{1.0, 0.75, 0.9} : tone::kWhite, alt ? 0.35 : 0.45);
    if (alt) {
        // The three strings start at y 80, 230 and 380, each ending 30 lower on the right. The
        // evening bunting starts at 430, just under the last of them.
        for (int i = 0; i < 3; ++i)
            StringLights(cr, -20, 80 + i * 150, kSceneW + 20, 110 + i * 150, 70, 13,
                         {kGold, kPink, tone::kMint, kLilac}, 0.35);
    }
    Skirting(cr, floorY, alt ? Rgb{0.62, 0.42, 0.66} : kCream);
    WoodFloor(cr, floorY, alt ? Rgb{0.50, 0.34, 0.52} : Rgb{0.90, 0.68, 0.56});
    Rug(cr, 540, 1560, 430, 120, alt ? kLilac : tone::kMint, tone::kWhite);

    const std::vector<Rgb> flags = {kRose, kGold, tone::kMint, kLilac, tone::kSky, kPeach};
    if (!alt) {
        // The outer ends lie 20 units beyond the picture on both sides, so the points where the
        // line is fixed stay out of view.
        Bunting(cr, -20, 70, kSceneW + 20, 90, 110, 11, flags);
        Bunting(cr, -20, 250, 420, 200, 50, 5, flags);
        Bunting(cr, 660, 200, kSceneW + 20, 250, 50, 5, flags);
    } else {
        Bunting(cr, -20, 430, kSceneW + 20, 450, 60, 12, flags);
    }
    Streamer(cr, 330, 0, alt ? 360 : 420, kGold);
    Streamer(cr, 750, 0, alt ? 330 : 400, tone::kSky);

    // Balloon bunches at the sides, tied low.
    const Rgb left[] = {kPink, kLilac, kGold, tone::kSky, kRose};
    const double lpos[][2] = {{90, 560}, {210, 500}, {140, 400}, {60, 780}, {230, 700}};
    for (int i = 0; i < 5; ++i) Balloon(cr, lpos[i][0], lpos[i][1], 72, left[i], 160, 1230);
    const Rgb right[] = {tone::kMint, kPink, kPeach, kLilac, kGold};
    const double rpos[][2] = {{990, 540}, {870, 470}, {940, 390}, {1010, 760}, {860, 680}};
    // The shared end point at height 1150 is level with the table top. The table and cake are
    // painted afterwards and so cover whatever of the bunch lies behind them.
    for (int i = 0; i < 5; ++i) Balloon(cr, rpos[i][0], rpos[i][1], 72, right[i], 930, 1150);

    // A table with the cake on the right, presents on the left.
    RoundedRectPath(cr, 790, 1150, 320, 40, 12);
    SceneFill(cr, kCream, 4);
    cairo_new_path(cr);
    // The cloth starts at 1180 while the table top reaches down to 1190, so the overlap leaves no
    // gap. The hem sags between the corners at 1440 and 1430, and closing the path gives the
    // slightly slanted left side.
    cairo_move_to(cr, 800, 1180);
    cairo_line_to(cr, 1100, 1180);
    cairo_line_to(cr, 1100, 1440);
    cairo_curve_to(cr, 1040, 1460, 860, 1460, 790, 1430);
    cairo_close_path(cr);
    SceneFill(cr, kPink, 4);
    for (int k = 0; k < 6; ++k) {
        // Dots run from x 820 to 1080 in steps of 52, which keeps them within the cloth's 800 to
        // 1100.
        CirclePath(cr, 820 + k * 52, 1200, 10);
        SetColor(cr, tone::kWhite, 0.8);
        cairo_fill(cr);
    }
    // The table top spans 790 to 1110, so 950 is its middle, and 1150 is its upper edge. Moving
    // the table means moving these two numbers as well.
    Cake(cr, 950, 1150, 1.0, alt);
    DrawGift(cr, 110, 1420, 170, kLilac, kGold, 4);
    DrawGift(cr, 230, 1500, 120, tone::kMint, kPink, 4);
    DrawGift(cr, 80, 1560, 110, kPeach, kRose, 4);

    // Comes after the furniture so that pieces also fall in front of it. The evening bokeh draws
    // from the generator only after this call and so leaves the confetti pattern alone.
    Confetti(cr, rng, alt ? 160 : 220, 0, 0, kSceneW, kSceneH, flags, alt ? 0.75 : 0.9);
    if (alt) {
        Bokeh(cr, rng, 26, 0, 0, kSceneW, floorY, 18, 46, kGold, 0.22);
        Vignette(cr, tone::kNight, 0.45);
    } else {
        Vignette(cr, kPlum, 0.15);
    }
}

namespace {

// Hangs the ball on a cord from the top edge of the picture, so cy must be larger than r for the
// cord to show. With cy 170 and r 105 the cord is 65 long.
void DiscoBall(cairo_t* cr, Rng& rng, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, 0);
    cairo_line_to(cr, cx, cy - r);
    Stroke(cr, 6, {0.7, 0.7, 0.8});
    Glow(cr, cx, cy, r * 2.4, {0.9, 0.8, 1.0}, 0.45);
    cairo_save(cr);
    CirclePath(cr, cx, cy, r);
    // The tiles form a square grid over the ball's bounding box, and the clip trims them to a
    // circle. The save and restore around it matter because a cairo clip can only shrink until the
    // state is restored.
    cairo_clip(cr);
    // A tenth of the diameter, so r 105 gives tiles of 21, painted 18 wide with a gap of 3. The
    // count stays at about ten by ten for other sizes too.
    const double tile = r / 5;
    for (double y = cy - r; y < cy + r; y += tile)
        for (double x = cx - r; x < cx + r; x += tile) {
            cairo_rectangle(cr, x + 1.5, y + 1.5, tile - 3, tile - 3);
            // One number is drawn per tile, including corner tiles that the clip hides, so
            // changing the grid also changes the twinkles drawn later from the same generator.
            const double v = rng.Range(0.55, 1.0);
            SetColor(cr, Mix({0.55, 0.5, 0.75}, tone::kWhite, v * 0.8));
            cairo_fill(cr);
        }
    CirclePath(cr, cx, cy, r);
    // Shading is centred up and to the left. The farthest point of the rim is about 1.5 r from
    // that centre, inside the 1.7 r radius, so the gradient covers the whole ball.
    FillRadial(cr, cx - r * 0.35, cy - r * 0.35, r * 1.7,
               {{0, tone::kWhite, 0.25}, {0.6, kPlum, 0.05}, {1, kPlum, 0.55}});
    cairo_restore(cr);
    // The outline and twinkles wait until the clip is gone, as it would cut off the outer half of
    // the stroke.
    CirclePath(cr, cx, cy, r);
    Stroke(cr, 5, kPlum, 0.8);
    DrawTwinkle(cr, cx - r * 0.4, cy - r * 0.35, r * 0.35, tone::kWhite);
    DrawTwinkle(cr, cx + r * 0.5, cy + r * 0.3, r * 0.22, tone::kWhite);
}

void Speaker(cairo_t* cr, double x, double y, double w, double h, Rgb glow) {
    RoundedRectPath(cr, x, y, w, h, 20);
    FillLinear(cr, 0, y, 0, y + h, {{0, {0.30, 0.20, 0.40}}, {1, {0.16, 0.10, 0.24}}}, true);
    Stroke(cr, 5, {0.08, 0.04, 0.12});
    const double cx = x + w / 2;
    // Each pair holds a centre height and a radius. For a box of 210 by 560 the small cone sits
    // 157 down with radius 55 and the large one 381 down with radius 80, so they stay clear of
    // each other.
    for (const auto& [cy, r] : {std::pair{y + h * 0.28, w * 0.26}, std::pair{y + h * 0.68, w * 0.38}}) {
        Glow(cr, cx, cy, r * 1.5, glow, 0.35);
        CirclePath(cr, cx, cy, r);
        FillRadial(cr, cx, cy, r, {{0, {0.35, 0.28, 0.45}}, {0.7, {0.12, 0.08, 0.18}}, {1, {0.4, 0.3, 0.5}}},
                   true);
        Stroke(cr, 5, glow, 0.9);
        CirclePath(cr, cx, cy, r * 0.3);
        SetColor(cr, {0.45, 0.38, 0.55});
        cairo_fill(cr);
    }
}

// Bars grow upward from baseY on a pitch of 34 by 24, with cells of 28 by 18, leaving 6 between
// neighbours. The list of colours must not be empty, since the index is clamped to its last entry.
void Equaliser(cairo_t* cr, Rng& rng, double x, double baseY, int bars, const std::vector<Rgb>& colors) {
    for (int i = 0; i < bars; ++i) {
        const int cells = rng.Int(3, 9);
        for (int k = 0; k < cells; ++k) {
            RoundedRectPath(cr, x + i * 34, baseY - (k + 1) * 24, 28, 18, 5);
            // The colour changes after three cells: 0 to 2 take the first, 3 to 5 the second, 6 to
            // 8 the third. The clamp keeps taller bars, or a shorter list, on the last colour.
            const Rgb c = colors[static_cast<size_t>(std::min(k / 3, static_cast<int>(colors.size()) - 1))];
            SetColor(cr, c, 0.85);
            cairo_fill(cr);
        }
    }
}

}  // namespace

// Lays down wall, equalisers, floor, light pools and beams before the speakers and the ball, so
// the solid objects cover the ends of the light effects. Both variants share the layout and differ
// in c1, c2, the wall and the extra neon or bokeh.
void DrawDanceTheme(cairo_t* cr, bool alt) {
    Rng rng(alt ? 1402 : 1401);
    const double floorY = 1300;
    if (!alt)
        PaintVerticalStops(cr, 0, floorY, {{0, {0.14, 0.07, 0.26}}, {1, {0.38, 0.14, 0.46}}});
    else
        PaintVerticalStops(cr, 0, floorY, {{0, {0.04, 0.10, 0.22}}, {1, {0.10, 0.26, 0.40}}});
    const Rgb c1 = alt ? Rgb{0.3, 0.95, 0.95} : kPink;
    const Rgb c2 = alt ? Rgb{1.0, 0.4, 0.85} : tone::kSky;
    const Rgb c3 = kGold;
    if (alt) {
        // Neon rings on the back wall.
        for (int i = 0; i < 3; ++i) {
            // Each ring is stroked twice, wide and faint first, then thin and bright, to look like
            // a lit tube with a halo. The radii are 300, 410 and 520.
            CirclePath(cr, 540, 560, 300 + i * 110);
            Stroke(cr, 26, i % 2 ? c2 : c1, 0.12);
            CirclePath(cr, 540, 560, 300 + i * 110);
            Stroke(cr, 8, Lighter(i % 2 ? c2 : c1, 0.5), 0.55);
        }
    } else {
        Bokeh(cr, rng, 30, 0, 0, kSceneW, floorY, 20, 60, kLilac, 0.2);
    }
    CentreLight(cr, 950, 700, alt ? c1 : kPink, 0.25);
    // Six bars from x 16 end at 214, which fits over the left speaker's 10 to 220, and the base at
    // 950 is just above the speaker's top at 980. The right side follows the same rule.
    Equaliser(cr, rng, 16, 950, 6, {tone::kMint, c3, kRose});
    Equaliser(cr, rng, 862, 950, 6, {tone::kMint, c3, kRose});
    TileFloor(cr, floorY, alt ? Rgb{0.08, 0.16, 0.30} : Rgb{0.22, 0.10, 0.32},
              alt ? Rgb{0.20, 0.45, 0.60} : Rgb{0.55, 0.28, 0.62});
    // Coloured pools of light on the floor.
    const double pools[][2] = {{250, 1500}, {820, 1460}, {540, 1700}, {130, 1780}, {950, 1800}};
    for (int i = 0; i < 5; ++i) {
        cairo_save(cr);
        cairo_translate(cr, pools[i][0], pools[i][1]);
        // Squashes the circle of radius 170 to an ellipse 272 by 85 half-axes, gradient included,
        // so it appears to lie on the floor. The restore must follow before the next pool is
        // placed.
        cairo_scale(cr, 1.6, 0.5);
        const Rgb c = i % 3 == 0 ? c1 : i % 3 == 1 ? c2 : c3;
        CirclePath(cr, 0, 0, 170);
        FillRadial(cr, 0, 0, 170, {{0, c, 0.45}, {1, c, 0}});
        cairo_restore(cr);
    }
    // Beams from the ball.
    const double beamX[] = {120, 330, 760, 980};
    // The beams start at the ball's centre, 540 and 170. The ball is painted later and hides the
    // place where they meet.
    for (int i = 0; i < 4; ++i) LightBeam(cr, 540, 170, beamX[i], 1700, 30, 260, i % 2 ? c2 : c1, 0.13);
    if (alt) {
        for (int i = 0; i < 6; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, i < 3 ? 0 : kSceneW, 300 + (i % 3) * 120);
            cairo_line_to(cr, i < 3 ? kSceneW : 0, 1300 - (i % 3) * 200);
            Stroke(cr, 3, i % 2 ? c1 : c2, 0.35);
        }
    }
    Speaker(cr, 10, 980, 210, 560, c1);
    Speaker(cr, 860, 980, 210, 560, c2);
    DiscoBall(cr, rng, 540, 170, 105);
    const double notes[][3] = {{110, 520, -0.3},  {230, 720, 0.2}, {900, 600, 0.25},
                               {1000, 820, -0.2}, {80, 860, 0.1},  {840, 360, -0.1}};
    for (int i = 0; i < 6; ++i)
        MusicNote(cr, notes[i][0], notes[i][1], 70, notes[i][2], i % 3 == 0 ? c3 : i % 3 == 1 ? c1 : c2, 0.9);
    Twinkles(cr, rng, 24, 0, 0, kSceneW, floorY, 8, 22, tone::kWhite, 0.8);
    Vignette(cr, {0.05, 0.0, 0.1}, 0.45);
}

namespace {

// Paints halo, star body and then the bulbs, which sit on a smaller star inside the outline. The
// bulb positions rely on five points, an inner radius of half r and a tip pointing straight up.
void MarqueeStar(cairo_t* cr, double cx, double cy, double r, Rgb fill, Rgb bulbs) {
    Glow(cr, cx, cy, r * 1.8, bulbs, 0.35);
    StarPath(cr, cx, cy, r, r * 0.5, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillLinear(cr, 0, cy - r, 0, cy + r, {{0, Lighter(fill, 0.3)}, {1, fill}}, true);
    Stroke(cr, 10, EdgeOf(fill));
    // Bulbs along every edge.
    for (int i = 0; i < 10; ++i) {
        // The radii 0.86 and 0.43 keep the body's two to one ratio. Even edges run from a tip to a
        // notch, odd ones back out to the next tip.
        const double ra = i % 2 == 0 ? r * 0.86 : r * 0.43, rb = i % 2 == 0 ? r * 0.43 : r * 0.86;
        const double a0 = -M_PI / 2 + i * M_PI / 5, a1 = a0 + M_PI / 5;
        for (int k = 0; k < 3; ++k) {
            // Gives 1/6, 1/2 and 5/6, so no bulb lands on a corner and neighbouring edges never
            // double one up.
            const double t = (k + 0.5) / 3;
            // Straight interpolation between the edge's two ends. With r 170, the middle bulb of
            // edge 0 lies 21.5 right of the centre and 102.7 above it.
            const double x = cx + (1 - t) * ra * std::cos(a0) + t * rb * std::cos(a1);
            const double y = cy + (1 - t) * ra * std::sin(a0) + t * rb * std::sin(a1);
            Glow(cr, x, y, 22, bulbs, 0.6);
            CirclePath(cr, x, y, 7);
            SetColor(cr, tone::kWhite);
            cairo_fill(cr);
        }
    }
}

}  // namespace

// Works from the back wall to the curtains. The star, rays, spot pool and beams are all arranged
// around x 540, so shifting the centre means changing each of them.
void DrawStageTheme(cairo_t* cr, bool alt) {
    Rng rng(alt ? 1502 : 1501);
    const double floorY = 1320;
    const Rgb back0 = alt ? Rgb{0.10, 0.10, 0.28} : Rgb{0.26, 0.08, 0.26};
    const Rgb back1 = alt ? Rgb{0.24, 0.22, 0.50} : Rgb{0.52, 0.16, 0.40};
    PaintVerticalStops(cr, 0, floorY, {{0, back0}, {1, back1}});
    // Rays behind everything.
    for (int i = 0; i < 18; ++i) {
        // Rays start 20 degrees apart and are 10 degrees wide, so light and gap alternate evenly
        // around the full circle. The marquee star has the same centre and later covers the point
        // where they meet.
        const double a0 = i * M_PI / 9, a1 = a0 + M_PI / 18;
        cairo_new_path(cr);
        cairo_move_to(cr, 540, 330);
        cairo_line_to(cr, 540 + 2400 * std::cos(a0), 330 + 2400 * std::sin(a0));
        cairo_line_to(cr, 540 + 2400 * std::cos(a1), 330 + 2400 * std::sin(a1));
        cairo_close_path(cr);
        SetColor(cr, tone::kWhite, 0.05);
        cairo_fill(cr);
    }
    StarField(cr, rng, 60, floorY - 100, 0.7);
    for (int i = 0; i < 10; ++i) {
        // The position is drawn first because the star's opacity depends on DollClearance at that
        // very spot.
        const double x = rng.Range(60, 1020), y = rng.Range(500, 1200);
        StarShape(cr, x, y, rng.Range(16, 30), alt ? kGold : kPink, 0.5 * DollClearance(x, y));
    }
    MarqueeStar(cr, 540, 330, 170, alt ? kLilac : kGold, alt ? tone::kWhite : tone::kButter);
    CentreLight(cr, 1050, 650, tone::kWhite, 0.18);
    WoodFloor(cr, floorY, alt ? Rgb{0.42, 0.36, 0.58} : Rgb{0.66, 0.38, 0.40});
    // Spot pools.
    cairo_save(cr);
    cairo_translate(cr, 540, 1560);
    // Turns the circle of radius 280 into a pool with half-axes 476 and 126. The two beams below
    // end at its height, 1560, and 70 units either side of its middle.
    cairo_scale(cr, 1.7, 0.45);
    CirclePath(cr, 0, 0, 280);
    FillRadial(cr, 0, 0, 280, {{0, tone::kWhite, 0.55}, {0.6, tone::kButter, 0.25}, {1, tone::kButter, 0}});
    cairo_restore(cr);
    LightBeam(cr, 140, 120, 470, 1560, 40, 360, tone::kButter, 0.16);
    LightBeam(cr, 940, 120, 610, 1560, 40, 360, tone::kButter, 0.16);
    // Stage edge with footlights.
    cairo_rectangle(cr, 0, 1770, kSceneW, 150);
    FillLinear(cr, 0, 1770, 0, kSceneH, {{0, {0.30, 0.12, 0.24}}, {1, {0.12, 0.04, 0.10}}});
    cairo_new_path(cr);
    // The gold line is 8 wide around y 1772, so it covers the seam at 1770 between floor and stage
    // edge.
    cairo_move_to(cr, 0, 1772);
    cairo_line_to(cr, kSceneW, 1772);
    Stroke(cr, 8, kGold, 0.9);
    for (int i = 0; i < 9; ++i) {
        const double x = 60 + i * 120;
        Glow(cr, x, 1790, 70, tone::kButter, 0.55);
        EllipsePath(cr, x, 1792, 22, 10);
        SetColor(cr, tone::kWhite);
        cairo_fill(cr);
    }
    const Rgb cloth = alt ? Rgb{0.56, 0.42, 0.84} : Rgb{0.86, 0.20, 0.40};
    // Both halves take the same measurements and differ only in the side, so edits should be made
    // to both. They come after the stage so they hang in front, and the valance then goes over
    // them.
    Curtain(cr, -1, 0, 1800, 300, 1060, cloth);
    Curtain(cr, 1, 0, 1800, 300, 1060, cloth);
    Valance(cr, 130, 80, 6, cloth, kGold);
    Twinkles(cr, rng, 20, 0, 0, kSceneW, floorY, 8, 20, tone::kWhite, 0.8);
    Vignette(cr, {0.1, 0.0, 0.1}, 0.35);
}

}  // namespace assetgen::art
