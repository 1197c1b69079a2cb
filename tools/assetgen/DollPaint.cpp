/*
 * Builds smooth and limb-shaped outlines on a cairo context and fills them as cloth, skin or hair.
 * A caller makes a path first and then calls a fill, which turns that path into a clip, paints
 * gradients, pattern and details inside it, and strokes the outline last so it lies on top. The
 * two steps are linked only by the context's current path, so nothing may replace it in between.
 * The small ornaments build their own paths and fill them the same way or with flat colour, and
 * Layer composites a whole drawing in one go.
 */
#include "DollPaint.h"

#include <algorithm>
#include <cmath>

#include "ArtCore.h"

namespace assetgen::doll {

using art::Darker;
using art::Lighter;
using art::Mix;

void SmoothPath(cairo_t* cr, const std::vector<K>& p, bool closed, bool append) {
    if (!append)
        cairo_new_path(cr);
    const int n = static_cast<int>(p.size());
    if (n < 2)
        return;
    // Neighbours beyond the ends: a closed curve wraps, so with n = 5 index -1 gives 4, and an
    // open one repeats its end point. The second modulo is needed because % keeps the minus sign.
    auto at = [&](int i) -> const K& {
        if (closed)
            return p[((i % n) + n) % n];
        return p[std::clamp(i, 0, n - 1)];
    };
    cairo_move_to(cr, p[0].x, p[0].y);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const K& a = at(i);
        const K& b = at(i + 1);
        const K& pa = at(i - 1);
        const K& nb = at(i + 2);
        // Tangents of a Catmull-Rom spline; a sharp point has none.
        const double k = 1.0 / 6.0;
        // A sixth of the distance between the two neighbours: with points at x -60, 0 and 60 the
        // handle at 0 reaches 20, a third of the span. The same vector is used on both sides of a
        // smooth point, so spans join without a kink.
        const double c1x = a.sharp ? a.x : a.x + (b.x - pa.x) * k;
        const double c1y = a.sharp ? a.y : a.y + (b.y - pa.y) * k;
        const double c2x = b.sharp ? b.x : b.x - (nb.x - a.x) * k;
        const double c2y = b.sharp ? b.y : b.y - (nb.y - a.y) * k;
        cairo_curve_to(cr, c1x, c1y, c2x, c2y, b.x, b.y);
    }
    if (closed)
        cairo_close_path(cr);
}

std::vector<K> Mirrored(const std::vector<K>& pts) {
    std::vector<K> out;
    out.reserve(pts.size());
    for (const K& k : pts) out.push_back({-k.x, k.y, k.sharp});
    return out;
}

// Walks the half back from its end to complete the loop: (0, -10), (5, 0), (0, 10) gains only (-5,
// 0).
void MirrorPath(cairo_t* cr, const std::vector<K>& half) {
    std::vector<K> all = half;
    for (int i = static_cast<int>(half.size()) - 1; i >= 0; --i) {
        const K& k = half[static_cast<size_t>(i)];
        if (std::abs(k.x) < 1e-9)
            continue;
        all.push_back({-k.x, k.y, k.sharp});
    }
    SmoothPath(cr, all, true);
}

namespace {
struct Frame {
    double dx, dy, nx, ny, len;
};
// d runs from a to b and n is d turned a quarter: for a limb pointing straight down, d is (0, 1)
// and n is (-1, 0), the screen's left. The floor on the length avoids dividing by zero when both
// points coincide.
Frame FrameOf(Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::max(1e-6, std::hypot(dx, dy));
    return {dx / len, dy / len, -dy / len, dx / len, len};
}
}  // namespace

void LimbPath(cairo_t* cr, Pt a, Pt b, double ra, double rb) {
    const Frame f = FrameOf(a, b);
    const double tn = std::atan2(f.ny, f.nx);
    cairo_new_path(cr);
    cairo_move_to(cr, a.x + f.nx * ra, a.y + f.ny * ra);
    cairo_line_to(cr, b.x + f.nx * rb, b.y + f.ny * rb);
    // Going from tn down to tn - pi passes through the direction from a to b, so the cap bulges
    // beyond b. An increasing arc would cut back into the limb.
    cairo_arc_negative(cr, b.x, b.y, rb, tn, tn - M_PI);
    cairo_line_to(cr, a.x - f.nx * ra, a.y - f.ny * ra);
    cairo_arc_negative(cr, a.x, a.y, ra, tn - M_PI, tn - 2 * M_PI);
    cairo_close_path(cr);
}

void OpenLimbPath(cairo_t* cr, Pt a, Pt b, double ra, double rb) {
    const Frame f = FrameOf(a, b);
    const double tn = std::atan2(f.ny, f.nx);
    cairo_new_path(cr);
    cairo_move_to(cr, a.x + f.nx * ra, a.y + f.ny * ra);
    cairo_line_to(cr, b.x + f.nx * rb, b.y + f.ny * rb);
    cairo_arc_negative(cr, b.x, b.y, rb, tn, tn - M_PI);
    cairo_line_to(cr, a.x - f.nx * ra, a.y - f.ny * ra);
}

void SleevePath(cairo_t* cr, Pt a, Pt b, double ra, double rb, bool capA) {
    const Frame f = FrameOf(a, b);
    const double tn = std::atan2(f.ny, f.nx);
    cairo_new_path(cr);
    cairo_move_to(cr, a.x + f.nx * ra, a.y + f.ny * ra);
    cairo_line_to(cr, b.x + f.nx * rb, b.y + f.ny * rb);
    // A hem that bulges a little along the limb.
    const double bulge = rb * 0.35;
    // Both handles are pushed out by bulge, and the middle of the curve gets three quarters of it:
    // with rb 12, bulge is 4.2 and the hem sits 3.15 beyond b.
    cairo_curve_to(cr, b.x + f.nx * rb * 0.5 + f.dx * bulge, b.y + f.ny * rb * 0.5 + f.dy * bulge,
                   b.x - f.nx * rb * 0.5 + f.dx * bulge, b.y - f.ny * rb * 0.5 + f.dy * bulge, b.x - f.nx * rb,
                   b.y - f.ny * rb);
    cairo_line_to(cr, a.x - f.nx * ra, a.y - f.ny * ra);
    if (capA)
        cairo_arc_negative(cr, a.x, a.y, ra, tn - M_PI, tn - 2 * M_PI);
    cairo_close_path(cr);
}

namespace {

// Runs `body` clipped to the current path, then strokes that path with the outline.
// `strokePath`, when given, builds the path to outline instead (an open edge where a piece tucks under
// its neighbour).
template <typename F>
void Clipped(cairo_t* cr, double outline, Rgb line, const Painter& strokePath, F&& body) {
    // The path is kept because cairo_clip consumes it and cairo_save does not preserve it. The
    // extents must be read before the clip for the same reason.
    cairo_path_t* path = cairo_copy_path(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_save(cr);
    cairo_clip(cr);
    body(x0, y0, x1, y1);
    // The clip is dropped before stroking, or the outer half of the outline would be cut off: 1.8
    // px of the usual 3.6.
    cairo_restore(cr);
    cairo_new_path(cr);
    if (outline > 0) {
        if (strokePath)
            strokePath(cr);
        else
            cairo_append_path(cr, path);
        art::Stroke(cr, outline, line);
    }
    cairo_path_destroy(path);
}

void Box(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2);
}

void PatternLayer(cairo_t* cr, const Cloth& cloth, double x0, double y0, double x1, double y1) {
    const Rgb c = cloth.second;
    // Grid anchored in art space, so neighbouring pieces continue the same pattern.
    auto grid = [&](double step, auto&& draw) {
        // floor keeps the anchor right for negative coordinates: with step 22 and y0 -50 the first
        // row is number -3 at y -66. Odd rows shift by half a step, and since the row number
        // counts from the origin, neighbouring pieces agree on which rows shift.
        const double sx = std::floor(x0 / step) * step, sy = std::floor(y0 / step) * step;
        int row = static_cast<int>(std::floor(y0 / step));
        for (double y = sy; y <= y1 + step; y += step, ++row) {
            const double off = (row % 2 == 0) ? 0 : step / 2;
            for (double x = sx - step; x <= x1 + step; x += step) draw(x + off, y);
        }
    };
    switch (cloth.pattern) {
        case Pattern::kPlain: break;
        case Pattern::kStripes:
            for (double y = std::floor(y0 / 18) * 18; y <= y1; y += 18) {
                cairo_rectangle(cr, x0 - 2, y, x1 - x0 + 4, 8);
            }
            SetColor(cr, c, 0.9);
            cairo_fill(cr);
            break;
        case Pattern::kDots:
            grid(22, [&](double x, double y) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, 4.2, 0, 2 * M_PI);
            });
            SetColor(cr, c, 0.95);
            cairo_fill(cr);
            break;
        case Pattern::kHearts:
            grid(30, [&](double x, double y) {
                HeartPath(cr, x, y, 13);
                SetColor(cr, c, 0.95);
                cairo_fill(cr);
            });
            break;
        case Pattern::kStars:
            grid(30, [&](double x, double y) {
                StarPath(cr, x, y, 7.5, 3.3, 5);
                SetColor(cr, c, 0.95);
                cairo_fill(cr);
            });
            break;
        case Pattern::kChecks:
            // Columns and rows are filled separately so that their alpha builds up where they
            // cross: 1 - 0.65 * 0.65 is about 0.58, against 0.35 elsewhere. One shared path would
            // lose the darker squares.
            for (double x = std::floor(x0 / 20) * 20; x <= x1; x += 20) cairo_rectangle(cr, x, y0 - 2, 10, y1 - y0 + 4);
            SetColor(cr, c, 0.35);
            cairo_fill(cr);
            for (double y = std::floor(y0 / 20) * 20; y <= y1; y += 20) cairo_rectangle(cr, x0 - 2, y, x1 - x0 + 4, 10);
            SetColor(cr, c, 0.35);
            cairo_fill(cr);
            break;
        case Pattern::kFlowers:
            grid(34, [&](double x, double y) { Flower(cr, x, y, 6.5, c, palette::kGold); });
            break;
        case Pattern::kGlitter: {
            // The seed comes from the box corner, so a piece redrawn in the same place starts from
            // the same seed.
            art::Rng rng(static_cast<uint64_t>(std::llround(x0 * 131 + y0 * 7)) ^ 0x5151u);
            const int count = static_cast<int>((x1 - x0) * (y1 - y0) / 260);
            for (int i = 0; i < count; ++i) {
                const double x = rng.Range(x0, x1), y = rng.Range(y0, y1);
                art::SparklePath(cr, x, y, rng.Range(2.5, 6.0));
                SetColor(cr, i % 3 == 0 ? c : kWhite, rng.Range(0.55, 0.95));
                cairo_fill(cr);
            }
            break;
        }
        case Pattern::kDenim:
            // Fine diagonal twill.
            for (double x = x0 - (y1 - y0); x <= x1; x += 5) {
                // Each line rises at 45 degrees; the first begins one box height to the left so
                // that its upper end meets the top left corner.
                cairo_move_to(cr, x, y1);
                cairo_line_to(cr, x + (y1 - y0), y0);
            }
            SetColor(cr, c, 0.16);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            break;
    }
}

// Both paint the whole clip; the gradient runs over the box and pads beyond it.
void Shade(cairo_t* cr, Rgb base, double y0, double y1) {
    // Top light, deeper below.
    cairo_new_path(cr);
    // Far larger than the piece because cloth.box need not match it; only the clip set in Clipped
    // keeps the paint inside.
    cairo_rectangle(cr, -4000, -4000, 8000, 8000);
    art::FillLinear(cr, 0, y0, 0, y1, {{0, Lighter(base, 0.22)}, {1, Darker(base, 0.10)}});
}

void SideLight(cairo_t* cr, double x0, double x1) {
    // Light from the upper left: a soft highlight near the left edge, a soft shade near the right.
    cairo_new_path(cr);
    cairo_rectangle(cr, -4000, -4000, 8000, 8000);
    art::FillLinear(cr, x0, 0, x1, 0,
                    {{0, kWhite, 0.20}, {0.22, kWhite, 0.06}, {0.6, kWhite, 0.0}, {1, palette::kPlum, 0.16}});
}

}  // namespace

void FillFabricWith(cairo_t* cr, const Cloth& cloth, const Painter& inner, double outline, const Painter& strokePath) {
    Clipped(cr, outline, kOutline, strokePath, [&](double x0, double y0, double x1, double y1) {
        // The pattern covers the piece; the light follows the garment's box when it has one.
        const ShadeBox b = cloth.box.Empty() ? ShadeBox{x0, y0, x1, y1} : cloth.box;
        Shade(cr, cloth.main, b.y0, b.y1);
        cairo_new_path(cr);
        PatternLayer(cr, cloth, x0, y0, x1, y1);
        if (inner) {
            cairo_new_path(cr);
            inner(cr);
        }
        // The side light comes last so that it shades the pattern and the inner details along with
        // the cloth.
        SideLight(cr, b.x0, b.x1);
    });
}

void FillFabric(cairo_t* cr, const Cloth& cloth, double outline, const Painter& strokePath) {
    FillFabricWith(cr, cloth, nullptr, outline, strokePath);
}

void FillTrim(cairo_t* cr, Rgb color, double outline, const Painter& strokePath) {
    FillFabric(cr, {color, color, Pattern::kPlain}, outline, strokePath);
}

void FillSkin(cairo_t* cr, double outline, const Painter& strokePath) {
    Clipped(cr, outline, kSkinLine, strokePath, [&](double x0, double y0, double x1, double y1) {
        Box(cr, x0, y0, x1, y1);
        art::FillLinear(cr, 0, y0, 0, y1, {{0, {1, 1, 1}}, {1, {0.95, 0.93, 0.94}}});
        Box(cr, x0, y0, x1, y1);
        const Rgb shade{0.86, 0.80, 0.84};
        art::FillLinear(cr, x0, 0, x1, 0, {{0, shade, 0.0}, {0.7, shade, 0.0}, {1, shade, 0.45}});
    });
}

void FillHair(cairo_t* cr, double outline, const Painter& strokePath) {
    Clipped(cr, outline, kOutline, strokePath, [&](double x0, double y0, double x1, double y1) {
        Box(cr, x0, y0, x1, y1);
        art::FillLinear(cr, 0, y0, 0, y1, {{0, {1, 1, 1}}, {0.55, {0.93, 0.92, 0.94}}, {1, {0.80, 0.78, 0.84}}});
        Box(cr, x0, y0, x1, y1);
        const Rgb shade{0.7, 0.68, 0.76};
        art::FillLinear(cr, x0, 0, x1, 0,
                        {{0, shade, 0.25}, {0.25, kWhite, 0.0}, {0.75, kWhite, 0.0}, {1, shade, 0.30}});
    });
}

void FillHairWith(cairo_t* cr, const Painter& inner, double outline) {
    Clipped(cr, outline, kOutline, nullptr, [&](double x0, double y0, double x1, double y1) {
        Box(cr, x0, y0, x1, y1);
        // These stops repeat the ones in FillHair; change both together, or pieces with strands
        // will no longer match those without.
        art::FillLinear(cr, 0, y0, 0, y1, {{0, {1, 1, 1}}, {0.55, {0.93, 0.92, 0.94}}, {1, {0.80, 0.78, 0.84}}});
        Box(cr, x0, y0, x1, y1);
        const Rgb shade{0.7, 0.68, 0.76};
        art::FillLinear(cr, x0, 0, x1, 0,
                        {{0, shade, 0.25}, {0.25, kWhite, 0.0}, {0.75, kWhite, 0.0}, {1, shade, 0.30}});
        cairo_new_path(cr);
        if (inner)
            inner(cr);
    });
}

void Layer(cairo_t* cr, const Painter& shape, double alpha, cairo_pattern_t* mask) {
    // Recording the drawing first lets overlaps merge before fading: two opaque shapes at alpha
    // 0.5 stay at 0.5 where they overlap, not 0.75.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* c = cairo_create(rec);
    cairo_set_antialias(c, CAIRO_ANTIALIAS_BEST);
    // The layer is drawn in the caller's space.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_set_matrix(c, &m);
    shape(c);
    cairo_destroy(c);
    double x, y, w, h;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    if (w > 0 && h > 0) {
        cairo_save(cr);
        // The recording already holds device coordinates, since c had the caller's matrix. Drawing
        // it under that matrix again would transform it twice.
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        cairo_set_source_surface(cr, rec, 0, 0);
        if (mask) {
            // The mask is read in the caller's space, so the matrix goes back; the source keeps
            // the identity that was in force when it was set. Alpha is ignored on this path.
            cairo_set_matrix(cr, &m);
            cairo_mask(cr, mask);
        } else {
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_restore(cr);
    }
    cairo_surface_destroy(rec);
}

void DetailLine(cairo_t* cr, Rgb color, double alpha, double width) {
    art::Stroke(cr, width, color, alpha);
}

void Bow(cairo_t* cr, double cx, double cy, double s, Rgb color) {
    // Loops reach s to each side and tails 0.85 s down: 20 and 17 px for s 20. The knot is painted
    // after both sides to cover the point where they meet.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + side * s * 0.3, cy - s * 0.55, cx + side * s * 1.0, cy - s * 0.55, cx + side * s,
                       cy - s * 0.05);
        cairo_curve_to(cr, cx + side * s * 1.0, cy + s * 0.5, cx + side * s * 0.3, cy + s * 0.5, cx, cy);
        cairo_close_path(cr);
        FillTrim(cr, color, kLine * 0.8);
        // Tails.
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * s * 0.1, cy + s * 0.1);
        cairo_line_to(cr, cx + side * s * 0.55, cy + s * 0.85);
        cairo_line_to(cr, cx + side * s * 0.3, cy + s * 0.8);
        cairo_line_to(cr, cx + side * s * 0.05, cy + s * 0.2);
        cairo_close_path(cr);
        FillTrim(cr, Darker(color, 0.08), kLine * 0.7);
    }
    art::EllipsePath(cr, cx, cy, s * 0.22, s * 0.26);
    FillTrim(cr, Lighter(color, 0.1), kLine * 0.8);
}

void Flower(cairo_t* cr, double cx, double cy, double r, Rgb petals, Rgb middle) {
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        // Petals reach 0.62 + 0.48 = 1.1 times r, slightly past r. They stop 0.14 r short of the
        // centre, and the middle disc of 0.34 r hides that hole.
        art::CirclePath(cr, cx + std::cos(a) * r * 0.62, cy + std::sin(a) * r * 0.62, r * 0.48);
        SetColor(cr, petals);
        cairo_fill(cr);
    }
    art::CirclePath(cr, cx, cy, r * 0.34);
    SetColor(cr, middle);
    cairo_fill(cr);
}

void Star(cairo_t* cr, double cx, double cy, double r, Rgb color) {
    StarPath(cr, cx, cy, r, r * 0.45, 5);
    FillTrim(cr, color, kLine * 0.75);
}

void Heart(cairo_t* cr, double cx, double cy, double size, Rgb color) {
    HeartPath(cr, cx, cy, size);
    FillTrim(cr, color, kLine * 0.75);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    art::SparklePath(cr, cx, cy, r);
    SetColor(cr, kWhite, alpha);
    cairo_fill(cr);
}

}  // namespace assetgen::doll
