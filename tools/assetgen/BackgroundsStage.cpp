// The backgrounds that are not battle themes: the home boutique, the battle-result stage and the
// first-loading screen.
#include <cmath>
#include <vector>

#include "ArtCore.h"
#include "ArtGlyphs.h"
#include "ArtScenery.h"
#include "ArtScenes.h"

namespace assetgen::art {

using namespace palette;

namespace {

// Paints three full-screen scenes with cairo, each built back to front so that later shapes cover
// earlier ones. The small helpers draw one prop each from a few anchor coordinates; Rack spreads
// garments along a rail, and a garment draws its own hanger first. The Draw functions place things
// at fixed scene coordinates, with y growing downwards and the centre line at x 540. Each makes
// its own Rng from a constant, so the scenes share no random state.
enum class Garment { kDress, kTop, kCoat, kSkirt };

// The hook and the triangular frame are two subpaths of one stroke. The second move_to starts the
// frame afresh, so close_path returns to the neck at railY + 24 and not to the tip of the hook.
void Hanger(cairo_t* cr, double cx, double railY) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 6, railY + 6);
    cairo_curve_to(cr, cx - 8, railY - 14, cx + 12, railY - 14, cx + 8, railY + 4);
    cairo_line_to(cr, cx, railY + 24);
    cairo_move_to(cr, cx, railY + 24);
    cairo_line_to(cr, cx - 50, railY + 50);
    cairo_line_to(cr, cx + 50, railY + 50);
    cairo_close_path(cr);
    Stroke(cr, 5, Darker(kGold, 0.2));
}

void HangingGarment(cairo_t* cr, double cx, double railY, Garment kind, Rgb color) {
    Hanger(cr, cx, railY);
    // The hanger's lower bar is at railY + 50, so the dress, top and coat start 6 above it and
    // hide its middle when filled. The skirt starts 10 lower, at railY + 54, and leaves the bar
    // showing.
    const double top = railY + 44;
    cairo_new_path(cr);
    // Each case only lays down an open outline; closing and filling happen once after the switch.
    // A new kind without a case would leave the path empty and show a bare hanger.
    switch (kind) {
        case Garment::kDress:
            cairo_move_to(cr, cx - 34, top);
            cairo_line_to(cr, cx + 34, top);
            cairo_line_to(cr, cx + 28, top + 110);
            cairo_curve_to(cr, cx + 60, top + 180, cx + 78, top + 260, cx + 84, top + 330);
            cairo_line_to(cr, cx - 84, top + 330);
            // Retraces the right side's curve from hem to waist, with its control points mirrored
            // about cx and in reverse order. Change both curves together or the dress turns
            // lopsided.
            cairo_curve_to(cr, cx - 78, top + 260, cx - 60, top + 180, cx - 28, top + 110);
            break;
        case Garment::kTop:
            cairo_move_to(cr, cx - 40, top);
            cairo_line_to(cr, cx + 40, top);
            cairo_line_to(cr, cx + 80, top + 40);
            cairo_line_to(cr, cx + 62, top + 76);
            cairo_line_to(cr, cx + 46, top + 66);
            cairo_line_to(cr, cx + 46, top + 190);
            cairo_line_to(cr, cx - 46, top + 190);
            cairo_line_to(cr, cx - 46, top + 66);
            cairo_line_to(cr, cx - 62, top + 76);
            cairo_line_to(cr, cx - 80, top + 40);
            break;
        case Garment::kCoat:
            cairo_move_to(cr, cx - 44, top);
            cairo_line_to(cr, cx + 44, top);
            cairo_line_to(cr, cx + 70, top + 60);
            cairo_line_to(cr, cx + 66, top + 280);
            cairo_line_to(cr, cx - 66, top + 280);
            cairo_line_to(cr, cx - 70, top + 60);
            break;
        case Garment::kSkirt:
            cairo_move_to(cr, cx - 40, top + 10);
            cairo_line_to(cr, cx + 40, top + 10);
            cairo_line_to(cr, cx + 80, top + 150);
            cairo_line_to(cr, cx - 80, top + 150);
            break;
    }
    cairo_close_path(cr);
    SceneFill(cr, color, 4);
    // Details go on after the fill, which would otherwise cover them. A skirt matches no branch
    // and stays plain.
    if (kind == Garment::kCoat) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, top + 20);
        cairo_line_to(cr, cx, top + 280);
        Stroke(cr, 3, EdgeOf(color), 0.7);
        for (int i = 0; i < 3; ++i) {
            // The buttons land at top + 80, 140 and 200, 12 to the right of the front seam so that
            // they don't sit on it.
            CirclePath(cr, cx + 12, top + 80 + i * 60, 6);
            SetColor(cr, kGold);
            cairo_fill(cr);
        }
    } else if (kind == Garment::kDress) {
        cairo_new_path(cr);
        // The sash ends at cx - 28 and cx + 28 because the dress outline is that wide at top +
        // 110; move the waist and the sash together.
        cairo_move_to(cr, cx - 28, top + 110);
        cairo_line_to(cr, cx + 28, top + 110);
        Stroke(cr, 8, Lighter(color, 0.5));
    } else if (kind == Garment::kTop) {
        HeartShape(cr, cx, top + 110, 40, tone::kWhite, 0.8);
    }
}

// The colour of a garment is found by its index in kinds, so colors must be at least as long as
// kinds. The garments go in from left to right, and where wide hems overlap the right-hand one is
// in front.
void Rack(cairo_t* cr, double x0, double x1, double railY, double floorY, const std::vector<Garment>& kinds,
          const std::vector<Rgb>& colors) {
    for (double x : {x0 + 14, x1 - 14}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, railY);
        cairo_line_to(cr, x, floorY);
        // The post is stroked twice along the same line: 12 wide in dark gold, then 6 wide in
        // plain gold, which leaves a dark edge of 3 on each side.
        Stroke(cr, 12, Darker(kGold, 0.25));
        cairo_new_path(cr);
        cairo_move_to(cr, x, railY);
        cairo_line_to(cr, x, floorY);
        Stroke(cr, 6, kGold);
    }
    // The first and last garments hang 40 in from the ends. With x0 10, x1 280 and three kinds the
    // step is 190 / 2 = 95, giving x 50, 145 and 240. The max keeps a single garment from dividing
    // by zero; it then hangs at x0 + 40.
    const double step = (x1 - x0 - 80) / std::max<size_t>(1, kinds.size() - 1);
    for (size_t i = 0; i < kinds.size(); ++i)
        HangingGarment(cr, x0 + 40 + step * i, railY, kinds[i], colors[i]);
    // Drawn last so that the rail passes in front of the hooks and the tops of the posts.
    RoundedRectPath(cr, x0 - 10, railY - 8, x1 - x0 + 20, 16, 8);
    SceneFill(cr, kGold, 3);
}

// The straight sides end at baseY, but the rounded bottom dips a further h * 0.12 below it, so
// allow for that when stacking boxes.
void HatBox(cairo_t* cr, double cx, double baseY, double w, double h, Rgb color, Rgb ribbon) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, baseY - h);
    cairo_line_to(cr, cx - w / 2, baseY);
    cairo_save(cr);
    cairo_translate(cr, cx, baseY);
    cairo_scale(cr, w / 2, h * 0.12);
    // A unit arc under the scaled matrix becomes a half ellipse. Running negatively from pi to 0
    // passes through the downward direction, so the bottom bulges down. The matrix is restored
    // before the outline is drawn, since cairo would otherwise stretch the pen too.
    cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
    cairo_restore(cr);
    cairo_line_to(cr, cx + w / 2, baseY - h);
    cairo_close_path(cr);
    SceneFill(cr, color, 4);
    cairo_rectangle(cr, cx - w / 2, baseY - h * 0.55, w, h * 0.14);
    SetColor(cr, ribbon, 0.9);
    cairo_fill(cr);
    // The lid is 8 wider than the box on each side and comes last, hiding the straight edge where
    // close_path cut across the top.
    EllipsePath(cr, cx, baseY - h, w / 2 + 8, h * 0.14);
    SceneFill(cr, Lighter(color, 0.2), 4);
}

// x is close to the back of the heel and the toe points right, reaching about x + 92 * s. The
// small notch between x + 6 * s and x + 20 * s separates the heel from the sole; both rest on
// baseY.
void Shoe(cairo_t* cr, double x, double baseY, double s, Rgb color) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseY - 40 * s);
    cairo_curve_to(cr, x + 30 * s, baseY - 46 * s, x + 50 * s, baseY - 20 * s, x + 80 * s, baseY - 14 * s);
    cairo_curve_to(cr, x + 96 * s, baseY - 10 * s, x + 96 * s, baseY, x + 80 * s, baseY);
    cairo_line_to(cr, x + 20 * s, baseY);
    cairo_line_to(cr, x + 8 * s, baseY - 14 * s);
    cairo_line_to(cr, x + 6 * s, baseY);
    cairo_line_to(cr, x - 2 * s, baseY);
    cairo_close_path(cr);
    SceneFill(cr, color, 3);
}

}  // namespace

void DrawBoutique(cairo_t* cr) {
    Rng rng(2101);
    const double floorY = 1300;
    PaintVerticalStops(cr, 0, floorY, {{0, {1.0, 0.78, 0.85}}, {1, {1.0, 0.88, 0.88}}});
    // The two panels mirror each other about x 540: one spans 30 to 250, the other 830 to 1050.
    for (double x : {30.0, 830.0}) {
        RoundedRectPath(cr, x, 160, 220, 1040, 18);
        Stroke(cr, 6, tone::kWhite, 0.45);
    }
    // The arched alcove the doll stands in.
    cairo_new_path(cr);
    cairo_move_to(cr, 290, floorY);
    cairo_line_to(cr, 290, 640);
    // From pi to 2 * pi the arc runs over the top, because y grows downwards. With radius 250
    // around x 540 it meets the side walls at 290 and 790 and peaks at y 390, where the gradient
    // below starts.
    cairo_arc(cr, 540, 640, 250, M_PI, 2 * M_PI);
    cairo_line_to(cr, 790, floorY);
    cairo_close_path(cr);
    FillLinear(cr, 0, 390, 0, floorY, {{0, {1.0, 0.95, 0.96}}, {1, {1.0, 0.90, 0.92}}}, true);
    Stroke(cr, 10, kGold);
    cairo_new_path(cr);
    cairo_move_to(cr, 318, floorY);
    cairo_line_to(cr, 318, 640);
    // Same centre as the outer arch with a radius of 222, so the inner line keeps a gap of 28 from
    // it all the way round.
    cairo_arc(cr, 540, 640, 222, M_PI, 2 * M_PI);
    cairo_line_to(cr, 762, floorY);
    Stroke(cr, 4, kGold, 0.5);
    CentreLight(cr, 820, 520, tone::kWhite, 0.5);
    Twinkles(cr, rng, 6, 330, 420, 750, 700, 10, 18, kGold, 0.9);
    // Chandelier-like pendant lights.
    for (double x : {160.0, 920.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 90);
        Stroke(cr, 4, kGold);
        Glow(cr, x, 120, 120, tone::kButter, 0.5);
        cairo_new_path(cr);
        // The shade's top is at 130 - 44 = 86, so it overlaps the cord, which ends at 90, by 4 and
        // no gap shows. The glow is painted earlier to stay behind it.
        cairo_arc(cr, x, 130, 44, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        SceneFill(cr, kGold, 4);
    }
    Rack(cr, 10, 280, 470, 1230, {Garment::kDress, Garment::kTop, Garment::kCoat},
         {kRose, tone::kMint, kLilac});
    // Mirrors the left rack about x 540: 1080 - 280 = 800 and 1080 - 10 = 1070.
    Rack(cr, 800, 1070, 470, 1230, {Garment::kCoat, Garment::kDress, Garment::kSkirt},
         {kPeach, tone::kSky, kPink});
    // The skirting and floor follow the alcove and racks, so they lie on top wherever they
    // overlap; the rug and boxes must come after the floor to be seen.
    Skirting(cr, floorY, tone::kWhite);
    TileFloor(cr, floorY, {0.99, 0.90, 0.90}, {0.97, 0.84, 0.88});
    Rug(cr, 540, 1560, 400, 110, kPink, kGold);
    HatBox(cr, 110, 1560, 180, 130, kLilac, kPink);
    // Stands on the box before it, whose lid is centred at 1560 - 130 = 1430. This one's bottom
    // dips to 1420 + 12 = 1432, so it rests on the lid, and it has to be drawn second.
    HatBox(cr, 120, 1420, 130, 100, tone::kMint, kGold);
    HatBox(cr, 250, 1640, 120, 90, kPeach, kRose);
    // A shoe bench on the right.
    RoundedRectPath(cr, 830, 1420, 240, 30, 10);
    SceneFill(cr, tone::kWhite, 4);
    for (double x : {850.0, 1045.0}) {
        cairo_rectangle(cr, x, 1450, 16, 160);
        SceneFill(cr, kGold, 3);
    }
    Shoe(cr, 850, 1420, 0.9, kRose);
    // At scale 0.9 the first shoe's toe reaches about 850 + 83 = 933, just short of this one's
    // heel at about 938.
    Shoe(cr, 940, 1420, 0.9, kRose);
    Shoe(cr, 880, 1600, 0.9, kLilac);
    Shoe(cr, 970, 1600, 0.9, kLilac);
    Vignette(cr, kPlum, 0.12);
}

void DrawResultStage(cairo_t* cr) {
    Rng rng(2201);
    PaintVerticalStops(cr, 0, kSceneH,
                       {{0, {0.56, 0.44, 0.88}}, {0.55, {0.96, 0.62, 0.80}}, {1, {1.0, 0.80, 0.80}}});
    for (int i = 0; i < 24; ++i) {
        // Rays start every 15 degrees and are 7.5 degrees wide, so lit and unlit wedges are equal.
        // A length of 2600 puts their outer ends well outside the picture.
        const double a0 = i * M_PI / 12, a1 = a0 + M_PI / 24;
        cairo_new_path(cr);
        cairo_move_to(cr, 540, 860);
        cairo_line_to(cr, 540 + 2600 * std::cos(a0), 860 + 2600 * std::sin(a0));
        cairo_line_to(cr, 540 + 2600 * std::cos(a1), 860 + 2600 * std::sin(a1));
        cairo_close_path(cr);
        SetColor(cr, tone::kWhite, 0.09);
        cairo_fill(cr);
    }
    CentreLight(cr, 900, 800, tone::kWhite, 0.5);
    Bokeh(cr, rng, 30, 0, 0, kSceneW, kSceneH, 20, 60, tone::kWhite, 0.22);
    Cloud(cr, 120, 1620, 420, 170, 0.95, {0.96, 0.86, 0.96});
    Cloud(cr, 960, 1640, 420, 160, 0.95, {0.96, 0.86, 0.96});
    // Podium under the doll's feet (the result screen stands her at y 1610).
    auto tier = [&](double topY, double rx, double ry, double h, Rgb color, Rgb band) {
        cairo_new_path(cr);
        cairo_move_to(cr, 540 - rx, topY);
        cairo_line_to(cr, 540 - rx, topY + h);
        cairo_save(cr);
        cairo_translate(cr, 540, topY + h);
        cairo_scale(cr, rx, ry);
        cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
        cairo_restore(cr);
        cairo_line_to(cr, 540 + rx, topY);
        cairo_close_path(cr);
        FillLinear(cr, 540 - rx, 0, 540 + rx, 0,
                   {{0, Darker(color, 0.12)}, {0.4, Lighter(color, 0.25)}, {1, Darker(color, 0.15)}}, true);
        Stroke(cr, 5, EdgeOf(color));
        cairo_save(cr);
        // Repeats the bottom curve at 55 percent of the wall's height, so the band follows the
        // drum's roundness. Restoring the matrix before the stroke keeps the band 12 wide all
        // along.
        cairo_translate(cr, 540, topY + h * 0.55);
        cairo_scale(cr, rx, ry);
        cairo_new_path(cr);
        cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
        cairo_restore(cr);
        Stroke(cr, 12, band);
        // The top face comes after the wall and covers its straight upper edge.
        EllipsePath(cr, 540, topY, rx, ry);
        FillRadial(cr, 540, topY, rx, {{0, tone::kWhite}, {1, Lighter(color, 0.5)}}, true);
        Stroke(cr, 5, EdgeOf(color));
    };
    // The lower tier must come first. Its top face spans y 1760 - 80 to 1760 + 80, and the upper
    // tier's base reaches 1610 + 150 + 66 = 1826, which is inside the 1840 rim, so the upper one
    // looks set upon it.
    tier(1760, 440, 80, 200, kLilac, kGold);
    tier(1610, 330, 66, 150, kPink, kGold);
    // At x 540 the upper tier's band is at about 1610 + 82.5 + 66 = 1758, so the star sits over
    // the band like a badge.
    StarShape(cr, 540, 1740, 44, kGold, 1.0, 4);
    Confetti(cr, rng, 200, 0, 0, kSceneW, kSceneH,
             {kGold, kPink, tone::kMint, tone::kSky, kLilac, tone::kWhite}, 0.9);
    Twinkles(cr, rng, 24, 0, 0, kSceneW, 1500, 10, 26, tone::kWhite, 0.9);
}

void DrawLoadingScene(cairo_t* cr) {
    Rng rng(2301);
    PaintVerticalStops(cr, 0, kSceneH,
                       {{0, {1.0, 0.74, 0.84}}, {0.5, {1.0, 0.86, 0.84}}, {1, {0.84, 0.76, 0.98}}});
    for (int i = 0; i < 26; ++i) {
        // Separate declarators are evaluated in order, so x, y and s take successive random
        // values. Moving the Range calls into one argument list would leave that order
        // unspecified. The margin of 40 lets shapes be cut by the picture's edges.
        const double x = rng.Range(-40, kSceneW + 40), y = rng.Range(-40, kSceneH + 40),
                     s = rng.Range(60, 160);
        // Opacity depends on position: 0.2 is scaled by the clearance at the shape's centre.
        const double a = 0.2 * DollClearance(x, y);
        if (i % 2)
            HeartShape(cr, x, y, s, tone::kWhite, a);
        else
            StarShape(cr, x, y, s * 0.5, tone::kWhite, a);
    }
    CentreLight(cr, 1000, 700, tone::kWhite, 0.45);
    Bokeh(cr, rng, 24, 0, 0, kSceneW, kSceneH, 16, 50, tone::kWhite, 0.25);
    // A bank of clouds for the doll to stand on (first loading stands her at y 1505).
    Cloud(cr, 540, 1540, 760, 180, 1.0, {0.94, 0.86, 0.98});
    Cloud(cr, 150, 1700, 460, 200, 0.95, {0.92, 0.84, 0.98});
    Cloud(cr, 930, 1720, 460, 190, 0.95, {0.92, 0.84, 0.98});
    // Starts fully transparent at y 1700, so the lower parts of the clouds melt into the haze
    // instead of ending at a visible line. It must follow the clouds.
    PaintVerticalStops(cr, 1700, kSceneH,
                       {{0, tone::kWhite, 0}, {0.3, {0.98, 0.94, 1.0}}, {1, {0.96, 0.90, 1.0}}});
    Twinkles(cr, rng, 30, 0, 0, kSceneW, kSceneH, 8, 22, tone::kWhite, 0.9);
}

}  // namespace assetgen::art
