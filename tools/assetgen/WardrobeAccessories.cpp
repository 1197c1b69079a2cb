// Head accessories, glasses, bags and back accessories.
#include <cmath>

#include "ArtCore.h"
#include "WardrobeDraw.h"
#include "WardrobeShapes.h"

namespace assetgen::wardrobe {

using namespace doll;
using art::Darker;
using art::Lighter;

namespace {

// A band along the top of the hair: an arc of radius r round the skull, from a0 to a1 (radians,
// -pi/2 is straight up).
void ArcBand(cairo_t* cr, double r, double a0, double a1, double width, Rgb color) {
    cairo_new_path(cr);
    cairo_arc(cr, 0, -742, r, a0, a1);
    cairo_path_t* p = cairo_copy_path(cr);
    art::Stroke(cr, width + 2 * kLine, kOutline);
    cairo_append_path(cr, p);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    art::Stroke(cr, width, color);
    cairo_append_path(cr, p);
    cairo_save(cr);
    cairo_set_line_width(cr, width * 0.3);
    SetColor(cr, kWhite, 0.35);
    cairo_translate(cr, 0, -width * 0.18);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_path_destroy(p);
}

Pt OnArc(double r, double a) {
    return {r * std::cos(a), -742 + r * std::sin(a)};
}

Painter HeadAcc(const Look& l) {
    switch (l.cut) {
        case headacc::kBow:
            return [l](cairo_t* cr) {
                cairo_save(cr);
                cairo_translate(cr, 76, -846);
                cairo_rotate(cr, 0.35);
                Bow(cr, 0, 0, 36, l.main);
                cairo_restore(cr);
            };
        case headacc::kHeadband:
            return [l](cairo_t* cr) {
                ArcBand(cr, 128, -M_PI + 0.42, -0.42, 13, l.main);
                for (int i = 0; i < 9; ++i) {
                    const Pt p = OnArc(128, -M_PI + 0.55 + i * (M_PI - 1.1) / 8);
                    art::CirclePath(cr, p.x, p.y, 2.6);
                    SetColor(cr, l.second);
                    cairo_fill(cr);
                }
                Bow(cr, OnArc(128, -M_PI * 0.72).x, OnArc(128, -M_PI * 0.72).y, 18, l.main);
            };
        case headacc::kFlowerCrown:
            return [l](cairo_t* cr) {
                ArcBand(cr, 126, -M_PI + 0.5, -0.5, 6, l.main);
                const Rgb petals[] = {l.second, l.trim, kWhite, palette::kLilac};
                for (int i = 0; i < 7; ++i) {
                    const Pt p = OnArc(126, -M_PI + 0.62 + i * (M_PI - 1.24) / 6);
                    // Leaves under each flower.
                    art::EllipsePath(cr, p.x - 9, p.y + 3, 8, 4);
                    FillTrim(cr, l.main, 1.8);
                    art::CirclePath(cr, p.x, p.y, 13);
                    SetColor(cr, kOutline);
                    cairo_fill(cr);
                    Flower(cr, p.x, p.y, 12, petals[i % 4], palette::kGold);
                }
            };
        case headacc::kTiara:
            return [l](cairo_t* cr) {
                cairo_translate(cr, 0, -856);
                cairo_scale(cr, 1.35, 1.35);
                cairo_translate(cr, 0, 856);
                cairo_new_path(cr);
                cairo_move_to(cr, -60, -850);
                cairo_curve_to(cr, -30, -866, 30, -866, 60, -850);
                cairo_line_to(cr, 52, -872);
                cairo_line_to(cr, 30, -866);
                cairo_line_to(cr, 18, -900);
                cairo_line_to(cr, 8, -880);
                cairo_line_to(cr, 0, -918);
                cairo_line_to(cr, -8, -880);
                cairo_line_to(cr, -18, -900);
                cairo_line_to(cr, -30, -866);
                cairo_line_to(cr, -52, -872);
                cairo_close_path(cr);
                FillTrim(cr, l.main);
                HeartPath(cr, 0, -874, 17);
                FillTrim(cr, l.second, 2);
                for (double s : {-1.0, 1.0}) {
                    art::CirclePath(cr, s * 18, -878, 4.5);
                    FillTrim(cr, l.trim, 1.8);
                }
                Sparkle(cr, 0, -930, 9);
            };
        case headacc::kBeret:
            return [l](cairo_t* cr) {
                cairo_save(cr);
                cairo_translate(cr, 22, -856);
                cairo_rotate(cr, 0.12);
                art::EllipsePath(cr, 0, 0, 108, 38);
                FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                cairo_new_path(cr);
                cairo_move_to(cr, -96, 16);
                cairo_curve_to(cr, -40, 34, 40, 34, 96, 16);
                DetailLine(cr, Darker(l.main, 0.35), 0.5, 2.2);
                cairo_new_path(cr);
                cairo_move_to(cr, -4, -36);
                cairo_line_to(cr, 0, -52);
                art::Stroke(cr, 7, kOutline);
                cairo_new_path(cr);
                cairo_move_to(cr, -4, -36);
                cairo_line_to(cr, 0, -52);
                art::Stroke(cr, 4, l.main);
                cairo_restore(cr);
            };
        case headacc::kCap:
            return [l](cairo_t* cr) {
                cairo_new_path(cr);
                cairo_move_to(cr, -126, -792);
                cairo_curve_to(cr, -124, -900, 124, -900, 126, -792);
                cairo_curve_to(cr, 60, -800, -60, -800, -126, -792);
                cairo_close_path(cr);
                FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                for (double x : {-40.0, 40.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, 0, -872);
                    cairo_curve_to(cr, x * 0.6, -860, x, -830, x * 1.1, -800);
                    DetailLine(cr, Darker(l.main, 0.3), 0.45, 2);
                }
                art::CirclePath(cr, 0, -874, 7);
                FillTrim(cr, l.second, 2.2);
                // The brim toward the viewer.
                art::EllipsePath(cr, 0, -790, 118, 17);
                FillTrim(cr, Darker(l.main, 0.08));
                Star(cr, 0, -836, 14, l.trim);
            };
        case headacc::kCatEars:
            return [l](cairo_t* cr) {
                for (double s : {-1.0, 1.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 40, -850);
                    cairo_line_to(cr, s * 92, -920);
                    cairo_line_to(cr, s * 112, -824);
                    cairo_close_path(cr);
                    FillTrim(cr, l.main);
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 58, -850);
                    cairo_line_to(cr, s * 90, -900);
                    cairo_line_to(cr, s * 102, -836);
                    cairo_close_path(cr);
                    FillTrim(cr, l.second, 2);
                }
                ArcBand(cr, 124, -M_PI + 0.5, -0.5, 8, l.main);
            };
        case headacc::kSunHat:
            return [l](cairo_t* cr) {
                art::EllipsePath(cr, 0, -808, 196, 40);
                FillFabric(cr, {l.main, Darker(l.main, 0.15), Pattern::kPlain});
                cairo_new_path(cr);
                cairo_move_to(cr, -114, -812);
                cairo_curve_to(cr, -112, -920, 112, -920, 114, -812);
                cairo_curve_to(cr, 60, -800, -60, -800, -114, -812);
                cairo_close_path(cr);
                FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                cairo_new_path(cr);
                cairo_move_to(cr, -114, -822);
                cairo_curve_to(cr, -60, -812, 60, -812, 114, -822);
                cairo_line_to(cr, 113, -842);
                cairo_curve_to(cr, 60, -832, -60, -832, -113, -842);
                cairo_close_path(cr);
                FillTrim(cr, l.trim, 2.6);
                Bow(cr, 92, -830, 20, l.trim);
                Flower(cr, -78, -834, 13, kWhite, palette::kGold);
            };
    }
    return nullptr;
}

constexpr double ex = 46, ey = -684;

Painter Glasses(const Look& l) {
    auto temples = [](cairo_t* cr, Rgb c, double y) {
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, s * 72, y);
            cairo_line_to(cr, s * 108, y - 6);
            art::Stroke(cr, 7, kOutline);
            cairo_new_path(cr);
            cairo_move_to(cr, s * 72, y);
            cairo_line_to(cr, s * 108, y - 6);
            art::Stroke(cr, 4, c);
        }
    };
    auto bridge = [](cairo_t* cr, Rgb c, double x, double y) {
        cairo_new_path(cr);
        cairo_move_to(cr, -x, y);
        cairo_curve_to(cr, -x * 0.4, y - 6, x * 0.4, y - 6, x, y);
        art::Stroke(cr, 7, kOutline);
        cairo_new_path(cr);
        cairo_move_to(cr, -x, y);
        cairo_curve_to(cr, -x * 0.4, y - 6, x * 0.4, y - 6, x, y);
        art::Stroke(cr, 4, c);
    };
    // Frame shapes are drawn for the left eye and mirrored.
    auto frames = [](cairo_t* cr, std::function<void(cairo_t*)> shapePath, Rgb frame, Rgb lens, double lensAlpha) {
        for (double s : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_scale(cr, s, 1);
            shapePath(cr);
            cairo_path_t* p = cairo_copy_path(cr);
            SetColor(cr, lens, lensAlpha);
            cairo_fill(cr);
            cairo_append_path(cr, p);
            art::Stroke(cr, 8, kOutline);
            cairo_append_path(cr, p);
            art::Stroke(cr, 4.6, frame);
            cairo_path_destroy(p);
            // Glint.
            cairo_new_path(cr);
            cairo_move_to(cr, 36, -696);
            cairo_line_to(cr, 44, -704);
            art::Stroke(cr, 3, kWhite, 0.8);
            cairo_restore(cr);
        }
    };
    switch (l.cut) {
        case glasses::kRound:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 6);
                frames(cr, [](cairo_t* c) { art::CirclePath(c, ex, ey, 26); }, l.main, kWhite, 0.18);
                bridge(cr, l.main, 20, ey - 8);
            };
        case glasses::kHeart:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 8);
                frames(cr, [](cairo_t* c) { HeartPath(c, ex, ey - 2, 66); }, l.main, l.second, 0.55);
                bridge(cr, l.main, 14, ey - 14);
            };
        case glasses::kStar:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 8);
                frames(cr, [](cairo_t* c) { StarPath(c, ex, ey - 2, 34, 19, 5); }, l.main, l.second, 0.35);
                bridge(cr, l.main, 18, ey - 10);
            };
        case glasses::kCatEye:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 10);
                frames(cr,
                       [](cairo_t* c) {
                           cairo_new_path(c);
                           cairo_move_to(c, 22, -694);
                           cairo_curve_to(c, 36, -706, 60, -708, 76, -712);
                           cairo_curve_to(c, 74, -688, 66, -662, 44, -662);
                           cairo_curve_to(c, 26, -662, 18, -678, 22, -694);
                           cairo_close_path(c);
                       },
                       l.main, l.second, 0.3);
                bridge(cr, l.main, 22, ey - 10);
            };
        case glasses::kSquare:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 6);
                frames(cr, [](cairo_t* c) { art::RoundedRectPath(c, ex - 26, ey - 22, 52, 42, 9); }, l.main,
                       kWhite, 0.18);
                bridge(cr, l.main, 20, ey - 8);
            };
        case glasses::kVisor:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 6);
                cairo_new_path(cr);
                cairo_move_to(cr, -78, -702);
                cairo_curve_to(cr, -30, -714, 30, -714, 78, -702);
                cairo_curve_to(cr, 80, -680, 70, -664, 50, -664);
                cairo_curve_to(cr, 24, -664, 12, -676, 0, -676);
                cairo_curve_to(cr, -12, -676, -24, -664, -50, -664);
                cairo_curve_to(cr, -70, -664, -80, -680, -78, -702);
                cairo_close_path(cr);
                cairo_path_t* p = cairo_copy_path(cr);
                art::FillLinear(cr, -80, 0, 80, 0, {{0, l.main, 0.75}, {1, l.second, 0.75}});
                cairo_append_path(cr, p);
                art::Stroke(cr, kLine, kOutline);
                cairo_path_destroy(p);
                for (double x : {-40.0, 44.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, x, -698);
                    cairo_line_to(cr, x + 12, -706);
                    art::Stroke(cr, 4, kWhite, 0.85);
                }
            };
    }
    return nullptr;
}

// The bag hangs beside the doll's right hand, its strap over the shoulder behind the arm.
constexpr double kBagX = -126, kBagY = -410;

void StrapAt(cairo_t* cr, Pt from, Pt to, double sag, Rgb color) {
    cairo_new_path(cr);
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, from.x - 12, from.y + sag, to.x + 10, to.y - sag, to.x, to.y);
    cairo_path_t* p = cairo_copy_path(cr);
    art::Stroke(cr, 5 + 2 * 2.6, kOutline);
    cairo_append_path(cr, p);
    art::Stroke(cr, 5, color);
    cairo_path_destroy(p);
}

// A bag's body, drawn about (x, y); its strap starts at the shoulder and ends at `hook` (relative to
// the bag's middle, before the bag is scaled up).
struct BagDesign {
    std::vector<std::pair<Pt, Pt>> straps;  // shoulder point, hook
    double sag;
    Rgb strap;
    std::function<void(cairo_t*, double x, double y)> body;
};

BagDesign DesignOf(const Look& l) {
    const Pt shoulder{-46, -594};
    switch (l.cut) {
        case bag::kPurse:
            return {{{shoulder, {12, -26}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        cairo_new_path(cr);
                        cairo_move_to(cr, x - 24, y - 22);
                        cairo_line_to(cr, x + 24, y - 22);
                        cairo_curve_to(cr, x + 32, y + 4, x + 30, y + 26, x + 20, y + 26);
                        cairo_line_to(cr, x - 20, y + 26);
                        cairo_curve_to(cr, x - 30, y + 26, x - 32, y + 4, x - 24, y - 22);
                        cairo_close_path(cr);
                        FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                        cairo_new_path(cr);
                        cairo_move_to(cr, x - 25, y - 20);
                        cairo_line_to(cr, x + 25, y - 20);
                        cairo_curve_to(cr, x + 20, y + 4, x - 20, y + 4, x - 25, y - 20);
                        cairo_close_path(cr);
                        FillTrim(cr, Darker(l.main, 0.08), 2.6);
                        art::CirclePath(cr, x, y - 2, 5);
                        FillTrim(cr, l.trim, 2);
                    }};
        case bag::kHeart:
            return {{{shoulder, {0, -24}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        Heart(cr, x, y + 6, 66, l.main);
                        art::EllipsePath(cr, x - 12, y - 4, 7, 4);
                        SetColor(cr, kWhite, 0.7);
                        cairo_fill(cr);
                    }};
        case bag::kStar:
            return {{{shoulder, {0, -30}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        Star(cr, x, y + 4, 38, l.main);
                        Sparkle(cr, x - 8, y - 4, 7);
                    }};
        case bag::kTote:
            return {{{{-36, -596}, {-16, -30}}, {{-54, -590}, {16, -30}}}, 65, l.main,
                    [l](cairo_t* cr, double x, double y) {
                        art::RoundedRectPath(cr, x - 30, y - 30, 60, 62, 6);
                        FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                        Flower(cr, x, y + 2, 14, l.second, palette::kGold);
                        art::EllipsePath(cr, x + 12, y + 16, 6, 3);
                        FillTrim(cr, l.trim, 1.6);
                    }};
        case bag::kBunny:
            return {{{shoulder, {0, -22}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        for (double s : {-1.0, 1.0}) {
                            art::EllipsePath(cr, x + s * 12, y - 40, 8, 20);
                            FillTrim(cr, l.main);
                            art::EllipsePath(cr, x + s * 12, y - 38, 4, 13);
                            SetColor(cr, l.second);
                            cairo_fill(cr);
                        }
                        art::EllipsePath(cr, x, y + 4, 30, 27);
                        FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                        for (double s : {-1.0, 1.0}) {
                            art::CirclePath(cr, x + s * 10, y, 3.5);
                            SetColor(cr, kOutline);
                            cairo_fill(cr);
                            art::EllipsePath(cr, x + s * 17, y + 9, 5, 3);
                            SetColor(cr, l.second, 0.8);
                            cairo_fill(cr);
                        }
                        cairo_new_path(cr);
                        cairo_move_to(cr, x - 4, y + 8);
                        cairo_curve_to(cr, x - 2, y + 12, x + 2, y + 12, x + 4, y + 8);
                        DetailLine(cr, kOutline, 0.8, 2);
                    }};
        case bag::kCrossbody:
            return {{{{44, -598}, {16, -24}}}, 40, Darker(l.main, 0.15), [l](cairo_t* cr, double x, double y) {
                        art::RoundedRectPath(cr, x - 28, y - 24, 56, 46, 10);
                        FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                        cairo_new_path(cr);
                        cairo_move_to(cr, x - 28, y - 14);
                        cairo_line_to(cr, x + 28, y - 14);
                        cairo_line_to(cr, x + 28, y + 4);
                        cairo_curve_to(cr, x + 10, y + 10, x - 10, y + 10, x - 28, y + 4);
                        cairo_close_path(cr);
                        FillTrim(cr, Darker(l.main, 0.1), 2.6);
                        art::RoundedRectPath(cr, x - 6, y, 12, 10, 2);
                        FillTrim(cr, l.trim, 1.8);
                    }};
    }
    return {};
}

Painter BagPainter(const Look& l) {
    return [l](cairo_t* cr) {
        constexpr double kGrow = 1.3;
        const BagDesign d = DesignOf(l);
        for (const auto& [from, hook] : d.straps)
            StrapAt(cr, from, {kBagX + hook.x * kGrow, kBagY + hook.y * kGrow}, d.sag, d.strap);
        cairo_save(cr);
        cairo_translate(cr, kBagX, kBagY);
        cairo_scale(cr, kGrow, kGrow);
        d.body(cr, 0, 0);
        cairo_restore(cr);
    };
}

// A feathered wing: a fan of long feathers from the shoulder blade, coverts over their roots.
void FeatherWing(cairo_t* cr, const Cloth& outer, const Cloth& inner) {
    const Pt root{26, -600};
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_scale(cr, s, 1);
        // Longest feathers first (furthest back), fanning from up-and-out to down-and-out.
        for (int i = 0; i < 7; ++i) {
            const double a = -0.95 + i * 0.26, len = 250 - i * 14;
            cairo_save(cr);
            cairo_translate(cr, root.x, root.y);
            cairo_rotate(cr, a);
            art::EllipsePath(cr, len * 0.55, 0, len * 0.5, 24 - i);
            cairo_restore(cr);
            FillFabric(cr, outer);
        }
        for (int i = 0; i < 5; ++i) {
            const double a = -0.8 + i * 0.3, len = 150 - i * 10;
            cairo_save(cr);
            cairo_translate(cr, root.x, root.y);
            cairo_rotate(cr, a);
            art::EllipsePath(cr, len * 0.5, 0, len * 0.46, 20);
            cairo_restore(cr);
            FillFabric(cr, inner);
        }
        art::EllipsePath(cr, 70, -620, 56, 40);
        FillFabric(cr, inner);
        cairo_restore(cr);
    }
}

// Two rounded petals a side, seen through: fairy and butterfly wings.
void PetalWings(cairo_t* cr, const Cloth& upper, const Cloth& lower, double alpha, bool veins) {
    const std::vector<K> top = {{16, -590}, {80, -740}, {200, -790}, {262, -730}, {230, -620}, {120, -570}};
    const std::vector<K> bottom = {{16, -560}, {140, -560}, {200, -470}, {170, -410}, {90, -420}, {30, -510}};
    for (double s : {-1.0, 1.0}) {
        Layer(
            cr,
            [&](cairo_t* c) {
                SmoothPath(c, s > 0 ? bottom : Mirrored(bottom), true);
                FillFabric(c, lower);
                SmoothPath(c, s > 0 ? top : Mirrored(top), true);
                FillFabric(c, upper);
                if (veins) {
                    for (const auto& v : {std::vector<K>{{20, -586}, {120, -690}, {226, -730}},
                                          std::vector<K>{{24, -580}, {150, -640}, {228, -650}},
                                          std::vector<K>{{22, -556}, {110, -500}, {170, -440}}}) {
                        SmoothPath(c, s > 0 ? v : Mirrored(v), false);
                        DetailLine(c, kWhite, 0.85, 2.4);
                    }
                }
            },
            alpha);
    }
}

Piece BackPiece(const Look& l) {
    switch (l.cut) {
        case back::kAngel:
            return {"BACK", [l](cairo_t* cr) {
                        FeatherWing(cr, {Lighter(l.second, 0.55), kWhite, Pattern::kPlain},
                                    {kWhite, kWhite, Pattern::kPlain});
                    }, ""};
        case back::kFairy:
            return {"BACK", [l](cairo_t* cr) {
                        PetalWings(cr, {l.main, l.second, l.pattern}, {l.second, l.main, l.pattern}, 0.8, true);
                    }, ""};
        case back::kButterfly:
            return {"BACK", [l](cairo_t* cr) {
                        PetalWings(cr, {l.main, l.second, Pattern::kPlain}, {l.second, l.main, Pattern::kPlain}, 1.0,
                                   false);
                        for (double s : {-1.0, 1.0}) {
                            art::CirclePath(cr, s * 196, -720, 22);
                            FillTrim(cr, l.trim, 2.4);
                            art::CirclePath(cr, s * 150, -660, 12);
                            FillTrim(cr, kWhite, 2.2);
                            art::CirclePath(cr, s * 150, -470, 14);
                            FillTrim(cr, kWhite, 2.2);
                        }
                    }, ""};
        case back::kCape:
            // Behind the hair too: it hangs from the shoulders.
            return {"BACK_FAR", [l](cairo_t* cr) {
                        MirrorPath(cr, {{0, -604}, {56, -598, true}, {104, -420}, {162, -216}, {120, -204}, {60, -212},
                                        {0, -208}});
                        FillFabric(cr, {l.second, l.second, Pattern::kPlain});
                        MirrorPath(cr, {{0, -604}, {56, -598, true}, {98, -420}, {148, -228}, {100, -230}, {60, -236},
                                        {0, -232}});
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                    }, ""};
        case back::kBigBow:
            return {"BACK", [l](cairo_t* cr) {
                        for (double s : {-1.0, 1.0}) {
                            cairo_new_path(cr);
                            cairo_move_to(cr, s * 30, -500);
                            cairo_line_to(cr, s * 110, -330);
                            cairo_line_to(cr, s * 86, -316);
                            cairo_line_to(cr, s * 64, -344);
                            cairo_line_to(cr, s * 10, -490);
                            cairo_close_path(cr);
                            FillFabric(cr, {Darker(l.main, 0.05), l.second, l.pattern});
                        }
                        cairo_save(cr);
                        cairo_translate(cr, 0, -540);
                        cairo_scale(cr, 1.0, 0.85);
                        Bow(cr, 0, 0, 190, l.main);
                        cairo_restore(cr);
                    }, ""};
        case back::kBat:
            return {"BACK", [l](cairo_t* cr) {
                        const std::vector<K> w = {{20, -600}, {110, -700}, {250, -740, true}, {234, -640},
                                                  {200, -668}, {184, -600}, {150, -630}, {128, -560},
                                                  {90, -590}, {34, -540}};
                        for (double s : {-1.0, 1.0}) {
                            SmoothPath(cr, s > 0 ? w : Mirrored(w), true);
                            FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                            cairo_new_path(cr);
                            for (const K& k : {K{200, -668}, K{150, -630}, K{90, -590}}) {
                                cairo_move_to(cr, s * 24, -600);
                                cairo_line_to(cr, s * k.x, k.y);
                            }
                            DetailLine(cr, l.second, 0.7, 2.2);
                        }
                    }, ""};
    }
    return {"BACK", nullptr, ""};
}

}  // namespace

std::vector<Piece> HeadAccPieces(const Look& look) {
    return {{"HEAD_ACC", HeadAcc(look), ""}};
}

std::vector<Piece> GlassesPieces(const Look& look) {
    return {{"GLASSES", Glasses(look), ""}};
}

std::vector<Piece> BagPieces(const Look& look) {
    return {{"BAG", BagPainter(look), ""}};
}

std::vector<Piece> BackPieces(const Look& look) {
    return {BackPiece(look)};
}

}  // namespace assetgen::wardrobe
