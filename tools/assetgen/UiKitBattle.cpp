// Battle art under "UI/" in the built-in resource folder that the draw, the hint popup and the
// versus intro add to the screen art: the theme card's title plate, the hint picture's frame, the
// recommended-item slot and the impact star of the versus collision.
#include <cmath>
#include <string>
#include <vector>

#include "ArtCore.h"
#include "ArtGlyphs.h"
#include "Generators.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

using namespace palette;
using namespace art;
using art::tone::kWhite;

// A rose band with notched tails, in the style of the popup ribbon, sized for a card's width.
void TitlePlate(cairo_t* cr) {
    const double w = 240, h = 84;
    for (int side : {-1, 1}) {
        const double outer = w / 2 + side * (w / 2 - 6), inner = w / 2 + side * (w / 2 - 40);
        cairo_new_path(cr);
        cairo_move_to(cr, inner, 26);
        cairo_line_to(cr, outer, 26);
        cairo_line_to(cr, outer - side * 16, 50);
        cairo_line_to(cr, outer, 74);
        cairo_line_to(cr, inner, 74);
        cairo_close_path(cr);
        IconFill(cr, Darker(kRose, 0.15), 5);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 22, 12);
    cairo_curve_to(cr, 80, 4, w - 80, 4, w - 22, 12);
    cairo_line_to(cr, w - 22, h - 18);
    cairo_curve_to(cr, w - 80, h - 26, 80, h - 26, 22, h - 18);
    cairo_close_path(cr);
    IconFill(cr, kRose, 5);
    DrawTwinkle(cr, 30, 16, 9, kGold);
    DrawTwinkle(cr, w - 30, 16, 9, kGold);
}

// Gold frame with a white inner line around the 800 x 450 hint picture; the middle stays clear.
void HintFrame(cairo_t* cr) {
    const double w = 840, h = 490;
    RoundedRectPath(cr, 10, 10, w - 20, h - 20, 46);
    Stroke(cr, 30, kPlum, 1.0, true);
    Stroke(cr, 20, kGold, 1.0, true);
    Stroke(cr, 5, kWhite, 0.6);
    // Corner gems and a heart on top.
    for (double x : {26.0, w - 26})
        for (double y : {26.0, h - 26}) {
            CirclePath(cr, x, y, 16);
            IconFill(cr, kPink, 4);
        }
    DrawHeart(cr, w / 2, 14, 48, kPink, 4);
    DrawTwinkle(cr, w - 90, 36, 18, kWhite);
}

// A cream card with a soft lilac well the item's thumbnail sits in.
void ItemSlot(cairo_t* cr) {
    const double s = 190;
    RoundedRectPath(cr, 6, 8, s - 12, s - 14, 34);
    FillLinear(cr, 0, 8, 0, s, {{0, kWhite}, {1, kCream}}, true);
    Stroke(cr, 6, kPlum);
    RoundedRectPath(cr, 20, 22, s - 40, s - 44, 24);
    SetColor(cr, Mix(kCream, kLilac, 0.35));
    cairo_fill(cr);
    Glow(cr, s / 2, s / 2, s * 0.36, kWhite, 0.55);
}

// A comic impact star: a jagged gold burst with a white core, its spikes uneven.
void ImpactStar(cairo_t* cr) {
    const double c = 256, spikes = 14;
    cairo_new_path(cr);
    for (int i = 0; i < 2 * spikes; ++i) {
        const double a = i * M_PI / spikes - M_PI / 2;
        const double r = (i % 2 == 0) ? (i % 4 == 0 ? 240 : 196) : 118;
        const double x = c + r * std::cos(a), y = c + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    FillRadial(cr, c, c, 240, {{0, kWhite}, {0.35, tone::kButter}, {0.8, kGold}, {1, Darker(kGold, 0.1)}},
               true);
    Stroke(cr, 10, kPlum, 0.9);
    Glow(cr, c, c, 120, kWhite, 0.9);
    DrawTwinkle(cr, c - 150, c - 120, 30, kWhite);
    DrawTwinkle(cr, c + 140, c + 110, 24, kWhite);
}

bool WriteBattleArt(const Output& out) {
    const fs::path dir = out.resources / "UI";
    const std::vector<SpritePiece> pieces = {
        {"Theme/title", 240, 84, TitlePlate},
        {"Hint/frame", 840, 490, HintFrame},
        {"Hint/slot", 190, 190, ItemSlot},
        {"Versus/burst", 512, 512, ImpactStar},
    };
    return WriteSprites(dir, pieces);
}

const Registrar kBattleArt("uikit-battle", WriteBattleArt);

}  // namespace
}  // namespace assetgen
