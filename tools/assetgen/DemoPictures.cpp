// Pictures of the engine demo scene.
#include <cmath>

#include "Generators.h"
#include "Paint.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

// Draws a small set of pictures straight with cairo and writes them as PNGs into the "demo" folder
// under the assets output. Each picture is a lambda that paints on a context of the size given
// beside its name. The local png helper prepares the path, runs the painter and folds the outcome
// into ok, so one failure makes the step return false while the remaining pictures are still
// tried.
bool WriteDemoPictures(const Output& out) {
    using namespace palette;
    const fs::path dir = out.assets / "demo";
    bool ok = true;

    auto png = [&](const char* name, int w, int h, auto paint) {
        const fs::path file = Prepare(dir / name);
        ok &= Report(file, PaintPng(file, w, h, paint));
    };
    png("background.png", 1080, 1920, [](cairo_t* cr) {
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 1920);
        // Scaling by 0.55 and adding 0.45 mixes the colour with white: a channel of 0.4 becomes
        // 0.67, while 1 stays 1, so nothing overflows.
        cairo_pattern_add_color_stop_rgb(g, 0, kLilac.r * 0.55 + 0.45, kLilac.g * 0.55 + 0.45,
                                         kLilac.b * 0.55 + 0.45);
        cairo_pattern_add_color_stop_rgb(g, 1, kPeach.r, kPeach.g * 0.9 + 0.1, kPeach.b * 0.9 + 0.1);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        // cairo_set_source holds its own reference, so this gives up ours; without it the pattern
        // would leak.
        cairo_pattern_destroy(g);
        // Soft bokeh circles at fixed places.
        const double spots[][3] = {{160, 300, 120},  {900, 520, 160}, {300, 1300, 90},
                                   {820, 1600, 140}, {540, 900, 60},  {120, 1750, 70}};
        for (auto& s : spots) {
            cairo_pattern_t* r = cairo_pattern_create_radial(s[0], s[1], 0, s[0], s[1], s[2]);
            cairo_pattern_add_color_stop_rgba(r, 0, 1, 1, 1, 0.35);
            // Alpha reaches 0 at the same radius as the arc that is filled, so the circles have no
            // hard edge.
            cairo_pattern_add_color_stop_rgba(r, 1, 1, 1, 1, 0);
            cairo_set_source(cr, r);
            cairo_arc(cr, s[0], s[1], s[2], 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(r);
        }
    });
    png("star.png", 256, 256, [](cairo_t* cr) {
        StarPath(cr, 128, 134, 112, 50, 5);
        FillShaded(cr, kGold, 0.45, 0.25, 8, kPlum);
        StarPath(cr, 110, 100, 26, 12, 4);
        SetColor(cr, {1, 1, 1}, 0.7);
        cairo_fill(cr);
    });
    png("heart.png", 256, 256, [](cairo_t* cr) {
        HeartPath(cr, 128, 138, 230);
        FillShaded(cr, kPink, 0.35, 0.3, 8, kPlum);
        cairo_arc(cr, 82, 82, 18, 0, 2 * M_PI);
        SetColor(cr, {1, 1, 1}, 0.65);
        cairo_fill(cr);
    });
    png("bubble.png", 256, 256, [](cairo_t* cr) {
        // A radius of 110 leaves 18 pixels free on each side for the outline.
        cairo_arc(cr, 128, 128, 110, 0, 2 * M_PI);
        FillShaded(cr, kLilac, 0.5, 0.2, 8, kPlum);
        cairo_arc(cr, 92, 88, 22, 0, 2 * M_PI);
        SetColor(cr, {1, 1, 1}, 0.7);
        cairo_fill(cr);
    });
    png("spark.png", 64, 64, [](cairo_t* cr) {
        cairo_pattern_t* r = cairo_pattern_create_radial(32, 32, 0, 32, 32, 32);
        cairo_pattern_add_color_stop_rgba(r, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(r, 0.4, 1, 1, 1, 0.6);
        // The last stop is reached at radius 32, the middle of each edge. The corners lie further
        // out and, with cairo's default padding of radial gradients, also stay transparent, so
        // painting the whole surface is enough.
        cairo_pattern_add_color_stop_rgba(r, 1, 1, 1, 1, 0);
        cairo_set_source(cr, r);
        cairo_paint(cr);
        cairo_pattern_destroy(r);
    });
    png("button.png", 96, 96, [](cairo_t* cr) {
        // 9-slice source: 32 px borders stay crisp when stretched.
        const double r = 36, x = 4, y = 4, w = 88, h = 88;
        cairo_new_path(cr);
        // Only the four quarter circles are given, clockwise from the top right. cairo_arc draws a
        // line from the current point to its start, which makes the straight sides, so both the
        // order and the new_path before it matter.
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        FillShaded(cr, kRose, 0.3, 0.2, 5, kPlum);
    });
    png("panel.png", 96, 96, [](cairo_t* cr) {
        // White card for lists and popups; 9-slice with 40 px borders.
        const double r = 34, x = 3, y = 3, w = 90, h = 90;
        cairo_new_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        FillShaded(cr, kCream, 0.6, 0.05, 3, {0.85, 0.72, 0.85});
    });
    return ok;
}

const Registrar kDemo("demo", WriteDemoPictures);

}  // namespace
}  // namespace assetgen
