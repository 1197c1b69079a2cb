// Shirts, jackets and dresses: a body piece on the torso, sleeves on the arm bones, and for dresses a
// skirt on the hips, all cut to the body shapes of DollBody.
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

// --- Details ---

void RibBand(cairo_t* cr, double y0, double y1, double growAt, Rgb c) {
    // A knitted band across the hem between y0 and y1.
    const double w0 = TorsoHalfWidth(y0) + growAt, w1 = TorsoHalfWidth(y1) + growAt;
    cairo_new_path(cr);
    cairo_move_to(cr, -w0, y0);
    cairo_line_to(cr, w0, y0);
    cairo_line_to(cr, w1, y1);
    cairo_line_to(cr, -w1, y1);
    cairo_close_path(cr);
    FillTrim(cr, c);
    for (double x = -w0 + 6; x < w0 - 3; x += 7) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y0 + 2);
        cairo_line_to(cr, x, y1 - 2);
        DetailLine(cr, Darker(c, 0.25), 0.35, 1.4);
    }
}

// --- Shirts ---

std::vector<Piece> Sleeves(const std::string& layer, Arm arm, SleeveCut cut, const Cloth& cloth, Rgb cuff) {
    std::vector<Piece> out;
    out.push_back({ArmSlot(layer + "_ARM", arm), UpperSleeve(arm, cut, cloth, cuff), ""});
    if (cut == SleeveCut::kLong || cut == SleeveCut::kLongPuff)
        out.push_back({ArmSlot(layer + "_FOREARM", arm), LowerSleeve(arm, cloth, cuff, 0.92), ""});
    if (cut == SleeveCut::kThreeQuarter)
        out.push_back({ArmSlot(layer + "_FOREARM", arm), LowerSleeve(arm, cloth, cuff, 0.55), ""});
    return out;
}

void AddSleeves(std::vector<Piece>& out, const std::string& layer, SleeveCut cut, const Cloth& cloth, Rgb cuff,
                Arm left) {
    if (cut == SleeveCut::kNone)
        return;
    for (Arm a : {Arm::kR, left})
        for (Piece& p : Sleeves(layer, a, cut, cloth, cuff)) out.push_back(std::move(p));
}

}  // namespace

std::vector<Piece> ShirtPieces(const Look& l) {
    const Cloth cloth = ClothOf(l);
    std::vector<Piece> out;
    auto body = [&](Neck neck, double hem, std::function<void(cairo_t*)> extra) {
        out.push_back({"SHIRT", [=](cairo_t* cr) {
                           TopBodyPath(cr, neck, hem, 3);
                           FillFabric(cr, cloth);
                           if (extra)
                               extra(cr);
                       }, ""});
    };
    switch (l.cut) {
        case shirt::kTee:
            body(Neck::kRound, -452, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kRound, l.trim);
                Heart(cr, 0, -532, 34, l.second);
                Sparkle(cr, 12, -544, 6);
            });
            AddSleeves(out, "SHIRT", SleeveCut::kShort, cloth, l.trim, Arm::kL1);
            break;
        case shirt::kCrop:
            body(Neck::kScoop, -506, [l](cairo_t* cr) { NecklineTrim(cr, Neck::kScoop, l.trim); });
            AddSleeves(out, "SHIRT", SleeveCut::kPuff, cloth, l.trim, Arm::kL1);
            break;
        case shirt::kTank: body(Neck::kStraps, -452, nullptr); break;
        case shirt::kSweater:
            body(Neck::kRound, -438, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kRound, Lighter(l.main, 0.3));
                RibBand(cr, -452, -438, 3, Lighter(l.main, 0.3));
            });
            AddSleeves(out, "SHIRT", SleeveCut::kLong, cloth, Lighter(l.main, 0.3), Arm::kL1);
            break;
        case shirt::kBlouse:
            body(Neck::kRound, -452, [l](cairo_t* cr) {
                PeterPanCollar(cr, kWhite);
                Bow(cr, 0, -594, 14, l.trim);
                Buttons(cr, 0, -566, -470, 4, kWhite);
            });
            AddSleeves(out, "SHIRT", SleeveCut::kPuff, cloth, kWhite, Arm::kL1);
            break;
        case shirt::kHoodie:
            body(Neck::kRound, -440, [l](cairo_t* cr) {
                HoodCollar(cr, l.main);
                for (double s : {-1.0, 1.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 8, -588);
                    cairo_line_to(cr, s * 10, -548);
                    art::Stroke(cr, 2.6, l.second);
                    art::CirclePath(cr, s * 10, -546, 3);
                    FillTrim(cr, l.second, 1.4);
                }
                cairo_new_path(cr);
                cairo_move_to(cr, -30, -468);
                cairo_line_to(cr, -24, -500);
                cairo_line_to(cr, 24, -500);
                cairo_line_to(cr, 30, -468);
                cairo_close_path(cr);
                FillTrim(cr, Darker(l.main, 0.06), kDetail);
                RibBand(cr, -452, -440, 3, Darker(l.main, 0.08));
            });
            AddSleeves(out, "SHIRT", SleeveCut::kLong, cloth, Darker(l.main, 0.08), Arm::kL1);
            break;
        case shirt::kSailor:
            body(Neck::kVNeck, -452, [l](cairo_t* cr) {
                SailorCollar(cr, l.second, kWhite);
                Bow(cr, 0, -548, 14, l.trim);
            });
            AddSleeves(out, "SHIRT", SleeveCut::kShort, cloth, l.second, Arm::kL1);
            break;
        case shirt::kStriped:
            body(Neck::kBoat, -452, [l](cairo_t* cr) { NecklineTrim(cr, Neck::kBoat, l.second); });
            AddSleeves(out, "SHIRT", SleeveCut::kThreeQuarter, cloth, l.second, Arm::kL1);
            break;
    }
    return out;
}

std::vector<Piece> JacketPieces(const Look& l) {
    const Cloth cloth = ClothOf(l);
    std::vector<Piece> out;
    auto panels = [&](double hem, double opening, std::function<void(cairo_t*, double side)> extra) {
        out.push_back({"JACKET", [=](cairo_t* cr) {
                           for (double side : {-1.0, 1.0}) {
                               JacketPanelPath(cr, side, hem, opening);
                               FillFabric(cr, cloth);
                               if (extra)
                                   extra(cr, side);
                           }
                       }, ""});
    };
    switch (l.cut) {
        case jacket::kDenim:
            panels(-444, 14, [l](cairo_t* cr, double s) {
                Collar(cr, s, Darker(l.main, 0.08));
                Pocket(cr, s * 36, -544, 24, 18, Darker(l.main, 0.06));
                Buttons(cr, s * 36, -552, -552, 1, l.trim);
                Buttons(cr, s * 20, -520, -460, 3, l.trim);
                cairo_new_path(cr);
                cairo_move_to(cr, s * 22, -500);
                cairo_line_to(cr, s * (TorsoHalfWidth(-500) + 8), -500);
                DetailLine(cr, l.trim, 0.7, 1.6);
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, Darker(l.main, 0.1), Arm::kL1);
            break;
        case jacket::kBlazer:
            panels(-430, 18, [l](cairo_t* cr, double s) {
                Lapel(cr, s, Darker(l.main, 0.12));
                Pocket(cr, s * 38, -462, 26, 8, Darker(l.main, 0.1));
                if (s > 0)
                    Buttons(cr, 20, -490, -490, 1, l.trim);
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, Darker(l.main, 0.1), Arm::kL1);
            break;
        case jacket::kCardigan:
            panels(-440, 12, [l](cairo_t* cr, double s) {
                if (s > 0)
                    Buttons(cr, 17, -560, -462, 4, l.trim);
                RibStrip(cr, s, 12, -440, Lighter(l.main, 0.2));
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, Lighter(l.main, 0.2), Arm::kL1);
            break;
        case jacket::kBolero:
            panels(-520, 26, [l](cairo_t* cr, double s) { RibStrip(cr, s, 26, -520, Lighter(l.main, 0.25)); });
            AddSleeves(out, "JACKET", SleeveCut::kPuff, cloth, Lighter(l.main, 0.25), Arm::kL1);
            break;
        case jacket::kVest:
            panels(-452, 16, [l](cairo_t* cr, double s) {
                Pocket(cr, s * 36, -470, 22, 7, Darker(l.main, 0.12));
                if (s > 0)
                    Buttons(cr, 19, -540, -480, 3, l.trim);
            });
            break;
        case jacket::kBiker:
            panels(-452, 10, [l](cairo_t* cr, double s) {
                Lapel(cr, s, Lighter(l.main, 0.12));
                if (s > 0) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, 12, -560);
                    cairo_line_to(cr, 14, -456);
                    art::Stroke(cr, 3, l.second);
                }
                Pocket(cr, s * 40, -476, 20, 6, l.second);
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, l.second, Arm::kL1);
            break;
        case jacket::kRaincoat:
            panels(-330, 8, [l](cairo_t* cr, double s) {
                Collar(cr, s, Darker(l.main, 0.06));
                for (double y : {-540.0, -480.0, -420.0}) {
                    art::RoundedRectPath(cr, s * 14 - 6, y - 3, 12, 6, 3);
                    FillTrim(cr, l.trim, 1.6);
                }
                Pocket(cr, s * 44, -400, 26, 22, Darker(l.main, 0.05));
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, Darker(l.main, 0.08), Arm::kL1);
            break;
        case jacket::kVarsity:
            panels(-446, 12, [l](cairo_t* cr, double s) {
                RibStrip(cr, s, 12, -446, l.second);
                if (s > 0)
                    Star(cr, 38, -540, 13, l.second);
                else
                    Buttons(cr, -18, -560, -470, 4, l.second);
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, {l.second, l.second, doll::Pattern::kPlain}, l.main, Arm::kL1);
            break;
    }
    return out;
}

std::vector<Piece> DressPieces(const Look& l, bool akimbo) {
    const Cloth cloth = ClothOf(l);
    const Arm left = akimbo ? Arm::kL2 : Arm::kL1;
    std::vector<Piece> out;
    auto bodice = [&](Neck neck, std::function<void(cairo_t*)> extra) {
        out.push_back({"DRESS", [=](cairo_t* cr) {
                           TopBodyPath(cr, neck, -474, 2);
                           FillFabric(cr, cloth);
                           if (extra)
                               extra(cr);
                       }, ""});
    };
    auto skirt = [&](SkirtCut cut, double hem, double hemHalf, Cloth c, std::function<void(cairo_t*)> extra) {
        out.push_back({"DRESS_SKIRT", [=](cairo_t* cr) {
                           DrawSkirt(cr, cut, -490, hem, hemHalf, c);
                           if (extra)
                               extra(cr);
                       }, ""});
    };
    auto sash = [](Rgb c, bool bow) {
        return [c, bow](cairo_t* cr) {
            WaistBand(cr, -490, -472, 2, c);
            if (bow)
                Bow(cr, 0, -482, 16, c);
        };
    };
    switch (l.cut) {
        case dress::kSundress:
            bodice(Neck::kStraps, sash(l.trim, true));
            skirt(SkirtCut::kAline, -334, 104, cloth, nullptr);
            break;
        case dress::kPuff:
            bodice(Neck::kRound, [l](cairo_t* cr) {
                PeterPanCollar(cr, l.trim);
                WaistBand(cr, -490, -472, 2, l.trim);
                Bow(cr, 0, -482, 15, l.trim);
            });
            skirt(SkirtCut::kFull, -344, 112, cloth, nullptr);
            AddSleeves(out, "DRESS", SleeveCut::kPuff, cloth, l.trim, left);
            break;
        case dress::kRuffle:
            bodice(Neck::kOffShoulder, [l](cairo_t* cr) { Ruffle(cr, -566, 72, l.trim); });
            skirt(SkirtCut::kTiered, -300, 118, cloth, nullptr);
            break;
        case dress::kMaxi:
            bodice(Neck::kRound, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kRound, l.trim);
                WaistBand(cr, -490, -474, 2, l.trim);
            });
            skirt(SkirtCut::kMaxi, -58, 120, cloth, nullptr);
            AddSleeves(out, "DRESS", SleeveCut::kThreeQuarter, cloth, l.trim, left);
            break;
        case dress::kSporty:
            bodice(Neck::kTank, [l](cairo_t* cr) {
                for (double s : {-1.0, 1.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 30, -592);
                    cairo_line_to(cr, s * 40, -474);
                    art::Stroke(cr, 5, l.trim);
                }
                WaistBand(cr, -490, -474, 2, l.trim);
            });
            skirt(SkirtCut::kPleated, -360, 96, cloth, nullptr);
            break;
        case dress::kSequin:
            bodice(Neck::kSweetheart, [](cairo_t* cr) {
                WaistBand(cr, -490, -474, 2, palette::kGold);
                Star(cr, 0, -482, 12, {1, 0.95, 0.7});
            });
            skirt(SkirtCut::kAline, -320, 110, cloth, nullptr);
            break;
        case dress::kBallGown:
            bodice(Neck::kOffShoulder, [l](cairo_t* cr) {
                Ruffle(cr, -566, 74, l.second);
                WaistBand(cr, -490, -474, 2, l.trim);
                Star(cr, 0, -556, 9, l.trim);
            });
            skirt(SkirtCut::kBallGown, -2, 218, cloth, [l](cairo_t* cr) {
                // A shorter overskirt gathered up into swags, a bow at each.
                DrawSkirt(cr, SkirtCut::kBallGown, -490, -210, 176, {l.second, kWhite, doll::Pattern::kPlain});
                for (double x : {-118.0, 0.0, 118.0}) Bow(cr, x, x == 0 ? -206 : -226, 15, l.trim);
            });
            AddSleeves(out, "DRESS", SleeveCut::kPuff, {l.second, kWhite, doll::Pattern::kPlain}, l.trim, left);
            break;
        case dress::kBloom:
            bodice(Neck::kVNeck, [l](cairo_t* cr) {
                WaistBand(cr, -494, -468, 3, l.second);
                Bow(cr, 0, -482, 18, l.second);
                Flower(cr, -26, -566, 10, kWhite, palette::kGold);
            });
            skirt(SkirtCut::kMaxi, -16, 150, cloth, nullptr);
            AddSleeves(out, "DRESS", SleeveCut::kLongPuff, cloth, l.trim, left);
            break;
        case dress::kIdol:
            bodice(Neck::kTank, [l](cairo_t* cr) {
                SailorCollar(cr, l.second, l.trim);
                Bow(cr, 0, -552, 17, l.trim);
                WaistBand(cr, -490, -474, 2, l.second);
            });
            skirt(SkirtCut::kPleated, -356, 104, cloth, nullptr);
            AddSleeves(out, "DRESS", SleeveCut::kCap, {l.second, l.second, doll::Pattern::kPlain}, l.trim, left);
            break;
        case dress::kPinafore:
            bodice(Neck::kSquare, [l](cairo_t* cr) {
                WaistBand(cr, -490, -474, 2, l.main);
                Pocket(cr, 0, -528, 30, 18, Lighter(l.main, 0.1));
            });
            skirt(SkirtCut::kAline, -350, 102, cloth, nullptr);
            AddSleeves(out, "DRESS", SleeveCut::kPuff, {kWhite, kWhite, doll::Pattern::kPlain}, l.trim, left);
            break;
    }
    return out;
}

}  // namespace assetgen::wardrobe
