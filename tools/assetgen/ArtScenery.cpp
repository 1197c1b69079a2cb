/*
 * Paints the parts of full scene backdrops: floors, walls' trimmings, sky, plants, lights and
 * scattered sparkle, mostly in scene coordinates bounded by kSceneW and kSceneH. Shapes are built
 * as cairo paths and usually finished through SceneFill or a gradient plus a stroke in EdgeOf,
 * which ties each edge to its own fill colour. Both floors share one perspective helper, and both
 * hanging cords share one curve helper. The scattering functions draw from the caller's Rng, so
 * the order of calls and of draws inside them determines the picture. Confetti and Twinkles also
 * fade through DollClearance to keep the middle of the scene quiet.
 */
#include "ArtScenery.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ArtGlyphs.h"
#include "ArtScenes.h"

namespace assetgen::art {

using namespace palette;

// Darkening first and then blending in plum keeps an edge related to its fill while all edges
// share one tint.
Rgb EdgeOf(Rgb base) {
    return Mix(Darker(base, 0.35), kPlum, 0.35);
}

// The argument order differs from FillShaded: here the outline comes before light and deep, there
// it comes after them.
void SceneFill(cairo_t* cr, Rgb base, double outline, double light, double deep) {
    FillShaded(cr, base, light, deep, outline, EdgeOf(base));
}

void PaintVerticalStops(cairo_t* cr, double y0, double y1, std::initializer_list<Stop> stops) {
    cairo_new_path(cr);
    // The band sticks out 2 units on both sides so that no soft edge shows at the scene's border.
    cairo_rectangle(cr, -2, y0, kSceneW + 4, y1 - y0);
    FillLinear(cr, 0, y0, 0, y1, stops);
}

void CentreLight(cairo_t* cr, double cy, double r, Rgb color, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, kSceneW / 2.0, cy);
    // The squeeze applies to the circle and its gradient alike, so r = 400 gives a light 300 to
    // either side and 400 up and down.
    cairo_scale(cr, 0.75, 1.0);
    CirclePath(cr, 0, 0, r);
    FillRadial(cr, 0, 0, r, {{0, color, alpha}, {0.55, color, alpha * 0.5}, {1, color, 0}});
    cairo_restore(cr);
}

void Vignette(cairo_t* cr, Rgb color, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, kSceneW / 2.0, kSceneH / 2.0);
    cairo_scale(cr, 0.62, 1.0);
    cairo_rectangle(cr, -kSceneW, -kSceneH, 2 * kSceneW, 2 * kSceneH);
    // Up and down, the colour starts at about 0.45 of the scene height from the centre, just
    // inside the edge at 0.5; sideways the 0.62 squeeze brings it in to about 0.28. The oversized
    // rectangle still covers the whole scene after that squeeze.
    FillRadial(cr, 0, 0, kSceneH * 0.72, {{0, color, 0}, {0.62, color, 0}, {1, color, alpha}});
    cairo_restore(cr);
}

namespace {
// x where the line from the vanishing point through (xBottom, kSceneH) crosses y.
double ThroughVanishing(double vx, double vy, double xBottom, double y) {
    // Similar triangles: at y = kSceneH the result is xBottom, and at y = vy it is vx. With vx 500
    // and xBottom 800, halfway between gives 650. The vanishing point must not lie at kSceneH, or
    // the divisor is zero.
    return vx + (xBottom - vx) * (y - vy) / (kSceneH - vy);
}
}  // namespace

void WoodFloor(cairo_t* cr, double y0, Rgb base) {
    PaintVerticalStops(cr, y0, kSceneH, {{0, Darker(base, 0.12)}, {0.35, base}, {1, Lighter(base, 0.18)}});
    // The vanishing point sits 900 above the floor's top edge, so the seams draw together towards
    // the back but don't meet on the floor.
    const double vx = kSceneW / 2.0, vy = y0 - 900;
    const Rgb seam = Darker(base, 0.25);
    std::vector<double> rows;
    // Steps grow by 1.55 from 0.04 to about 0.86 of the floor's depth, giving eight rows that lie
    // close together at the back and far apart in front, as perspective needs.
    for (double t = 0.04; t < 1.0; t *= 1.55) rows.push_back(y0 + (kSceneH - y0) * t);
    for (int i = -14; i <= 14; ++i) {
        const double xb = vx + i * 150;
        cairo_new_path(cr);
        cairo_move_to(cr, ThroughVanishing(vx, vy, xb, y0), y0);
        cairo_line_to(cr, xb, kSceneH);
        Stroke(cr, 3, seam, 0.45);
        // Staggered board ends between this line and the next.
        for (size_t k = 0; k < rows.size(); ++k) {
            // Picks every third row for a board and shifts the choice by one for the next board: i
            // = -14 gets rows 0, 3 and 6, i = -13 gets rows 2 and 5. Adding 20 keeps the sum
            // positive before the cast to an unsigned type.
            if ((k + static_cast<size_t>(i + 20)) % 3 != 0)
                continue;
            const double y = rows[k];
            cairo_new_path(cr);
            cairo_move_to(cr, ThroughVanishing(vx, vy, xb, y), y);
            // Adding 150 gives the bottom x of the next seam, so the joint spans exactly one board
            // at any depth.
            cairo_line_to(cr, ThroughVanishing(vx, vy, xb + 150, y), y);
            Stroke(cr, 2.5, seam, 0.35);
        }
    }
    // A sheen where the room light falls.
    cairo_save(cr);
    cairo_translate(cr, vx, y0 + 260);
    // Flattens the circle into a pool of light 512 to either side and 160 up and down, lying on
    // the floor between y0 + 100 and y0 + 420.
    cairo_scale(cr, 1.6, 0.5);
    CirclePath(cr, 0, 0, 320);
    FillRadial(cr, 0, 0, 320, {{0, tone::kWhite, 0.28}, {1, tone::kWhite, 0}});
    cairo_restore(cr);
}

void TileFloor(cairo_t* cr, double y0, Rgb a, Rgb b) {
    PaintVerticalStops(cr, y0, kSceneH, {{0, Darker(a, 0.1)}, {1, a}});
    const double vx = kSceneW / 2.0, vy = y0 - 700;
    std::vector<double> rows{y0};
    // Row heights start at 22 and grow by 1.28, so the next is about 28. The loop ends only once a
    // row line has reached kSceneH, so the last row covers the bottom edge, usually running past
    // it.
    for (double h = 22; rows.back() < kSceneH; h *= 1.28) rows.push_back(rows.back() + h);
    for (size_t k = 0; k + 1 < rows.size(); ++k) {
        for (int i = -12; i < 12; ++i) {
            // Half the tiles are skipped and show the base gradient in a. Comparing with 0 works
            // for negative columns too, where the remainder of an odd sum is -1 rather than 1.
            if ((i + static_cast<int>(k)) % 2 == 0)
                continue;
            const double xa = vx + i * 180, xb = xa + 180;
            cairo_new_path(cr);
            cairo_move_to(cr, ThroughVanishing(vx, vy, xa, rows[k]), rows[k]);
            cairo_line_to(cr, ThroughVanishing(vx, vy, xb, rows[k]), rows[k]);
            // The lower corners use the next row's y with the same two column lines, so
            // neighbouring tiles meet without gaps.
            cairo_line_to(cr, ThroughVanishing(vx, vy, xb, rows[k + 1]), rows[k + 1]);
            cairo_line_to(cr, ThroughVanishing(vx, vy, xa, rows[k + 1]), rows[k + 1]);
            cairo_close_path(cr);
            SetColor(cr, b, 0.85);
            cairo_fill(cr);
        }
    }
    cairo_save(cr);
    cairo_translate(cr, vx, y0 + 300);
    cairo_scale(cr, 1.5, 0.45);
    CirclePath(cr, 0, 0, 360);
    FillRadial(cr, 0, 0, 360, {{0, tone::kWhite, 0.35}, {1, tone::kWhite, 0}});
    cairo_restore(cr);
}

// The board reaches 34 above y and 4 below it. Drawn after a floor that starts at y, it covers the
// line where floor and wall meet.
void Skirting(cairo_t* cr, double y, Rgb color) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -2, y - 34, kSceneW + 4, 38);
    FillLinear(cr, 0, y - 34, 0, y + 4, {{0, Lighter(color, 0.35)}, {1, Darker(color, 0.1)}});
    cairo_new_path(cr);
    cairo_move_to(cr, 0, y - 34);
    cairo_line_to(cr, kSceneW, y - 34);
    Stroke(cr, 3, EdgeOf(color), 0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, y + 2);
    cairo_line_to(cr, kSceneW, y + 2);
    Stroke(cr, 4, EdgeOf(color), 0.7);
}

void Rug(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb base, Rgb trim) {
    // A slightly larger ellipse set a little lower goes first and shows as a soft shadow below the
    // rug.
    EllipsePath(cr, cx, cy + ry * 0.08, rx * 1.02, ry * 1.05);
    SetColor(cr, Darker(base, 0.5), 0.18);
    cairo_fill(cr);
    EllipsePath(cr, cx, cy, rx, ry);
    FillRadial(cr, cx, cy - ry * 0.2, rx, {{0, Lighter(base, 0.3)}, {1, base}}, true);
    Stroke(cr, 4, EdgeOf(base), 0.7);
    EllipsePath(cr, cx, cy, rx * 0.86, ry * 0.8);
    const double dash[] = {18, 14};
    cairo_set_dash(cr, dash, 2, 0);
    Stroke(cr, 6, trim, 0.9);
    // The dash pattern stays on the context, so without this reset later strokes would come out
    // dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Alpha is the same at each stop, so the cloud is evenly see-through and only its lower part turns
// towards the shade colour.
void Cloud(cairo_t* cr, double cx, double cy, double w, double h, double alpha, Rgb shade) {
    CloudPath(cr, cx, cy, w, h);
    FillLinear(cr, 0, cy - h / 2, 0, cy + h / 2,
               {{0, tone::kWhite, alpha}, {0.6, tone::kWhite, alpha}, {1, shade, alpha}});
}

void Hills(cairo_t* cr, double baseY, double amplitude, double phase, Rgb top, Rgb bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, -10, kSceneH + 10);
    for (int x = -10; x <= kSceneW + 10; x += 10) {
        const double t = x / static_cast<double>(kSceneW);
        // The two waves are weighted 0.6 and 0.4, so the ridge stays within amplitude of baseY:
        // with baseY 900 and amplitude 50 it lies between 850 and 950. Phase shifts the two waves
        // by different amounts, which changes the ridge's shape and not just its position.
        const double y =
            baseY - amplitude * (0.6 * std::sin(t * 5.1 + phase) + 0.4 * std::sin(t * 11.3 + phase * 2));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kSceneW + 10, kSceneH + 10);
    cairo_close_path(cr);
    FillLinear(cr, 0, baseY - amplitude, 0, baseY + 500, {{0, top}, {1, bottom}}, true);
    // The path's sides and bottom run 10 units outside the scene, so only the ridge line of this
    // stroke is visible.
    Stroke(cr, 3, EdgeOf(top), 0.35);
}

// String, knot and body are painted in that order. The string starts inside the knot, at 1.12 r
// below the centre, and the knot's point at 1.02 r lies under the body, which ends at 1.04 r, so
// both joints are hidden.
void Balloon(cairo_t* cr, double cx, double cy, double r, Rgb color, double stringX, double stringY) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + r * 1.12);
    cairo_curve_to(cr, cx + r * 0.3, cy + r * 1.6, (cx + stringX) / 2 - r * 0.3, (cy + stringY) / 2, stringX,
                   stringY);
    Stroke(cr, 3, EdgeOf(color), 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + r * 1.02);
    cairo_line_to(cr, cx - r * 0.12, cy + r * 1.16);
    cairo_line_to(cr, cx + r * 0.12, cy + r * 1.16);
    cairo_close_path(cr);
    SceneFill(cr, color, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + r * 1.04);
    // Two mirrored curves make a body about 1.65 r wide and 2.04 r tall, widest near the middle
    // and drawn in towards the knot.
    cairo_curve_to(cr, cx - r * 1.2, cy + r * 0.6, cx - r * 1.0, cy - r * 1.1, cx, cy - r * 1.0);
    cairo_curve_to(cr, cx + r * 1.0, cy - r * 1.1, cx + r * 1.2, cy + r * 0.6, cx, cy + r * 1.04);
    cairo_close_path(cr);
    FillRadial(cr, cx - r * 0.3, cy - r * 0.4, r * 1.6,
               {{0, Lighter(color, 0.5)}, {0.5, color}, {1, Darker(color, 0.2)}}, true);
    Stroke(cr, 4, EdgeOf(color), 0.8);
    Gloss(cr, cx - r * 0.38, cy - r * 0.45, r * 0.16, r * 0.26, 0.7);
}

namespace {
// Evaluates a quadratic Bezier curve; the three weights add up to 1, so t = 0 and t = 1 give the
// end points exactly.
void QuadPoint(double x0, double y0, double cxp, double cyp, double x1, double y1, double t, double& x,
               double& y) {
    const double u = 1 - t;
    x = u * u * x0 + 2 * u * t * cxp + t * t * x1;
    y = u * u * y0 + 2 * u * t * cyp + t * t * y1;
}
}  // namespace

void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags,
             const std::vector<Rgb>& colors) {
    // A quadratic curve comes only halfway to its control point, hence the doubled sag. With both
    // ends at y = 100 and a sag of 60, the control lies at 220 and the middle of the cord at 25 +
    // 110 + 25 = 160.
    const double cxp = (x0 + x1) / 2, cyp = std::max(y0, y1) + sag * 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    // Cairo draws only cubic curves; controls two thirds of the way from each end to the quadratic
    // one give the identical curve, so points from QuadPoint lie on the drawn cord.
    cairo_curve_to(cr, x0 + (cxp - x0) * 2 / 3, y0 + (cyp - y0) * 2 / 3, x1 + (cxp - x1) * 2 / 3,
                   y1 + (cyp - y1) * 2 / 3, x1, y1);
    Stroke(cr, 4, kPlum, 0.7);
    const double len = std::hypot(x1 - x0, y1 - y0);
    // A flag takes 76 percent of its slot. Over a length of 1000 with 10 flags, half is 38, or
    // 0.038 in t, against a slot of 0.1. The ends must be apart and flags above zero, as both are
    // divisors.
    const double half = len / flags * 0.38;
    for (int i = 0; i < flags; ++i) {
        const double t = (i + 0.5) / flags;
        double ax, ay, bx, by, mx, my;
        QuadPoint(x0, y0, cxp, cyp, x1, y1, t - half / len, ax, ay);
        QuadPoint(x0, y0, cxp, cyp, x1, y1, t + half / len, bx, by);
        QuadPoint(x0, y0, cxp, cyp, x1, y1, t, mx, my);
        const double dx = bx - ax, dy = by - ay, d = std::hypot(dx, dy);
        // The chord turned by a quarter and brought to length 1. It points down only when the cord
        // runs from left to right, so x0 should be the left end.
        const double nx = -dy / d, ny = dx / d;
        const double depth = half * 2.4;
        cairo_new_path(cr);
        cairo_move_to(cr, ax, ay);
        cairo_line_to(cr, bx, by);
        cairo_line_to(cr, mx + nx * depth, my + ny * depth);
        cairo_close_path(cr);
        // Colours repeat in order along the cord, so the list must not be empty.
        SceneFill(cr, colors[static_cast<size_t>(i) % colors.size()], 3);
    }
}

void StringLights(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int bulbs,
                  const std::vector<Rgb>& colors, double glow) {
    // The cord follows the same construction as in Bunting, so a level string dips by exactly sag
    // here too.
    const double cxp = (x0 + x1) / 2, cyp = std::max(y0, y1) + sag * 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0 + (cxp - x0) * 2 / 3, y0 + (cyp - y0) * 2 / 3, x1 + (cxp - x1) * 2 / 3,
                   y1 + (cyp - y1) * 2 / 3, x1, y1);
    Stroke(cr, 3, Darker(kPlum, 0.2), 0.75);
    for (int i = 0; i < bulbs; ++i) {
        double x, y;
        QuadPoint(x0, y0, cxp, cyp, x1, y1, (i + 0.5) / bulbs, x, y);
        const Rgb c = colors[static_cast<size_t>(i) % colors.size()];
        if (glow > 0)
            Glow(cr, x, y + 14, 46, c, glow);
        EllipsePath(cr, x, y + 14, 8, 12);
        FillRadial(cr, x - 2, y + 10, 14, {{0, tone::kWhite}, {0.5, Lighter(c, 0.4)}, {1, c}});
        // The socket is painted last, from y - 1 to y + 5, and covers both the cord and the top of
        // the bulb, which begins at y + 2.
        cairo_rectangle(cr, x - 5, y - 1, 10, 6);
        SetColor(cr, kPlum, 0.8);
        cairo_fill(cr);
    }
}

// Returns a factor for alpha that is 1 outside an ellipse reaching 300 sideways and 620 up and
// down around the scene's middle at y = 1050. Inside it falls steeply, since d is already a
// squared distance and is squared again: 240 to the side gives d = 0.64 and a factor of about
// 0.41, while 150 gives 0.0625, raised to the floor of 0.12.
double DollClearance(double x, double y) {
    const double dx = (x - kSceneW / 2.0) / 300.0, dy = (y - 1050.0) / 620.0;
    const double d = dx * dx + dy * dy;
    return std::clamp(d * d, 0.12, 1.0);
}

void Confetti(cairo_t* cr, Rng& rng, int count, double x0, double y0, double x1, double y1,
              const std::vector<Rgb>& colors, double alpha) {
    for (int i = 0; i < count; ++i) {
        // Drawing x, y, colour, size, turn and shape in this order is part of the result: adding,
        // removing or swapping a draw changes all pieces that follow for the same Rng state.
        const double x = rng.Range(x0, x1), y = rng.Range(y0, y1);
        const double a = alpha * DollClearance(x, y);
        const Rgb c = colors[static_cast<size_t>(rng.Int(0, static_cast<int>(colors.size()) - 1))];
        // Half a turn is enough, because a rectangle looks the same after it.
        const double s = rng.Range(8, 18), rot = rng.Range(0, M_PI);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rot);
        switch (rng.Int(0, 2)) {
            case 0:
                cairo_rectangle(cr, -s / 2, -s / 4, s, s / 2);
                break;
            case 1:
                CirclePath(cr, 0, 0, s / 3);
                break;
            default:
                SparklePath(cr, 0, 0, s / 1.6, 0.3);
                break;
        }
        SetColor(cr, c, a);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Twinkles(cairo_t* cr, Rng& rng, int count, double x0, double y0, double x1, double y1, double rMin,
              double rMax, Rgb color, double alpha) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(x0, x1), y = rng.Range(y0, y1), r = rng.Range(rMin, rMax);
        // Twinkles near the middle are still drawn, only fainter, so their number and the Rng's
        // progress don't depend on where they land.
        DrawTwinkle(cr, x, y, r, color, alpha * DollClearance(x, y));
    }
}

void Bokeh(cairo_t* cr, Rng& rng, int count, double x0, double y0, double x1, double y1, double rMin,
           double rMax, Rgb color, double alpha) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(x0, x1), y = rng.Range(y0, y1), r = rng.Range(rMin, rMax);
        const double a = alpha * rng.Range(0.5, 1.0);
        CirclePath(cr, x, y, r);
        // Strength rises from 60 percent in the middle to full at 0.8 of the radius and then drops
        // to zero, which gives the brighter ring of an out-of-focus light.
        FillRadial(cr, x, y, r, {{0, color, a * 0.6}, {0.8, color, a}, {1, color, 0}});
    }
}

void StarField(cairo_t* cr, Rng& rng, int count, double y1, double alpha) {
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, kSceneW), y = rng.Range(0, y1), r = rng.Range(1.5, 4.5);
        CirclePath(cr, x, y, r);
        SetColor(cr, tone::kWhite, alpha * rng.Range(0.4, 1.0));
        cairo_fill(cr);
    }
}

// The gradient follows the line from the top point to the bottom point, so a slanted beam fades
// along its own length, down to 35 percent at 0.7 of the way and nothing at the end.
void LightBeam(cairo_t* cr, double topX, double topY, double bottomX, double bottomY, double topW,
               double bottomW, Rgb color, double alpha) {
    cairo_new_path(cr);
    cairo_move_to(cr, topX - topW / 2, topY);
    cairo_line_to(cr, topX + topW / 2, topY);
    cairo_line_to(cr, bottomX + bottomW / 2, bottomY);
    cairo_line_to(cr, bottomX - bottomW / 2, bottomY);
    cairo_close_path(cr);
    FillLinear(cr, topX, topY, bottomX, bottomY,
               {{0, color, alpha}, {0.7, color, alpha * 0.35}, {1, color, 0}});
}

void Curtain(cairo_t* cr, int side, double top, double bottom, double width, double waistY, Rgb color) {
    // Drawn for the left side, mirrored for the right.
    cairo_save(cr);
    // Together these map x to kSceneW - x, so the overhang at x = -20 ends up 20 beyond the right
    // border. The folds and the tieback are mirrored along with the cloth.
    if (side > 0) {
        cairo_translate(cr, kSceneW, 0);
        cairo_scale(cr, -1, 1);
    }
    const double waistW = width * 0.38;
    cairo_new_path(cr);
    cairo_move_to(cr, -20, top);
    cairo_line_to(cr, width, top);
    // The inner edge narrows from the full width at the top to 0.38 of it at the waist, then opens
    // again to 0.85 at the hem.
    cairo_curve_to(cr, width * 0.95, top + (waistY - top) * 0.5, waistW * 1.25, waistY - 60, waistW, waistY);
    cairo_curve_to(cr, waistW * 0.9, waistY + 80, width * 0.75, bottom - 200, width * 0.85, bottom);
    cairo_line_to(cr, -20, bottom);
    cairo_close_path(cr);
    // Folds: a repeating light and shade across the cloth.
    cairo_pattern_t* folds = cairo_pattern_create_linear(0, 0, width, 0);
    // The stops span 0 to width; repeating carries the folds into the strip left of 0, which would
    // otherwise be one flat colour.
    cairo_pattern_set_extend(folds, CAIRO_EXTEND_REPEAT);
    const Rgb light = Lighter(color, 0.2), dark = Darker(color, 0.25);
    cairo_pattern_add_color_stop_rgb(folds, 0.0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(folds, 0.12, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(folds, 0.25, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(folds, 0.4, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(folds, 0.55, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(folds, 0.72, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(folds, 0.9, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(folds, 1.0, light.r, light.g, light.b);
    cairo_set_source(cr, folds);
    // The path is kept so that the edge stroke can follow the same outline; the tieback then goes
    // over the waist.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(folds);
    Stroke(cr, 5, EdgeOf(color), 0.8);
    // Tieback.
    RoundedRectPath(cr, waistW - 40, waistY - 16, 80, 32, 14);
    SceneFill(cr, kGold, 4);
    cairo_restore(cr);
}

// The count of scallops divides the scene's width, so it must be above zero.
void Valance(cairo_t* cr, double y, double depth, int scallops, Rgb color, Rgb fringe) {
    const double w = static_cast<double>(kSceneW) / scallops;
    cairo_new_path(cr);
    cairo_move_to(cr, -10, -10);
    cairo_line_to(cr, kSceneW + 10, -10);
    cairo_line_to(cr, kSceneW + 10, y);
    // The outline has arrived at the right end, so the scallops are added from right to left.
    // Their controls lie at y + depth, which brings the lowest point of each to y + 0.75 depth.
    for (int i = scallops - 1; i >= 0; --i) {
        const double xa = (i + 1) * w, xb = i * w;
        cairo_curve_to(cr, xa - w * 0.1, y + depth, xb + w * 0.1, y + depth, xb, y);
    }
    cairo_close_path(cr);
    FillLinear(cr, 0, 0, 0, y + depth, {{0, Darker(color, 0.2)}, {0.7, color}, {1, Lighter(color, 0.15)}},
               true);
    Stroke(cr, 5, EdgeOf(color), 0.8);
    // Fringe along the scallops.
    for (int i = 0; i < scallops; ++i) {
        const double xa = (i + 1) * w, xb = i * w;
        cairo_new_path(cr);
        cairo_move_to(cr, xa, y);
        cairo_curve_to(cr, xa - w * 0.1, y + depth, xb + w * 0.1, y + depth, xb, y);
        Stroke(cr, 12, fringe, 1.0);
        // This is the lowest point of the scallop's curve: with depth 80 it is 60 below y, and the
        // ball hangs from there.
        const double bx = (xa + xb) / 2, by = y + depth * 0.75;
        CirclePath(cr, bx, by + 18, 13);
        SceneFill(cr, fringe, 3);
    }
}

// Stem, leaf and head are painted in that order so the head covers the stem's tip. At height 200
// the cup reaches about 30 below headY, while the stem stops at 20 below it.
void Tulip(cairo_t* cr, double x, double groundY, double height, Rgb color) {
    const double headY = groundY - height;
    cairo_new_path(cr);
    cairo_move_to(cr, x, groundY);
    cairo_curve_to(cr, x - 6, groundY - height * 0.4, x + 6, headY + height * 0.3, x, headY + 20);
    Stroke(cr, 7, Darker(tone::kLeaf, 0.15), 1.0);
    // With y pointing down, a negative angle turns the leaf upwards, here about 63 degrees above
    // the horizontal to the right.
    Leaf(cr, x, groundY - height * 0.2, height * 0.45, -1.1, tone::kLeaf);
    const double s = height * 0.22;
    cairo_new_path(cr);
    cairo_move_to(cr, x - s, headY - s * 0.3);
    cairo_curve_to(cr, x - s * 1.1, headY + s, x + s * 1.1, headY + s, x + s, headY - s * 0.3);
    // The rim zigzags through two dips and a middle tip that stands higher than the outer two,
    // which gives the three-pointed tulip edge.
    cairo_line_to(cr, x + s * 0.5, headY - s * 0.05);
    cairo_line_to(cr, x, headY - s * 0.6);
    cairo_line_to(cr, x - s * 0.5, headY - s * 0.05);
    cairo_close_path(cr);
    SceneFill(cr, color, 3);
}

void Daisy(cairo_t* cr, double cx, double cy, double r, Rgb petals, Rgb heart) {
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * M_PI / 4);
        EllipsePath(cr, 0, -r * 0.55, r * 0.24, r * 0.5);
        // The petal's path outlives the restore, so it stays turned while SceneFill works in
        // upright coordinates. Petals reach inward to 0.05 r, and the heart of 0.3 r covers their
        // inner ends afterwards.
        cairo_restore(cr);
        SceneFill(cr, petals, 2.5);
    }
    CirclePath(cr, cx, cy, r * 0.3);
    SceneFill(cr, heart, 2.5);
}

// The leaf is built lying along the x axis with its base at the origin, so (x, y) is the point
// where it joins the stem and angle turns it around that point.
void Leaf(cairo_t* cr, double x, double y, double length, double angle, Rgb color) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.28, length * 0.75, -length * 0.22, length, 0);
    cairo_curve_to(cr, length * 0.75, length * 0.22, length * 0.3, length * 0.28, 0, 0);
    cairo_close_path(cr);
    SceneFill(cr, color, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, length * 0.05, 0);
    cairo_line_to(cr, length * 0.85, 0);
    Stroke(cr, 2.5, EdgeOf(color), 0.5);
    cairo_restore(cr);
}

void Bush(cairo_t* cr, double cx, double baseY, double w, double h, Rgb color) {
    // baseY is the bottom of the bush, while CloudPath takes the middle, hence the half height.
    CloudPath(cr, cx, baseY - h / 2, w, h);
    SceneFill(cr, color, 4, 0.25, 0.2);
}

void Canopy(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int puffs, Rgb base,
            Rgb light) {
    for (int i = 0; i < puffs; ++i) {
        // Taking the square root spreads the puffs evenly over the ellipse's area; an unmodified
        // even draw would crowd them around the centre.
        const double a = rng.Range(0, 2 * M_PI), d = std::sqrt(rng.Next());
        const double x = cx + std::cos(a) * rx * d, y = cy + std::sin(a) * ry * d;
        // Dividing by the root of the count keeps the total painted area about the same: with a
        // smaller radius of 100, 25 puffs measure about 36 to 57 and 100 puffs about 18 to 29.
        // Puffs near the rim reach beyond rx and ry by their own radius.
        const double r = rng.Range(0.7, 1.1) * std::min(rx, ry) * 2.6 / std::sqrt(static_cast<double>(puffs));
        const Rgb c = Mix(base, light, rng.Range(0, 0.7));
        CirclePath(cr, x, y, r);
        FillRadial(cr, x - r * 0.3, y - r * 0.35, r * 1.3, {{0, Lighter(c, 0.35)}, {1, c}}, true);
        Stroke(cr, 3, EdgeOf(base), 0.4);
    }
}

void MusicNote(cairo_t* cr, double x, double y, double size, double angle, Rgb color, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // Stem and head are drawn opaque into a group and blended once with alpha at the end; painted
    // directly, their overlap would show as a denser patch. The push must be matched by the pop
    // below.
    cairo_push_group(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, size * 0.18, size * 0.3);
    cairo_line_to(cr, size * 0.18, -size * 0.5);
    cairo_curve_to(cr, size * 0.35, -size * 0.3, size * 0.55, -size * 0.3, size * 0.5, -size * 0.05);
    Stroke(cr, size * 0.11, color);
    cairo_save(cr);
    cairo_translate(cr, 0, size * 0.32);
    cairo_rotate(cr, -0.4);
    EllipsePath(cr, 0, 0, size * 0.22, size * 0.16);
    cairo_restore(cr);
    SetColor(cr, color);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void HeartShape(cairo_t* cr, double cx, double cy, double size, Rgb color, double alpha, double outline) {
    HeartPath(cr, cx, cy, size);
    // The fill keeps the path only when an outline follows, so without one no path is left behind
    // for the next drawing.
    FillLinear(cr, 0, cy - size * 0.42, 0, cy + size * 0.38,
               {{0, Lighter(color, 0.35), alpha}, {1, color, alpha}}, outline > 0);
    if (outline > 0)
        Stroke(cr, outline, EdgeOf(color), alpha);
}

void StarShape(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha, double outline) {
    StarPath(cr, cx, cy, r, r * 0.5, 5);
    FillLinear(cr, 0, cy - r, 0, cy + r, {{0, Lighter(color, 0.45), alpha}, {1, color, alpha}}, outline > 0);
    if (outline > 0) {
        // Round joins keep the stroke from growing long spikes at the star's tips.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        Stroke(cr, outline, EdgeOf(color), alpha);
    }
}

void Moon(cairo_t* cr, double cx, double cy, double r, bool crescent) {
    Glow(cr, cx, cy, r * 2.6, tone::kButter, 0.35);
    if (crescent) {
        // The disc less an offset disc, so the sky shows through whatever its colour.
        cairo_save(cr);
        CirclePath(cr, cx, cy, r);
        // The offset disc reaches about 1.4 r from the centre, past the moon itself. The clip
        // removes that surplus, which the even-odd rule would otherwise fill.
        cairo_clip(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        // Starts the second circle on its own; without it cairo_arc would draw a line across from
        // the first.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + r * 0.45, cy - r * 0.25, r * 0.9, 0, 2 * M_PI);
        // Where both discs overlap the count is two, so that area stays empty and the crescent
        // remains on the lower left. The restore afterwards undoes both this rule and the clip.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4,
                   {{0, tone::kWhite}, {1, Lighter(tone::kButter, 0.3)}});
        cairo_restore(cr);
        return;
    }
    CirclePath(cr, cx, cy, r);
    FillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4,
               {{0, tone::kWhite}, {1, Lighter(tone::kButter, 0.3)}});
    // Each triple is an x offset, a y offset and a radius as fractions of r: for r = 100 the first
    // spot lies 30 left and 20 up with radius 18.
    for (const auto& c : {std::array<double, 3>{-0.3, -0.2, 0.18}, std::array<double, 3>{0.3, 0.25, 0.13},
                          std::array<double, 3>{-0.1, 0.4, 0.1}}) {
        CirclePath(cr, cx + c[0] * r, cy + c[1] * r, c[2] * r);
        SetColor(cr, tone::kButter, 0.45);
        cairo_fill(cr);
    }
}

// The rectangle x, y, w, h is the glass; the frame adds 18 on each side, which callers must allow
// for when placing something next to it.
void Window(cairo_t* cr, double x, double y, double w, double h, Rgb frame, std::initializer_list<Stop> sky) {
    RoundedRectPath(cr, x - 18, y - 18, w + 36, h + 36, 26);
    SceneFill(cr, frame, 5, 0.35, 0.1);
    RoundedRectPath(cr, x, y, w, h, 14);
    FillLinear(cr, 0, y, 0, y + h, sky, true);
    Stroke(cr, 4, EdgeOf(frame), 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h * 0.45);
    cairo_line_to(cr, x + w, y + h * 0.45);
    // The bars are stroked after the glass edge so that they run over it into the frame; the
    // crossbar sits above the middle, at 0.45 of the height.
    Stroke(cr, 14, Lighter(frame, 0.3));
    // Glass sheen.
    cairo_new_path(cr);
    cairo_move_to(cr, x + w * 0.08, y + h * 0.3);
    cairo_line_to(cr, x + w * 0.3, y + h * 0.06);
    cairo_move_to(cr, x + w * 0.6, y + h * 0.9);
    cairo_line_to(cr, x + w * 0.9, y + h * 0.58);
    Stroke(cr, 10, tone::kWhite, 0.35);
}

}  // namespace assetgen::art
