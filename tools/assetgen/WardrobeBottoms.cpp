// Skirts, pants, socks and shoes. Legwear is drawn per leg on the leg bones, cut to the leg outline.
#include <cmath>

#include "ArtCore.h"
#include "WardrobeDraw.h"
#include "WardrobeShapes.h"

namespace assetgen::wardrobe {

using namespace doll;
using art::Darker;
using art::Lighter;

namespace {

// The cloth takes the main and second colours and the pattern. The trim colour stays out of it, so
// each painter below passes l.trim to its own details.
Cloth ClothOf(const Look& l) {
    return {l.main, l.second, l.pattern};
}

// Both pieces run the same painter, with side 1 for _L and -1 for _R. Painters mirror themselves
// by multiplying x by side: an edge written as side * 28 falls at 28 on one leg and -28 on the
// other. Each lambda holds its own copy of draw, so the pieces stay usable after this call
// returns.
std::vector<Piece> PerLeg(const std::string& layer, std::function<void(cairo_t*, double side)> draw) {
    return {{layer + "_L", [draw](cairo_t* cr) { draw(cr, 1); }, ""},
            {layer + "_R", [draw](cairo_t* cr) { draw(cr, -1); }, ""}};
}

// The hips part of a pair of pants: waistband to crotch; only the top and sides are outlined, since
// it overlaps the tops of the legs.
void PantsTop(cairo_t* cr, const Cloth& cloth, double grow, double bottomY) {
    // The waist edge sits 3 px outside the torso at y -490. The waistband below reuses w so its
    // ends meet this outline.
    const double w = TorsoHalfWidth(-490) + 3;
    // Half of the outline, from the top centre out to the side, down, and back to x 0 at the
    // crotch. MirrorPath supplies the other half, so the first and last points must stay at x 0
    // for the halves to join.
    const std::vector<K> half = {{0, -490}, {w, -490, true}, {TorsoHalfWidth(-445) + grow, -445},
                                 {TorsoHalfWidth(-420) + grow + 1, -420}, {58 + grow, bottomY, true},
                                 {30, bottomY + 8}, {0, bottomY + 14}};
    MirrorPath(cr, half);
    FillFabric(cr, cloth, kLine, [half](cairo_t* c) {
        // The first five points run from the top centre to the outer bottom corner. The last two,
        // which form the crotch edge, are left out so that no line is drawn across the legs.
        // Adding or removing a point in half means changing this count.
        std::vector<K> edge(half.begin(), half.begin() + 5);
        cairo_new_path(c);
        SmoothPath(c, edge, false, true);
        SmoothPath(c, Mirrored(edge), false, true);
    });
    // Waistband.
    cairo_new_path(cr);
    // A band 13 px deep, from -490 to -477, half a pixel wider on each side at the bottom. It goes
    // on after the fabric because it covers the top of it.
    cairo_move_to(cr, -w, -490);
    cairo_line_to(cr, w, -490);
    cairo_line_to(cr, w + 0.5, -477);
    cairo_line_to(cr, -w - 0.5, -477);
    cairo_close_path(cr);
    FillTrim(cr, Darker(cloth.main, 0.1), 2.6);
}

// One trouser leg from the hips down to `hem`, `grow` px loose (flaring to `flare` at the hem).
void PantsLeg(cairo_t* cr, double side, const Cloth& cloth, double hem, double grow, double flare,
              const Painter& inner) {
    // The leg starts at -440, well above the -392 that PantsPieces passes to PantsTop, so hips and
    // leg overlap and no gap opens between them.
    std::vector<K> pts = LegOutline(side, -440, hem, grow, false);
    // With equal values the outline is already right, since LegOutline has applied grow. A flare
    // smaller than grow gives a negative extra and tapers the leg instead.
    if (flare != grow) {
        for (K& k : pts) {
            // The widening starts at y -236 and grows with the square of t, so it gathers near the
            // hem. For hem -12, grow 4 and flare 24, a point at -124 has t 0.5 and moves 5 px; at
            // the hem it moves 20. When the hem lies above -236, both differences are negative, t
            // clamps to 1 and the whole leg shifts by flare - grow. A hem of exactly -236 would
            // divide by zero.
            const double t = std::clamp((k.y + 236) / (hem + 236), 0.0, 1.0);
            const double extra = (flare - grow) * t * t;
            // The leg's centre line is at 28 px from the body's centre. Points on either side of
            // it are pushed away from it, so the inner and outer edges widen equally.
            const double mid = side * 28;
            k.x += (k.x > mid ? 1 : -1) * extra;
        }
    }
    SmoothPath(cr, pts, true);
    // The fill needs a closed outline, while the line is drawn on an open one, so the stretch
    // joining the last point to the first gets no stroke. The lambda keeps its own copy of the
    // widened points.
    FillFabricWith(cr, cloth, inner, kLine, [pts](cairo_t* c) { SmoothPath(c, pts, false); });
}

// A seam down the outside of a leg, following its outline.
void SideSeam(cairo_t* cr, double side, double hem, double inset, Rgb color) {
    std::vector<K> line;
    // The edge is sampled every 30 px and smoothed, because the leg's width changes with height.
    // Sampling may run up to 10 px past the hem.
    for (double y = -470; y <= hem + 10; y += 30) {
        double in, out;
        LegEdges(y, in, out);
        // The inset counts inwards from the bare leg's outer edge, not from the cloth. A negative
        // inset therefore puts the seam outside the leg, as loose trousers need.
        line.push_back({side * (out - inset), y});
    }
    SmoothPath(cr, line, false);
    DetailLine(cr, color, 0.75, 1.6);
}

void Cuff(cairo_t* cr, double side, double y, double grow, double flare, Rgb c) {
    double in, out;
    LegEdges(y, in, out);
    // The inner end stops at the body's centre line, so a wide cuff on one leg can't reach across
    // to the other. For an inner edge at 6 and a flare of 10, in - flare is -4 and x0 becomes 0.
    const double x0 = side * std::max(0.0, in - flare), x1 = side * (out + flare);
    (void)grow;
    cairo_new_path(cr);
    // The band runs from 11 px above the hem to 1 px below it, which covers the lower edge of the
    // leg's fabric.
    cairo_move_to(cr, x0, y - 11);
    cairo_line_to(cr, x1, y - 11);
    cairo_line_to(cr, x1 + side * 0.5, y + 1);
    cairo_line_to(cr, x0 - side * 0.5, y + 1);
    cairo_close_path(cr);
    FillTrim(cr, c, 2.8);
}

}  // namespace

std::vector<Piece> SkirtPieces(const Look& l) {
    const Cloth cloth = ClothOf(l);
    // The defaults are the mini skirt, and each case changes just what differs from it. Any cut
    // without a case also comes out as this A-line shape.
    SkirtCut cut = SkirtCut::kAline;
    // Cairo's y grows downwards, so a larger hem means a longer skirt. From the waist at -490, a
    // hem of -372 gives 118 px and the maxi's -70 gives 420 px.
    double hem = -372, half = 88;
    switch (l.cut) {
        case skirt::kMini: break;
        case skirt::kPleated:
            cut = SkirtCut::kPleated;
            hem = -350;
            half = 94;
            break;
        case skirt::kTutu:
            cut = SkirtCut::kTutu;
            hem = -378;
            half = 106;
            break;
        case skirt::kMaxi:
            cut = SkirtCut::kMaxi;
            hem = -70;
            half = 118;
            break;
        case skirt::kTiered:
            cut = SkirtCut::kTiered;
            hem = -306;
            half = 108;
            break;
        case skirt::kPencil:
            cut = SkirtCut::kPencil;
            hem = -318;
            half = 56;
            break;
        case skirt::kBubble:
            cut = SkirtCut::kBubble;
            hem = -380;
            half = 84;
            break;
        case skirt::kDenim:
            hem = -382;
            half = 80;
            break;
        case skirt::kSkater:
            cut = SkirtCut::kFull;
            hem = -376;
            half = 112;
            break;
        case skirt::kTennis:
            cut = SkirtCut::kPleated;
            hem = -392;
            half = 96;
            break;
        case skirt::kMidi:
            hem = -236;
            half = 104;
            break;
        case skirt::kWrap:
            hem = -330;
            half = 98;
            break;
        case skirt::kCargo:
            hem = -362;
            half = 86;
            break;
        case skirt::kSarong:
            hem = -290;
            half = 100;
            break;
        // These values describe the fitted part alone. The flounce drawn in the painter carries
        // the skirt on down to about -102.
        case skirt::kMermaid:
            cut = SkirtCut::kPencil;
            hem = -200;
            half = 62;
            break;
        case skirt::kBallet:
            cut = SkirtCut::kTutu;
            hem = -290;
            half = 112;
            break;
        case skirt::kButtonFront:
            hem = -356;
            half = 90;
            break;
        case skirt::kRibbon:
            cut = SkirtCut::kFull;
            hem = -364;
            half = 100;
            break;
    }
    // Everything is captured by value, including a copy of the look, because the painter runs
    // after this function has returned and its locals are gone.
    return {{"SKIRT", [=](cairo_t* cr) {
                 if (l.cut == skirt::kMermaid) {
                     // The flounce below the fitted part, drawn first so the skirt's hem laps over it.
                     MirrorPath(cr, {{0, -214}, {58, -214, true}, {104, -112, true}, {52, -104}, {0, -102}});
                     FillFabric(cr, cloth);
                     // Three fold lines fan out with the flounce: the outer ones go from 30 px off
                     // centre at -200 to 60 px at -110. They start at the fitted part's hem and
                     // stop 8 px above the flounce's bottom centre.
                     for (double x : {-50.0, 0.0, 50.0}) {
                         cairo_new_path(cr);
                         cairo_move_to(cr, x * 0.6, -200);
                         cairo_line_to(cr, x * 1.2, -110);
                         DetailLine(cr, Darker(l.main, 0.35), 0.4, 2);
                     }
                 }
                 DrawSkirt(cr, cut, -490, hem, half, cloth);
                 switch (l.cut) {
                     case skirt::kTennis:
                         cairo_new_path(cr);
                         // The stripe sits 12 px above the tennis hem of -392 and ends 2 px inside
                         // its half width of 96. These numbers are fixed, so they have to be moved
                         // by hand if the case above changes.
                         cairo_move_to(cr, -94, -404);
                         cairo_line_to(cr, 94, -404);
                         art::Stroke(cr, 5, l.trim);
                         break;
                     case skirt::kWrap:
                     case skirt::kSarong:
                         cairo_new_path(cr);
                         cairo_move_to(cr, 40, -478);
                         // The overlap edge crosses from right of centre at the waist to the far
                         // side of the hem, following hem and half. For the wrap skirt it ends at
                         // x -58.8, y -324, which is 6 px below the hem.
                         cairo_curve_to(cr, 30, -400, -20, -370, -half * 0.6, hem + 6);
                         DetailLine(cr, Darker(l.main, 0.4), 0.6, 2.2);
                         // Tied at the hip, below where a tucked top ends.
                         Bow(cr, 54, -432, l.cut == skirt::kSarong ? 18 : 14, l.cut == skirt::kSarong ? l.main : l.trim);
                         break;
                     case skirt::kCargo:
                         for (double s : {-1.0, 1.0}) {
                             Pocket(cr, s * 50, -410, 28, 28, Darker(l.main, 0.06));
                             // The flap goes on after the pocket so that it lies over it. It is 30
                             // px wide against the pocket's 28 and is centred on the same x.
                             art::RoundedRectPath(cr, s * 50 - 15, -426, 30, 9, 3);
                             FillTrim(cr, Darker(l.main, 0.12), kDetail);
                         }
                         break;
                     // The last button is at -376, which keeps it 20 px clear of this cut's hem at
                     // -356.
                     case skirt::kButtonFront: Buttons(cr, 0, -462, -376, 4, l.trim); break;
                     case skirt::kRibbon:
                         // A ribbon round the hem, its bow at the front.
                         cairo_new_path(cr);
                         // Outlined bands are made from two strokes along the same line: a wide
                         // one in the outline colour, then a narrower one in the band's colour.
                         // Here 10 and 7 px leave a 1.5 px rim on each side. Swapping the order
                         // would hide the colour. The shoe straps use the same method.
                         cairo_move_to(cr, -half + 6, hem - 14);
                         cairo_line_to(cr, half - 6, hem - 14);
                         art::Stroke(cr, 10, kOutline);
                         cairo_new_path(cr);
                         cairo_move_to(cr, -half + 7, hem - 14);
                         cairo_line_to(cr, half - 7, hem - 14);
                         art::Stroke(cr, 7, l.trim);
                         Bow(cr, 0, hem - 14, 20, l.trim);
                         break;
                     default: break;
                 }
                 // Stitching depends on the cut here, so a denim skirt gets it in whatever pattern
                 // the look has. PantsPieces tests the pattern instead.
                 if (l.cut == skirt::kDenim) {
                     for (double s : {-1.0, 1.0}) {
                         cairo_new_path(cr);
                         cairo_move_to(cr, s * 14, -477);
                         cairo_curve_to(cr, s * 18, -455, s * 34, -452, s * 48, -458);
                         DetailLine(cr, l.trim, 0.8, 1.6);
                     }
                     cairo_new_path(cr);
                     cairo_move_to(cr, 0, -477);
                     cairo_line_to(cr, 0, hem + 6);
                     DetailLine(cr, l.trim, 0.8, 1.6);
                 }
                 // This tests the look's cut and not the local shape. The mermaid skirt is also
                 // drawn with SkirtCut::kPencil and must not get the bow.
                 if (l.cut == skirt::kPencil)
                     Bow(cr, -30, -482, 12, l.trim);
             },
             ""}};
}

std::vector<Piece> PantsPieces(const Look& l) {
    // The starting grow and flare are equal, which gives a straight leg. A case that changes grow
    // has to set flare too, or the leg will bend towards 5 px at the hem.
    double hem = -28, grow = 5, flare = 5;
    bool cuff = false;
    // Used when cuff is set. The lighter main colour suits turned-up fabric; cases that want a
    // ribbed or contrasting band replace it.
    Rgb cuffColor = Lighter(l.main, 0.15);
    switch (l.cut) {
        case pants::kJeans: cuff = true; break;
        case pants::kShorts:
            hem = -352;
            grow = 7;
            flare = 9;
            cuff = true;
            break;
        case pants::kCapri:
            hem = -176;
            grow = 5;
            flare = 6;
            cuff = true;
            cuffColor = l.trim;
            break;
        case pants::kFlare:
            hem = -12;
            grow = 4;
            flare = 24;
            break;
        case pants::kLeggings:
            hem = -50;
            grow = 1.5;
            flare = 1.5;
            break;
        // The hem stays at the default -28. Flare is raised to 9 along with grow to keep the leg
        // straight; left at 5, it would pull each edge in by 4 px at the hem.
        case pants::kCargo:
            grow = 9;
            flare = 9;
            cuff = true;
            cuffColor = Darker(l.main, 0.1);
            break;
        // The leg narrows towards the ankle: flare 3 minus grow 9 moves each edge in by 6 px at
        // the hem, where the cuff gathers it.
        case pants::kJogger:
            hem = -52;
            grow = 9;
            flare = 3;
            cuff = true;
            cuffColor = Darker(l.main, 0.12);
            break;
        case pants::kOverallShorts: break;
        case pants::kWideLeg:
            hem = -8;
            grow = 10;
            flare = 30;
            break;
        case pants::kBiker:
            hem = -300;
            grow = 1.5;
            flare = 1.5;
            break;
        case pants::kPyjama:
            hem = -40;
            grow = 10;
            flare = 12;
            cuff = true;
            cuffColor = l.trim;
            break;
        case pants::kTrack:
            hem = -44;
            grow = 7;
            flare = 4;
            cuff = true;
            cuffColor = l.trim;
            break;
        case pants::kBermuda:
            hem = -250;
            grow = 8;
            flare = 11;
            cuff = true;
            break;
        case pants::kSkinny:
            hem = -40;
            grow = 2.5;
            flare = 2.5;
            break;
        case pants::kHotPants:
            hem = -378;
            grow = 6;
            flare = 8;
            break;
        case pants::kSailor:
            hem = -14;
            grow = 5;
            flare = 22;
            break;
        case pants::kCulottes:
            hem = -256;
            grow = 12;
            flare = 28;
            break;
        case pants::kCargoShorts:
            hem = -318;
            grow = 9;
            flare = 10;
            cuff = true;
            cuffColor = Darker(l.main, 0.1);
            break;
    }
    // Both legs and the hips share one cloth and one box, reaching from just above the waist to
    // the hem, so the three pieces are filled with the same settings.
    const Cloth cloth = ClothOf(l).WithBox({-76, -494, 76, hem});
    std::vector<Piece> out = PerLeg("PANTS", [=](cairo_t* cr, double s) {
        PantsLeg(cr, s, cloth, hem, grow, flare, [=](cairo_t* c) {
            // The inset of 6 - grow keeps the seam 6 px inside the loosened cloth edge. With grow
            // 5 the inset is 1, so the seam runs 1 px inside the bare leg's edge. Any flare comes
            // on top of that distance.
            if (l.pattern == Pattern::kDenim)
                SideSeam(c, s, hem, 6 - grow, l.trim);
        });
        if (l.cut == pants::kCargo || l.cut == pants::kCargoShorts) {
            // The pocket is 30 px tall. On the shorts it spans -370 to -340, clear of the hem at
            // -318; at the long trousers' -300 it would hang below the hem.
            const double y = l.cut == pants::kCargo ? -300 : -370;
            art::RoundedRectPath(cr, s * 44 - 13, y, 26, 30, 5);
            FillTrim(cr, Darker(l.main, 0.06), kDetail);
        }
        if (l.cut == pants::kTrack) {
            // Two stripes down the outside of the leg.
            for (double inset : {6.0, 12.0}) {
                // Positions are measured from the cloth edge, so grow is added back. With grow 7
                // the stripes run at 1 px outside and 5 px inside the bare leg's edge. Samples
                // fall every 30 px and the last one before hem - 14 is at -80, so the stripes end
                // above the cuff.
                std::vector<K> line;
                for (double y = -470; y <= hem - 14; y += 30) {
                    double inner, outer;
                    LegEdges(y, inner, outer);
                    line.push_back({s * (outer + grow - inset), y});
                }
                SmoothPath(cr, line, false);
                art::Stroke(cr, 3.2, l.trim);
            }
        }
        // The cuff comes last so that it covers the hem, and flare + 1 makes it stick out 1 px
        // beyond the fabric on the outer side.
        if (cuff)
            Cuff(cr, s, hem, grow, flare + 1, cuffColor);
    });
    // The hips reach -392 at the sides and -378 at the centre. The hot pants hem is also -378, so
    // a shorter cut would leave the crotch hanging below the legs unless this value moved up too.
    out.push_back({"PANTS", [=](cairo_t* cr) {
                       PantsTop(cr, cloth, grow, -392);
                       if (l.pattern == Pattern::kDenim) {
                           for (double s : {-1.0, 1.0}) {
                               cairo_new_path(cr);
                               cairo_move_to(cr, s * 16, -477);
                               cairo_curve_to(cr, s * 20, -458, s * 36, -454, s * 50, -460);
                               DetailLine(cr, l.trim, 0.8, 1.6);
                               art::CirclePath(cr, s * 48, -466, 2.2);
                               SetColor(cr, l.trim);
                               cairo_fill(cr);
                           }
                           // One button with equal start and end heights, placed in the middle of
                           // the waistband, which spans -490 to -477.
                           Buttons(cr, 0, -484, -484, 1, l.trim);
                       }
                       if (l.cut == pants::kSailor) {
                           for (double s : {-1.0, 1.0}) Buttons(cr, s * 26, -468, -440, 2, l.trim);
                       }
                       if (l.cut == pants::kPyjama || l.cut == pants::kTrack) {
                           Bow(cr, 0, -472, 10, l.trim);
                       }
                       if (l.cut == pants::kJogger) {
                           // Two drawstring ends start close together on the waistband and spread
                           // from 4 to 8 px off centre as they hang down.
                           for (double s : {-1.0, 1.0}) {
                               cairo_new_path(cr);
                               cairo_move_to(cr, s * 4, -482);
                               cairo_line_to(cr, s * 8, -456);
                               art::Stroke(cr, 2.6, l.trim);
                           }
                       }
                   }, ""});
    return out;
}

// The cuts take three routes: leg warmers return early with their own tube shape, the three tights
// cuts stop before the top band, and the rest get a band plus any extras for their cut.
std::vector<Piece> SocksPieces(const Look& l) {
    const Cloth cloth = ClothOf(l);
    double top = -82;
    switch (l.cut) {
        case socks::kAnkle: top = -82; break;
        case socks::kFrilly: top = -76; break;
        case socks::kKnee:
        case socks::kStripedKnee: top = -214; break;
        case socks::kTights: top = -440; break;
        case socks::kThigh: top = -300; break;
        case socks::kCrew: top = -140; break;
        case socks::kSport: top = -118; break;
        case socks::kBowAnkle: top = -84; break;
        case socks::kLaceKnee:
        case socks::kRibbedKnee: top = -214; break;
        case socks::kOverKnee: top = -276; break;
        case socks::kLegWarmers: top = -232; break;
        case socks::kFishnet:
        case socks::kSeamed: top = -440; break;
    }
    // These cuts reach up to -440 on the hips. The flag changes their outline and skips the top
    // band and everything after it.
    const bool tights = l.cut == socks::kTights || l.cut == socks::kFishnet || l.cut == socks::kSeamed;
    if (l.cut == socks::kLegWarmers) {
        // Slouchy knitted tubes over the shin; the foot stays bare.
        return PerLeg("SOCK", [=](cairo_t* cr, double s) {
            const std::vector<K> pts = LegOutline(s, top, -58, 5, false);
            SmoothPath(cr, pts, true);
            // The box is picked per side because its left edge has to be the smaller x.
            // Multiplying 0 and 56 by s would give 0 and -56 on the right leg, the wrong way
            // round.
            FillFabric(cr, cloth.WithBox({s > 0 ? 0.0 : -56.0, top, s > 0 ? 56.0 : 0.0, -58}));
            // Creases fall every 20 px from -210 to -70, eight in all. Each sags by 4.5 px at
            // mid-leg and overshoots the leg by 3 px, which stays within the 5 px of slack in the
            // tube.
            for (double y = top + 22; y < -66; y += 20) {
                double in, out;
                LegEdges(y, in, out);
                cairo_new_path(cr);
                cairo_move_to(cr, s * (in - 3), y);
                cairo_curve_to(cr, s * (in + 8), y + 6, s * (out - 8), y + 6, s * (out + 3), y);
                DetailLine(cr, Darker(l.main, 0.3), 0.5, 2);
            }
        });
    }
    return PerLeg("SOCK", [=](cairo_t* cr, double s) {
        // The outline includes the foot and is just 1.6 px larger than the leg. Uppers in
        // ShoesPieces use 4 to 6 px, so they are wider than the sock beneath.
        const std::vector<K> pts = LegOutline(s, top, 0, 1.6, true);
        SmoothPath(cr, pts, true);
        // Tights drop the first and last outline points before the line is drawn, which leaves
        // their top edge without a stroke. The outline must have at least two points for that
        // range to be valid.
        FillFabric(cr, cloth.WithBox({s > 0 ? 0.0 : -50.0, top, s > 0 ? 50.0 : 0.0, 4}), kLine, tights ? Painter([pts](cairo_t* c) {
                                                                   std::vector<K> open(pts.begin() + 1, pts.end() - 1);
                                                                   SmoothPath(c, open, false);
                                                               })
                                                              : Painter());
        if (l.cut == socks::kSeamed) {
            std::vector<K> seam;
            // The seam follows the middle of the leg, the average of its two edges, at eleven
            // heights from -430 to -30.
            for (double y = -430; y <= -20; y += 40) {
                double in, out;
                LegEdges(y, in, out);
                seam.push_back({s * (in + out) / 2, y});
            }
            SmoothPath(cr, seam, false);
            DetailLine(cr, Darker(l.main, 0.45), 0.7, 2);
        }
        // Returning from the painter ends this leg's drawing, so details added below this point
        // won't appear on tights.
        if (tights)
            return;
        double in, out;
        LegEdges(top, in, out);
        // x0 is the inner end and x1 the outer, each 2.5 px beyond the leg so that the band
        // overhangs the sock. On the right leg x1 is less than x0, so widths taken from them are
        // negative there.
        const double x0 = s * (in - 2.5), x1 = s * (out + 2.5);
        cairo_new_path(cr);
        cairo_move_to(cr, x0, top - 1);
        cairo_line_to(cr, x1, top - 1);
        cairo_line_to(cr, x1, top + 10);
        cairo_line_to(cr, x0, top + 10);
        cairo_close_path(cr);
        FillTrim(cr, l.cut == socks::kFrilly ? kWhite : l.trim, 2.6);
        if (l.cut == socks::kFrilly) {
            cairo_new_path(cr);
            // The step keeps the sign of x1 - x0, so the scallops advance outwards on both legs
            // without a separate case.
            const double step = (x1 - x0) / 4;
            cairo_move_to(cr, x0 - s * 3, top + 8);
            for (int i = 0; i < 4; ++i) {
                // The frill starts 3 px beyond the band, and the factor spreads its four scallops
                // over the extra width. For a 40 px band, step is 10 and the factor 1.15, so
                // scallops begin 11.5 px apart and the last ends 1.5 px past the outer end.
                const double a = x0 - s * 3 + i * step * (1 + 6 / std::abs(x1 - x0));
                cairo_curve_to(cr, a, top + 20, a + step, top + 20, a + step, top + 8);
            }
            cairo_line_to(cr, x0 - s * 3, top + 8);
            cairo_close_path(cr);
            FillTrim(cr, Lighter(l.trim, 0.6), 2.4);
        }
        if (l.cut == socks::kThigh || l.cut == socks::kBowAnkle)
            Bow(cr, s * (in + out) / 2, top + 4, l.cut == socks::kThigh ? 11 : 9, l.trim);
        if (l.cut == socks::kSport || l.cut == socks::kOverKnee) {
            // The leg is measured again at each stripe because its width changes with height. The
            // stripes cover 16 to 20 and 26 to 30 px below the top, leaving 6 px gaps under the
            // band and between them.
            for (double dy : {18.0, 28.0}) {
                double a, b;
                LegEdges(top + dy, a, b);
                cairo_new_path(cr);
                cairo_move_to(cr, s * (a - 1), top + dy);
                cairo_line_to(cr, s * (b + 1), top + dy);
                art::Stroke(cr, 4, l.trim);
            }
        }
        if (l.cut == socks::kRibbedKnee) {
            // Each rib stays at a fixed fraction of the leg's width, so the three lines draw
            // together where the leg narrows.
            for (double f : {0.25, 0.5, 0.75}) {
                std::vector<K> rib;
                for (double y = top + 14; y <= -40; y += 30) {
                    double a, b;
                    LegEdges(y, a, b);
                    rib.push_back({s * (a + (b - a) * f), y});
                }
                SmoothPath(cr, rib, false);
                DetailLine(cr, Darker(l.main, 0.3), 0.45, 1.8);
            }
        }
        if (l.cut == socks::kLaceKnee) {
            cairo_new_path(cr);
            const int n = 4;
            // This step is signed as well. The lace runs exactly from one end of the band to the
            // other, and closing the path draws its straight upper edge.
            const double step = (x1 - x0) / n;
            cairo_move_to(cr, x0, top + 8);
            for (int i = 0; i < n; ++i) {
                const double a = x0 + i * step;
                cairo_curve_to(cr, a, top + 22, a + step, top + 22, a + step, top + 8);
            }
            cairo_close_path(cr);
            FillTrim(cr, l.trim, 2.2);
        }
    });
}

namespace {

// The sole starts at y -3 and ends at 4 + thick, so extra thickness grows downwards and the shoe's
// upper stays put. Closed shoes call it after the upper to cover the bottom edge; sandals,
// flip-flops and strappy heels call it first so that the straps lie on top.
void Sole(cairo_t* cr, double s, double thick, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, s * 8, -3);
    cairo_line_to(cr, s * 51, -3);
    cairo_curve_to(cr, s * 54, -3 + thick, s * 52, 4 + thick, s * 47, 4 + thick);
    cairo_line_to(cr, s * 12, 4 + thick);
    cairo_curve_to(cr, s * 7, 4 + thick, s * 5, -3 + thick, s * 8, -3);
    cairo_close_path(cr);
    FillTrim(cr, c, 2.8);
}

void ShoeUpper(cairo_t* cr, double s, double top, double grow, const Cloth& cloth) {
    // The upper is the leg's own outline from top down to the foot, widened by grow. Raising top
    // is all it takes to turn a low shoe into a boot.
    const std::vector<K> pts = LegOutline(s, top, 0, grow, true);
    SmoothPath(cr, pts, true);
    FillFabric(cr, cloth);
}

}  // namespace

std::vector<Piece> ShoesPieces(const Look& l) {
    const Cloth cloth = ClothOf(l);
    return PerLeg("SHOE", [=](cairo_t* cr, double s) {
        // The leg's centre, as in PantsLeg. Offsets multiplied by s are mirrored between the feet;
        // plain offsets, like those of the laces, slant the same way on both.
        const double cx = s * 28;
        switch (l.cut) {
            case shoes::kSneaker:
                ShoeUpper(cr, s, -58, 5, cloth);
                // Toe cap and laces.
                art::EllipsePath(cr, cx + s * 2, -11, 18, 10);
                FillTrim(cr, Lighter(l.second, 0.5), 2.2);
                // The lowest lace ends at -26, just above the toe cap, whose top is at -21.
                for (int i = 0; i < 3; ++i) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, cx - 8, -48 + i * 9);
                    cairo_line_to(cr, cx + 8, -44 + i * 9);
                    art::Stroke(cr, 2.6, l.second);
                }
                Sole(cr, s, 5, l.trim);
                break;
            case shoes::kMaryJane:
                ShoeUpper(cr, s, -26, 4.5, cloth);
                cairo_new_path(cr);
                // The strap crosses above the upper, whose top is at -26, so the instep shows
                // between them.
                cairo_move_to(cr, s * 14, -32);
                cairo_line_to(cr, s * 42, -34);
                art::Stroke(cr, 8, kOutline);
                cairo_new_path(cr);
                cairo_move_to(cr, s * 14, -32);
                cairo_line_to(cr, s * 42, -34);
                art::Stroke(cr, 5, l.main);
                Buttons(cr, s * 38, -33, -33, 1, l.trim);
                art::EllipsePath(cr, cx - s * 4, -14, 5, 3);
                SetColor(cr, kWhite, 0.7);
                cairo_fill(cr);
                Sole(cr, s, 3, Darker(l.main, 0.35));
                break;
            case shoes::kBoots:
            // The braces are needed because top is initialised here, and C++ doesn't allow a
            // switch to jump past an initialisation to a later case.
            case shoes::kRainBoots: {
                const double top = l.cut == shoes::kBoots ? -196 : -150;
                ShoeUpper(cr, s, top, 5, cloth);
                double in, out;
                LegEdges(top, in, out);
                cairo_new_path(cr);
                // The band stands out 7 px at the top and 6 at the bottom, so it overlaps the 5 px
                // upper on both sides and hides its top edge.
                cairo_move_to(cr, s * (in - 7), top - 2);
                cairo_line_to(cr, s * (out + 7), top - 2);
                cairo_line_to(cr, s * (out + 6), top + 18);
                cairo_line_to(cr, s * (in - 6), top + 18);
                cairo_close_path(cr);
                FillTrim(cr, l.cut == shoes::kBoots ? l.second : Lighter(l.main, 0.25), 2.8);
                if (l.cut == shoes::kRainBoots) {
                    // Glossy streak.
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * (in + 3), top + 30);
                    cairo_line_to(cr, s * (in + 2), -40);
                    art::Stroke(cr, 4, kWhite, 0.65);
                    Sole(cr, s, 6, l.trim);
                } else {
                    Buttons(cr, s * (out + 2), top + 40, -70, 4, l.trim);
                    Sole(cr, s, 5, Darker(l.main, 0.4));
                }
                break;
            }
            case shoes::kSandals:
                // The sole goes down first because these straps have to cross over it. The higher
                // strap then carries the flower.
                Sole(cr, s, 4, l.main);
                for (double y : {-14.0, -30.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 13, y);
                    cairo_curve_to(cr, s * 20, y - 5, s * 36, y - 5, s * 42, y);
                    art::Stroke(cr, 7.5, kOutline);
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 13, y);
                    cairo_curve_to(cr, s * 20, y - 5, s * 36, y - 5, s * 42, y);
                    art::Stroke(cr, 4.5, l.main);
                }
                Flower(cr, cx, -30, 6, l.trim, kWhite);
                break;
            case shoes::kFlats:
                ShoeUpper(cr, s, -24, 4.5, cloth);
                Bow(cr, cx, -22, 10, l.trim);
                Sole(cr, s, 3, Darker(l.main, 0.3));
                break;
            case shoes::kHighTop:
                ShoeUpper(cr, s, -98, 5, cloth);
                art::EllipsePath(cr, cx + s * 2, -11, 18, 10);
                FillTrim(cr, kWhite, 2.2);
                for (int i = 0; i < 4; ++i) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, cx - 7, -86 + i * 13);
                    cairo_line_to(cr, cx + 7, -80 + i * 13);
                    art::Stroke(cr, 2.6, kWhite);
                }
                Star(cr, s * 40, -70, 8, palette::kGold);
                Sole(cr, s, 6, kWhite);
                break;
            // The look comes from the sole: a thickness of 13 takes it down to y 17, against 9 for
            // the sneaker.
            case shoes::kPlatform:
                ShoeUpper(cr, s, -44, 5, cloth);
                Star(cr, cx, -22, 9, l.trim);
                Sole(cr, s, 13, l.second);
                break;
            case shoes::kPumps:
            case shoes::kGlassSlipper:
                ShoeUpper(cr, s, -22, 4.5, cloth);
                // A pointed toe and a glossy streak; the heel shows as a raised sole.
                art::EllipsePath(cr, cx - s * 6, -12, 6, 3);
                SetColor(cr, kWhite, 0.75);
                cairo_fill(cr);
                if (l.cut == shoes::kGlassSlipper) {
                    Sparkle(cr, cx + s * 8, -16, 8);
                    Star(cr, cx, -24, 7, l.trim);
                }
                Sole(cr, s, 8, l.second);
                break;
            case shoes::kBallet:
                ShoeUpper(cr, s, -22, 4, cloth);
                // Ribbons crossing up the ankle.
                for (double k : {-1.0, 1.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 14, -22);
                    // Both ribbons start at s * 14 by the shoe. The sign of k bends them to
                    // opposite sides of the leg's centre, and at -120 they end at s * 42 and s *
                    // 14. Each gets its outline and colour before the next starts, so the second
                    // lies over the first.
                    cairo_curve_to(cr, s * (28 + k * 10), -60, s * (28 - k * 12), -90, s * (28 + k * 14), -120);
                    art::Stroke(cr, 5.5, kOutline);
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 14, -22);
                    cairo_curve_to(cr, s * (28 + k * 10), -60, s * (28 - k * 12), -90, s * (28 + k * 14), -120);
                    art::Stroke(cr, 3, l.trim);
                }
                Bow(cr, cx, -20, 9, l.trim);
                Sole(cr, s, 2.5, Darker(l.main, 0.2));
                break;
            case shoes::kLoafer:
                ShoeUpper(cr, s, -30, 5, cloth);
                art::RoundedRectPath(cr, cx - 13, -30, 26, 9, 3);
                FillTrim(cr, Darker(l.main, 0.15), 2.2);
                Buttons(cr, cx, -26, -26, 1, l.trim);
                Sole(cr, s, 4, Darker(l.main, 0.4));
                break;
            case shoes::kSlippers:
                // Fluffy house slippers with a face.
                art::EllipsePath(cr, cx, -16, 29, 18);
                FillFabric(cr, cloth);
                for (double e : {-8.0, 8.0}) {
                    art::CirclePath(cr, cx + e, -18, 2.6);
                    SetColor(cr, kOutline);
                    cairo_fill(cr);
                }
                art::EllipsePath(cr, cx, -10, 4, 3);
                SetColor(cr, l.trim);
                cairo_fill(cr);
                // The ears follow the body so that they overlap its top edge. The whole face is
                // symmetrical about cx, which is why its offsets need no s.
                for (double e : {-14.0, 14.0}) {
                    art::EllipsePath(cr, cx + e, -34, 6, 9);
                    FillTrim(cr, l.main, 2.4);
                }
                Sole(cr, s, 3, l.second);
                break;
            case shoes::kFlipFlops:
                Sole(cr, s, 5, l.main);
                cairo_new_path(cr);
                cairo_move_to(cr, s * 12, -10);
                cairo_line_to(cr, cx, -26);
                cairo_line_to(cr, s * 46, -10);
                art::Stroke(cr, 6.5, kOutline);
                cairo_new_path(cr);
                cairo_move_to(cr, s * 12, -10);
                cairo_line_to(cr, cx, -26);
                cairo_line_to(cr, s * 46, -10);
                art::Stroke(cr, 3.6, l.trim);
                // The flower covers the point where the two straps meet.
                Flower(cr, cx, -26, 5, l.second, palette::kGold);
                break;
            case shoes::kCowboy: {
                const double top = -170;
                ShoeUpper(cr, s, top, 6, cloth);
                double in, out;
                LegEdges(top, in, out);
                // A dipped top edge and stitched swirls.
                cairo_new_path(cr);
                cairo_move_to(cr, s * (in - 8), top - 4);
                // The top edge is drawn outwards and the bottom edge back inwards, so the closed
                // band doesn't cross itself. The controls at top + 16 pull the middle of the top
                // edge down to top + 11, 15 px below its corners.
                cairo_curve_to(cr, s * (in + 8), top + 16, s * (out - 8), top + 16, s * (out + 8), top - 4);
                cairo_line_to(cr, s * (out + 7), top + 12);
                cairo_curve_to(cr, s * (out - 8), top + 30, s * (in + 8), top + 30, s * (in - 7), top + 12);
                cairo_close_path(cr);
                FillTrim(cr, l.second, 2.6);
                Star(cr, cx, -100, 10, l.trim);
                Sole(cr, s, 7, Darker(l.main, 0.45));
                break;
            }
            case shoes::kRunner:
                ShoeUpper(cr, s, -50, 5.5, cloth);
                // A swoosh of colour and a chunky sole.
                cairo_new_path(cr);
                cairo_move_to(cr, s * 10, -20);
                cairo_curve_to(cr, s * 24, -12, s * 40, -22, s * 52, -40);
                art::Stroke(cr, 5, l.second);
                for (int i = 0; i < 2; ++i) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, cx - 7, -44 + i * 9);
                    cairo_line_to(cr, cx + 7, -40 + i * 9);
                    art::Stroke(cr, 2.4, kWhite);
                }
                Sole(cr, s, 9, l.trim);
                break;
            case shoes::kStrappyHeels:
                // As with the sandals, the sole comes before the straps, and each strap gets a 6
                // px outline under a 3.4 px colour stroke.
                Sole(cr, s, 8, l.second);
                for (double y : {-12.0, -36.0, -60.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 12, y);
                    cairo_curve_to(cr, s * 20, y - 4, s * 36, y - 4, s * 44, y);
                    art::Stroke(cr, 6, kOutline);
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 12, y);
                    cairo_curve_to(cr, s * 20, y - 4, s * 36, y - 4, s * 44, y);
                    art::Stroke(cr, 3.4, l.main);
                }
                Sparkle(cr, cx, -60, 6);
                break;
            case shoes::kWedges:
                ShoeUpper(cr, s, -26, 4.5, cloth);
                Flower(cr, cx, -22, 7, l.trim, kWhite);
                Sole(cr, s, 14, l.second);
                cairo_new_path(cr);
                // The layer line lies on the side of the sole, which spans -3 to 18 here, so it
                // has to be drawn after Sole or it would be painted over.
                cairo_move_to(cr, s * 10, 6);
                cairo_line_to(cr, s * 48, 6);
                DetailLine(cr, Darker(l.second, 0.3), 0.5, 1.8);
                break;
            case shoes::kLaceUpBoots: {
                const double top = -230;
                ShoeUpper(cr, s, top, 5, cloth);
                // Nine crosses, from -210 to -50, stop well above the foot. The second move_to
                // starts a new line within the same path, so one stroke draws both diagonals.
                for (double y = top + 20; y < -30; y += 20) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, cx - 7, y);
                    cairo_line_to(cr, cx + 7, y + 8);
                    cairo_move_to(cr, cx + 7, y);
                    cairo_line_to(cr, cx - 7, y + 8);
                    art::Stroke(cr, 2.4, l.trim);
                }
                Sole(cr, s, 7, Darker(l.main, 0.4));
                break;
            }
        }
    });
}

}  // namespace assetgen::wardrobe
