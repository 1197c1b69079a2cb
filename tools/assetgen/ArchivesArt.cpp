// Art of the saved-looks screens under "UI/Archive/" in the built-in resource folder: the frame of
// a saved look, the screen's title banner and the picture of the delete confirmation.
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

// A photo mount: white card with a plum outline and a thin gold line inside; 9-sliced at 48.
void Cell(cairo_t* cr) {
    RoundedRectPath(cr, 10, 14, 220, 220, 34);
    SetColor(cr, kPlum, 0.25);
    cairo_fill(cr);
    RoundedRectPath(cr, 8, 8, 224, 224, 34);
    FillLinear(cr, 0, 8, 0, 232, {{0, kWhite}, {1, kCream}}, true);
    Stroke(cr, 7, kPlum);
    RoundedRectPath(cr, 26, 26, 188, 188, 20);
    Stroke(cr, 4, kGold, 0.9);
    DrawHeart(cr, 120, 222, 20, kPink, 3);
}

// The title plaque: a lilac pill with scalloped ends, "My Looks" and a few twinkles.
void Banner(cairo_t* cr) {
    const double w = 560;
    for (int side : {-1, 1}) {
        const double x = w / 2 + side * 236;
        CirclePath(cr, x, 92, 44);
        IconFill(cr, kPink, 6);
    }
    RoundedRectPath(cr, 50, 34, w - 100, 112, 56);
    FillLinear(cr, 0, 34, 0, 146, {{0, Lighter(kLilac, 0.35)}, {1, kLilac}}, true);
    Stroke(cr, 7, kPlum);
    Gloss(cr, w / 2, 58, 170, 12, 0.45);
    DrawLabel(cr, "My Looks", w / 2, 114, 62, kWhite, kCream, 7);
    DrawTwinkle(cr, 70, 36, 16, kGold);
    DrawTwinkle(cr, w - 66, 40, 20, kGold);
    DrawTwinkle(cr, w - 110, 150, 12, kWhite);
}

// A tilted photo of a dress with a bin in front of it.
void Confirm(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 108, 104);
    cairo_rotate(cr, -0.12);
    RoundedRectPath(cr, -78, -86, 156, 172, 16);
    FillLinear(cr, 0, -86, 0, 86, {{0, kWhite}, {1, kCream}}, true);
    Stroke(cr, 6, kPlum);
    RoundedRectPath(cr, -62, -70, 124, 118, 10);
    FillLinear(cr, 0, -70, 0, 48, {{0, Lighter(kPink, 0.55)}, {1, Lighter(kLilac, 0.4)}});
    // The dress.
    cairo_new_path(cr);
    cairo_move_to(cr, -14, -52);
    cairo_line_to(cr, 14, -52);
    cairo_line_to(cr, 20, -24);
    cairo_line_to(cr, 40, 38);
    cairo_line_to(cr, -40, 38);
    cairo_line_to(cr, -20, -24);
    cairo_close_path(cr);
    IconFill(cr, kRose, 5);
    DrawHeart(cr, 0, -16, 18, kWhite, 0);
    cairo_restore(cr);

    // The bin: lid, handle and ribbed body.
    const double bx = 186, by = 150;
    RoundedRectPath(cr, bx - 44, by - 30, 88, 86, 14);
    FillLinear(cr, 0, by - 30, 0, by + 56, {{0, Lighter(kRose, 0.25)}, {1, kRose}}, true);
    Stroke(cr, 6, kPlum);
    for (int k = -1; k <= 1; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, bx + k * 22, by - 14);
        cairo_line_to(cr, bx + k * 22, by + 40);
        Stroke(cr, 5, kPlum, 0.7);
    }
    RoundedRectPath(cr, bx - 54, by - 50, 108, 22, 10);
    IconFill(cr, kPink, 6);
    RoundedRectPath(cr, bx - 16, by - 66, 32, 20, 8);
    Stroke(cr, 6, kPlum);
    DrawTwinkle(cr, 30, 30, 14, kGold);
}

bool WriteArchivesArt(const Output& out) {
    const fs::path dir = out.resources / "UI" / "Archive";
    const std::vector<SpritePiece> pieces = {
        {"cell", 240, 240, Cell},
        {"banner", 560, 170, Banner},
        {"confirm", 260, 220, Confirm},
    };
    return WriteSprites(dir, pieces);
}

const Registrar kArchivesArt("uikit-archives", WriteArchivesArt);

}  // namespace
}  // namespace assetgen
