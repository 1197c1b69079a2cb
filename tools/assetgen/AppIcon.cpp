// The application icon: a dress on a rounded lilac tile with a twinkle, "icon/velmora-<size>.png"
// in the packaged asset folder at the sizes desktops look for. The window shows it too; the
// install lays the sizes out for the desktop's icon theme.
#include <array>
#include <string>

#include "ArtCore.h"
#include "Generators.h"

namespace assetgen {
namespace {

using namespace palette;
using namespace art;

constexpr std::array kSizes = {48, 128, 256};

// Drawn on a 256 grid and scaled, so every size is the same picture.
void PaintIcon(cairo_t* cr, int size) {
    cairo_scale(cr, size / 256.0, size / 256.0);
    RoundedRectPath(cr, 12, 12, 232, 232, 52);
    FillLinear(cr, 0, 12, 0, 244, {{0, Lighter(kLilac, 0.35)}, {1, Darker(kLilac, 0.18)}}, true);
    Stroke(cr, 8, kPlum);
    Glow(cr, 128, 120, 110, tone::kWhite, 0.35);

    // The dress: a fitted bodice on thin straps and a flared skirt with a scalloped hem.
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 52);
    cairo_line_to(cr, 106, 84);
    cairo_move_to(cr, 156, 52);
    cairo_line_to(cr, 150, 84);
    Stroke(cr, 8, kPlum);
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 82);
    cairo_curve_to(cr, 116, 94, 140, 94, 156, 82);
    cairo_line_to(cr, 150, 122);
    cairo_curve_to(cr, 178, 150, 196, 178, 206, 204);
    for (int i = 0; i < 5; ++i) {
        const double x0 = 206 - i * 31.2;
        cairo_curve_to(cr, x0 - 6, 216, x0 - 25, 216, x0 - 31.2, 204);
    }
    cairo_curve_to(cr, 60, 178, 78, 150, 106, 122);
    cairo_close_path(cr);
    IconFill(cr, kRose, 8);
    // The waist band.
    cairo_new_path(cr);
    cairo_move_to(cr, 106, 122);
    cairo_curve_to(cr, 120, 130, 136, 130, 150, 122);
    Stroke(cr, 7, kGold);
    Gloss(cr, 112, 150, 12, 26, 0.45);

    SparklePath(cr, 198, 62, 26);
    IconFill(cr, kGold, 6);
    SparklePath(cr, 56, 168, 14);
    IconFill(cr, tone::kWhite, 5);
}

bool WriteAppIcons(const Output& out) {
    bool ok = true;
    for (const int size : kSizes) {
        const auto file = Prepare(out.assets / "icon" / ("velmora-" + std::to_string(size) + ".png"));
        ok &= Report(file,
                     WritePng(file, Render(size, size, false, [size](cairo_t* cr) { PaintIcon(cr, size); })));
    }
    return ok;
}

const Registrar kAppIcon("app-icon", WriteAppIcons);

}  // namespace
}  // namespace assetgen
