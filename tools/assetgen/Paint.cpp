/*
 * Small cairo helpers for drawing sprites. PaintPng owns the canvas and lends its context to a
 * callback, which builds and paints the shapes. StarPath and HeartPath replace the current path
 * and leave it unpainted, so a fill or stroke has to follow. FillShaded paints the current path
 * and leaves it empty.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// A surface that could not be created, as with a negative size, carries its error to the write, so
// the result is false.
bool PaintPng(const std::filesystem::path& file, int w, int h, const std::function<void(cairo_t*)>& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    paint(cr);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace {
// For a channel at 0.5, an amount of 0.3 gives 0.65 and -0.3 gives 0.35.
Rgb Shade(Rgb c, double amount) {
    // amount > 0 lightens toward white, < 0 darkens.
    auto f = [amount](double v) { return amount >= 0 ? v + (1 - v) * amount : v * (1 + amount); };
    return {f(c.r), f(c.g), f(c.b)};
}
}  // namespace

void FillShaded(cairo_t* cr, Rgb base, double top, double bottom, double outlineWidth, Rgb outline) {
    double x0, y0, x1, y1;
    // The gradient spans the path's own height, so the path must exist before the call.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb light = Shade(base, top), deep = Shade(base, -bottom);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern.
    cairo_pattern_destroy(g);
    if (outlineWidth > 0) {
        SetColor(cr, outline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Starts at the top, since y grows downwards; five points turn 36 degrees per vertex.
        const double a = -M_PI / 2 + i * M_PI / points;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    // Runs from the bottom tip up the left lobe to the notch, then mirrors it; the height is 0.8 *
    // s.
    cairo_move_to(cr, cx, cy + 0.38 * s);
    cairo_curve_to(cr, cx - 0.55 * s, cy + 0.02 * s, cx - 0.52 * s, cy - 0.42 * s, cx - 0.25 * s,
                   cy - 0.42 * s);
    cairo_curve_to(cr, cx - 0.1 * s, cy - 0.42 * s, cx, cy - 0.3 * s, cx, cy - 0.2 * s);
    cairo_curve_to(cr, cx, cy - 0.3 * s, cx + 0.1 * s, cy - 0.42 * s, cx + 0.25 * s, cy - 0.42 * s);
    cairo_curve_to(cr, cx + 0.52 * s, cy - 0.42 * s, cx + 0.55 * s, cy + 0.02 * s, cx, cy + 0.38 * s);
    cairo_close_path(cr);
}

}  // namespace assetgen
