// Hairstyles. Hair is drawn near white so the slot tints give it its colour; every mass comes twice,
// whole in a lower-colour slot and faded out downward in the matching upper-colour slot above it,
// so two hair colours blend into an ombre and one colour looks like one.
#include <cmath>

#include "ArtCore.h"
#include "WardrobeDraw.h"

namespace assetgen::wardrobe {

using namespace doll;

namespace {

// A greyed violet for the lines inside the hair. It is drawn partly transparent, so the strands
// stay softer than the outlines.
const Rgb kStrand{0.60, 0.56, 0.68};

// The upper-colour copy of a mass: the same drawing, fading out between y0 and y1.
Painter Faded(Painter shape, double y0, double y1) {
    // Heights grow downward, so y0 is the upper limit and must be the smaller number. The gradient
    // is solid above y0 and clear below y1: with -680 and -560 the copy is at half strength at
    // -620. The mask is made anew on each run and released here after use.
    return [shape, y0, y1](cairo_t* cr) {
        cairo_pattern_t* mask = cairo_pattern_create_linear(0, y0, 0, y1);
        cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
        Layer(cr, shape, 1.0, mask);
        cairo_pattern_destroy(mask);
    };
}

// Adds both copies from one painter, so the outlines match exactly and the blend shows no seam.
// Mind the argument order: the upper, fading slot is named first, although the lower, whole piece
// is added first. y0 and y1 affect just the upper copy.
void Pair(std::vector<Piece>& out, const std::string& up, const std::string& down, Painter shape, double y0,
          double y1) {
    out.push_back({down, shape, ""});
    out.push_back({up, Faded(shape, y0, y1), ""});
}

// Each line is smoothed as an open path and stroked on its own. The points are in doll
// coordinates, not relative to the mass they lie on, so strands have to be moved by hand when an
// outline moves.
void Strands(cairo_t* cr, const std::vector<std::vector<K>>& lines, double alpha = 0.45) {
    for (const auto& l : lines) {
        SmoothPath(cr, l, false);
        DetailLine(cr, kStrand, alpha, 2.0);
    }
}

// The shine ring across the crown.
void Shine(cairo_t* cr, double cy, double r, double spread = 0.42) {
    for (int i = -2; i <= 2; ++i) {
        // -M_PI / 2 points straight up. At the default spread the arcs are 0.21 apart and 0.26
        // long, so they overlap into one band of about 0.55 radians to each side. With cy = -744
        // and r = 104 its top is at -848, 20 below the crown. A spread above 0.52 would break it
        // into separate dashes.
        const double a = -M_PI / 2 + i * spread * 0.5;
        cairo_new_path(cr);
        cairo_arc(cr, 0, cy, r, a - 0.13, a + 0.13);
        art::Stroke(cr, 7, kWhite, 0.9);
    }
}

// Mirror of a list of strand lines.
std::vector<std::vector<K>> Both(const std::vector<std::vector<K>>& lines) {
    std::vector<std::vector<K>> all = lines;
    for (const auto& l : lines) all.push_back(Mirrored(l));
    return all;
}

// --- Front hair (bangs and the locks beside the face) ---

enum class Fringe { kPointed, kBlunt, kSoft, kSwept };

// Each list has to end at x = 0, because FrontHalf appends it as the last stretch of a half
// outline that MirrorPath completes on the other side.
std::vector<K> FringeEdge(Fringe f) {
    // From the temple (x ~102) to the middle of the forehead (x 0).
    switch (f) {
        case Fringe::kPointed:
            return {{90, -727}, {80, -744, true}, {70, -762}, {56, -738, true},
                    {43, -764}, {28, -741, true}, {15, -766}, {0, -745, true}};
        case Fringe::kBlunt:
            return {{94, -732}, {84, -743, true}, {60, -746}, {30, -747}, {0, -747, true}};
        case Fringe::kSoft:
            return {{92, -730}, {78, -746, true}, {62, -770}, {44, -750, true}, {24, -775}, {0, -756, true}};
        case Fringe::kSwept:
            // A swept fringe differs from side to side, so it cannot be given as a half.
            // SweptFront draws it as a whole outline instead, and there are no points to add here.
            return {};
    }
    return {};
}

// Right half of a symmetric front hair piece whose side locks end at lockBottom.
std::vector<K> FrontHalf(Fringe f, double lockBottom, double lockOut = 130, bool roundEnd = false) {
    // Runs from the crown down the outer edge, around the lock's end, up its inner edge to the
    // temple and along the fringe to the centre line. First and last points lie on x = 0, so the
    // mirrored half joins without a gap.
    std::vector<K> h = {{0, -868}, {64, -858}, {108, -824}, {128, -772}, {lockOut + 2, -716}};
    // Halfway down the lock, so the sides stretch evenly with its length: for lockBottom = -598
    // the outer point is at -657 and the inner one, 10 lower, at -647.
    const double mid = (-716 + lockBottom) / 2;
    h.push_back({lockOut, mid});
    if (roundEnd) {
        h.push_back({lockOut - 6, lockBottom + 10});
        h.push_back({lockOut - 18, lockBottom, true});
    } else {
        // `lockBottom` is the height of the inner corner, not the lowest point: the outer edge
        // first passes through a point 22 lower, or 10 lower for a round end. A lock with
        // lockBottom = -598 therefore reaches about -576.
        h.push_back({lockOut - 8, lockBottom + 22});
        h.push_back({lockOut - 16, lockBottom, true});
    }
    h.push_back({106, (lockBottom + -716) / 2 + 10});
    h.push_back({102, -718, true});
    for (const K& k : FringeEdge(f)) h.push_back(k);
    return h;
}

// Builds the outline when the painter runs, from captured copies of the settings, then hands the
// strands and shine to FillHairWith as a second painter. The strand on the lock ends 30 above
// `lockBottom`, so it shortens with the lock; the ones on the crown are fixed.
Painter FrontPiece(Fringe f, double lockBottom, double lockOut = 130, bool roundEnd = false) {
    return [=](cairo_t* cr) {
        MirrorPath(cr, FrontHalf(f, lockBottom, lockOut, roundEnd));
        FillHairWith(cr, [=](cairo_t* c) {
            Strands(c, Both({{{20, -850}, {34, -800}, {40, -770}},
                             {{70, -840}, {90, -790}, {96, -748}},
                             {{112, -760}, {120, -700}, {118, lockBottom - 30}}}));
            Shine(c, -744, 104);
        });
    };
}

// The swept fringe of the braid and pixie cuts: one sweep from the doll's right to left.
Painter SweptFront(double lockBottom) {
    return [=](cairo_t* cr) {
        // The full outline in one loop: from the crown down the doll's left side, across the
        // forehead and up the right. It is not mirrored, since the fringe crosses the middle and
        // the right lock ends 10 lower than the left. The inner edges have fixed points at -700,
        // so `lockBottom` must be a larger number than that or the lock folds back on itself; the
        // cuts here use -690 to -640.
        const std::vector<K> p = {{0, -868},
                                  {64, -858},
                                  {108, -824},
                                  {128, -772},
                                  {132, -716},
                                  {130, (lockBottom - 716) / 2},
                                  {116, lockBottom, true},
                                  {106, -700},
                                  {104, -726, true},
                                  {86, -732},
                                  {60, -744, true},
                                  {40, -770},
                                  {10, -752, true},
                                  {-20, -780},
                                  {-46, -766, true},
                                  {-70, -790},
                                  {-96, -730, true},
                                  {-104, -700},
                                  {-118, lockBottom + 10, true},
                                  {-130, (lockBottom - 716) / 2},
                                  {-132, -716},
                                  {-128, -772},
                                  {-108, -824},
                                  {-64, -858}};
        SmoothPath(cr, p, true);
        FillHairWith(cr, [=](cairo_t* c) {
            Strands(c, {{{-60, -850}, {0, -800}, {40, -764}},
                        {{-90, -830}, {-50, -790}, {-10, -760}},
                        {{40, -850}, {80, -800}, {100, -740}},
                        {{-116, -780}, {-112, -720}, {-110, lockBottom + 30}}});
            Shine(c, -744, 104);
        });
    };
}

// --- Back hair ---

// Right half of a back mass ending at `bottom`, `width` wide at the shoulders.
std::vector<K> BackHalf(double bottom, double width, bool wavy, bool layered) {
    // The first four points follow the head and are the same for every back mass; `bottom` and
    // `width` act from -752 downward. The last point of either ending lies on x = 0, where the
    // mirrored half joins.
    std::vector<K> h = {{0, -872}, {74, -860}, {122, -820}, {142, -752}};
    const double span = bottom - (-752);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        // Dividing by 4.6 and not 4 stops the side at 87% of the span, which leaves room for the
        // points that shape the ends.
        const double t = static_cast<double>(i) / (steps + 0.6);
        // Full over the shoulders, drawing in a little toward the ends.
        const double w = 142 + (width - 142) * std::min(1.0, i / 2.0) - (i > 2 ? (i - 2) * 5 : 0);
        // For width = 146 without waves the four steps lie at x = 144, 146, 141 and 136: half the
        // widening, all of it, then 5 less each time. Waves push odd steps out by 8 and pull even
        // ones in by 4.
        h.push_back({w + (wavy ? ((i % 2) ? 8 : -4) : 0), -752 + span * t});
    }
    const double w = width - 14;
    if (layered) {
        // Soft tapered locks along the ends.
        h.push_back({w - 2, bottom - 8});
        // Heights alternate around `bottom` to form the locks. The innermost offset reaches width
        // - 104, so a layered mass has to be wider than 104 to keep its half on one side of the
        // centre line; the narrowest one here is 134.
        h.push_back({w - 14, bottom + 2});
        h.push_back({w - 30, bottom - 10});
        h.push_back({w - 48, bottom + 4});
        h.push_back({w - 68, bottom - 8});
        h.push_back({w - 90, bottom + 2});
        h.push_back({0, bottom - 6});
    } else {
        h.push_back({w, bottom - 10});
        h.push_back({w - 20, bottom + 2});
        h.push_back({w - 60, bottom + 4});
        h.push_back({0, bottom});
    }
    return h;
}

// `pointed` is passed on as BackHalf's `layered`, which picks the ragged ending over the smooth
// one.
Painter BackPiece(double bottom, double width, bool wavy, bool pointed) {
    return [=](cairo_t* cr) {
        MirrorPath(cr, BackHalf(bottom, width, wavy, pointed));
        // Length measured from where the first strand starts, at -760. The middle points sit at
        // 40% and 50% of it, so the strands stretch along with the hair: for bottom = -448 the
        // first one bends at about -635.
        const double len = bottom + 760;
        FillHairWith(cr, [=](cairo_t* c) {
            Strands(c,
                    Both({{{60, -760}, {96, -760 + len * 0.4}, {102, bottom + 40}},
                          {{110, -740}, {130, -760 + len * 0.5}, {120, bottom + 30}}}),
                    0.35);
        });
    };
}

// A soft lock or tail: a tapered shape from a tie point (x0, y0) curving to a tip.
std::vector<K> Tail(double x0, double y0, double w0, double bulgeX, double bulgeY, double bulgeW, double tipX,
                    double tipY, bool curl) {
    // The outline goes from the tie's two corners down one side, around the tip and back up the
    // other. `w0` and `bulgeW` are full widths: a tie at x = 112 with w0 = 24 spans 100 to 124,
    // and a bulge at 134 with width 40 spans 114 to 154.
    std::vector<K> t = {{x0 - w0 / 2, y0}, {x0 + w0 / 2, y0}};
    t.push_back({bulgeX + bulgeW / 2, bulgeY});
    if (curl) {
        // The curl swings past the tip and hooks back toward smaller x. That is inward for a tail
        // on the doll's left, so the right one should come from Mirror and not from negated
        // arguments.
        t.push_back({tipX + 18, tipY - 30});
        t.push_back({tipX + 4, tipY + 2});
        t.push_back({tipX - 14, tipY - 4, true});
        t.push_back({tipX - 4, tipY - 22});
    } else {
        t.push_back({tipX + 6, tipY - 26});
        t.push_back({tipX, tipY, true});
    }
    t.push_back({bulgeX - bulgeW / 2, bulgeY});
    return t;
}

// Outline and strands are copied into the painter, so the caller's local lists may go out of
// scope. Both are in doll coordinates and have to be moved together.
Painter TailPiece(std::vector<K> outline, std::vector<std::vector<K>> strands) {
    return [=](cairo_t* cr) {
        SmoothPath(cr, outline, true);
        FillHairWith(cr, [=](cairo_t* c) { Strands(c, strands, 0.4); });
    };
}

// Flips a whole painter about x = 0, shading and highlights included, whereas Mirrored flips a
// list of points. In Pair it may safely go inside the fade, because the mask varies just with
// height.
Painter Mirror(Painter p) {
    return [p](cairo_t* cr) {
        cairo_save(cr);
        cairo_scale(cr, -1, 1);
        p(cr);
        cairo_restore(cr);
    };
}

Painter Ribbon(double x, double y, double size, Rgb color) {
    return [=](cairo_t* cr) { Bow(cr, x, y, size, color); };
}

// Joins several drawings into one painter so that they can share a single piece and slot. They are
// painted in list order, later ones on top.
Painter Group(std::vector<Painter> parts) {
    return [parts](cairo_t* cr) {
        for (const Painter& p : parts) p(cr);
    };
}

// A braid of overlapping lobes from (x0, y0) down to (x1, y1).
Painter Braid(double x0, double y0, double x1, double y1, double w) {
    return [=](cairo_t* cr) {
        const int n = 7;
        // Lobes are painted from the bottom up, so that each one overlaps the lobe below it like
        // plaited hair.
        for (int i = n - 1; i >= 0; --i) {
            const double t = static_cast<double>(i) / (n - 1);
            const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
            const double ww = w * (1.0 - 0.35 * t);
            // Lobes shift 3 to alternate sides and narrow to 65% of the width at the end. They
            // must overlap to read as a braid: from -660 to -478 they are about 30 apart with a
            // half height of 22, so neighbours share roughly 14. y1 has to be the larger number,
            // or the half height turns negative.
            art::EllipsePath(cr, x + ((i % 2) ? 3 : -3), y, ww * 0.62, (y1 - y0) / n * 0.85);
            FillHair(cr, kLine * 0.9);
        }
        // The tuft below the tie.
        SmoothPath(cr, {{x1 - 9, y1 + 6},
                        {x1 + 9, y1 + 6},
                        {x1 + 12, y1 + 30},
                        {x1, y1 + 40, true},
                        {x1 - 12, y1 + 30}});
        // The tuft starts 6 below the last lobe and is left unjoined; the cuts with braids put a
        // ribbon at this height to cover the gap.
        FillHair(cr, kLine * 0.9);
    };
}

// A ringlet: a column of curls.
Painter Ringlet(double x, double y0, double y1, double w) {
    return [=](cairo_t* cr) {
        const int n = 4;
        // Bottom curl first, as in Braid, so that the upper curls lie over the lower ones.
        for (int i = n - 1; i >= 0; --i) {
            const double t = static_cast<double>(i) / (n - 1);
            const double y = y0 + (y1 - y0) * t;
            // Curls sway 4 to either side and shrink to 80% of the width. From -610 to -500 they
            // are about 37 apart and 41 tall, so they just overlap; y1 must be the larger number
            // here too.
            art::EllipsePath(cr, x + ((i % 2) ? 4 : -4), y, w * (1 - 0.2 * t), (y1 - y0) / n * 0.75);
            FillHair(cr, kLine * 0.9);
            cairo_new_path(cr);
            // A short arc along the lower part of the curl, using the same sideways shift as the
            // ellipse so that it stays centred in it.
            cairo_arc(cr, x + ((i % 2) ? 4 : -4), y, w * 0.45, 0.3, 2.6);
            DetailLine(cr, kStrand, 0.5, 2);
        }
    };
}

}  // namespace

// Turns a hair cut into pieces for named slots. The look's main colour is not read here; just the
// trim colour is used, for ribbons, bands and beads. The fade heights in each case belong to that
// cut's length, so they need adjusting when a lock or back mass is made longer or shorter.
std::vector<Piece> HairPieces(const Look& look) {
    std::vector<Piece> out;
    const Rgb tie = look.trim;
    switch (look.cut) {
        case hair::kLong:
            // The fade is over by -560, well above the ends near -448, so the lowest part shows
            // the lower colour alone.
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-448, 146, false, true), -680, -560);
            Pair(out, "FrontHair_01", "FrontHair_02", FrontPiece(Fringe::kPointed, -598), -720, -640);
            break;
        case hair::kBob:
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-604, 150, false, false), -700, -620);
            Pair(out, "FrontHair_01", "FrontHair_02", FrontPiece(Fringe::kBlunt, -626, 134, true), -720,
                 -650);
            break;
        case hair::kPigtails: {
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-660, 140, false, false), -720, -660);
            Pair(out, "FrontHair_01", "FrontHair_02", FrontPiece(Fringe::kSoft, -660), -720, -660);
            // Low pigtails tied below the ears, hanging in front of the shoulders.
            const std::vector<K> tail = Tail(112, -672, 24, 134, -600, 40, 120, -500, true);
            const std::vector<std::vector<K>> strands = {{{110, -660}, {128, -600}, {122, -530}},
                                                         {{118, -664}, {138, -610}, {132, -540}}};
            Pair(out, "Pigtail_Front_01_L", "Pigtail_Front_02_L", TailPiece(tail, strands), -660, -580);
            // Mirroring leaves heights unchanged, so both sides take the same fade limits and
            // their colours change at the same level.
            Pair(out, "Pigtail_Front_01_R", "Pigtail_Front_02_R", Mirror(TailPiece(tail, strands)), -660,
                 -580);
            out.push_back(
                {"HAIR_DECO", Group({Ribbon(112, -672, 20, tie), Ribbon(-112, -672, 20, tie)}), ""});
            break;
        }
        case hair::kPonytail: {
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-676, 138, false, false), -740, -680);
            // The tail swings out from behind the crown.
            const std::vector<K> tail = {{88, -830},  {124, -846}, {170, -790},
                                         {186, -700}, {176, -600}, {160, -540, true},
                                         {150, -610}, {148, -700}, {124, -780}};
            // Added once and not through Pair, so the tail has no fading copy and stays in a
            // single colour.
            out.push_back({"BackHair_02B", TailPiece(tail, {{{130, -820}, {168, -740}, {162, -600}}}), ""});
            Pair(out, "FrontHair_01", "FrontHair_02", FrontPiece(Fringe::kPointed, -690, 128), -730, -680);
            out.push_back({"HAIR_DECO",
                           [tie](cairo_t* cr) {
                               // The band sits on the tail's root, between its points at (88,
                               // -830) and (124, -780), and needs to move with them.
                               art::EllipsePath(cr, 122, -826, 14, 18);
                               FillTrim(cr, tie);
                           },
                           ""});
            break;
        }
        case hair::kWavy:
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-420, 156, true, false), -680, -560);
            Pair(out, "FrontHair_01", "FrontHair_02", FrontPiece(Fringe::kSoft, -612, 132), -720, -640);
            out.push_back(
                {"BackHairFront", Group({Ringlet(104, -610, -500, 20), Ringlet(-104, -610, -500, 20)}), ""});
            break;
        case hair::kBuns: {
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-610, 142, false, true), -700, -620);
            // The buns take the upper colour, over the back hair and under the front hair.
            for (double s : {-1.0, 1.0}) {
                // Positive s is the doll's left, hence the _L slot. `s` is captured by copy
                // because the painter runs after the loop has ended.
                out.push_back({s > 0 ? "Pigtail_01_L" : "Pigtail_01_R",
                               [s](cairo_t* cr) {
                                   art::CirclePath(cr, s * 78, -846, 40);
                                   FillHair(cr);
                                   cairo_new_path(cr);
                                   cairo_arc(cr, s * 78, -846, 24, -2.6, -0.5);
                                   DetailLine(cr, kStrand, 0.5, 2);
                               },
                               ""});
            }
            Pair(out, "FrontHair_01", "FrontHair_02", FrontPiece(Fringe::kPointed, -640), -720, -660);
            out.push_back({"HAIR_DECO", Group({Ribbon(52, -818, 16, tie), Ribbon(-52, -818, 16, tie)}), ""});
            break;
        }
        case hair::kSideBraid:
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-596, 144, false, false), -700, -620);
            Pair(out, "FrontHair_01", "FrontHair_02", SweptFront(-640), -720, -660);
            // The braid hangs at the doll's left and is added once, in a single colour. The ribbon
            // that follows is centred 8 below the braid's end at -478, over the start of the tuft.
            out.push_back({"BackHairFront", Braid(108, -660, 92, -478, 34), ""});
            out.push_back({"HAIR_DECO", Ribbon(92, -470, 16, tie), ""});
            break;
        case hair::kPixie:
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-672, 134, false, true), -740, -680);
            Pair(out, "FrontHair_01", "FrontHair_02", SweptFront(-682), -730, -690);
            break;
        case hair::kTwinTails: {
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-640, 140, false, true), -720, -650);
            Pair(out, "FrontHair_01", "FrontHair_02", FrontPiece(Fringe::kPointed, -628), -720, -650);
            // Written out point by point because this tail bends twice on its way to -330, which
            // the single bulge of Tail cannot give.
            const std::vector<K> tail = {{100, -812}, {118, -822}, {168, -780}, {196, -690},
                                         {198, -560}, {186, -430}, {196, -360}, {182, -330, true},
                                         {166, -380}, {160, -480}, {156, -600}, {140, -720},
                                         {112, -790}};
            const std::vector<std::vector<K>> strands = {
                {{126, -800}, {176, -690}, {176, -480}},
                {{118, -790}, {160, -700}, {168, -560}, {174, -400}}};
            Pair(out, "Pigtail_01_L", "Pigtail_02_L", TailPiece(tail, strands), -760, -600);
            Pair(out, "Pigtail_01_R", "Pigtail_02_R", Mirror(TailPiece(tail, strands)), -760, -600);
            out.push_back(
                {"HAIR_DECO", Group({Ribbon(112, -806, 24, tie), Ribbon(-112, -806, 24, tie)}), ""});
            break;
        }
        case hair::kPrincess:
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-380, 168, true, false), -680, -560);
            Pair(out, "FrontHair_01", "FrontHair_02", FrontPiece(Fringe::kSoft, -660), -720, -660);
            // Two pairs of ringlets in different slots: short ones beside the face with the front
            // hair, and longer ones lower down with the back hair.
            out.push_back(
                {"FrontHair_02B", Group({Ringlet(122, -660, -580, 16), Ringlet(-122, -660, -580, 16)}), ""});
            out.push_back(
                {"BackHairFront", Group({Ringlet(100, -600, -470, 20), Ringlet(-100, -600, -470, 20)}), ""});
            out.push_back({"HAIR_DECO",
                           [tie](cairo_t* cr) {
                               Bow(cr, 104, -806, 20, tie);
                               Sparkle(cr, 126, -836, 9);
                           },
                           ""});
            break;
        case hair::kHime:
            // Straight to the waist, a blunt fringe and cheek-length side locks cut square.
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-470, 148, false, false), -680, -560);
            Pair(out, "FrontHair_01", "FrontHair_02", FrontPiece(Fringe::kBlunt, -606, 134), -720, -640);
            out.push_back({"HAIR_DECO", Group({Ribbon(118, -760, 14, tie)}), ""});
            break;
        case hair::kTwinBraids:
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-650, 140, false, false), -720, -660);
            Pair(out, "FrontHair_01", "FrontHair_02", FrontPiece(Fringe::kSoft, -664), -720, -660);
            // The right braid is the left one run through Mirror, so its lobes sway the opposite
            // way and the pair stays symmetric. Both go into one piece.
            out.push_back({"BackHairFront",
                           Group({Braid(112, -668, 118, -486, 30), Mirror(Braid(112, -668, 118, -486, 30))}),
                           ""});
            out.push_back(
                {"HAIR_DECO", Group({Ribbon(118, -480, 15, tie), Ribbon(-118, -480, 15, tie)}), ""});
            break;
        case hair::kTopKnot: {
            // Everything pulled up into one bun on the crown.
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-690, 134, false, false), -750, -690);
            // A single bun on the centre line, placed in a left-hand slot for its layer and not
            // for its side. It spans -936 to -848, so its base dips below the crown at -868.
            out.push_back({"Pigtail_01_L",
                           [](cairo_t* cr) {
                               art::CirclePath(cr, 0, -892, 44);
                               FillHair(cr);
                               // The two arcs run from -2.4 to -1.1 and from -1.2 to 0.1,
                               // overlapping slightly so that they read as one curved line around
                               // the top of the bun.
                               for (double a : {-2.4, -1.2}) {
                                   cairo_new_path(cr);
                                   cairo_arc(cr, 0, -892, 28, a, a + 1.3);
                                   DetailLine(cr, kStrand, 0.5, 2);
                               }
                           },
                           ""});
            Pair(out, "FrontHair_01", "FrontHair_02", SweptFront(-690), -730, -690);
            out.push_back({"HAIR_DECO",
                           [tie](cairo_t* cr) {
                               // The band lies across the foot of the bun, at -852; the three
                               // short lines are its folds, in a darker shade of the tie colour.
                               art::EllipsePath(cr, 0, -852, 34, 11);
                               FillTrim(cr, tie);
                               for (double x : {-18.0, 0.0, 18.0}) {
                                   cairo_new_path(cr);
                                   cairo_move_to(cr, x, -860);
                                   cairo_line_to(cr, x + 3, -845);
                                   DetailLine(cr, art::Darker(tie, 0.3), 0.6, 2);
                               }
                           },
                           ""});
            break;
        }
        case hair::kCurlyBob:
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-620, 160, true, true), -700, -630);
            Pair(out, "FrontHair_01", "FrontHair_02", FrontPiece(Fringe::kSoft, -650, 138, true), -720, -660);
            out.push_back(
                {"FrontHair_02B", Group({Ringlet(134, -690, -618, 19), Ringlet(-134, -690, -618, 19)}), ""});
            out.push_back({"HAIR_DECO", [tie](cairo_t* cr) { Star(cr, -92, -812, 15, tie); }, ""});
            break;
        case hair::kSidePony: {
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-668, 138, false, false), -730, -670);
            Pair(out, "FrontHair_01", "FrontHair_02", FrontPiece(Fringe::kPointed, -662), -720, -660);
            // One tail over the doll's left shoulder, tied with a scrunchie.
            const std::vector<K> tail = Tail(122, -712, 30, 162, -600, 54, 146, -452, true);
            const std::vector<std::vector<K>> strands = {{{122, -700}, {156, -610}, {150, -490}},
                                                         {{130, -704}, {170, -620}, {160, -500}}};
            Pair(out, "Pigtail_Front_01_L", "Pigtail_Front_02_L", TailPiece(tail, strands), -700, -560);
            out.push_back({"HAIR_DECO",
                           [tie](cairo_t* cr) {
                               art::EllipsePath(cr, 122, -712, 22, 13);
                               FillTrim(cr, tie);
                               art::EllipsePath(cr, 118, -716, 8, 4);
                               SetColor(cr, kWhite, 0.6);
                               cairo_fill(cr);
                           },
                           ""});
            break;
        }
        case hair::kUpdo:
            // A soft chignon behind the crown, a swept fringe and one long curl by the cheek.
            Pair(out, "BackHair_01", "BackHair_02", BackPiece(-700, 146, false, true), -750, -690);
            out.push_back({"Pigtail_01_L",
                           [](cairo_t* cr) {
                               // An ellipse from -900 to -816, so about 30 units show above the
                               // crown at -868 and the rest lies within the outline of the head's
                               // hair.
                               art::EllipsePath(cr, 0, -858, 74, 42);
                               FillHair(cr);
                               for (double x : {-40.0, 0.0, 40.0}) {
                                   cairo_new_path(cr);
                                   cairo_arc(cr, x, -856, 22, -2.8, -0.4);
                                   DetailLine(cr, kStrand, 0.5, 2);
                               }
                           },
                           ""});
            Pair(out, "FrontHair_01", "FrontHair_02", SweptFront(-650), -720, -660);
            // The curl hangs at the doll's right and has no twin.
            out.push_back({"FrontHair_02B", Ringlet(-124, -650, -560, 14), ""});
            out.push_back({"HAIR_DECO",
                           [tie](cairo_t* cr) {
                               for (int i = 0; i < 5; ++i) {
                                   // Five beads from x = -60 to 60; the odd ones sit 6 higher, at
                                   // -890 against -884, so the row is staggered along the chignon.
                                   art::CirclePath(cr, -60 + i * 30, -884 - (i % 2) * 6, 6);
                                   FillTrim(cr, tie, 1.8);
                               }
                               Sparkle(cr, 78, -868, 10);
                           },
                           ""});
            break;
    }
    // A cut that matches no case gives an empty list, which means no hair pieces at all.
    return out;
}

}  // namespace assetgen::wardrobe
