#pragma once
// Building blocks of the backgrounds: skies, walls and floors, and the props at the edges of a
// scene. Props are drawn with a soft outline (a deeper shade of their own colour) rather than the
// icons' plum line, so the doll in front stays the sharpest thing on screen.
#include <cairo.h>

#include <vector>

#include "ArtCore.h"

namespace assetgen::art {

// Soft fill for scenery: top-light gradient, outline in a deeper shade of the base.
void SceneFill(cairo_t* cr, Rgb base, double outline = 4.0, double light = 0.3, double deep = 0.15);
Rgb EdgeOf(Rgb base);

void PaintVerticalStops(cairo_t* cr, double y0, double y1, std::initializer_list<Stop> stops);
// Light behind the doll and a gentle darkening of the corners, so the middle reads first.
void CentreLight(cairo_t* cr, double cy, double r, Rgb color, double alpha);
void Vignette(cairo_t* cr, Rgb color, double alpha);

// Floors seen in perspective from y0 (the back edge) to the bottom of the scene.
void WoodFloor(cairo_t* cr, double y0, Rgb base);
void TileFloor(cairo_t* cr, double y0, Rgb a, Rgb b);
void Skirting(cairo_t* cr, double y, Rgb color);
void Rug(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb base, Rgb trim);

void Cloud(cairo_t* cr, double cx, double cy, double w, double h, double alpha = 1.0,
           Rgb shade = {0.86, 0.84, 0.96});
// A band of rolling hills whose crest wanders around baseY.
void Hills(cairo_t* cr, double baseY, double amplitude, double phase, Rgb top, Rgb bottom);

void Balloon(cairo_t* cr, double cx, double cy, double r, Rgb color, double stringX, double stringY);
// A swag of pennants between two points.
void Bunting(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int flags,
             const std::vector<Rgb>& colors);
void StringLights(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, int bulbs,
                  const std::vector<Rgb>& colors, double glow);

// Sprinkles over a region, thinned where they would cross the doll's column.
void Confetti(cairo_t* cr, Rng& rng, int count, double x0, double y0, double x1, double y1,
              const std::vector<Rgb>& colors, double alpha);
void Twinkles(cairo_t* cr, Rng& rng, int count, double x0, double y0, double x1, double y1, double rMin,
              double rMax, Rgb color, double alpha);
void Bokeh(cairo_t* cr, Rng& rng, int count, double x0, double y0, double x1, double y1, double rMin,
           double rMax, Rgb color, double alpha);
void StarField(cairo_t* cr, Rng& rng, int count, double y1, double alpha);
// Fraction of a prop's strength kept at x, y: small inside the doll's column.
double DollClearance(double x, double y);

void LightBeam(cairo_t* cr, double topX, double topY, double bottomX, double bottomY, double topW,
               double bottomW, Rgb color, double alpha);
// A gathered stage or window curtain on one side (side -1 left, +1 right).
void Curtain(cairo_t* cr, int side, double top, double bottom, double width, double waistY, Rgb color);
void Valance(cairo_t* cr, double y, double depth, int scallops, Rgb color, Rgb fringe);

void Tulip(cairo_t* cr, double x, double groundY, double height, Rgb color);
void Daisy(cairo_t* cr, double cx, double cy, double r, Rgb petals, Rgb heart = palette::kGold);
void Leaf(cairo_t* cr, double x, double y, double length, double angle, Rgb color);
void Bush(cairo_t* cr, double cx, double baseY, double w, double h, Rgb color);
// A cluster of blossoms or foliage puffs, as a tree's crown.
void Canopy(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int puffs, Rgb base,
            Rgb light);
void MusicNote(cairo_t* cr, double x, double y, double size, double angle, Rgb color, double alpha);
void HeartShape(cairo_t* cr, double cx, double cy, double size, Rgb color, double alpha, double outline = 0);
void StarShape(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha, double outline = 0);
void Moon(cairo_t* cr, double cx, double cy, double r, bool crescent);
void Window(cairo_t* cr, double x, double y, double w, double h, Rgb frame, std::initializer_list<Stop> sky);

}  // namespace assetgen::art
