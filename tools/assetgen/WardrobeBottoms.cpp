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

Cloth ClothOf(const Look& l) {
    return {l.main, l.second, l.pattern};
}

std::vector<Piece> PerLeg(const std::string& layer, std::function<void(cairo_t*, double side)> draw) {
    return {{layer + "_L", [draw](cairo_t* cr) { draw(cr, 1); }, ""},
            {layer + "_R", [draw](cairo_t* cr) { draw(cr, -1); }, ""}};
}

// The hips part of a pair of pants: waistband to crotch; only the top and sides are outlined, since
// it overlaps the tops of the legs.
void PantsTop(cairo_t* cr, const Cloth& cloth, double grow, double bottomY) {
    const double w = TorsoHalfWidth(-490) + 3;
    const std::vector<K> half = {{0, -490}, {w, -490, true}, {TorsoHalfWidth(-445) + grow, -445},
                                 {TorsoHalfWidth(-420) + grow + 1, -420}, {58 + grow, bottomY, true},
                                 {30, bottomY + 8}, {0, bottomY + 14}};
    MirrorPath(cr, half);
    FillFabric(cr, cloth, kLine, [half](cairo_t* c) {
        std::vector<K> edge(half.begin(), half.begin() + 5);
        cairo_new_path(c);
        SmoothPath(c, edge, false, true);
        SmoothPath(c, Mirrored(edge), false, true);
    });
    // Waistband.
    cairo_new_path(cr);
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
    std::vector<K> pts = LegOutline(side, -440, hem, grow, false);
    if (flare != grow) {
        for (K& k : pts) {
            const double t = std::clamp((k.y + 236) / (hem + 236), 0.0, 1.0);
            const double extra = (flare - grow) * t * t;
            const double mid = side * 28;
            k.x += (k.x > mid ? 1 : -1) * extra;
        }
    }
    SmoothPath(cr, pts, true);
    FillFabricWith(cr, cloth, inner, kLine, [pts](cairo_t* c) { SmoothPath(c, pts, false); });
}

// A seam down the outside of a leg, following its outline.
void SideSeam(cairo_t* cr, double side, double hem, double inset, Rgb color) {
    std::vector<K> line;
    for (double y = -470; y <= hem + 10; y += 30) {
        double in, out;
        LegEdges(y, in, out);
        line.push_back({side * (out - inset), y});
    }
    SmoothPath(cr, line, false);
    DetailLine(cr, color, 0.75, 1.6);
}

void Cuff(cairo_t* cr, double side, double y, double grow, double flare, Rgb c) {
    double in, out;
    LegEdges(y, in, out);
    const double x0 = side * std::max(0.0, in - flare), x1 = side * (out + flare);
    (void)grow;
    cairo_new_path(cr);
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
    SkirtCut cut = SkirtCut::kAline;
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
    }
    return {{"SKIRT", [=](cairo_t* cr) {
                 DrawSkirt(cr, cut, -490, hem, half, cloth);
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
                 if (l.cut == skirt::kPencil)
                     Bow(cr, -30, -482, 12, l.trim);
             },
             ""}};
}

std::vector<Piece> PantsPieces(const Look& l) {
    double hem = -28, grow = 5, flare = 5;
    bool cuff = false;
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
        case pants::kCargo:
            grow = 9;
            flare = 9;
            cuff = true;
            cuffColor = Darker(l.main, 0.1);
            break;
        case pants::kJogger:
            hem = -52;
            grow = 9;
            flare = 3;
            cuff = true;
            cuffColor = Darker(l.main, 0.12);
            break;
        case pants::kOverallShorts: break;
    }
    const Cloth cloth = ClothOf(l).WithBox({-76, -494, 76, hem});
    std::vector<Piece> out = PerLeg("PANTS", [=](cairo_t* cr, double s) {
        PantsLeg(cr, s, cloth, hem, grow, flare, [=](cairo_t* c) {
            if (l.pattern == Pattern::kDenim)
                SideSeam(c, s, hem, 6 - grow, l.trim);
        });
        if (l.cut == pants::kCargo) {
            art::RoundedRectPath(cr, s * 44 - 13, -300, 26, 30, 5);
            FillTrim(cr, Darker(l.main, 0.06), kDetail);
        }
        if (cuff)
            Cuff(cr, s, hem, grow, flare + 1, cuffColor);
    });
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
                           Buttons(cr, 0, -484, -484, 1, l.trim);
                       }
                       if (l.cut == pants::kJogger) {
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
    }
    return PerLeg("SOCK", [=](cairo_t* cr, double s) {
        const std::vector<K> pts = LegOutline(s, top, 0, 1.6, true);
        SmoothPath(cr, pts, true);
        FillFabric(cr, cloth.WithBox({s > 0 ? 0.0 : -50.0, top, s > 0 ? 50.0 : 0.0, 4}), kLine, l.cut == socks::kTights ? Painter([pts](cairo_t* c) {
                                                                   std::vector<K> open(pts.begin() + 1, pts.end() - 1);
                                                                   SmoothPath(c, open, false);
                                                               })
                                                              : Painter());
        if (l.cut == socks::kTights)
            return;
        double in, out;
        LegEdges(top, in, out);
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
            const double step = (x1 - x0) / 4;
            cairo_move_to(cr, x0 - s * 3, top + 8);
            for (int i = 0; i < 4; ++i) {
                const double a = x0 - s * 3 + i * step * (1 + 6 / std::abs(x1 - x0));
                cairo_curve_to(cr, a, top + 20, a + step, top + 20, a + step, top + 8);
            }
            cairo_line_to(cr, x0 - s * 3, top + 8);
            cairo_close_path(cr);
            FillTrim(cr, Lighter(l.trim, 0.6), 2.4);
        }
        if (l.cut == socks::kThigh)
            Bow(cr, s * (in + out) / 2, top + 4, 11, l.trim);
    });
}

namespace {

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
    const std::vector<K> pts = LegOutline(s, top, 0, grow, true);
    SmoothPath(cr, pts, true);
    FillFabric(cr, cloth);
}

}  // namespace

std::vector<Piece> ShoesPieces(const Look& l) {
    const Cloth cloth = ClothOf(l);
    return PerLeg("SHOE", [=](cairo_t* cr, double s) {
        const double cx = s * 28;
        switch (l.cut) {
            case shoes::kSneaker:
                ShoeUpper(cr, s, -58, 5, cloth);
                // Toe cap and laces.
                art::EllipsePath(cr, cx + s * 2, -11, 18, 10);
                FillTrim(cr, Lighter(l.second, 0.5), 2.2);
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
            case shoes::kRainBoots: {
                const double top = l.cut == shoes::kBoots ? -196 : -150;
                ShoeUpper(cr, s, top, 5, cloth);
                double in, out;
                LegEdges(top, in, out);
                cairo_new_path(cr);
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
            case shoes::kPlatform:
                ShoeUpper(cr, s, -44, 5, cloth);
                Star(cr, cx, -22, 9, l.trim);
                Sole(cr, s, 13, l.second);
                break;
        }
    });
}

}  // namespace assetgen::wardrobe
