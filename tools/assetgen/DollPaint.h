#pragma once
// Drawing helpers shared by the doll's body and every wardrobe piece: smooth outlines, limbs,
// fabric with patterns, and the neutral fills that slot tints colour.
#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "DollRig.h"
#include "Paint.h"

namespace assetgen::doll {

using Painter = std::function<void(cairo_t*)>;

// A point of a smooth outline; `sharp` makes a corner there.
struct K {
    double x = 0, y = 0;
    bool sharp = false;
};

// Closed (or open) Catmull-Rom curve through the points; `append` adds it to the current path.
void SmoothPath(cairo_t* cr, const std::vector<K>& pts, bool closed = true, bool append = false);
// A left-right symmetric closed outline from its right half, which runs from a point on the centre
// line (x 0) down the doll's left side (x > 0) to another point on the centre line. Points with
// x 0 are not doubled.
void MirrorPath(cairo_t* cr, const std::vector<K>& half);
// The same half outline mirrored to the other side (x -> -x), as its own closed path.
std::vector<K> Mirrored(const std::vector<K>& pts);
// A tapered capsule from a (radius ra) to b (radius rb), round at both ends.
void LimbPath(cairo_t* cr, Pt a, Pt b, double ra, double rb);
// The outline of a limb without its cap at a: the edge that tucks under the piece above.
void OpenLimbPath(cairo_t* cr, Pt a, Pt b, double ra, double rb);
// A tapered band from a to b with a round cap at a only (sleeves, cuffs) and a gently curved hem.
void SleevePath(cairo_t* cr, Pt a, Pt b, double ra, double rb, bool capA = true);

enum class Pattern { kPlain, kStripes, kDots, kHearts, kStars, kChecks, kFlowers, kGlitter, kDenim };

// Where a garment's light falls: pieces of one garment that meet (a trouser leg and its hips, a
// sleeve's two halves) share one box so their shading runs on without a seam.
struct ShadeBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

struct Cloth {
    Rgb main;
    Rgb second;
    Pattern pattern = Pattern::kPlain;
    ShadeBox box{};  // empty: each piece's own extents
    Cloth WithBox(ShadeBox b) const {
        Cloth c = *this;
        c.box = b;
        return c;
    }
};

// Fills the current path as fabric: top-light gradient, soft side shading, the pattern in art space
// (so it lines up across pieces), and the plum outline. Consumes the path.
void FillFabric(cairo_t* cr, const Cloth& cloth, double outline = kLine, const Painter& strokePath = {});
// The same, with `inner` drawn clipped to the shape over the fabric (seams, prints).
void FillFabricWith(cairo_t* cr, const Cloth& cloth, const Painter& inner, double outline = kLine,
                    const Painter& strokePath = {});
// A solid trim colour (collars, cuffs, bows) with the same shading and outline.
void FillTrim(cairo_t* cr, Rgb color, double outline = kLine, const Painter& strokePath = {});
// Fills with the near-white base that skin tints colour, outlined in the warm skin line.
void FillSkin(cairo_t* cr, double outline = kLine, const Painter& strokePath = {});
// The near-white base that hair tints colour, with a gloss band, outlined in plum.
void FillHair(cairo_t* cr, double outline = kLine, const Painter& strokePath = {});
// The same, with `inner` drawn clipped to the shape before the outline (strands, shine).
void FillHairWith(cairo_t* cr, const Painter& inner, double outline = kLine);
// A stroked detail line (fold, seam, strand) over the current path.
void DetailLine(cairo_t* cr, Rgb color, double alpha = 0.55, double width = kDetail);

// Draws `shape` as one layer, at `alpha` or through `mask` (which it does not take), clipped to what
// the shape inks so the piece's bounds stay known.
void Layer(cairo_t* cr, const Painter& shape, double alpha, cairo_pattern_t* mask = nullptr);

// Small shapes reused by many pieces.
void Bow(cairo_t* cr, double cx, double cy, double size, Rgb color);
void Flower(cairo_t* cr, double cx, double cy, double r, Rgb petals, Rgb middle);
void Star(cairo_t* cr, double cx, double cy, double r, Rgb color);
void Heart(cairo_t* cr, double cx, double cy, double size, Rgb color);
void Sparkle(cairo_t* cr, double cx, double cy, double r, double alpha = 0.9);

inline constexpr Rgb kSkinLine{0.62, 0.34, 0.40};
inline constexpr Rgb kOutline = palette::kPlum;
inline constexpr Rgb kWhite{1, 1, 1};

}  // namespace assetgen::doll
