#pragma once
// Small drawings that several pictures share (the coin on the counter, the price tag and the
// flying rewards are the same coin), each fitted into a box of `size` centred on (cx, cy).
#include <cairo.h>

#include <string>

#include "ArtCore.h"

namespace assetgen::art {

// Strokes the current path as a coloured line with a plum rim: rim first, colour inside.
void OutlinedStroke(cairo_t* cr, double width, Rgb color, double outline = kIconOutline);

void DrawCoin(cairo_t* cr, double cx, double cy, double size, double outline = kIconOutline);
void DrawHeart(cairo_t* cr, double cx, double cy, double size, Rgb color = palette::kPink,
               double outline = kIconOutline);
void DrawStar(cairo_t* cr, double cx, double cy, double size, Rgb color = palette::kGold,
              double outline = kIconOutline);
void DrawTick(cairo_t* cr, double cx, double cy, double size, Rgb color = tone::kMint,
              double outline = kIconOutline);
void DrawCross(cairo_t* cr, double cx, double cy, double size, Rgb color = palette::kRose,
               double outline = kIconOutline);
void DrawLock(cairo_t* cr, double cx, double cy, double size, double outline = kIconOutline);
void DrawGift(cairo_t* cr, double cx, double cy, double size, Rgb box, Rgb ribbon,
              double outline = kIconOutline);
// A little screen with a play triangle and "AD": the rewarded-ad mark.
void DrawAdMark(cairo_t* cr, double cx, double cy, double size, double outline = kIconOutline);
// Gift parts drawn separately so the result screen can open the lid.
void DrawGiftLid(cairo_t* cr, double cx, double cy, double w, double h, Rgb box, Rgb ribbon, double outline);
void DrawGiftBox(cairo_t* cr, double cx, double cy, double w, double h, Rgb box, Rgb ribbon, double outline);
// A four-pointed twinkle with a soft halo, for sparkles on pictures.
void DrawTwinkle(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha = 1.0);

// The titles' lettering: letters set one by one on a gentle wave, each tilted a little, with a white
// rim and the plum outline; centred on cx, filled from `top` to `bottom`.
void WavyWord(cairo_t* cr, const std::string& text, double cx, double baseline, double size, double wave,
              Rgb top, Rgb bottom, double outline);
// A title band of w x h centred on (cx, cy) with notched tails behind its ends.
void Ribbon(cairo_t* cr, double cx, double cy, double w, double h, Rgb band, Rgb tails);
// `rays` wedges from the middle of a size x size picture to its edge, each filled with a radial
// gradient of `stops` from the middle.
void RayWedges(cairo_t* cr, double size, int rays, std::initializer_list<Stop> stops);
// Soft rays from the middle of a size x size picture, fading out towards the edge.
void Rays(cairo_t* cr, double size, int rays, Rgb color, double alpha);

}  // namespace assetgen::art
