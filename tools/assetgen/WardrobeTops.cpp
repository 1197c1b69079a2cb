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

// Gathers a look's two colours and its pattern into the Cloth that the garment builders hand to
// their body, skirt and sleeve painters. The fields are filled by position, so this order has to
// follow the order in which Cloth declares them. Garments that want contrasting sleeves skip this
// helper and spell out a Cloth of their own.
Cloth ClothOf(const Look& l) {
    return {l.main, l.second, l.pattern};
}

// --- Details ---

void RibBand(cairo_t* cr, double y0, double y1, double growAt, Rgb c) {
    // A knitted band across the hem between y0 and y1.
    const double w0 = TorsoHalfWidth(y0) + growAt, w1 = TorsoHalfWidth(y1) + growAt;
    // The outline is a trapezoid: each edge takes the torso's half width at its own height plus
    // growAt, so the band tapers with the body. Callers pass the 3 px that ShirtPieces gives
    // TopBodyPath and a y1 equal to the shirt's hem, which keeps the band flush with the cloth
    // beneath it.
    cairo_new_path(cr);
    cairo_move_to(cr, -w0, y0);
    cairo_line_to(cr, w0, y0);
    cairo_line_to(cr, w1, y1);
    cairo_line_to(cr, -w1, y1);
    cairo_close_path(cr);
    FillTrim(cr, c);
    // Ribs stand 7 px apart, starting 6 px inside the left edge and stopping more than 3 px short
    // of the right one. With w0 = 40 they run from x = -34 to x = 36, eleven in all. The spacing
    // is worked out from the top width alone.
    for (double x = -w0 + 6; x < w0 - 3; x += 7) {
        cairo_new_path(cr);
        // The 2 px inset at both ends keeps the ribs off the band's outline, so a band must be
        // taller than 4 px for them to show the right way up.
        cairo_move_to(cr, x, y0 + 2);
        cairo_line_to(cr, x, y1 - 2);
        DetailLine(cr, Darker(c, 0.25), 0.35, 1.4);
    }
}

// --- Shirts ---

std::vector<Piece> Sleeves(const std::string& layer, Arm arm, SleeveCut cut, const Cloth& cloth, Rgb cuff) {
    // Builds the sleeve of one arm as separate pieces for upper arm and forearm, so each can
    // follow its own bone. The upper piece is added whatever the cut, even for kNone, which is why
    // AddSleeves filters that value out before calling.
    std::vector<Piece> out;
    out.push_back({ArmSlot(layer + "_ARM", arm), UpperSleeve(arm, cut, cloth, cuff), ""});
    // The last argument is how far down the forearm the sleeve reaches: 0.92 for long cuts, and
    // 0.55 for the three-quarter cut below. The two tests exclude each other, so an arm gets at
    // most one forearm piece. Cap, short and puff cuts match neither and end with the upper piece.
    if (cut == SleeveCut::kLong || cut == SleeveCut::kLongPuff)
        out.push_back({ArmSlot(layer + "_FOREARM", arm), LowerSleeve(arm, cloth, cuff, 0.92), ""});
    if (cut == SleeveCut::kThreeQuarter)
        out.push_back({ArmSlot(layer + "_FOREARM", arm), LowerSleeve(arm, cloth, cuff, 0.55), ""});
    return out;
}

// Appends the sleeves of both arms to out, the right arm first and the upper piece before the
// forearm. A kLong cut on layer "SHIRT" therefore adds four pieces, a kPuff cut two. The right arm
// is fixed, while the caller chooses which of the left arm's poses the sleeve is cut for.
void AddSleeves(std::vector<Piece>& out, const std::string& layer, SleeveCut cut, const Cloth& cloth, Rgb cuff,
                Arm left) {
    if (cut == SleeveCut::kNone)
        return;
    for (Arm a : {Arm::kR, left})
        for (Piece& p : Sleeves(layer, a, cut, cloth, cuff)) out.push_back(std::move(p));
}

}  // namespace

// Turns a look into drawable pieces without drawing anything yet: each piece stores a painter that
// runs later, when it is given a cairo context. The cut picks neckline, hem, details and sleeves.
// A cut that matches no case returns an empty list.
std::vector<Piece> ShirtPieces(const Look& l) {
    const Cloth cloth = ClothOf(l);
    std::vector<Piece> out;
    // Adds the torso piece. The helper itself works on the local variables by reference, but the
    // painter it stores captures by value, because it runs after this function has returned.
    // Changing that inner capture to a reference would leave it reading dead locals. Heights are
    // negative and grow towards zero going down, so a hem of -506 sits 54 px higher than one of
    // -452.
    auto body = [&](Neck neck, double hem, std::function<void(cairo_t*)> extra) {
        out.push_back({"SHIRT", [=](cairo_t* cr) {
                           TopBodyPath(cr, neck, hem, 3);
                           FillFabric(cr, cloth);
                           // Details are painted after the fabric so that they lie on top of it.
                           // Plain garments pass nullptr, which makes an empty std::function, and
                           // calling one of those would throw.
                           if (extra)
                               extra(cr);
                       }, ""});
    };
    switch (l.cut) {
        case shirt::kTee:
            // The detail painters capture the whole look by value for the same reason as the body
            // painter: they outlive the reference passed in.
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
                // The band's lower edge repeats the hem of -438 given to body above, so it covers
                // the last 14 px of the sweater. Move both numbers together. Band, neckline and
                // cuffs share one lightened colour to read as the same knit.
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
                // Two drawstrings, mirrored by s. Each cord ends at y = -548 and its knob, 3 px in
                // radius around y = -546, is drawn afterwards so that it covers the cord's end.
                for (double s : {-1.0, 1.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 8, -588);
                    cairo_line_to(cr, s * 10, -548);
                    art::Stroke(cr, 2.6, l.second);
                    art::CirclePath(cr, s * 10, -546, 3);
                    FillTrim(cr, l.second, 1.4);
                }
                // The front pouch is 48 px wide at the top and 60 px at the bottom. It stops at y
                // = -468, leaving 16 px of cloth above the ribbed band that starts at -452.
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
        case shirt::kPolo:
            body(Neck::kRound, -452, [l](cairo_t* cr) {
                PeterPanCollar(cr, l.second);
                Buttons(cr, 0, -578, -552, 2, l.second);
            });
            AddSleeves(out, "SHIRT", SleeveCut::kShort, cloth, l.second, Arm::kL1);
            break;
        case shirt::kCami:
            body(Neck::kStraps, -462, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kStraps, l.trim);
                Bow(cr, 0, -562, 10, l.trim);
            });
            break;
        case shirt::kRaglan:
            body(Neck::kRound, -452, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kRound, l.second);
                Star(cr, 0, -530, 20, l.second);
            });
            // Contrast sleeves: the second colour fills both colour slots and the pattern is
            // plain, so the body's pattern does not carry over onto the arms. The cuffs go back to
            // the main colour and tie the sleeves to the body.
            AddSleeves(out, "SHIRT", SleeveCut::kThreeQuarter, {l.second, l.second, doll::Pattern::kPlain}, l.main,
                       Arm::kL1);
            break;
        case shirt::kOffShoulder:
            // The frill stands in for sleeves here, so no arm pieces are added.
            body(Neck::kOffShoulder, -468, [l](cairo_t* cr) { Ruffle(cr, -566, 74, l.trim); });
            break;
        case shirt::kTurtleneck:
            body(Neck::kRound, -440, [l](cairo_t* cr) {
                // The rolled collar up the neck.
                art::RoundedRectPath(cr, -24, -612, 48, 26, 8);
                FillTrim(cr, Lighter(l.main, 0.12));
                // Five ribs at x = -16, -8, 0, 8 and 16. They run from -608 to -590, inside the
                // collar's own top and bottom edges, and come after its fill because they would
                // otherwise be hidden.
                for (double x = -16; x <= 16; x += 8) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, x, -608);
                    cairo_line_to(cr, x, -590);
                    DetailLine(cr, Darker(l.main, 0.3), 0.35, 1.4);
                }
                RibBand(cr, -452, -440, 3, Lighter(l.main, 0.12));
            });
            AddSleeves(out, "SHIRT", SleeveCut::kLong, cloth, Lighter(l.main, 0.12), Arm::kL1);
            break;
        case shirt::kButtonUp:
            body(Neck::kVNeck, -444, [l](cairo_t* cr) {
                for (double s : {-1.0, 1.0}) Collar(cr, s, l.second);
                Buttons(cr, 0, -540, -460, 4, l.trim);
                // The pocket's x is not mirrored, so it sits on one side of the chest, the doll's
                // left.
                Pocket(cr, 34, -540, 20, 18, Darker(l.main, 0.05));
            });
            AddSleeves(out, "SHIRT", SleeveCut::kLong, cloth, l.second, Arm::kL1);
            break;
        case shirt::kPeplum:
            body(Neck::kSquare, -486, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kSquare, l.trim);
                // The flared frill below the waist seam.
                const double w = TorsoHalfWidth(-490) + 3;
                // Just the half with x >= 0 is listed, from the centre of the waist out to the
                // side and back to the centre of the hem. If w were 43, the frill would flare to
                // 69 px at the side, with its lower middle point at 34.5. The top edge at -492
                // lies 6 px above the shirt's own hem of -486, so no gap opens between them.
                MirrorPath(cr, {{0, -492}, {w, -492, true}, {w + 26, -444, true}, {(w + 26) * 0.5, -438}, {0, -437}});
                FillFabric(cr, {l.main, l.second, l.pattern});
                // Has to come after the frill: spanning -496 to -484, the band hides both the
                // frill's top edge at -492 and the shirt's hem at -486.
                WaistBand(cr, -496, -484, 3, l.trim);
            });
            AddSleeves(out, "SHIRT", SleeveCut::kCap, cloth, l.trim, Arm::kL1);
            break;
        case shirt::kJersey:
            body(Neck::kVNeck, -446, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kVNeck, l.second);
                // Two stripes 7 px thick with centres 14 px apart leave a 7 px gap between them.
                // They end 2 px outside the body, still within the 3 px by which the shirt itself
                // is cut larger, so they do not stick out past the cloth.
                for (double y : {-520.0, -506.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, -TorsoHalfWidth(y) - 2, y);
                    cairo_line_to(cr, TorsoHalfWidth(y) + 2, y);
                    art::Stroke(cr, 7, l.second);
                }
                // The badge reaches from -566 to -538, which keeps it clear of the upper stripe.
                // The star is smaller than the disc and drawn last, leaving a ring of trim around
                // it.
                art::CirclePath(cr, 0, -552, 14);
                FillTrim(cr, l.trim, 2.2);
                Star(cr, 0, -552, 9, l.second);
            });
            AddSleeves(out, "SHIRT", SleeveCut::kShort, cloth, l.second, Arm::kL1);
            break;
        case shirt::kSequinTop:
            body(Neck::kBoat, -470, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kBoat, l.trim);
                // Tying y to x sets the sparkles on a falling diagonal: x = -30 gives y = -558, 6
                // gives -536.4 and 34 gives -519.6.
                for (double x : {-30.0, 6.0, 34.0}) Sparkle(cr, x, -540 + x * 0.6, 8);
            });
            AddSleeves(out, "SHIRT", SleeveCut::kCap, cloth, l.trim, Arm::kL1);
            break;
        case shirt::kTieCrop:
            body(Neck::kScoop, -502, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kScoop, l.trim);
                // The knot at the front and its two ends.
                for (double s : {-1.0, 1.0}) {
                    // Each tail is a closed shape that leaves the knot near the middle, widens to
                    // a slanted tip between (24, -476) and (36, -482), and returns higher up. The
                    // tips hang as much as 26 px below the shirt's hem of -502. Multiplying x by s
                    // mirrors the second tail.
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 4, -506);
                    cairo_curve_to(cr, s * 12, -494, s * 18, -484, s * 24, -476);
                    cairo_line_to(cr, s * 36, -482);
                    cairo_curve_to(cr, s * 26, -492, s * 18, -502, s * 12, -512);
                    cairo_close_path(cr);
                    FillFabric(cr, {l.main, l.second, l.pattern});
                }
                // The knot goes on after both tails, since it has to hide the points near x = 4
                // and x = -4 where they begin.
                art::EllipsePath(cr, 0, -508, 11, 9);
                FillTrim(cr, Darker(l.main, 0.06));
            });
            AddSleeves(out, "SHIRT", SleeveCut::kShort, cloth, l.trim, Arm::kL1);
            break;
    }
    return out;
}

// Works like ShirtPieces, with stored painters and an empty list for an unmatched cut, but the
// body is a pair of open front panels painted as one piece.
std::vector<Piece> JacketPieces(const Look& l) {
    const Cloth cloth = ClothOf(l);
    std::vector<Piece> out;
    // Opening is the distance from the middle to each panel's front edge, so 14 leaves a 28 px
    // gap. The side -1 panel gets its fabric and its details before the side +1 panel is started.
    // A detail that must lie over both panels therefore belongs in the call with side > 0. The
    // callback runs twice, so anything wanted once needs a test on the side.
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
                // A single button is asked for with both heights equal, so its place does not
                // depend on how a column is spaced. This one sits near the top of the pocket,
                // which is centred 8 px lower.
                Buttons(cr, s * 36, -552, -552, 1, l.trim);
                Buttons(cr, s * 20, -520, -460, 3, l.trim);
                cairo_new_path(cr);
                cairo_move_to(cr, s * 22, -500);
                // The seam follows the body by asking for the torso's width at its own height and
                // adding 8 px for the jacket's bulk.
                cairo_line_to(cr, s * (TorsoHalfWidth(-500) + 8), -500);
                DetailLine(cr, l.trim, 0.7, 1.6);
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, Darker(l.main, 0.1), Arm::kL1);
            break;
        case jacket::kBlazer:
            panels(-430, 18, [l](cairo_t* cr, double s) {
                Lapel(cr, s, Darker(l.main, 0.12));
                Pocket(cr, s * 38, -462, 26, 8, Darker(l.main, 0.1));
                // One button on the doll's left panel. Its x of 20 is absolute, not multiplied by
                // s, and lies 2 px in from the panel edge at 18; a change to the opening should
                // move it too.
                if (s > 0)
                    Buttons(cr, 20, -490, -490, 1, l.trim);
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, Darker(l.main, 0.1), Arm::kL1);
            break;
        case jacket::kCardigan:
            panels(-440, 12, [l](cairo_t* cr, double s) {
                if (s > 0)
                    Buttons(cr, 17, -560, -462, 4, l.trim);
                // The strip is given the same opening and hem as the panels call, 12 and -440.
                // These numbers are written out twice here and in the other jackets with a
                // RibStrip, so a change to one must be made to both or the band leaves the panel's
                // edge.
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
                    // The zip belongs to one panel. It runs 2 to 4 px in from that panel's edge at
                    // 10 and ends 4 px above the hem.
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
                    // Subtracting 6 and 3 centres each 12 by 6 px toggle on x = 14 or -14. On the
                    // doll's left it spans 8 to 20, so its inner end meets the panel edge at 8.
                    // The offset is applied after mirroring, which keeps both sides symmetrical.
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
                // The two sides differ on purpose: an emblem on the doll's left, the buttons on
                // the other panel. Both x values already carry their sign.
                if (s > 0)
                    Star(cr, 38, -540, 13, l.second);
                else
                    Buttons(cr, -18, -560, -470, 4, l.second);
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, {l.second, l.second, doll::Pattern::kPlain}, l.main, Arm::kL1);
            break;
        case jacket::kTrack:
            panels(-446, 8, [l](cairo_t* cr, double s) {
                Collar(cr, s, l.main);
                RibStrip(cr, s, 8, -446, l.second);
                // A stripe down the side of the body. Its offset from the torso grows from 4 to 6
                // px on the way down, and it ends 6 px above the hem.
                cairo_new_path(cr);
                cairo_move_to(cr, s * (TorsoHalfWidth(-560) + 4), -560);
                cairo_line_to(cr, s * (TorsoHalfWidth(-452) + 6), -452);
                art::Stroke(cr, 5, l.second);
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, l.second, Arm::kL1);
            break;
        case jacket::kShrug:
            panels(-548, 34, [l](cairo_t* cr, double s) { RibStrip(cr, s, 34, -548, l.trim); });
            AddSleeves(out, "JACKET", SleeveCut::kShort, cloth, l.trim, Arm::kL1);
            break;
        case jacket::kTrench:
            panels(-300, 10, [l](cairo_t* cr, double s) {
                Lapel(cr, s, Darker(l.main, 0.08));
                // Two columns on each panel, at 24 and 44 px from the middle, give the
                // double-breasted front. Both stop at -500, just above the belt that begins at
                // -494.
                Buttons(cr, s * 24, -540, -500, 2, l.trim);
                Buttons(cr, s * 44, -540, -500, 2, l.trim);
                // The belt, tied on one side.
                const double w = TorsoHalfWidth(-486) + 8;
                // Each panel draws its own half of the belt, from the opening at 10 px out to 8 px
                // beyond the torso, so the gap between the panels stays open. The bow's height of
                // -486 is the middle of the belt's -494 to -478, and it follows the fill so that
                // it lies on the belt.
                cairo_new_path(cr);
                cairo_move_to(cr, s * 10, -494);
                cairo_line_to(cr, s * w, -494);
                cairo_line_to(cr, s * w, -478);
                cairo_line_to(cr, s * 10, -478);
                cairo_close_path(cr);
                FillTrim(cr, Darker(l.main, 0.1), 2.6);
                if (s < 0)
                    Bow(cr, -22, -486, 13, Darker(l.main, 0.1));
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, Darker(l.main, 0.1), Arm::kL1);
            break;
        case jacket::kPuffer:
            panels(-440, 8, [l](cairo_t* cr, double s) {
                // Quilting seams at y = -570, -546, -522, -498 and -474; the next would be -450,
                // which the strict comparison leaves out. Both control points lie 4 px lower than
                // the ends, which makes each seam sag by about 3 px. The collar comes afterwards
                // and covers any seam it reaches.
                for (double y = -570; y < -450; y += 24) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 10, y);
                    cairo_curve_to(cr, s * 30, y + 4, s * 60, y + 4, s * (TorsoHalfWidth(y) + 8), y);
                    DetailLine(cr, Darker(l.main, 0.3), 0.5, 2);
                }
                Collar(cr, s, Lighter(l.main, 0.1));
            });
            AddSleeves(out, "JACKET", SleeveCut::kLongPuff, cloth, l.second, Arm::kL1);
            break;
        case jacket::kKimono:
            panels(-360, 20, [l](cairo_t* cr, double s) {
                RibStrip(cr, s, 20, -360, l.trim);
                Flower(cr, s * 48, -430, 9, l.trim, palette::kGold);
            });
            AddSleeves(out, "JACKET", SleeveCut::kThreeQuarter, cloth, l.trim, Arm::kL1);
            break;
        case jacket::kTuxedo:
            panels(-400, 18, [l](cairo_t* cr, double s) {
                Lapel(cr, s, l.second);
                Pocket(cr, s * 40, -462, 26, 8, Darker(l.main, 0.2));
                if (s > 0)
                    Buttons(cr, 22, -500, -478, 2, l.trim);
                if (s < 0)
                    Bow(cr, 0, -598, 13, l.trim);
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, l.second, Arm::kL1);
            break;
        case jacket::kPeacoat:
            panels(-400, 6, [l](cairo_t* cr, double s) {
                Collar(cr, s, Darker(l.main, 0.1));
                Buttons(cr, s * 22, -560, -440, 4, l.trim);
                Pocket(cr, s * 46, -438, 24, 8, Darker(l.main, 0.12));
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, Darker(l.main, 0.1), Arm::kL1);
            break;
        case jacket::kFurCoat:
            panels(-380, 16, [l](cairo_t* cr, double s) {
                // Fluffy trim down the front edge.
                for (double y = -594; y < -380; y += 16) {
                    art::CirclePath(cr, s * 17, y, 10);
                    FillTrim(cr, l.second, 2);
                }
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, l.second, Arm::kL1);
            break;
        case jacket::kSequinBlazer:
            panels(-466, 20, [l](cairo_t* cr, double s) {
                Lapel(cr, s, l.trim);
                if (s > 0)
                    Buttons(cr, 22, -500, -500, 1, l.trim);
                Sparkle(cr, s * 46, -540, 7);
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, l.trim, Arm::kL1);
            break;
        case jacket::kWindbreaker:
            panels(-450, 8, [l](cairo_t* cr, double s) {
                cairo_new_path(cr);
                // The colour block's outer corners use the torso's width at their own heights, so
                // its side slants with the body. It starts at 9 px, next to the panel edge at 8,
                // and the strip drawn after it finishes that edge.
                cairo_move_to(cr, s * 9, -556);
                cairo_line_to(cr, s * (TorsoHalfWidth(-556) + 8), -556);
                cairo_line_to(cr, s * (TorsoHalfWidth(-524) + 8), -524);
                cairo_line_to(cr, s * 9, -524);
                cairo_close_path(cr);
                FillTrim(cr, l.second, 2.4);
                RibStrip(cr, s, 8, -450, l.trim);
                // The hood is one shape for both sides, so it is drawn once, in the second call,
                // after both panels are down. Drawn with side -1, it could be painted over by the
                // other panel.
                if (s > 0)
                    HoodCollar(cr, l.second);
            });
            AddSleeves(out, "JACKET", SleeveCut::kLong, cloth, l.second, Arm::kL1);
            break;
    }
    return out;
}

// Builds a bodice, a skirt and optional sleeves, in that order, as painters that run later. A cut
// that matches no case gives an empty list.
std::vector<Piece> DressPieces(const Look& l, bool akimbo) {
    const Cloth cloth = ClothOf(l);
    // The pose changes nothing but the left sleeve: a hand on the hip needs it cut for the kL2
    // arm. Every case with sleeves must pass this value on, or the left sleeve would not match the
    // pose.
    const Arm left = akimbo ? Arm::kL2 : Arm::kL1;
    std::vector<Piece> out;
    // The bodice ends at -474 while skirts begin at -490, so the two overlap by 16 px and no skin
    // shows at the waist when they move apart a little. Most waist bands in the cases below run
    // from -490 to -474 to cover exactly this join.
    auto bodice = [&](Neck neck, std::function<void(cairo_t*)> extra) {
        out.push_back({"DRESS", [=](cairo_t* cr) {
                           TopBodyPath(cr, neck, -474, 2);
                           FillFabric(cr, cloth);
                           if (extra)
                               extra(cr);
                       }, ""});
    };
    // The skirt is a piece of its own so that it can be placed apart from the torso. It takes its
    // cloth as a parameter, copied into the painter along with the other arguments. Extra details
    // are drawn in the same space as the skirt, on top of it.
    auto skirt = [&](SkirtCut cut, double hem, double hemHalf, Cloth c, std::function<void(cairo_t*)> extra) {
        out.push_back({"DRESS_SKIRT", [=](cairo_t* cr) {
                           DrawSkirt(cr, cut, -490, hem, hemHalf, c);
                           if (extra)
                               extra(cr);
                       }, ""});
    };
    auto sash = [](Rgb c, bool bow) {
        // Returns a bodice detail painter. The colour and the flag are captured by value because
        // both parameters are gone by the time it runs.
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
                    // The side stripes spread from 30 px at the shoulder to 40 px at the bodice's
                    // hem. The waist band is drawn after them and covers their lower ends.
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
                // Band and star use fixed golds, so unlike on other dresses they do not change
                // with the look's colours, and the painter needs no capture.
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
                // The middle bow hangs at -206 and the outer two 20 px higher at -226, following
                // the rise of the swags. Comparing x with 0 exactly is sound because the values
                // are literals, not results of arithmetic.
                for (double x : {-118.0, 0.0, 118.0}) Bow(cr, x, x == 0 ? -206 : -226, 15, l.trim);
            });
            AddSleeves(out, "DRESS", SleeveCut::kPuff, {l.second, kWhite, doll::Pattern::kPlain}, l.trim, left);
            break;
        case dress::kBloom:
            bodice(Neck::kVNeck, [l](cairo_t* cr) {
                // This band is taller than the usual one, from -494 to -468, and so covers the
                // join between bodice and skirt with 4 px to spare above and 6 px below.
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
            // The sleeves are plain white whatever the look's colours, so they read as a blouse
            // worn under the pinafore.
            AddSleeves(out, "DRESS", SleeveCut::kPuff, {kWhite, kWhite, doll::Pattern::kPlain}, l.trim, left);
            break;
        case dress::kSkater:
            bodice(Neck::kScoop, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kScoop, l.trim);
                WaistBand(cr, -490, -474, 2, l.trim);
            });
            skirt(SkirtCut::kFull, -360, 120, cloth, nullptr);
            AddSleeves(out, "DRESS", SleeveCut::kCap, cloth, l.trim, left);
            break;
        case dress::kShirtDress:
            bodice(Neck::kVNeck, [l](cairo_t* cr) {
                for (double s : {-1.0, 1.0}) Collar(cr, s, l.second);
                Buttons(cr, 0, -540, -500, 2, l.trim);
                WaistBand(cr, -492, -472, 2, l.trim);
                // The lone gold button serves as a buckle: -482 is the middle of the band's -492
                // to -472, and it comes after the band so that it is not covered.
                Buttons(cr, -30, -482, -482, 1, palette::kGold);
            });
            skirt(SkirtCut::kAline, -300, 100, cloth, [l](cairo_t* cr) {
                // Carries on the bodice's button column along x = 0. The two columns are drawn by
                // different pieces, with the belt between them, so they need the same x to line
                // up.
                Buttons(cr, 0, -450, -330, 4, l.second);
                for (double s : {-1.0, 1.0}) Pocket(cr, s * 50, -410, 24, 20, art::Darker(l.main, 0.06));
            });
            AddSleeves(out, "DRESS", SleeveCut::kThreeQuarter, cloth, l.second, left);
            break;
        case dress::kNightie:
            bodice(Neck::kRound, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kRound, l.trim);
                Bow(cr, 0, -584, 12, l.trim);
            });
            skirt(SkirtCut::kFull, -300, 104, cloth, [l](cairo_t* cr) {
                // A soft frill at the hem.
                cairo_new_path(cr);
                // Nine points 26 px apart, from -104 to 104, give eight scallops across the full
                // hem width passed to skirt. For i = 1 the curve ends at x = -78 with control
                // points at -98 and -84, each 6 px in from an end, so every scallop is
                // symmetrical. It dips to about -291, 9 px below the hem at -300. A new hem width
                // needs a new start and step.
                for (int i = 0; i <= 8; ++i) {
                    const double x = -104 + i * 26;
                    if (i == 0)
                        cairo_move_to(cr, x, -306);
                    else
                        cairo_curve_to(cr, x - 20, -286, x - 6, -286, x, -306);
                }
                cairo_line_to(cr, 104, -316);
                cairo_line_to(cr, -104, -316);
                cairo_close_path(cr);
                FillTrim(cr, l.trim, 2.4);
            });
            AddSleeves(out, "DRESS", SleeveCut::kShort, cloth, l.trim, left);
            break;
        case dress::kTennis:
            bodice(Neck::kTank, [l](cairo_t* cr) {
                PeterPanCollar(cr, l.second);
                Buttons(cr, 0, -566, -540, 2, l.second);
                WaistBand(cr, -490, -474, 2, l.second);
            });
            skirt(SkirtCut::kPleated, -384, 100, cloth, [l](cairo_t* cr) {
                cairo_new_path(cr);
                // The stripe lies 12 px above the hem of -384 and stops 2 px short of the hem's
                // half width of 100 on either side.
                cairo_move_to(cr, -98, -396);
                cairo_line_to(cr, 98, -396);
                art::Stroke(cr, 5, l.trim);
            });
            break;
        case dress::kBeach:
            bodice(Neck::kStraps, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kStraps, l.trim);
                Flower(cr, -22, -572, 9, l.trim, palette::kGold);
            });
            skirt(SkirtCut::kTiered, -336, 112, cloth, nullptr);
            break;
        case dress::kWrap:
            bodice(Neck::kVNeck, [l](cairo_t* cr) {
                // The wrap's overlap, from the shoulder across to the waist tie.
                cairo_new_path(cr);
                cairo_move_to(cr, 20, -600);
                cairo_curve_to(cr, 10, -560, -10, -520, -36, -484);
                DetailLine(cr, art::Darker(l.main, 0.4), 0.6, 2.2);
                // The overlap line above ends at (-36, -484), inside this band, and the skirt's
                // line sets out from (-36, -474), the band's lower edge. The band and its bow are
                // drawn last to hide the break between them.
                WaistBand(cr, -492, -474, 2, l.trim);
                Bow(cr, -40, -480, 16, l.trim);
            });
            skirt(SkirtCut::kAline, -236, 112, cloth, [l](cairo_t* cr) {
                cairo_new_path(cr);
                cairo_move_to(cr, -36, -474);
                // Continues the bodice's overlap from the same x of -36 and sweeps to the other
                // side, ending 4 px above the hem at -236. If either line's x at the waist moves,
                // the other has to follow.
                cairo_curve_to(cr, -20, -380, 10, -300, 40, -240);
                DetailLine(cr, art::Darker(l.main, 0.4), 0.6, 2.2);
            });
            AddSleeves(out, "DRESS", SleeveCut::kShort, cloth, l.main, left);
            break;
        case dress::kSlip:
            bodice(Neck::kStraps, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kStraps, l.trim);
                Sparkle(cr, 20, -540, 7);
            });
            skirt(SkirtCut::kPencil, -110, 78, cloth, [l](cairo_t* cr) {
                // A slit up the side and a satin sheen.
                cairo_new_path(cr);
                // The slit starts 4 px above the hem at -110 and rises 136 px, leaning slightly
                // inwards as it goes.
                cairo_move_to(cr, 44, -114);
                cairo_line_to(cr, 38, -250);
                DetailLine(cr, art::Darker(l.main, 0.45), 0.7, 2.4);
                cairo_new_path(cr);
                cairo_move_to(cr, -30, -460);
                cairo_curve_to(cr, -40, -360, -44, -260, -48, -140);
                art::Stroke(cr, 6, kWhite, 0.25);
            });
            break;
        case dress::kTutu:
            bodice(Neck::kSweetheart, [l](cairo_t* cr) {
                WaistBand(cr, -490, -474, 2, l.trim);
                Star(cr, 0, -482, 10, l.trim);
            });
            skirt(SkirtCut::kTutu, -376, 124, cloth, nullptr);
            break;
        case dress::kBubble:
            bodice(Neck::kSquare, [l](cairo_t* cr) {
                NecklineTrim(cr, Neck::kSquare, l.trim);
                Bow(cr, 0, -560, 13, l.trim);
            });
            skirt(SkirtCut::kBubble, -382, 96, cloth, nullptr);
            AddSleeves(out, "DRESS", SleeveCut::kPuff, cloth, l.trim, left);
            break;
        case dress::kStarGown:
            bodice(Neck::kSweetheart, [l](cairo_t* cr) {
                WaistBand(cr, -490, -474, 2, l.trim);
                Star(cr, 0, -482, 12, l.trim);
                Sparkle(cr, -24, -540, 8);
            });
            skirt(SkirtCut::kBallGown, -2, 212, cloth, [l](cairo_t* cr) {
                // Stars falling down the skirt.
                const double stars[][3] = {{-60, -400, 9},  {50, -360, 11}, {-120, -250, 12}, {10, -230, 10},
                                           {120, -190, 13}, {-70, -110, 12}, {70, -70, 14},   {-160, -40, 10}};
                for (const auto& st : stars) Star(cr, st[0], st[1], st[2], l.trim);
            });
            AddSleeves(out, "DRESS", SleeveCut::kNone, cloth, l.trim, left);
            break;
        case dress::kFairyGown:
            bodice(Neck::kOffShoulder, [l](cairo_t* cr) {
                Ruffle(cr, -566, 74, l.second);
                WaistBand(cr, -490, -474, 2, l.trim);
                Flower(cr, 0, -482, 11, l.second, l.trim);
            });
            skirt(SkirtCut::kTiered, -24, 180, cloth, [l](cairo_t* cr) {
                // The left sparkle has its own height of -200. The other two follow the slope, 30
                // giving -108 and 110 giving -76, so the row falls from left to right.
                for (double x : {-90.0, 30.0, 110.0}) Sparkle(cr, x, x < 0 ? -200 : -120 + x * 0.4, 9);
            });
            // The cap sleeves take the second colour, the same as the ruffle at the neckline, so
            // that the two read as one trim.
            AddSleeves(out, "DRESS", SleeveCut::kCap, {l.second, kWhite, doll::Pattern::kPlain}, l.trim, left);
            break;
    }
    return out;
}

}  // namespace assetgen::wardrobe
