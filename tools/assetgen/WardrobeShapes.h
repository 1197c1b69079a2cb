#pragma once
// Garment cuts shared by shirts, jackets, dresses and skirts.
#include <cairo.h>

#include "DollBody.h"
#include "DollPaint.h"

namespace assetgen::wardrobe {

enum class Neck { kRound, kScoop, kVNeck, kBoat, kStraps, kTank, kOffShoulder, kSweetheart, kSquare };

// The torso piece of a top from its neckline down to `hem`, `grow` px outside the body.
void TopBodyPath(cairo_t* cr, Neck neck, double hem, double grow);
void NecklineTrim(cairo_t* cr, Neck neck, Rgb color);
void PeterPanCollar(cairo_t* cr, Rgb color);
void HoodCollar(cairo_t* cr, Rgb color);
void SailorCollar(cairo_t* cr, Rgb color, Rgb stripe);
// A frill along an off-shoulder neckline at height y.
void Ruffle(cairo_t* cr, double y, double halfWidth, Rgb color);
void WaistBand(cairo_t* cr, double y0, double y1, double grow, Rgb color);

enum class SleeveCut { kNone, kCap, kShort, kPuff, kThreeQuarter, kLong, kLongPuff };
// The sleeve on the upper arm (to the elbow for long cuts) and on the forearm, to `reach` of it.
doll::Painter UpperSleeve(doll::Arm arm, SleeveCut cut, const doll::Cloth& cloth, Rgb cuff);
doll::Painter LowerSleeve(doll::Arm arm, const doll::Cloth& cloth, Rgb cuff, double reach);

// One front panel of an open jacket (side +1 the doll's left), `opening` px from the middle.
void JacketPanelPath(cairo_t* cr, double side, double hem, double opening);
void Collar(cairo_t* cr, double side, Rgb color);
void Lapel(cairo_t* cr, double side, Rgb color);
// A knitted band along a panel's front edge.
void RibStrip(cairo_t* cr, double side, double opening, double hem, Rgb color);

// Small parts: a column of n buttons, a patch pocket.
void Buttons(cairo_t* cr, double x, double y0, double y1, int n, Rgb color);
void Pocket(cairo_t* cr, double cx, double cy, double w, double h, Rgb color);

enum class SkirtCut { kAline, kFull, kTiered, kMaxi, kPleated, kBallGown, kTutu, kPencil, kBubble };
// A skirt from the waist at waistY to the hem at hemY, hemHalf px either side at the hem.
void DrawSkirt(cairo_t* cr, SkirtCut cut, double waistY, double hemY, double hemHalf, const doll::Cloth& cloth);

}  // namespace assetgen::wardrobe
