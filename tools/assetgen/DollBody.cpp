/*
 * Draws the doll's bare body in art space, where y is about 0 at the soles and negative upward,
 * and x is 0 on the centre line. Shape tables describe one side, and a side factor of 1 or -1 or a
 * mirrored path gives the other. BodyPieces and PosePieces pair slot names with painters to be run
 * later, so painters that need joints carry their own copies. Skin goes through FillSkin, while
 * shading parts are white with varying opacity and get their colour from tinting.
 */
#include "DollBody.h"

#include <algorithm>
#include <cmath>

#include "ArtCore.h"

namespace assetgen::doll {

using namespace land;

// The joint constants describe the left arm; the right one negates x. The two left arms share a
// shoulder and differ from the elbow on. A value outside the enum gives zeroed joints with side 0.
ArmJoints JointsOf(Arm arm) {
    switch (arm) {
        case Arm::kR: return {{-kShoulderJoint.x, kShoulderJoint.y}, {-kElbow.x, kElbow.y}, {-kWrist.x, kWrist.y}, -1};
        case Arm::kL1: return {kShoulderJoint, kElbow, kWrist, 1};
        case Arm::kL2: return {kShoulderJoint, kElbowAkimbo, kWristAkimbo, 1};
    }
    return {};
}

const char* ArmSuffix(Arm arm) {
    switch (arm) {
        case Arm::kR: return "_R";
        case Arm::kL1: return "_L1";
        case Arm::kL2: return "_L2";
    }
    return "";
}

std::string ArmSlot(const std::string& layer, Arm arm) {
    return layer + ArmSuffix(arm);
}

namespace {

// `inner` and `outer` are distances from the centre line, so callers apply the side themselves.
// Rows must stay sorted by rising y, because LegEdges stops at the first row that isn't above the
// height asked for.
struct LegRow {
    double y, inner, outer;
};
// The left leg, top to bottom.
constexpr LegRow kLeg[] = {
    {-440, 2, 59},  {-412, 2, 59},  {-380, 4, 57},  {-330, 8, 54},  {-280, 11, 49}, {-236, 13, 44},
    {-200, 12, 45}, {-150, 12, 43}, {-100, 15, 39}, {-62, 18, 34},  {-44, 19, 33},
};

}  // namespace

void LegEdges(double y, double& inner, double& outer) {
    const int n = static_cast<int>(std::size(kLeg));
    if (y <= kLeg[0].y) {
        inner = kLeg[0].inner;
        outer = kLeg[0].outer;
        return;
    }
    for (int i = 1; i < n; ++i) {
        if (y <= kLeg[i].y) {
            // For y -305 the rows at -330 and -280 give t = 25 / 50 = 0.5, so inner is 9.5 and
            // outer 51.5. Heights outside the table take the nearest end row.
            const double t = (y - kLeg[i - 1].y) / (kLeg[i].y - kLeg[i - 1].y);
            inner = kLeg[i - 1].inner + (kLeg[i].inner - kLeg[i - 1].inner) * t;
            outer = kLeg[i - 1].outer + (kLeg[i].outer - kLeg[i - 1].outer) * t;
            return;
        }
    }
    inner = kLeg[n - 1].inner;
    outer = kLeg[n - 1].outer;
}

// Runs down the outer edge, round the foot if there is one, and back up the inner edge. y0 must
// lie above the lower end. With `foot` set y1 is ignored: the table edges stop at kAnkleY and the
// foot points take over.
std::vector<K> LegOutline(double side, double y0, double y1, double grow, bool foot) {
    std::vector<double> ys;
    ys.push_back(y0);
    const double bottom = foot ? kAnkleY : y1;
    // Table rows within 4 units of either end are left out, since two points almost on top of each
    // other could kink the smooth curve.
    for (const LegRow& r : kLeg)
        if (r.y > y0 + 4 && r.y < bottom - 4)
            ys.push_back(r.y);
    ys.push_back(bottom);
    std::vector<K> pts;
    for (size_t i = 0; i < ys.size(); ++i) {
        double in, out;
        LegEdges(ys[i], in, out);
        pts.push_back({side * (out + grow), ys[i], i == 0});
    }
    if (foot) {
        // The sole moves by only 0.6 of `grow`, so a covering thickens less downward than
        // sideways: with grow 4 the widest toe point goes from 45 to 48.2 and the sole from 1 to
        // 3.4.
        const double g = grow;
        // A small rounded foot, toes turned a little outward.
        pts.push_back({side * (37 + g), -26});
        pts.push_back({side * (44 + g), -12});
        pts.push_back({side * (45 + g * 0.8), -2 + g * 0.4});
        pts.push_back({side * (36 + g * 0.5), 1 + g * 0.6});
        pts.push_back({side * (21 - g * 0.5), 1 + g * 0.6});
        pts.push_back({side * (13 - g * 0.8), -3 + g * 0.4});
        pts.push_back({side * (14 - g), -14});
        pts.push_back({side * (17 - g), -28});
    } else {
        pts.back().sharp = true;
    }
    for (size_t i = ys.size(); i-- > 0;) {
        double in, out;
        LegEdges(ys[i], in, out);
        // The inner edge stops at 0 so that a grown leg can't cross the centre line: at y -440,
        // inner 2 with grow 5 gives 0, not -3. The top corner is sharp and, without a foot, so is
        // the bottom one.
        pts.push_back({side * std::max(0.0, in - grow), ys[i], i == 0 || (!foot && i == ys.size() - 1)});
    }
    return pts;
}

// Interpolates like LegEdges and clamps at both ends: y -473 lies midway between the widths 42 and
// 46 and gives 44. The rows follow the side of TorsoHalf with straight lines, so a change to one
// needs a matching change in the other.
double TorsoHalfWidth(double y) {
    struct Row {
        double y, w;
    };
    static constexpr Row rows[] = {{-570, 66}, {-556, 63}, {-530, 56}, {-505, 48}, {-484, 42},
                                   {-462, 46}, {-440, 53}, {-420, 57}, {-404, 55}};
    if (y <= rows[0].y)
        return rows[0].w;
    for (size_t i = 1; i < std::size(rows); ++i)
        if (y <= rows[i].y)
            return rows[i - 1].w + (rows[i].w - rows[i - 1].w) * (y - rows[i - 1].y) / (rows[i].y - rows[i - 1].y);
    return rows[std::size(rows) - 1].w;
}

namespace {

// Right half of the torso, neck to crotch.
const std::vector<K>& TorsoHalf() {
    // The first and last points lie on x 0, where the mirrored half joins. Torso trims two points
    // off each end by count, so adding points there moves the ends of its outline.
    static const std::vector<K> half = {
        {0, -642},   {kNeckHalf, -642, true}, {kNeckHalf, -614}, {18.5, -600}, {34, -592}, {55, -586},
        {66, -572},  {63, -556},             {56, -530},        {48, -505},   {42, -484}, {46, -462},
        {53, -440},  {57, -420},             {55, -404},        {40, -394},   {0, -389},
    };
    return half;
}

void Torso(cairo_t* cr) {
    MirrorPath(cr, TorsoHalf());
    FillSkin(cr, kLine, [](cairo_t* c) {
        // Neck and sides only: the top tucks under the chin, the bottom under the legs' clothes.
        const auto& h = TorsoHalf();
        std::vector<K> edge(h.begin() + 2, h.end() - 2);
        SmoothPath(c, edge, false);
        SmoothPath(c, Mirrored(edge), false, true);
    });
    // Collarbones, barely there.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, side * 12, -588);
        cairo_curve_to(cr, side * 20, -584, side * 30, -585, side * 36, -588);
        DetailLine(cr, kSkinLine, 0.25, 1.8);
    }
}

// Opacity falls from 0.95 at y -632 to 0 at -600. The curved lower edge dips to about -603, where
// little is left to show.
void NeckShade(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, -kNeckHalf, -632);
    cairo_line_to(cr, kNeckHalf, -632);
    cairo_line_to(cr, kNeckHalf, -612);
    cairo_curve_to(cr, 8, -600, -8, -600, -kNeckHalf, -612);
    cairo_close_path(cr);
    art::FillLinear(cr, 0, -632, 0, -600, {{0, kWhite, 0.95}, {0.6, kWhite, 0.75}, {1, kWhite, 0.0}});
}

const std::vector<K>& HeadHalf() {
    static const std::vector<K> half = {
        {0, kHeadTop}, {58, -834}, {97, -797}, {112, -742}, {110, -692},
        {101, -656},   {76, -628}, {40, -613}, {0, -609},
    };
    return half;
}

void Head(cairo_t* cr) {
    // Ears first, half under the head.
    for (double side : {-1.0, 1.0}) {
        art::EllipsePath(cr, side * 108, -690, 13, 19);
        FillSkin(cr);
        cairo_new_path(cr);
        // The angles pick the half circle facing away from the head: -90 to 90 degrees on the
        // right, 90 to 270 on the left.
        cairo_arc(cr, side * 110, -690, 7, side > 0 ? -M_PI / 2 : M_PI / 2, side > 0 ? M_PI / 2 : 3 * M_PI / 2);
        DetailLine(cr, kSkinLine, 0.45, 2);
    }
    MirrorPath(cr, HeadHalf());
    FillSkin(cr);
    // A tiny nose.
    cairo_new_path(cr);
    cairo_move_to(cr, -2.5, -657);
    cairo_curve_to(cr, 0, -654.5, 2, -655, 3.5, -657.5);
    DetailLine(cr, kSkinLine, 0.7, 2.4);
}

void Blush(cairo_t* cr) {
    for (double side : {-1.0, 1.0}) {
        const double cx = side * 74, cy = -652;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // The squash turns the circle and its gradient together into a glow with radii 24 and
        // 13.2. It is undone before the strokes, so they keep their slant and width.
        cairo_scale(cr, 1.0, 0.55);
        art::CirclePath(cr, 0, 0, 24);
        art::FillRadial(cr, 0, 0, 24, {{0, kWhite, 0.85}, {0.6, kWhite, 0.5}, {1, kWhite, 0}});
        cairo_restore(cr);
        // Three soft strokes, the classic cheek shine.
        for (int i = -1; i <= 1; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + i * 7 - 2, cy + 4);
            cairo_line_to(cr, cx + i * 7 + 3, cy - 4);
            DetailLine(cr, kWhite, 0.9, 2.2);
        }
    }
}

void Leg(cairo_t* cr, double side) {
    const std::vector<K> pts = LegOutline(side, -440, 0, 0, true);
    SmoothPath(cr, pts, true);
    FillSkin(cr, kLine, [&pts](cairo_t* c) {
        // Everything but the hidden top edge.
        std::vector<K> open(pts.begin(), pts.end());
        // The points start and end on the top edge, so leaving the path open drops just the
        // stretch between those two.
        SmoothPath(c, open, false);
    });
    // Knee line and toe hint.
    cairo_new_path(cr);
    cairo_move_to(cr, side * 24, -232);
    cairo_curve_to(cr, side * 28, -228, side * 33, -228, side * 36, -232);
    DetailLine(cr, kSkinLine, 0.35, 1.8);
}

// Centres the spot between the leg's edges, so it follows kLeg: at y -240 they are about 12.8 and
// 44.5, which puts the centre near 28.6.
void Knee(cairo_t* cr, double side) {
    double in, out;
    LegEdges(-240, in, out);
    const double cx = side * (in + out) / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, -240);
    cairo_scale(cr, 1.0, 0.6);
    art::CirclePath(cr, 0, 0, 12);
    art::FillRadial(cr, 0, 0, 12, {{0, kWhite, 0.7}, {1, kWhite, 0}});
    cairo_restore(cr);
}

// One soft spot between the thighs, on the centre line and shared by both legs. It goes into the
// KNEES slot; the spots on the knees themselves are KNEE_L and KNEE_R.
void ThighShade(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 0, -392);
    cairo_scale(cr, 1.0, 0.8);
    art::CirclePath(cr, 0, 0, 22);
    art::FillRadial(cr, 0, 0, 22, {{0, kWhite, 0.55}, {1, kWhite, 0}});
    cairo_restore(cr);
}

// --- Arms and hands ---

void UpperArm(cairo_t* cr, const ArmJoints& j) {
    LimbPath(cr, j.shoulder, j.elbow, kUpperArmR0, kUpperArmR1);
    FillSkin(cr);
}

// Starts with kUpperArmR1, the radius the upper arm ends on, so the widths match at the elbow.
void Forearm(cairo_t* cr, const ArmJoints& j) {
    LimbPath(cr, j.elbow, j.wrist, kUpperArmR1, kForearmR1);
    FillSkin(cr, kLine, [&j](cairo_t* c) { OpenLimbPath(c, j.elbow, j.wrist, kUpperArmR1, kForearmR1); });
}

enum class HandShape { kRelaxed, kOpen, kPeace, kThumb, kFist };

// Draws in a frame whose origin is the wrist, +y along the forearm and +x toward the thumb.
void HandLocal(cairo_t* cr, HandShape shape, bool shade) {
    auto finger = [&](double x0, double y0, double x1, double y1, double r) {
        LimbPath(cr, {x0, y0}, {x1, y1}, r, r * 0.92);
        FillSkin(cr, kLine * 0.85);
    };
    // The fill needs a closed shape, but the outline is left open at y -4, so no line crosses the
    // wrist. Starting 4 units behind the wrist makes the palm overlap the forearm.
    auto palm = [&](double len) {
        std::vector<K> p = {{-9.5, -4}, {-11.5, len * 0.45}, {-8, len * 0.92}, {0, len},
                            {8, len * 0.92}, {11.5, len * 0.45}, {9.5, -4}};
        SmoothPath(cr, p, false);
        cairo_close_path(cr);
        FillSkin(cr, kLine, [p](cairo_t* c) { SmoothPath(c, p, false); });
    };
    switch (shape) {
        case HandShape::kRelaxed:
            palm(32);
            // Thumb resting along the side.
            cairo_save(cr);
            cairo_translate(cr, 10, 9);
            cairo_rotate(cr, -0.35);
            art::EllipsePath(cr, 0, 0, 5, 10.5);
            FillSkin(cr, kLine * 0.85);
            cairo_restore(cr);
            for (double x : {-3.5, 2.5}) {
                cairo_new_path(cr);
                cairo_move_to(cr, x, 21);
                cairo_line_to(cr, x + 0.5, 28);
                DetailLine(cr, kSkinLine, 0.4, 1.6);
            }
            break;
        case HandShape::kOpen:
            // Fingers come before the palm, which then covers their bases. The kThumb case does
            // the opposite, so that its thumb lies on top.
            finger(-10, 18, -15, 38, 4.2);
            finger(-4, 20, -5, 44, 4.4);
            finger(3, 20, 4, 44, 4.4);
            finger(9, 18, 12, 38, 4.0);
            finger(10, 6, 21, 20, 4.2);
            palm(24);
            break;
        case HandShape::kPeace:
            finger(-5, 16, -10, 44, 4.4);
            finger(3, 16, 7, 44, 4.4);
            palm(24);
            // Curled fingers and thumb across the palm.
            art::EllipsePath(cr, 3, 19, 9, 5);
            FillSkin(cr, kLine * 0.8);
            break;
        case HandShape::kThumb:
            palm(24);
            cairo_new_path(cr);
            for (double y : {8.0, 14.0, 20.0}) {
                cairo_move_to(cr, -6, y);
                cairo_line_to(cr, 4, y);
            }
            DetailLine(cr, kSkinLine, 0.45, 1.8);
            // Thumb pointing back up the arm.
            finger(9, 8, 13, -14, 4.6);
            break;
        case HandShape::kFist:
            palm(25);
            cairo_new_path(cr);
            for (double y : {10.0, 17.0}) {
                cairo_move_to(cr, -7, y);
                cairo_line_to(cr, 5, y);
            }
            DetailLine(cr, kSkinLine, 0.45, 1.8);
            break;
    }
    if (shade) {
        // Rosy fingertips, tinted by the skin's shading tone.
        art::EllipsePath(cr, 0, 24, 9, 7);
        art::FillRadial(cr, 0, 24, 9, {{0, kWhite, 0.5}, {1, kWhite, 0}});
    }
}

Painter HandPainter(const ArmJoints& j, HandShape shape, bool shadeOnly) {
    return [j, shape, shadeOnly](cairo_t* cr) {
        const double dx = j.wrist.x - j.elbow.x, dy = j.wrist.y - j.elbow.y;
        // Turns local +y onto the forearm's direction. For a forearm hanging straight down atan2
        // gives 90 degrees, and the angle is 0.
        const double angle = std::atan2(dy, dx) - M_PI / 2;
        cairo_save(cr);
        cairo_translate(cr, j.wrist.x, j.wrist.y);
        cairo_rotate(cr, angle);
        // +x toward the thumb: the side facing the body.
        const double thumbSide = -j.side;
        cairo_scale(cr, thumbSide, 1);
        if (shadeOnly) {
            art::EllipsePath(cr, 0, 24, 9, 7);
            art::FillRadial(cr, 0, 24, 9, {{0, kWhite, 0.55}, {1, kWhite, 0}});
        } else {
            HandLocal(cr, shape, false);
        }
        cairo_restore(cr);
    };
}

}  // namespace

std::vector<Piece> BodyPieces() {
    return {
        {"LEG_L", [](cairo_t* cr) { Leg(cr, 1); }, ""},
        {"LEG_R", [](cairo_t* cr) { Leg(cr, -1); }, ""},
        {"KNEE_L", [](cairo_t* cr) { Knee(cr, 1); }, ""},
        {"KNEE_R", [](cairo_t* cr) { Knee(cr, -1); }, ""},
        {"KNEES", ThighShade, ""},
        {"TORSO", Torso, ""},
        {"NeckSD", NeckShade, ""},
        {"HEAD", Head, ""},
        {"Blush", Blush, ""},
    };
}

// A pose other than 2 is treated as pose 1. The right arm is the same in both, but its relaxed
// hand goes into differently named slots, which is why RelaxedRight in the animations lists them
// together.
std::vector<Piece> PosePieces(int pose) {
    std::vector<Piece> out;
    const ArmJoints r = JointsOf(Arm::kR);
    const ArmJoints l = JointsOf(pose == 2 ? Arm::kL2 : Arm::kL1);
    const std::string ls = pose == 2 ? "_L2" : "_L1";
    out.push_back({"SHOULDER_R", [r](cairo_t* cr) { UpperArm(cr, r); }, ""});
    out.push_back({"FOREARM_R", [r](cairo_t* cr) { Forearm(cr, r); }, ""});
    out.push_back({"SHOULDER" + ls, [l](cairo_t* cr) { UpperArm(cr, l); }, ""});
    out.push_back({"FOREARM" + ls, [l](cairo_t* cr) { Forearm(cr, l); }, ""});
    if (pose == 2) {
        out.push_back({"HAND_Pose02_R", HandPainter(r, HandShape::kRelaxed, false), ""});
        out.push_back({"HAND_Pose02_L2", HandPainter(l, HandShape::kFist, false), ""});
    } else {
        out.push_back({"HAND_Pose01_01_R", HandPainter(r, HandShape::kRelaxed, false), ""});
        out.push_back({"HAND_Pose01_02_R", HandPainter(r, HandShape::kRelaxed, true), ""});
        out.push_back({"HAND_Pose01_01_L1", HandPainter(l, HandShape::kRelaxed, false), ""});
        out.push_back({"HAND_Pose01_02_L1", HandPainter(l, HandShape::kRelaxed, true), ""});
        // The left hand's animation shape exists only where the hanging left arm does.
        out.push_back({"HAND_Anim03_L", HandPainter(l, HandShape::kOpen, false), kHandYayL});
    }
    // Shapes the animations switch the right hand to.
    out.push_back({"HAND_Anim01_R", HandPainter(r, HandShape::kOpen, false), kHandWave});
    out.push_back({"HAND_Anim02_R", HandPainter(r, HandShape::kPeace, false), kHandPeace});
    out.push_back({"HAND_Anim03_R", HandPainter(r, HandShape::kOpen, false), kHandYayR});
    out.push_back({"HAND_Pose03_R", HandPainter(r, HandShape::kThumb, false), kHandThumb});
    return out;
}

}  // namespace assetgen::doll
