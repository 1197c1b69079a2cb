/*
 * Builds and paints the parts of tops, sleeves, jackets and skirts with cairo, in body coordinates
 * where x 0 is the middle of the doll and y grows downward from about -600 at the neck.
 * TopBodyPath and JacketPanelPath only leave a path for the caller to fill, while the collars,
 * trims and DrawSkirt paint at once, so the order of calls decides what covers what. The sleeve
 * functions paint nothing themselves: they return painters that look up the arm's joints when run.
 * Widths come mostly from TorsoHalfWidth plus a margin, which keeps separate pieces fitting the
 * same body.
 */
#include "WardrobeShapes.h"

#include <algorithm>
#include <cmath>

#include "ArtCore.h"

namespace assetgen::wardrobe {

using namespace doll;
using art::Darker;
using art::Lighter;

namespace {

// The neckline's points from the middle (x 0) to where the side of the top starts.
std::vector<K> NeckPoints(Neck neck, bool& hasShoulder) {
    // Tells TopHalf whether it must still add the shoulder slope. The cuts that set it to false
    // end at the side of the chest, so their last point leads straight into the torso rows.
    hasShoulder = true;
    switch (neck) {
        case Neck::kRound: return {{0, -589}, {12, -592}, {22, -603, true}};
        case Neck::kScoop: return {{0, -574}, {18, -582}, {28, -600, true}};
        case Neck::kVNeck: return {{0, -552, true}, {12, -578}, {22, -604, true}};
        case Neck::kBoat: return {{0, -594}, {22, -597}, {42, -596, true}};
        case Neck::kSquare: return {{0, -566}, {24, -566, true}, {26, -598, true}, {40, -597, true}};
        case Neck::kStraps:
            hasShoulder = false;
            // The strap is part of the same outline: it rises at x 22 to 23, runs 8 units across
            // at y -601 and comes back down at x 36.
            return {{0, -566}, {14, -569}, {22, -574, true}, {23, -601, true}, {31, -601, true},
                    {36, -576, true}, {52, -566}};
        case Neck::kTank:
            hasShoulder = false;
            return {{0, -574}, {14, -580}, {20, -602, true}, {36, -600, true}, {46, -570}};
        case Neck::kOffShoulder:
            hasShoulder = false;
            return {{0, -562}, {40, -566}, {74, -570, true}};
        case Neck::kSweetheart:
            hasShoulder = false;
            return {{0, -560, true}, {18, -578}, {40, -572}, {58, -562, true}};
    }
    // Reached only for a value outside the enum. The flag is still true then, so TopHalf adds
    // shoulder points and never calls back() on an empty list.
    return {};
}

// Gives the right half of a top, from the middle of the neckline round the side to the middle of
// the hem. Both ends lie on x 0, so the mirrored half joins up there.
std::vector<K> TopHalf(Neck neck, double hem, double grow) {
    bool shoulder = true;
    std::vector<K> h = NeckPoints(neck, shoulder);
    if (shoulder) {
        h.push_back({44, -598});
        h.push_back({62, -590});
        h.push_back({70 + grow * 0.5, -576});
    }
    for (double y : {-556.0, -530.0, -505.0, -484.0, -462.0, -440.0, -420.0}) {
        // Rows closer than 6 units to the hem are dropped, as the exact hem corner follows. With
        // hem -440 the last row is -462, because -440 is past the limit of -446.
        if (y >= hem - 6)
            break;
        // Keeps the outline running downward when the neckline already ends low on the side. The
        // sweetheart ends at -562, so rows above -558 would be skipped and -556 is the first one
        // used.
        if (!shoulder && y < h.back().y + 4)
            continue;
        h.push_back({TorsoHalfWidth(y) + grow, y});
    }
    h.push_back({TorsoHalfWidth(hem) + grow + 1, hem, true});
    h.push_back({0, hem + 3});
    return h;
}

}  // namespace

// Leaves the closed shape of a top as the current path and paints nothing. A trim for the same
// garment must be given the same neck to follow this edge.
void TopBodyPath(cairo_t* cr, Neck neck, double hem, double grow) {
    MirrorPath(cr, TopHalf(neck, hem, grow));
}

// Strokes the neckline as one open curve from left to right, using the points that shape the top
// itself.
void NecklineTrim(cairo_t* cr, Neck neck, Rgb color) {
    bool shoulder = true;
    std::vector<K> n = NeckPoints(neck, shoulder);
    std::vector<K> line;
    // The left side is the mirrored points in reverse order. The point at x 0 is left out here
    // because the second loop adds it, and a duplicate would put two equal points in the curve.
    for (auto it = n.rbegin(); it != n.rend(); ++it)
        if (it->x > 0)
            line.push_back({-it->x, it->y, it->sharp});
    for (const K& k : n) line.push_back(k);
    SmoothPath(cr, line, false);
    // The curve is stroked twice, and cairo's stroke clears the current path, so a copy is kept.
    // The 5 wide colour over the 8.5 wide outline leaves 1.75 of outline on each side. The copy
    // belongs to this function and must be destroyed.
    cairo_path_t* p = cairo_copy_path(cr);
    art::Stroke(cr, 8.5, kOutline);
    cairo_append_path(cr, p);
    art::Stroke(cr, 5, color);
    cairo_path_destroy(p);
}

// Each leaf starts and ends on the middle line, so the two meet at x 0 without a gap; s flips the
// sign of x.
void PeterPanCollar(cairo_t* cr, Rgb color) {
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -590);
        cairo_curve_to(cr, s * 14, -606, s * 40, -604, s * 40, -586);
        cairo_curve_to(cr, s * 40, -568, s * 14, -566, 0, -584);
        cairo_close_path(cr);
        FillTrim(cr, color, 2.6);
    }
}

void HoodCollar(cairo_t* cr, Rgb color) {
    cairo_new_path(cr);
    cairo_move_to(cr, -46, -596);
    cairo_curve_to(cr, -44, -626, 44, -626, 46, -596);
    cairo_curve_to(cr, 30, -604, 24, -602, 0, -588);
    cairo_curve_to(cr, -24, -602, -30, -604, -46, -596);
    cairo_close_path(cr);
    FillTrim(cr, Darker(color, 0.08));
}

// The collar is a band between two V shapes, the outer one reaching down to y -538 and the inner
// one to -558.
void SailorCollar(cairo_t* cr, Rgb color, Rgb stripe) {
    cairo_new_path(cr);
    cairo_move_to(cr, -21, -604);
    cairo_line_to(cr, -52, -596);
    cairo_line_to(cr, -50, -578);
    cairo_line_to(cr, 0, -538);
    cairo_line_to(cr, 50, -578);
    cairo_line_to(cr, 52, -596);
    cairo_line_to(cr, 21, -604);
    cairo_line_to(cr, 0, -558);
    cairo_close_path(cr);
    FillTrim(cr, color);
    // The stripes follow the outer edge a little way inside it and stop at x 6 on either side,
    // which leaves 12 units free around the point of the V.
    for (double s : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, s * 44, -590);
        cairo_line_to(cr, s * 43, -578);
        cairo_line_to(cr, s * 6, -548);
        art::Stroke(cr, 2.6, stripe);
    }
}

// Draws a strip with a straight top at y - 6 and nine scallops below. The lower edge is traced
// from right to left so that it continues from the end of the top edge: with half 45 the step is
// 10 and the first scallop runs from x 45 to 35.
void Ruffle(cairo_t* cr, double y, double half, Rgb color) {
    cairo_new_path(cr);
    const int n = 9;
    const double step = 2 * half / n;
    cairo_move_to(cr, -half, y - 6);
    cairo_line_to(cr, half, y - 6);
    for (int i = n; i > 0; --i) {
        const double x1 = -half + i * step, x0 = x1 - step;
        cairo_curve_to(cr, x1, y + 12, x0, y + 12, x0, y + 2);
    }
    cairo_close_path(cr);
    FillTrim(cr, color, 2.8);
}

// Both edges take their width from the torso at their own height, so the band tapers with the
// body. Pass the same grow as for the top beneath it, or the ends will not line up with its sides.
void WaistBand(cairo_t* cr, double y0, double y1, double grow, Rgb color) {
    const double w0 = TorsoHalfWidth(y0) + grow, w1 = TorsoHalfWidth(y1) + grow;
    cairo_new_path(cr);
    cairo_move_to(cr, -w0, y0);
    cairo_curve_to(cr, -w0 * 0.5, y0 + 2, w0 * 0.5, y0 + 2, w0, y0);
    cairo_line_to(cr, w1, y1);
    cairo_curve_to(cr, w1 * 0.5, y1 + 2, -w1 * 0.5, y1 + 2, -w1, y1);
    cairo_close_path(cr);
    FillTrim(cr, color, 2.8);
}

// --- Sleeves ---

namespace {

// One box over the whole arm, so upper and lower sleeves shade as one.
Cloth OnArm(const Cloth& cloth, const ArmJoints& j) {
    // A box set by the caller wins. Otherwise the 26 unit margin leaves room for the widest puff,
    // whose radius is 25, around the joints.
    if (!cloth.box.Empty())
        return cloth;
    const double x0 = std::min({j.shoulder.x, j.elbow.x, j.wrist.x}) - 26;
    const double x1 = std::max({j.shoulder.x, j.elbow.x, j.wrist.x}) + 26;
    const double y0 = std::min({j.shoulder.y, j.elbow.y, j.wrist.y}) - 26;
    const double y1 = std::max({j.shoulder.y, j.elbow.y, j.wrist.y}) + 10;
    return cloth.WithBox({x0, y0, x1, y1});
}

// Linear between the two ends: t 0 is the shoulder, t 1 the elbow, and 0.5 gives the mean of both
// radii.
double ArmRadius(double t) {
    return land::kUpperArmR0 + (land::kUpperArmR1 - land::kUpperArmR0) * t;
}

// A puffed sleeve: round over the shoulder, full in the middle, gathered at the band.
void PuffPath(cairo_t* cr, Pt a, Pt b, double r0, double rMid, double r1) {
    // Works in the arm's own axes: u points from a to b and n lies across it. The two points must
    // differ, since the length is a divisor. For an arm straight down from (0, 0) to (0, 50),
    // at(50, 20) gives (-20, 50).
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
    auto at = [&](double along, double across, bool sharp = false) -> K {
        return {a.x + ux * along + nx * across, a.y + uy * along + ny * across, sharp};
    };
    std::vector<K> p = {at(-r0, 0),       at(-r0 * 0.7, r0 * 0.75), at(len * 0.35, rMid), at(len, r1, true),
                        at(len + 2, 0),   at(len, -r1, true),       at(len * 0.35, -rMid), at(-r0 * 0.7, -r0 * 0.75)};
    SmoothPath(cr, p, true);
}

}  // namespace

// The painter captures its arguments by value, including a copy of the cloth, so it can run after
// the caller's own objects are gone.
Painter UpperSleeve(Arm arm, SleeveCut cut, const Cloth& garment, Rgb cuff) {
    return [=](cairo_t* cr) {
        const ArmJoints j = JointsOf(arm);
        const Cloth cloth = OnArm(garment, j);
        auto along = [&](double t) { return Lerp(j.shoulder, j.elbow, t); };
        switch (cut) {
            case SleeveCut::kNone: return;
            case SleeveCut::kCap:
                PuffPath(cr, j.shoulder, along(0.28), 19, 20, ArmRadius(0.28) + 5);
                FillFabric(cr, cloth);
                break;
            case SleeveCut::kShort:
                SleevePath(cr, j.shoulder, along(0.5), 20, ArmRadius(0.5) + 5.5);
                FillFabric(cr, cloth);
                // The cuff is half a unit wider than the sleeve and ends at the same point, so it
                // covers the raw edge of the fabric.
                SleevePath(cr, along(0.42), along(0.5), ArmRadius(0.42) + 6, ArmRadius(0.5) + 6, false);
                FillTrim(cr, cuff, 2.6);
                break;
            case SleeveCut::kPuff:
                PuffPath(cr, j.shoulder, along(0.46), 22, 25, ArmRadius(0.46) + 4);
                FillFabric(cr, cloth);
                for (int i = -1; i <= 1; ++i) {
                    const Pt p = along(0.1 + 0.1 * (i + 1));
                    cairo_new_path(cr);
                    cairo_move_to(cr, p.x - 8, p.y + 6 + i * 2);
                    cairo_line_to(cr, p.x + 8, p.y + 6 - i * 2);
                }
                DetailLine(cr, Darker(cloth.main, 0.3), 0.25, 1.6);
                SleevePath(cr, along(0.42), along(0.5), ArmRadius(0.42) + 5, ArmRadius(0.5) + 5, false);
                FillTrim(cr, cuff, 2.6);
                break;
            // Both lengths look the same down to the elbow and differ only in the reach given to
            // LowerSleeve, which also paints the cuff. The end radius here equals the start radius
            // there, so the two parts meet evenly.
            case SleeveCut::kThreeQuarter:
            case SleeveCut::kLong:
                SleevePath(cr, j.shoulder, j.elbow, 19, land::kUpperArmR1 + 5);
                FillFabric(cr, cloth);
                break;
            case SleeveCut::kLongPuff:
                PuffPath(cr, j.shoulder, j.elbow, 22, 22, land::kUpperArmR1 + 5);
                FillFabric(cr, cloth);
                break;
        }
    };
}

// Covers the forearm from the elbow to the fraction reach of the way to the wrist. A reach of 0
// would make the length below zero and divide by it.
Painter LowerSleeve(Arm arm, const Cloth& garment, Rgb cuff, double reach) {
    return [=](cairo_t* cr) {
        const ArmJoints j = JointsOf(arm);
        const Cloth cloth = OnArm(garment, j);
        const Pt end = Lerp(j.elbow, j.wrist, reach);
        const double r0 = land::kUpperArmR1 + 5, r1 = land::kForearmR1 + 5 + (reach > 0.9 ? 1 : 0);
        SleevePath(cr, j.elbow, end, r0, r1, true);
        FillFabric(cr, cloth, kLine, [=](cairo_t* c) {
            // The top tucks under the upper sleeve: outline the sides and the hem only.
            const double dx = end.x - j.elbow.x, dy = end.y - j.elbow.y, len = std::hypot(dx, dy);
            // The unit normal moves the centre line out by the radius at each end, giving the two
            // long edges of the sleeve.
            const double nx = -dy / len, ny = dx / len;
            cairo_new_path(c);
            cairo_move_to(c, j.elbow.x + nx * r0, j.elbow.y + ny * r0);
            cairo_line_to(c, end.x + nx * r1, end.y + ny * r1);
            cairo_new_sub_path(c);
            cairo_move_to(c, j.elbow.x - nx * r0, j.elbow.y - ny * r0);
            cairo_line_to(c, end.x - nx * r1, end.y - ny * r1);
        });
        // The cuff takes the last 0.13 of the forearm: with reach 0.55 it runs from 0.42 to 0.55.
        // It is painted last, over the end of the sleeve.
        const Pt band = Lerp(j.elbow, j.wrist, reach - 0.13);
        SleevePath(cr, band, end, r1 + 0.5, r1 + 0.5, false);
        FillTrim(cr, cuff, 2.8);
    };
}

// --- Jackets ---

void JacketPanelPath(cairo_t* cr, double side, double hem, double opening) {
    // Traces the right panel from the neck down the side, along the hem and back up the front
    // edge; a negative side mirrors it. The opening is the distance of the front edge from the
    // middle.
    std::vector<K> p = {{22, -608, true}, {44, -600}, {62, -592}, {77, -577}};
    for (double y : {-556.0, -530.0, -505.0, -484.0, -462.0, -440.0, -420.0, -400.0, -370.0, -340.0}) {
        if (y >= hem - 6)
            break;
        // Below y -470 the side swings out by 0.12 per unit, so at -440 it adds 3.6. The hem
        // corner uses the same rule, which keeps the side line continuous.
        const double flare = y > -470 ? (y + 470) * 0.12 : 0;
        p.push_back({TorsoHalfWidth(y) + 7 + flare, y});
    }
    const double hemFlare = hem > -470 ? (hem + 470) * 0.12 : 0;
    p.push_back({TorsoHalfWidth(hem) + 8 + hemFlare, hem, true});
    p.push_back({opening + 3, hem + 2, true});
    p.push_back({opening, (hem - 560) / 2});
    p.push_back({opening - 1, -566, true});
    p.push_back({15, -594});
    if (side < 0)
        p = Mirrored(p);
    SmoothPath(cr, p, true);
}

// One side per call: s is -1 or 1 and only flips x.
void Collar(cairo_t* cr, double s, Rgb color) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * 16, -610);
    cairo_line_to(cr, s * 46, -600);
    cairo_line_to(cr, s * 34, -570);
    cairo_line_to(cr, s * 14, -590);
    cairo_close_path(cr);
    FillTrim(cr, color, 2.8);
}

// The step in to x 34 between two points at x 40 forms the notch, and the long lower point ends at
// y -512.
void Lapel(cairo_t* cr, double s, Rgb color) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * 18, -606);
    cairo_line_to(cr, s * 40, -598);
    cairo_line_to(cr, s * 34, -574);
    cairo_line_to(cr, s * 40, -566);
    cairo_line_to(cr, s * 20, -512);
    cairo_line_to(cr, s * 14, -570);
    cairo_close_path(cr);
    FillTrim(cr, color, 2.8);
}

// Follows the front edge of JacketPanelPath, so opening and hem must match the panel's, and a
// change to the edge points there must be repeated here. The wider dark stroke goes first and
// shows as a rim of 1.75 on each side.
void RibStrip(cairo_t* cr, double s, double opening, double hem, Rgb color) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * 15, -596);
    cairo_line_to(cr, s * (opening - 1), -566);
    cairo_line_to(cr, s * opening, (hem - 560) / 2);
    cairo_line_to(cr, s * (opening + 3), hem + 2);
    art::Stroke(cr, 9.5, kOutline);
    cairo_new_path(cr);
    cairo_move_to(cr, s * 15, -596);
    cairo_line_to(cr, s * (opening - 1), -566);
    cairo_line_to(cr, s * opening, (hem - 560) / 2);
    cairo_line_to(cr, s * (opening + 3), hem + 2);
    art::Stroke(cr, 6, color);
}

// Spaces n buttons evenly with one on each end: three from -560 to -480 sit at -560, -520 and
// -480. The max avoids dividing by zero for a single button, which lands on y0; n 0 draws none.
void Buttons(cairo_t* cr, double x, double y0, double y1, int n, Rgb c) {
    for (int i = 0; i < n; ++i) {
        const double y = y0 + (y1 - y0) * i / std::max(1, n - 1);
        art::CirclePath(cr, x, y, 4);
        FillTrim(cr, c, 1.8);
    }
}

void Pocket(cairo_t* cr, double cx, double cy, double w, double h, Rgb c) {
    art::RoundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, 4);
    FillTrim(cr, c, kDetail);
}

// --- Skirts ---

namespace {

// Gives the right half from the middle of the waist to the middle of the hem; the cut only chooses
// the points between. Several of these have fixed heights, so the hem must lie below them, for
// example below -180 for the ball gown.
std::vector<K> SkirtHalf(SkirtCut cut, double waist, double hem, double hemHalf) {
    const double w = TorsoHalfWidth(waist) + 3;
    std::vector<K> h = {{0, waist}, {w, waist, true}};
    switch (cut) {
        case SkirtCut::kPencil:
            h.push_back({TorsoHalfWidth(-440) + 5, -440});
            h.push_back({62, -410});
            break;
        case SkirtCut::kBallGown:
            h.push_back({70, -440});
            h.push_back({110, -360});
            h.push_back({hemHalf * 0.82, -180});
            break;
        case SkirtCut::kMaxi:
            h.push_back({TorsoHalfWidth(-440) + 8, -440});
            // Halfway down, the side is 6 units wider than the mean of 60 and the hem: hemHalf 100
            // and hem -100 give the point (86, -270).
            h.push_back({(hemHalf + 60) / 2 + 6, (hem - 440) / 2});
            break;
        case SkirtCut::kBubble:
            h.push_back({TorsoHalfWidth(-440) + 14, -440});
            h.push_back({hemHalf + 12, (waist + hem) / 2 + 14});
            break;
        case SkirtCut::kFull:
        case SkirtCut::kTutu:
            h.push_back({TorsoHalfWidth(-450) + 14, -450});
            break;
        default: h.push_back({TorsoHalfWidth(-445) + 7, -445}); break;
    }
    h.push_back({hemHalf, hem, true});
    h.push_back({hemHalf * 0.5, hem + 7});
    h.push_back({0, hem + 8});
    return h;
}

// Draws n - 1 lines that fan out from waist to hem, with t running between -1 and 1 but not
// reaching the side seams. For n 4, t is -0.5, 0 and 0.5.
void Folds(cairo_t* cr, double waist, double hem, double hemHalf, Rgb main, int n) {
    const double w = TorsoHalfWidth(waist);
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n * 2 - 1;
        cairo_new_path(cr);
        cairo_move_to(cr, t * w * 0.8, waist + 18);
        cairo_curve_to(cr, t * w, (waist + hem) / 2, t * hemHalf * 0.85, hem - 30, t * hemHalf * 0.92, hem + 4);
        DetailLine(cr, Darker(main, 0.35), 0.3, 2);
    }
}

void ScallopHem(cairo_t* cr, double y, double half, int n, const Cloth& cloth, double depth) {
    // A band of scallops whose top edge hides under the layer above.
    cairo_new_path(cr);
    // The scallops meet at 0.2 of the depth above y and dip about 0.7 of it below, so depth 8
    // reaches roughly 5.6 under y.
    const double step = 2 * half / n;
    cairo_move_to(cr, -half, y - depth * 2.2);
    cairo_line_to(cr, half, y - depth * 2.2);
    for (int i = n; i > 0; --i) {
        const double x1 = -half + i * step, x0 = x1 - step;
        cairo_curve_to(cr, x1, y + depth, x0, y + depth, x0, y - depth * 0.2);
    }
    cairo_close_path(cr);
    FillFabric(cr, cloth, kLine);
}

}  // namespace

// Tiered and tutu skirts are stacks of whole skirts and return early, without the waistband; the
// other cuts are one shape with details on top.
void DrawSkirt(cairo_t* cr, SkirtCut cut, double waist, double hem, double hemHalf, const Cloth& cloth) {
    switch (cut) {
        case SkirtCut::kTiered: {
            const double span = hem - waist;
            // Painted from the longest tier to the shortest, because each starts at the waist and
            // must cover the top of the one before. From waist -480 to hem -300 the tiers end at
            // -300, -360 and -420.
            for (int tier = 2; tier >= 0; --tier) {
                const double y = waist + span * (tier + 1) / 3;
                const double half = TorsoHalfWidth(waist) + 3 + (hemHalf - TorsoHalfWidth(waist)) * (tier + 1) / 3;
                MirrorPath(cr, {{0, waist}, {TorsoHalfWidth(waist) + 3, waist, true}, {half, y, true}, {half * 0.5, y + 6}, {0, y + 7}});
                FillFabric(cr, cloth);
                ScallopHem(cr, y, half + 2, 6 + tier * 2, {Lighter(cloth.main, 0.25), cloth.second, doll::Pattern::kPlain}, 7);
            }
            return;
        }
        case SkirtCut::kTutu: {
            // Each later layer is 16 shorter, 8 narrower and a little lighter, so the lower edges
            // stay visible. Only the last, topmost one carries the pattern.
            for (int layer = 0; layer < 3; ++layer) {
                const double y = hem - layer * 16, half = hemHalf - layer * 8;
                MirrorPath(cr, SkirtHalf(cut, waist, y, half));
                FillFabric(cr, {Lighter(cloth.main, 0.1 * layer), cloth.second, layer == 2 ? cloth.pattern : doll::Pattern::kPlain});
                ScallopHem(cr, y + 4, half + 2, 10, {Lighter(cloth.main, 0.35), cloth.second, doll::Pattern::kPlain}, 6);
            }
            return;
        }
        default: break;
    }
    MirrorPath(cr, SkirtHalf(cut, waist, hem, hemHalf));
    FillFabric(cr, cloth);
    switch (cut) {
        case SkirtCut::kPleated: {
            const double w = TorsoHalfWidth(waist) + 3;
            // Seven lines divide the width into eight equal parts at both waist and hem; i of 4
            // would fall on the side edges.
            for (int i = -3; i <= 3; ++i) {
                cairo_new_path(cr);
                cairo_move_to(cr, i * w / 4, waist + 10);
                cairo_line_to(cr, i * hemHalf / 4, hem + 6);
                DetailLine(cr, Darker(cloth.main, 0.4), 0.45, 2);
            }
            break;
        }
        case SkirtCut::kBallGown:
            Folds(cr, waist, hem, hemHalf, cloth.main, 6);
            ScallopHem(cr, hem + 2, hemHalf + 4, 12, {Lighter(cloth.main, 0.3), cloth.second, doll::Pattern::kPlain}, 8);
            break;
        case SkirtCut::kMaxi:
        case SkirtCut::kFull:
        case SkirtCut::kAline: Folds(cr, waist, hem, hemHalf, cloth.main, cut == SkirtCut::kAline ? 3 : 4); break;
        case SkirtCut::kBubble: {
            cairo_new_path(cr);
            cairo_move_to(cr, -hemHalf + 4, hem - 10);
            cairo_curve_to(cr, -hemHalf * 0.4, hem - 2, hemHalf * 0.4, hem - 2, hemHalf - 4, hem - 10);
            DetailLine(cr, Darker(cloth.main, 0.35), 0.4, 2);
            break;
        }
        default: break;
    }
    // Waistband.
    const double w = TorsoHalfWidth(waist) + 3;
    cairo_new_path(cr);
    cairo_move_to(cr, -w, waist);
    cairo_line_to(cr, w, waist);
    cairo_line_to(cr, w + 0.5, waist + 12);
    cairo_line_to(cr, -w - 0.5, waist + 12);
    cairo_close_path(cr);
    FillTrim(cr, Darker(cloth.main, 0.08), 2.8);
}

}  // namespace assetgen::wardrobe
