// Head accessories, glasses, bags and back accessories.
#include <cmath>

#include "ArtCore.h"
#include "WardrobeDraw.h"
#include "WardrobeShapes.h"

namespace assetgen::wardrobe {

using namespace doll;
using art::Darker;
using art::Lighter;

namespace {

// A band along the top of the hair: an arc of radius r round the skull, from a0 to a1 (radians,
// -pi/2 is straight up).
void ArcBand(cairo_t* cr, double r, double a0, double a1, double width, Rgb color) {
    // A path still open on the context would be joined to the start of the arc by a straight line,
    // because cairo_arc draws from the current point when there is one. Clearing first keeps the
    // band a plain arc.
    cairo_new_path(cr);
    cairo_arc(cr, 0, -742, r, a0, a1);
    // Each stroke below uses up the current path, so the arc is kept as a copy and appended again
    // for every pass: dark outline, colour, highlight. The copy belongs to this function and has
    // to be released with cairo_path_destroy after its last use.
    cairo_path_t* p = cairo_copy_path(cr);
    // The dark pass is wider than the colour by kLine on each side and goes down first, so the
    // colour stroke covers its middle and leaves an even rim. Swapping the two strokes would bury
    // the colour.
    art::Stroke(cr, width + 2 * kLine, kOutline);
    cairo_append_path(cr, p);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    art::Stroke(cr, width, color);
    cairo_append_path(cr, p);
    cairo_save(cr);
    // The highlight is a translucent white line at three tenths of the band's width, so a 13-wide
    // headband gets one 3.9 wide. The save and restore round it keep this line width and colour
    // from reaching later drawing.
    cairo_set_line_width(cr, width * 0.3);
    SetColor(cr, kWhite, 0.35);
    cairo_translate(cr, 0, -width * 0.18);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_path_destroy(p);
}

// Gives a point on the circle that ArcBand strokes when both get the same radius, so ornaments sit
// on the middle of the band. OnArc(128, -pi/2) is (0, -870), the top of a band of radius 128. The
// centre height -742 is written in both functions and must stay the same in both.
Pt OnArc(double r, double a) {
    return {r * std::cos(a), -742 + r * std::sin(a)};
}

// Picks the drawing routine for the look's cut and returns it without drawing anything. Each
// lambda holds its own copy of the look, so it can run after the caller's look is gone. A cut with
// no case gives nullptr. Inside a case, drawing order is depth order: whatever is painted later
// lies on top.
Painter HeadAcc(const Look& l) {
    switch (l.cut) {
        case headacc::kBow:
            return [l](cairo_t* cr) {
                // The bow is drawn at the origin of a moved and turned frame, so it tilts about
                // its own middle by 0.35 radians, about 20 degrees clockwise. The restore puts the
                // doll's coordinates back for whoever draws next.
                cairo_save(cr);
                cairo_translate(cr, 76, -846);
                cairo_rotate(cr, 0.35);
                Bow(cr, 0, 0, 36, l.main);
                cairo_restore(cr);
            };
        case headacc::kHeadband:
            return [l](cairo_t* cr) {
                // Taking the same 0.42 off both ends of the half circle keeps the band symmetric
                // about straight up. Its ends lie at about (-117, -794) and (117, -794), which is
                // a little above the circle's centre height.
                ArcBand(cr, 128, -M_PI + 0.42, -0.42, 13, l.main);
                for (int i = 0; i < 9; ++i) {
                    // Nine dots need eight gaps, hence the division by 8. They run from 0.55
                    // radians inside one side to 0.55 inside the other, which is further in than
                    // the band's own 0.42, so no dot falls off an end. The fifth dot, i = 4, lands
                    // exactly on top at (0, -870).
                    const Pt p = OnArc(128, -M_PI + 0.55 + i * (M_PI - 1.1) / 8);
                    art::CirclePath(cr, p.x, p.y, 2.6);
                    SetColor(cr, l.second);
                    cairo_fill(cr);
                }
                // An angle of -0.72 pi puts the bow at about (-82, -841), up and to the viewer's
                // left. It is drawn after the dots so that it covers those beneath it.
                Bow(cr, OnArc(128, -M_PI * 0.72).x, OnArc(128, -M_PI * 0.72).y, 18, l.main);
            };
        case headacc::kFlowerCrown:
            return [l](cairo_t* cr) {
                ArcBand(cr, 126, -M_PI + 0.5, -0.5, 6, l.main);
                const Rgb petals[] = {l.second, l.trim, kWhite, palette::kLilac};
                // Seven flowers share six gaps, with i = 3 at the very top. The four colours
                // repeat by i % 4, so the row reads second, trim, white, lilac, second, trim,
                // white.
                for (int i = 0; i < 7; ++i) {
                    const Pt p = OnArc(126, -M_PI + 0.62 + i * (M_PI - 1.24) / 6);
                    // Leaves under each flower.
                    art::EllipsePath(cr, p.x - 9, p.y + 3, 8, 4);
                    FillTrim(cr, l.main, 1.8);
                    // A dark disc one unit larger than the size given to the flower goes down
                    // first, so it backs the petals and also separates the flower from the leaf
                    // and band behind it.
                    art::CirclePath(cr, p.x, p.y, 13);
                    SetColor(cr, kOutline);
                    cairo_fill(cr);
                    Flower(cr, p.x, p.y, 12, petals[i % 4], palette::kGold);
                }
            };
        case headacc::kTiara:
            return [l](cairo_t* cr) {
                // Move, scale, move back: this enlarges everything by 1.35 about the point (0,
                // -856), which stays where it is. The middle peak written as -918 therefore lands
                // at -856 - 62 * 1.35, about -940. Numbers in the rest of this case are before
                // enlargement, and line widths set under the scale grow with it.
                cairo_translate(cr, 0, -856);
                cairo_scale(cr, 1.35, 1.35);
                cairo_translate(cr, 0, 856);
                cairo_new_path(cr);
                cairo_move_to(cr, -60, -850);
                cairo_curve_to(cr, -30, -866, 30, -866, 60, -850);
                cairo_line_to(cr, 52, -872);
                cairo_line_to(cr, 30, -866);
                cairo_line_to(cr, 18, -900);
                cairo_line_to(cr, 8, -880);
                cairo_line_to(cr, 0, -918);
                cairo_line_to(cr, -8, -880);
                cairo_line_to(cr, -18, -900);
                cairo_line_to(cr, -30, -866);
                cairo_line_to(cr, -52, -872);
                cairo_close_path(cr);
                FillTrim(cr, l.main);
                HeartPath(cr, 0, -874, 17);
                FillTrim(cr, l.second, 2);
                // Multiplying x by -1 and then 1 draws the same ornament on both sides of the
                // centre line. The other paired parts in this document use the same loop, so a
                // change to one side reaches the other by itself.
                for (double s : {-1.0, 1.0}) {
                    art::CirclePath(cr, s * 18, -878, 4.5);
                    FillTrim(cr, l.trim, 1.8);
                }
                Sparkle(cr, 0, -930, 9);
            };
        case headacc::kBeret:
            return [l](cairo_t* cr) {
                cairo_save(cr);
                // From here to the restore, coordinates are relative to the beret's middle, and
                // the slight turn tips the body, crease and stalk together.
                cairo_translate(cr, 22, -856);
                cairo_rotate(cr, 0.12);
                art::EllipsePath(cr, 0, 0, 108, 38);
                FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                cairo_new_path(cr);
                cairo_move_to(cr, -96, 16);
                cairo_curve_to(cr, -40, 34, 40, 34, 96, 16);
                DetailLine(cr, Darker(l.main, 0.35), 0.5, 2.2);
                cairo_new_path(cr);
                // The stalk's path is built twice because the first stroke uses it up. The strokes
                // are 7 and 4 wide, leaving 1.5 of dark line on each side of the colour.
                cairo_move_to(cr, -4, -36);
                cairo_line_to(cr, 0, -52);
                art::Stroke(cr, 7, kOutline);
                cairo_new_path(cr);
                cairo_move_to(cr, -4, -36);
                cairo_line_to(cr, 0, -52);
                art::Stroke(cr, 4, l.main);
                cairo_restore(cr);
            };
        case headacc::kCap:
            return [l](cairo_t* cr) {
                cairo_new_path(cr);
                cairo_move_to(cr, -126, -792);
                // With both ends at -792 and both control points at -900, the curve peaks at a
                // quarter of the end height plus three quarters of the control height, about -873.
                // The seams start at -872 and the button sits at -874 to meet that peak, so all
                // three have to move together.
                cairo_curve_to(cr, -124, -900, 124, -900, 126, -792);
                cairo_curve_to(cr, 60, -800, -60, -800, -126, -792);
                cairo_close_path(cr);
                FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                // Every x in the seam is a multiple of the loop value, so -40 and 40 give mirrored
                // curves. Both start at the top of the crown and spread to 44 either side at its
                // lower edge.
                for (double x : {-40.0, 40.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, 0, -872);
                    cairo_curve_to(cr, x * 0.6, -860, x, -830, x * 1.1, -800);
                    DetailLine(cr, Darker(l.main, 0.3), 0.45, 2);
                }
                art::CirclePath(cr, 0, -874, 7);
                FillTrim(cr, l.second, 2.2);
                // The brim toward the viewer.
                art::EllipsePath(cr, 0, -790, 118, 17);
                // The brim spans -807 to -773 and is filled after the crown, so it hides the
                // crown's lower edge and the ends of the seams. A slightly darker shade keeps it
                // apart from the crown.
                FillTrim(cr, Darker(l.main, 0.08));
                Star(cr, 0, -836, 14, l.trim);
            };
        case headacc::kCatEars:
            return [l](cairo_t* cr) {
                for (double s : {-1.0, 1.0}) {
                    cairo_new_path(cr);
                    // The ears are painted before the band so the band runs across their feet. The
                    // inner corner (40, -850) is about 115 from the band's centre and the outer
                    // corner (112, -824) about 139, so the band of radius 124 passes between them.
                    cairo_move_to(cr, s * 40, -850);
                    cairo_line_to(cr, s * 92, -920);
                    cairo_line_to(cr, s * 112, -824);
                    cairo_close_path(cr);
                    FillTrim(cr, l.main);
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * 58, -850);
                    cairo_line_to(cr, s * 90, -900);
                    cairo_line_to(cr, s * 102, -836);
                    cairo_close_path(cr);
                    FillTrim(cr, l.second, 2);
                }
                ArcBand(cr, 124, -M_PI + 0.5, -0.5, 8, l.main);
            };
        case headacc::kSunHat:
            return [l](cairo_t* cr) {
                // The wide brim goes down first, then the crown, whose lower edge hides the brim's
                // middle, and after that the ribbon with its bow and flower. The brim reaches 196
                // either side and the crown only 114.
                art::EllipsePath(cr, 0, -808, 196, 40);
                FillFabric(cr, {l.main, Darker(l.main, 0.15), Pattern::kPlain});
                cairo_new_path(cr);
                cairo_move_to(cr, -114, -812);
                cairo_curve_to(cr, -112, -920, 112, -920, 114, -812);
                cairo_curve_to(cr, 60, -800, -60, -800, -114, -812);
                cairo_close_path(cr);
                FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                cairo_new_path(cr);
                // The ribbon is a closed strip: along its lower edge from left to right, up 20,
                // and back along the upper edge. The upper edge is one unit narrower at each end
                // to follow the crown as it draws in.
                cairo_move_to(cr, -114, -822);
                cairo_curve_to(cr, -60, -812, 60, -812, 114, -822);
                cairo_line_to(cr, 113, -842);
                cairo_curve_to(cr, 60, -832, -60, -832, -113, -842);
                cairo_close_path(cr);
                FillTrim(cr, l.trim, 2.6);
                Bow(cr, 92, -830, 20, l.trim);
                Flower(cr, -78, -834, 13, kWhite, palette::kGold);
            };
        case headacc::kBunnyEars:
            return [l](cairo_t* cr) {
                for (double s : {-1.0, 1.0}) {
                    // The sign is applied to both the shift and the turn, so each ear leans
                    // outward. Saving and restoring inside the loop keeps the first ear's frame
                    // from adding to the second. The lower end of each ear lands about 123 from
                    // the centre of the arc, where the band of radius 124 then covers it.
                    cairo_save(cr);
                    cairo_translate(cr, s * 46, -862);
                    cairo_rotate(cr, s * 0.22);
                    art::EllipsePath(cr, 0, -44, 21, 50);
                    FillTrim(cr, l.main);
                    art::EllipsePath(cr, 0, -40, 10, 36);
                    SetColor(cr, l.second);
                    cairo_fill(cr);
                    cairo_restore(cr);
                }
                ArcBand(cr, 124, -M_PI + 0.5, -0.5, 9, l.main);
            };
        case headacc::kStarClips:
            return [l](cairo_t* cr) {
                // These clips use the doll's own coordinates with no moved frame, and all of them
                // sit at positive x, so the set decorates one side of the hair only.
                Star(cr, 96, -806, 22, l.main);
                Star(cr, 64, -850, 16, l.second);
                Star(cr, 110, -758, 14, l.main);
                Sparkle(cr, 122, -838, 8);
                Sparkle(cr, 38, -872, 6);
            };
        case headacc::kHeadphones:
            return [l](cairo_t* cr) {
                ArcBand(cr, 134, -M_PI + 0.28, -0.28, 14, l.main);
                for (double s : {-1.0, 1.0}) {
                    // The two rectangles and the heart share the centre line at x = 128 on each
                    // side: 36 wide starting 18 to the left, then 20 wide starting 10 to the left.
                    // Changing a width means halving it again for its offset.
                    art::RoundedRectPath(cr, s * 128 - 18, -736, 36, 64, 16);
                    FillTrim(cr, l.main);
                    art::RoundedRectPath(cr, s * 128 - 10, -726, 20, 44, 9);
                    FillTrim(cr, l.second, 2);
                    HeartPath(cr, s * 128, -706, 14);
                    SetColor(cr, l.trim);
                    cairo_fill(cr);
                }
            };
        case headacc::kSweatband:
            return [l](cairo_t* cr) {
                cairo_new_path(cr);
                // The band is a strip with its upper edge drawn left to right and its lower edge
                // right to left, 24 further down. The trim stripe below uses heights halfway
                // between, -774 and -806, so it follows the middle of the strip.
                cairo_move_to(cr, -120, -786);
                cairo_curve_to(cr, -60, -818, 60, -818, 120, -786);
                cairo_line_to(cr, 118, -762);
                cairo_curve_to(cr, 60, -794, -60, -794, -118, -762);
                cairo_close_path(cr);
                FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                cairo_new_path(cr);
                cairo_move_to(cr, -119, -774);
                cairo_curve_to(cr, -60, -806, 60, -806, 119, -774);
                art::Stroke(cr, 5, l.trim);
                Star(cr, 62, -797, 9, l.trim);
            };
        case headacc::kCrown:
            return [l](cairo_t* cr) {
                cairo_new_path(cr);
                cairo_move_to(cr, -64, -846);
                cairo_line_to(cr, -72, -912);
                cairo_line_to(cr, -38, -882);
                cairo_line_to(cr, 0, -930);
                cairo_line_to(cr, 38, -882);
                cairo_line_to(cr, 72, -912);
                cairo_line_to(cr, 64, -846);
                cairo_curve_to(cr, 30, -856, -30, -856, -64, -846);
                cairo_close_path(cr);
                FillFabric(cr, {l.main, Darker(l.main, 0.12), Pattern::kPlain});
                // The pearls are centred 4 above the three tips, which are at -912, -930 and -912,
                // and are painted after the crown so that they cap the points.
                for (const Pt p : {Pt{-72, -916}, Pt{0, -934}, Pt{72, -916}}) {
                    art::CirclePath(cr, p.x, p.y, 8);
                    FillTrim(cr, kWhite, 2);
                }
                for (double x : {-36.0, 0.0, 36.0}) {
                    art::EllipsePath(cr, x, -870, 9, 12);
                    // Comparing a double with zero is exact here because x takes its values
                    // straight from the list above, with no arithmetic in between. The middle
                    // stone takes the second colour, the outer two the trim.
                    FillTrim(cr, x == 0 ? l.second : l.trim, 2);
                }
                Sparkle(cr, 50, -910, 8);
            };
        case headacc::kFascinator:
            return [l](cairo_t* cr) {
                cairo_save(cr);
                cairo_translate(cr, 74, -838);
                cairo_rotate(cr, 0.4);
                // The feather behind, the little disc, the veil over it.
                cairo_new_path(cr);
                cairo_move_to(cr, 10, -10);
                cairo_curve_to(cr, 30, -70, 70, -100, 96, -110);
                cairo_curve_to(cr, 70, -80, 50, -40, 20, 4);
                cairo_close_path(cr);
                FillTrim(cr, l.second, 2.2);
                art::EllipsePath(cr, 0, 0, 50, 18);
                FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                art::EllipsePath(cr, 0, -10, 30, 14);
                FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                cairo_new_path(cr);
                // All seven strands go into one path and are drawn by a single call. They start 12
                // apart and end 14 apart, shifted 10 to the left, so the veil widens and slants:
                // the first runs from -36 to -52 and the last from 36 to 32.
                for (int i = -3; i <= 3; ++i) {
                    cairo_move_to(cr, i * 12, -8);
                    cairo_line_to(cr, i * 14 - 10, 40);
                }
                DetailLine(cr, l.trim, 0.45, 1.4);
                cairo_restore(cr);
                // Drawn after the restore, so this flower is placed in the doll's coordinates and
                // does not share the tilt of the disc and feather.
                Flower(cr, 52, -842, 12, l.trim, palette::kGold);
            };
        case headacc::kHibiscus:
            return [l](cairo_t* cr) {
                for (double a : {2.4, 3.6}) {
                    cairo_save(cr);
                    cairo_translate(cr, -100, -790);
                    cairo_rotate(cr, a);
                    // The leaf is laid out along the turned x axis, 34 from the flower's middle,
                    // which puts the two leaves at about (-125, -767) and (-130, -805). Cairo
                    // fixes path points as they are added, so the restore before the fill does not
                    // move the leaf; it only stops the fill and outline from being turned.
                    art::EllipsePath(cr, 34, 0, 24, 10);
                    cairo_restore(cr);
                    FillTrim(cr, art::tone::kLeaf, 2.2);
                }
                for (int i = 0; i < 5; ++i) {
                    // Five petals sit 72 degrees apart, and subtracting a quarter turn puts the
                    // first straight up at (-100, -808). Each has radius 17 and lies 18 out, so
                    // neighbours overlap, and every petal partly covers the one before. The centre
                    // disc afterwards hides where they meet.
                    const double a = i * 2 * M_PI / 5 - M_PI / 2;
                    art::CirclePath(cr, -100 + 18 * std::cos(a), -790 + 18 * std::sin(a), 17);
                    FillTrim(cr, l.main, 2.4);
                }
                art::CirclePath(cr, -100, -790, 8);
                FillTrim(cr, l.second, 2);
                cairo_new_path(cr);
                cairo_move_to(cr, -100, -790);
                cairo_line_to(cr, -82, -808);
                art::Stroke(cr, 3, l.trim);
                Flower(cr, -66, -836, 11, kWhite, l.trim);
            };
        case headacc::kHeartClips:
            return [l](cairo_t* cr) {
                Heart(cr, 92, -810, 34, l.main);
                Heart(cr, 112, -770, 24, l.second);
                Heart(cr, 64, -850, 22, l.second);
                Sparkle(cr, 120, -830, 7);
            };
        case headacc::kHeadscarf:
            return [l](cairo_t* cr) {
                ArcBand(cr, 122, -M_PI + 0.3, -0.3, 24, l.main);
                // The knot sits on the band at about (61, -848), off to one side. Its radius must
                // match the one given to ArcBand on the line above, or the knot leaves the band.
                const Pt k = OnArc(122, -1.05);
                for (double s : {-1.0, 1.0}) {
                    cairo_save(cr);
                    cairo_translate(cr, k.x, k.y);
                    // The two loops are turned by different amounts: -1 radian for the left one
                    // and none for the right. That fans them round the knot, which is drawn last
                    // so it covers both roots.
                    cairo_rotate(cr, -0.5 + s * 0.5);
                    art::EllipsePath(cr, s * 24, -16, 26, 13);
                    cairo_restore(cr);
                    FillFabric(cr, {l.main, l.second, l.pattern});
                }
                art::CirclePath(cr, k.x, k.y, 11);
                FillFabric(cr, {l.main, l.second, l.pattern});
            };
        case headacc::kUnicornHorn:
            return [l](cairo_t* cr) {
                cairo_new_path(cr);
                cairo_move_to(cr, -20, -846);
                cairo_line_to(cr, 0, -944);
                cairo_line_to(cr, 20, -846);
                cairo_close_path(cr);
                // The path is needed twice, for the gradient fill and for the outline, and the
                // fill uses it up. The gradient runs from white at the tip to the main colour at
                // the base.
                cairo_path_t* p = cairo_copy_path(cr);
                art::FillLinear(cr, 0, -944, 0, -846, {{0, kWhite}, {1, l.main}});
                cairo_append_path(cr, p);
                art::Stroke(cr, kLine, kOutline);
                cairo_path_destroy(p);
                for (int i = 0; i < 3; ++i) {
                    // The three grooves climb 26 at a time while their half-widths shrink 16, 12,
                    // 8, roughly following the horn's taper. Each rises 12 from left to right,
                    // which gives the spiral look.
                    const double y = -864 - i * 26, w = 16 - i * 4;
                    cairo_new_path(cr);
                    cairo_move_to(cr, -w, y);
                    cairo_line_to(cr, w, y - 12);
                    DetailLine(cr, l.trim, 0.8, 2.4);
                }
                ArcBand(cr, 124, -M_PI + 0.5, -0.5, 7, l.trim);
                Flower(cr, -40, -858, 12, l.second, palette::kGold);
                Flower(cr, 40, -858, 12, art::tone::kSky, palette::kGold);
            };
        case headacc::kPartyHat:
            return [l](cairo_t* cr) {
                cairo_save(cr);
                cairo_translate(cr, 54, -856);
                cairo_rotate(cr, 0.3);
                cairo_new_path(cr);
                cairo_move_to(cr, -42, 0);
                cairo_line_to(cr, 0, -92);
                cairo_line_to(cr, 42, 0);
                cairo_curve_to(cr, 20, 10, -20, 10, -42, 0);
                cairo_close_path(cr);
                FillFabric(cr, {l.main, l.second, Pattern::kDots});
                for (double t : {0.35, 0.65}) {
                    cairo_new_path(cr);
                    // Here t is the fraction of the way up the cone, so the half-width shrinks by
                    // the same share as the height grows. For 0.35 the stripe is 27.3 either side
                    // at height -32.2, and for 0.65 it is 14.7 at -59.8, each time ending on the
                    // cone's straight sides.
                    cairo_move_to(cr, -42 * (1 - t), -92 * t);
                    cairo_line_to(cr, 42 * (1 - t), -92 * t);
                    art::Stroke(cr, 6, l.trim);
                }
                art::CirclePath(cr, 0, -96, 12);
                FillTrim(cr, l.trim, 2.4);
                cairo_restore(cr);
            };
    }
    return nullptr;
}

// The middle of the eye on the positive x side; the other eye is at -ex. Lenses built from these
// two values follow a change, but the outlines written as plain numbers, such as the cat-eye,
// aviator, visor, butterfly and mask, would have to be moved by hand.
constexpr double ex = 46, ey = -684;

// Builds the painter for one pair of glasses from three small helpers. The helpers capture nothing
// and the returned lambdas copy both them and the look, so no reference to this call survives in
// the painter. Most cuts go side arms, lenses, bridge, so that the frames cover the inner ends of
// the arms and the bridge covers the frame edges. A cut with no case gives nullptr.
Painter Glasses(const Look& l) {
    // Draws the two side arms from 72 to 108 either side, rising 6 on the way out. Each is stroked
    // 7 wide in dark and then 4 wide in colour, which leaves 1.5 of rim on each side.
    auto temples = [](cairo_t* cr, Rgb c, double y) {
        for (double s : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, s * 72, y);
            cairo_line_to(cr, s * 108, y - 6);
            art::Stroke(cr, 7, kOutline);
            cairo_new_path(cr);
            cairo_move_to(cr, s * 72, y);
            cairo_line_to(cr, s * 108, y - 6);
            art::Stroke(cr, 4, c);
        }
    };
    // Here x is half the gap to span, so callers pass the distance from the nose line to the inner
    // edge of the lens. Control points 6 higher lift the middle of the bridge by 4.5.
    auto bridge = [](cairo_t* cr, Rgb c, double x, double y) {
        cairo_new_path(cr);
        cairo_move_to(cr, -x, y);
        cairo_curve_to(cr, -x * 0.4, y - 6, x * 0.4, y - 6, x, y);
        art::Stroke(cr, 7, kOutline);
        cairo_new_path(cr);
        cairo_move_to(cr, -x, y);
        cairo_curve_to(cr, -x * 0.4, y - 6, x * 0.4, y - 6, x, y);
        art::Stroke(cr, 4, c);
    };
    // Frame shapes are drawn for the left eye and mirrored.
    auto frames = [](cairo_t* cr, std::function<void(cairo_t*)> shapePath, Rgb frame, Rgb lens,
                     double lensAlpha) {
        // For s = -1 the whole context is flipped, so shapePath has to describe only the lens at
        // positive x. It must leave its path on the context without filling or stroking it,
        // because the copy taken next is what the lens and both rim strokes are made from. The
        // glint is drawn inside the flip too, so it is mirrored along with the lens.
        for (double s : {-1.0, 1.0}) {
            cairo_save(cr);
            cairo_scale(cr, s, 1);
            shapePath(cr);
            cairo_path_t* p = cairo_copy_path(cr);
            // The tint goes down first and the rim is then stroked along the same edge, half of
            // its width covering the tint's border. Widths 8 and 4.6 leave 1.7 of dark line on
            // either side of the frame colour.
            SetColor(cr, lens, lensAlpha);
            cairo_fill(cr);
            cairo_append_path(cr, p);
            art::Stroke(cr, 8, kOutline);
            cairo_append_path(cr, p);
            art::Stroke(cr, 4.6, frame);
            cairo_path_destroy(p);
            // Glint.
            cairo_new_path(cr);
            cairo_move_to(cr, 36, -696);
            cairo_line_to(cr, 44, -704);
            art::Stroke(cr, 3, kWhite, 0.8);
            cairo_restore(cr);
        }
    };
    switch (l.cut) {
        case glasses::kRound:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 6);
                frames(
                    cr, [](cairo_t* c) { art::CirclePath(c, ex, ey, 26); }, l.main, kWhite, 0.18);
                bridge(cr, l.main, 20, ey - 8);
            };
        case glasses::kHeart:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 8);
                frames(
                    cr, [](cairo_t* c) { HeartPath(c, ex, ey - 2, 66); }, l.main, l.second, 0.55);
                bridge(cr, l.main, 14, ey - 14);
            };
        case glasses::kStar:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 8);
                frames(
                    cr, [](cairo_t* c) { StarPath(c, ex, ey - 2, 34, 19, 5); }, l.main, l.second, 0.35);
                bridge(cr, l.main, 18, ey - 10);
            };
        case glasses::kCatEye:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 10);
                frames(
                    cr,
                    [](cairo_t* c) {
                        cairo_new_path(c);
                        // The upper edge climbs from -694 at the nose side to -712 at the outer
                        // corner, which makes the upswept point. These are positive x numbers, and
                        // frames produces the other side.
                        cairo_move_to(c, 22, -694);
                        cairo_curve_to(c, 36, -706, 60, -708, 76, -712);
                        cairo_curve_to(c, 74, -688, 66, -662, 44, -662);
                        cairo_curve_to(c, 26, -662, 18, -678, 22, -694);
                        cairo_close_path(c);
                    },
                    l.main, l.second, 0.3);
                bridge(cr, l.main, 22, ey - 10);
            };
        case glasses::kSquare:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 6);
                frames(
                    cr, [](cairo_t* c) { art::RoundedRectPath(c, ex - 26, ey - 22, 52, 42, 9); }, l.main,
                    kWhite, 0.18);
                bridge(cr, l.main, 20, ey - 8);
            };
        case glasses::kVisor:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 6);
                cairo_new_path(cr);
                // The visor is one piece over both eyes, so it bypasses frames and writes out both
                // halves. The lower edge rises from -664 under each eye to -676 at the middle to
                // clear the nose. Whoever changes one half has to change the matching numbers in
                // the other.
                cairo_move_to(cr, -78, -702);
                cairo_curve_to(cr, -30, -714, 30, -714, 78, -702);
                cairo_curve_to(cr, 80, -680, 70, -664, 50, -664);
                cairo_curve_to(cr, 24, -664, 12, -676, 0, -676);
                cairo_curve_to(cr, -12, -676, -24, -664, -50, -664);
                cairo_curve_to(cr, -70, -664, -80, -680, -78, -702);
                cairo_close_path(cr);
                cairo_path_t* p = cairo_copy_path(cr);
                // The gradient's two points differ only in x, so the colour changes from left to
                // right, at three quarters opacity so that the eyes still show. The outline is
                // then stroked from the saved copy, at full strength.
                art::FillLinear(cr, -80, 0, 80, 0, {{0, l.main, 0.75}, {1, l.second, 0.75}});
                cairo_append_path(cr, p);
                art::Stroke(cr, kLine, kOutline);
                cairo_path_destroy(p);
                // Both glints slant the same way, as one light on one pane would, unlike the
                // mirrored glints that frames draws.
                for (double x : {-40.0, 44.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, x, -698);
                    cairo_line_to(cr, x + 12, -706);
                    art::Stroke(cr, 4, kWhite, 0.85);
                }
            };
        case glasses::kAviator:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 14);
                frames(
                    cr,
                    [](cairo_t* c) {
                        cairo_new_path(c);
                        cairo_move_to(c, 20, -704);
                        cairo_curve_to(c, 40, -710, 66, -708, 74, -700);
                        cairo_curve_to(c, 78, -676, 66, -654, 48, -654);
                        cairo_curve_to(c, 28, -654, 16, -680, 20, -704);
                        cairo_close_path(c);
                    },
                    l.main, l.second, 0.55);
                bridge(cr, l.main, 20, ey - 20);
                // A second bar 16 below the first gives the double bridge. It is slightly
                // narrower, 18 against 20.
                bridge(cr, l.main, 18, ey - 4);
            };
        case glasses::kOval:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 4);
                frames(
                    cr, [](cairo_t* c) { art::EllipsePath(c, ex, ey, 30, 19); }, l.main, kWhite, 0.15);
                bridge(cr, l.main, 16, ey - 6);
            };
        case glasses::kBrowline:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 12);
                frames(
                    cr, [](cairo_t* c) { art::RoundedRectPath(c, ex - 27, ey - 20, 54, 38, 14); }, l.second,
                    kWhite, 0.15);
                // The heavy brow bars go over the finished frames, covering the top edge of each
                // rim. Multiplying the x values by the sign mirrors them, from 18 near the nose to
                // 76 at the outer end. Strokes of 13 and 9 leave 2 of dark line on each side.
                for (double s : {-1.0, 1.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * (ex - 28), ey - 16);
                    cairo_curve_to(cr, s * (ex - 20), ey - 24, s * (ex + 20), ey - 24, s * (ex + 30),
                                   ey - 14);
                    art::Stroke(cr, 13, kOutline);
                    cairo_new_path(cr);
                    cairo_move_to(cr, s * (ex - 28), ey - 16);
                    cairo_curve_to(cr, s * (ex - 20), ey - 24, s * (ex + 20), ey - 24, s * (ex + 30),
                                   ey - 14);
                    art::Stroke(cr, 9, l.main);
                }
                bridge(cr, l.main, 20, ey - 14);
            };
        case glasses::kSportWrap:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 10);
                cairo_new_path(cr);
                cairo_move_to(cr, -82, -708);
                cairo_line_to(cr, 82, -708);
                cairo_line_to(cr, 76, -672);
                cairo_line_to(cr, 36, -664);
                cairo_line_to(cr, 8, -680);
                cairo_line_to(cr, -8, -680);
                cairo_line_to(cr, -36, -664);
                cairo_line_to(cr, -76, -672);
                cairo_close_path(cr);
                cairo_path_t* p = cairo_copy_path(cr);
                // Both points share x = 0, so this gradient runs from top to bottom, from the
                // second colour to the main one. The trim bar drawn later covers the upper
                // outline.
                art::FillLinear(cr, 0, -708, 0, -664, {{0, l.second, 0.85}, {1, l.main, 0.85}});
                cairo_append_path(cr, p);
                art::Stroke(cr, kLine, kOutline);
                cairo_path_destroy(p);
                cairo_new_path(cr);
                cairo_move_to(cr, -82, -706);
                cairo_line_to(cr, 82, -706);
                art::Stroke(cr, 6, l.trim);
                for (double x : {-50.0, 34.0}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, x, -684);
                    cairo_line_to(cr, x + 18, -698);
                    art::Stroke(cr, 4, kWhite, 0.85);
                }
            };
        case glasses::kFlower:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 6);
                // Eight petals ring each eye at steps of 45 degrees, 26 from its middle. With
                // radius 10 they reach in to 16, so the lens of radius 22 drawn afterwards
                // overlaps them, and their inner parts show through its 0.35 tint.
                for (double s : {-1.0, 1.0})
                    for (int i = 0; i < 8; ++i) {
                        const double a = i * M_PI / 4;
                        art::CirclePath(cr, s * ex + 26 * std::cos(a), ey + 26 * std::sin(a), 10);
                        FillTrim(cr, l.main, 2.4);
                    }
                frames(
                    cr, [](cairo_t* c) { art::CirclePath(c, ex, ey, 22); }, l.second, l.second, 0.35);
                bridge(cr, l.second, 22, ey - 8);
            };
        case glasses::kOversized:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 10);
                frames(
                    cr, [](cairo_t* c) { art::RoundedRectPath(c, ex - 34, ey - 30, 68, 58, 24); }, l.main,
                    l.second, 0.7);
                bridge(cr, l.main, 12, ey - 12);
            };
        case glasses::kGoggles:
            return [=](cairo_t* cr) {
                // A strap across the whole head replaces the side arms. It goes down before the
                // cups and lenses so that they cover its middle and it shows only between and
                // beside them.
                cairo_new_path(cr);
                cairo_move_to(cr, -122, ey - 12);
                cairo_line_to(cr, 122, ey - 12);
                art::Stroke(cr, 16, kOutline);
                cairo_new_path(cr);
                cairo_move_to(cr, -122, ey - 12);
                cairo_line_to(cr, 122, ey - 12);
                art::Stroke(cr, 11, l.trim);
                for (double s : {-1.0, 1.0}) {
                    art::EllipsePath(cr, s * ex, ey, 32, 24);
                    FillTrim(cr, l.main);
                }
                frames(
                    cr, [](cairo_t* c) { art::EllipsePath(c, ex, ey, 22, 16); }, l.main, l.second, 0.6);
                bridge(cr, l.main, 16, ey - 2);
            };
        case glasses::kMask:
            return [=](cairo_t* cr) {
                // A masquerade mask: one shape over both eyes, the eye holes cut out.
                cairo_new_path(cr);
                cairo_move_to(cr, 0, -690);
                cairo_curve_to(cr, 20, -724, 70, -730, 96, -716);
                cairo_curve_to(cr, 92, -676, 76, -650, 44, -648);
                cairo_curve_to(cr, 20, -648, 10, -668, 0, -668);
                cairo_curve_to(cr, -10, -668, -20, -648, -44, -648);
                cairo_curve_to(cr, -76, -650, -92, -676, -96, -716);
                cairo_curve_to(cr, -70, -730, -20, -724, 0, -690);
                cairo_close_path(cr);
                for (double s : {-1.0, 1.0}) {
                    // Starting a new sub-path keeps cairo from joining the mask's outline to the
                    // eye hole with a straight line. The hole is a unit circle drawn under a scale
                    // of 19 by 12, and restoring before the stroke keeps the outline an even width
                    // instead of stretching it.
                    cairo_new_sub_path(cr);
                    cairo_save(cr);
                    cairo_translate(cr, s * ex, ey - 2);
                    cairo_scale(cr, 19, 12);
                    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                    cairo_restore(cr);
                }
                // The mask's edge and the eye holes run in the same direction, so the usual
                // winding rule would count 2 inside a hole and fill it. Even-odd counts two
                // crossings as outside and leaves the holes open. The saved path includes the
                // holes, so they get an outline as well.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                cairo_path_t* p = cairo_copy_path(cr);
                SetColor(cr, l.main);
                cairo_fill(cr);
                cairo_append_path(cr, p);
                art::Stroke(cr, kLine, kOutline);
                cairo_path_destroy(p);
                // The fill rule is part of the context's state and no save surrounds it, so it is
                // put back before the studs and the feather are filled.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                for (int i = 0; i < 6; ++i) {
                    // Studs stand 32 apart from -80 to 80. The two middle ones, at -16 and 16,
                    // drop by 22 to follow the dip in the mask's upper edge over the nose.
                    art::CirclePath(cr, -80 + i * 32, -718 + (i == 2 || i == 3 ? 22 : 0), 3.2);
                    SetColor(cr, l.trim);
                    cairo_fill(cr);
                }
                cairo_new_path(cr);
                cairo_move_to(cr, 92, -716);
                cairo_curve_to(cr, 110, -760, 130, -790, 150, -800);
                cairo_curve_to(cr, 136, -770, 120, -740, 96, -706);
                cairo_close_path(cr);
                FillTrim(cr, l.second, 2.2);
            };
        case glasses::kMonocle:
            return [=](cairo_t* cr) {
                cairo_new_path(cr);
                // Only the eye at positive x gets a lens. The chain starts under the rim and is
                // drawn first, so the ring covers its upper end. It is stroked solid dark and then
                // dashed in colour on the same curve, which makes separate links on a dark cord.
                cairo_move_to(cr, ex + 18, ey + 22);
                cairo_curve_to(cr, ex + 40, ey + 60, ex + 30, ey + 90, ex + 56, ey + 110);
                art::Stroke(cr, 5, kOutline);
                cairo_new_path(cr);
                cairo_move_to(cr, ex + 18, ey + 22);
                cairo_curve_to(cr, ex + 40, ey + 60, ex + 30, ey + 90, ex + 56, ey + 110);
                const double dash[] = {4, 4};
                cairo_set_dash(cr, dash, 2, 0);
                art::Stroke(cr, 3, l.second);
                // Dashes stay set on the context until changed, so they are cleared here;
                // otherwise the monocle's rim and glint could come out broken as well.
                cairo_set_dash(cr, nullptr, 0, 0);
                art::CirclePath(cr, ex, ey, 28);
                cairo_path_t* p = cairo_copy_path(cr);
                SetColor(cr, kWhite, 0.22);
                cairo_fill(cr);
                cairo_append_path(cr, p);
                art::Stroke(cr, 9, kOutline);
                cairo_append_path(cr, p);
                art::Stroke(cr, 5.6, l.main);
                cairo_path_destroy(p);
                cairo_new_path(cr);
                cairo_move_to(cr, ex - 12, ey - 10);
                cairo_line_to(cr, ex - 4, ey - 18);
                art::Stroke(cr, 3, kWhite, 0.85);
            };
        case glasses::kButterfly:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 10);
                frames(
                    cr,
                    [](cairo_t* c) {
                        cairo_new_path(c);
                        // One closed outline with two lobes: a large upper one, a waist at (56,
                        // -682), and a smaller lower one back to the start. The inner point at x =
                        // 18 is where the bridge, given a half-width of 18, meets it.
                        cairo_move_to(c, 18, -684);
                        cairo_curve_to(c, 22, -716, 66, -730, 78, -708);
                        cairo_curve_to(c, 84, -690, 64, -684, 56, -682);
                        cairo_curve_to(c, 72, -676, 74, -650, 52, -652);
                        cairo_curve_to(c, 34, -654, 20, -666, 18, -684);
                        cairo_close_path(c);
                    },
                    l.main, l.second, 0.45);
                bridge(cr, l.main, 18, ey - 4);
            };
        case glasses::kHexagon:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 6);
                frames(
                    cr,
                    [](cairo_t* c) {
                        cairo_new_path(c);
                        // No move is needed before the loop, because after cairo_new_path the
                        // first cairo_line_to only sets the starting point. Corners fall at the
                        // far left and right: i = 0 is (74, -684) and i = 3 is (18, -684), so the
                        // bridge's half-width of 18 reaches the inner corner.
                        for (int i = 0; i < 6; ++i) {
                            const double a = i * M_PI / 3;
                            cairo_line_to(c, ex + 28 * std::cos(a), ey + 25 * std::sin(a));
                        }
                        cairo_close_path(c);
                    },
                    l.main, l.second, 0.3);
                bridge(cr, l.main, 18, ey - 6);
            };
        case glasses::kDiamond:
            return [=](cairo_t* cr) {
                temples(cr, l.main, ey - 6);
                frames(
                    cr,
                    [](cairo_t* c) {
                        cairo_new_path(c);
                        // The inner corner is ex - 32 = 14, the half-width passed to the bridge
                        // below. Resizing the diamond means changing that 14 too.
                        cairo_move_to(c, ex, ey - 32);
                        cairo_line_to(c, ex + 32, ey);
                        cairo_line_to(c, ex, ey + 30);
                        cairo_line_to(c, ex - 32, ey);
                        cairo_close_path(c);
                    },
                    l.main, l.second, 0.4);
                bridge(cr, l.main, 14, ey - 2);
                Sparkle(cr, 84, -716, 9);
                Sparkle(cr, -84, -650, 7);
            };
    }
    return nullptr;
}

// The bag hangs beside the doll's right hand, its strap over the shoulder behind the arm.
constexpr double kBagX = -126, kBagY = -410;

// Hangs a strap between two points in the doll's coordinates. The first control point lies sag
// below the start and the second sag above the end, so the strap leaves the shoulder downward and
// comes down onto the hook. For the purse it runs from (-46, -594) to (-110.4, -443.8), with
// control points (-58, -514) and (-100.4, -523.8).
void StrapAt(cairo_t* cr, Pt from, Pt to, double sag, Rgb color) {
    cairo_new_path(cr);
    cairo_move_to(cr, from.x, from.y);
    cairo_curve_to(cr, from.x - 12, from.y + sag, to.x + 10, to.y - sag, to.x, to.y);
    cairo_path_t* p = cairo_copy_path(cr);
    // The dark stroke is 5 + 2 * 2.6 = 10.2 wide, so 2.6 of it shows on each side of the coloured
    // strap.
    art::Stroke(cr, 5 + 2 * 2.6, kOutline);
    cairo_append_path(cr, p);
    art::Stroke(cr, 5, color);
    cairo_path_destroy(p);
}

// A bag's body, drawn about (x, y); its strap starts at the shoulder and ends at `hook` (relative to
// the bag's middle, before the bag is scaled up).
struct BagDesign {
    std::vector<std::pair<Pt, Pt>> straps;  // shoulder point, hook
    // Passed straight to StrapAt in the doll's units, so enlarging the bag does not change it.
    // Long shoulder straps use about 80, the short clutch chain 10.
    double sag;
    Rgb strap;
    // Draws the bag about the middle it is given. BagPainter passes (0, 0) and moves the context
    // instead, but the routines add x and y throughout and new ones should do the same.
    std::function<void(cairo_t*, double x, double y)> body;
};

// Turns the look into a bag's straps, sag, strap colour and body. The body lambda copies the look,
// so the design does not depend on the argument staying alive. BagPainter runs the body that comes
// back, so each cut used for a bag needs its own case here.
BagDesign DesignOf(const Look& l) {
    // The usual strap start, at the shoulder on the bag's side. Bags with two straps or a
    // different hang give their own points instead.
    const Pt shoulder{-46, -594};
    switch (l.cut) {
        case bag::kPurse:
            return {{{shoulder, {12, -26}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        cairo_new_path(cr);
                        cairo_move_to(cr, x - 24, y - 22);
                        cairo_line_to(cr, x + 24, y - 22);
                        cairo_curve_to(cr, x + 32, y + 4, x + 30, y + 26, x + 20, y + 26);
                        cairo_line_to(cr, x - 20, y + 26);
                        cairo_curve_to(cr, x - 30, y + 26, x - 32, y + 4, x - 24, y - 22);
                        cairo_close_path(cr);
                        FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                        cairo_new_path(cr);
                        // The flap is laid over the finished body, one unit wider at each side so
                        // it hides the body's top corners, and the clasp goes on last at the
                        // flap's lower edge.
                        cairo_move_to(cr, x - 25, y - 20);
                        cairo_line_to(cr, x + 25, y - 20);
                        cairo_curve_to(cr, x + 20, y + 4, x - 20, y + 4, x - 25, y - 20);
                        cairo_close_path(cr);
                        FillTrim(cr, Darker(l.main, 0.08), 2.6);
                        art::CirclePath(cr, x, y - 2, 5);
                        FillTrim(cr, l.trim, 2);
                    }};
        case bag::kHeart:
            return {{{shoulder, {0, -24}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        Heart(cr, x, y + 6, 66, l.main);
                        art::EllipsePath(cr, x - 12, y - 4, 7, 4);
                        SetColor(cr, kWhite, 0.7);
                        cairo_fill(cr);
                    }};
        case bag::kStar:
            return {{{shoulder, {0, -30}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        Star(cr, x, y + 4, 38, l.main);
                        Sparkle(cr, x - 8, y - 4, 7);
                    }};
        case bag::kTote:
            // Two straps start at slightly different points on the shoulder and end 16 either side
            // of the bag's middle, so they read as a front and a back handle.
            return {{{{-36, -596}, {-16, -30}}, {{-54, -590}, {16, -30}}},
                    65,
                    l.main,
                    [l](cairo_t* cr, double x, double y) {
                        art::RoundedRectPath(cr, x - 30, y - 30, 60, 62, 6);
                        FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                        Flower(cr, x, y + 2, 14, l.second, palette::kGold);
                        art::EllipsePath(cr, x + 12, y + 16, 6, 3);
                        FillTrim(cr, l.trim, 1.6);
                    }};
        case bag::kBunny:
            return {{{shoulder, {0, -22}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        // Ears come before the head. Their lowest point is at y - 20, and the
                        // head's edge above that spot is at about y - 20.7, so the head just
                        // covers the join. Raising the ears or shrinking the head would open a
                        // gap.
                        for (double s : {-1.0, 1.0}) {
                            art::EllipsePath(cr, x + s * 12, y - 40, 8, 20);
                            FillTrim(cr, l.main);
                            art::EllipsePath(cr, x + s * 12, y - 38, 4, 13);
                            SetColor(cr, l.second);
                            cairo_fill(cr);
                        }
                        art::EllipsePath(cr, x, y + 4, 30, 27);
                        FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                        for (double s : {-1.0, 1.0}) {
                            art::CirclePath(cr, x + s * 10, y, 3.5);
                            SetColor(cr, kOutline);
                            cairo_fill(cr);
                            art::EllipsePath(cr, x + s * 17, y + 9, 5, 3);
                            SetColor(cr, l.second, 0.8);
                            cairo_fill(cr);
                        }
                        cairo_new_path(cr);
                        cairo_move_to(cr, x - 4, y + 8);
                        cairo_curve_to(cr, x - 2, y + 12, x + 2, y + 12, x + 4, y + 8);
                        DetailLine(cr, kOutline, 0.8, 2);
                    }};
        case bag::kCrossbody:
            // This strap begins at the opposite shoulder, (44, -598), and so crosses the chest
            // before it reaches the hook, which lands at about (-105, -441) once enlarged.
            return {
                {{{44, -598}, {16, -24}}}, 40, Darker(l.main, 0.15), [l](cairo_t* cr, double x, double y) {
                    art::RoundedRectPath(cr, x - 28, y - 24, 56, 46, 10);
                    FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                    cairo_new_path(cr);
                    cairo_move_to(cr, x - 28, y - 14);
                    cairo_line_to(cr, x + 28, y - 14);
                    cairo_line_to(cr, x + 28, y + 4);
                    cairo_curve_to(cr, x + 10, y + 10, x - 10, y + 10, x - 28, y + 4);
                    cairo_close_path(cr);
                    FillTrim(cr, Darker(l.main, 0.1), 2.6);
                    art::RoundedRectPath(cr, x - 6, y, 12, 10, 2);
                    FillTrim(cr, l.trim, 1.8);
                }};
        case bag::kClutch:
            // Held short on a fine chain: an envelope with a clasp.
            return {{{{-70, -470}, {0, -20}}}, 10, l.trim, [l](cairo_t* cr, double x, double y) {
                        art::RoundedRectPath(cr, x - 34, y - 20, 68, 38, 6);
                        FillFabric(cr, {l.main, l.second, l.pattern});
                        cairo_new_path(cr);
                        cairo_move_to(cr, x - 34, y - 18);
                        cairo_line_to(cr, x, y + 4);
                        cairo_line_to(cr, x + 34, y - 18);
                        cairo_close_path(cr);
                        FillTrim(cr, Darker(l.main, 0.1), 2.4);
                        art::CirclePath(cr, x, y + 2, 5);
                        FillTrim(cr, l.trim, 2);
                    }};
        case bag::kBasket:
            return {{{{-60, -560}, {-22, -26}}, {{-40, -564}, {22, -26}}},
                    30,
                    l.main,
                    [l](cairo_t* cr, double x, double y) {
                        cairo_new_path(cr);
                        cairo_move_to(cr, x - 36, y - 24);
                        cairo_line_to(cr, x + 36, y - 24);
                        cairo_line_to(cr, x + 28, y + 28);
                        cairo_line_to(cr, x - 28, y + 28);
                        cairo_close_path(cr);
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                        // Each row lies 11 lower and is 1.8 shorter at both ends, which follows
                        // the basket's slanting sides. The last row is 28.6 either side at y + 21,
                        // where the basket's own half-width is about 29.
                        for (int i = 0; i < 4; ++i) {
                            cairo_new_path(cr);
                            cairo_move_to(cr, x - 34 + i * 1.8, y - 12 + i * 11);
                            cairo_line_to(cr, x + 34 - i * 1.8, y - 12 + i * 11);
                            DetailLine(cr, Darker(l.main, 0.35), 0.55, 2);
                        }
                        cairo_rectangle(cr, x - 36, y - 24, 72, 9);
                        FillTrim(cr, l.second, 2.2);
                        Bow(cr, x + 24, y - 20, 16, l.trim);
                    }};
        case bag::kShell:
            return {{{shoulder, {0, -24}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        cairo_new_path(cr);
                        cairo_move_to(cr, x, y + 26);
                        // Seven points over the upper half of an ellipse, joined by straight
                        // lines, make the fan's edge, and closing the path returns to the base
                        // point. Angles from pi to two pi have a negative sine, which is upward
                        // here, so i = 3 is the top at y - 34.
                        for (int i = 0; i <= 6; ++i) {
                            const double a = M_PI + i * M_PI / 6;
                            cairo_line_to(cr, x + 38 * std::cos(a), y + 6 + 40 * std::sin(a));
                        }
                        cairo_close_path(cr);
                        FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                        // Only the five inner corners get a rib, since the first and last lie on
                        // the fan's own sides. The ribs use 34 and 36 against the edge's 38 and
                        // 40, so they stop just short of it.
                        for (int i = 1; i < 6; ++i) {
                            const double a = M_PI + i * M_PI / 6;
                            cairo_new_path(cr);
                            cairo_move_to(cr, x, y + 24);
                            cairo_line_to(cr, x + 34 * std::cos(a), y + 6 + 36 * std::sin(a));
                            DetailLine(cr, Darker(l.main, 0.3), 0.6, 2);
                        }
                        art::CirclePath(cr, x, y + 10, 5);
                        FillTrim(cr, kWhite, 1.8);
                    }};
        case bag::kGuitar:
            return {{{shoulder, {0, -44}}}, 70, l.trim, [l](cairo_t* cr, double x, double y) {
                        // Painted from back to front: neck, upper body, lower body, then the sound
                        // hole across the join of the two circles and the bridge bar on the lower
                        // one.
                        art::RoundedRectPath(cr, x - 5, y - 50, 10, 30, 3);
                        FillTrim(cr, Darker(l.main, 0.3), 2);
                        art::CirclePath(cr, x, y - 14, 19);
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                        art::CirclePath(cr, x, y + 14, 25);
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                        art::CirclePath(cr, x, y + 4, 7);
                        FillTrim(cr, kOutline, 1);
                        cairo_rectangle(cr, x - 10, y + 20, 20, 5);
                        FillTrim(cr, l.second, 1.6);
                    }};
        case bag::kSequin:
            return {{{shoulder, {0, -30}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        art::CirclePath(cr, x, y, 32);
                        FillFabric(cr, {l.main, l.second, Pattern::kGlitter});
                        for (int i = 0; i < 10; ++i) {
                            // A step of 2.4 radians, close to the golden angle, keeps the dots
                            // from lining up in rows. Their distance cycles through 6.7, 13.3 and
                            // 20. The division by 3 is done in floating point because the product
                            // to its left is already a double; bracketing the integer part on its
                            // own would round it to 0 or 1.
                            const double a = i * 2.4;
                            art::CirclePath(cr, x + 20 * std::cos(a) * (i % 3 + 1) / 3,
                                            y + 20 * std::sin(a) * (i % 3 + 1) / 3, 3);
                            SetColor(cr, kWhite, 0.7);
                            cairo_fill(cr);
                        }
                        Sparkle(cr, x + 14, y - 14, 8);
                    }};
        case bag::kDuffel:
            return {{{{-36, -596}, {-22, -22}}, {{-54, -590}, {22, -22}}},
                    60,
                    Darker(l.main, 0.2),
                    [l](cairo_t* cr, double x, double y) {
                        art::RoundedRectPath(cr, x - 42, y - 22, 84, 46, 20);
                        FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                        cairo_rectangle(cr, x - 42, y - 2, 84, 9);
                        FillTrim(cr, l.trim, 2);
                        for (double s : {-1.0, 1.0}) {
                            art::CirclePath(cr, x + s * 42, y + 1, 9);
                            FillTrim(cr, l.second, 2);
                        }
                    }};
        case bag::kFlowerBasket:
            return {{{{-46, -580}, {-26, -14}}, {{-46, -580}, {26, -14}}},
                    20,
                    l.main,
                    [l](cairo_t* cr, double x, double y) {
                        // The flowers come first so that the basket, whose rim is at y - 12,
                        // covers their lower parts and they appear to stand in it.
                        Flower(cr, x - 16, y - 22, 13, l.second, palette::kGold);
                        Flower(cr, x + 16, y - 24, 13, l.trim, palette::kGold);
                        Flower(cr, x, y - 32, 12, kWhite, palette::kGold);
                        cairo_new_path(cr);
                        cairo_move_to(cr, x - 32, y - 12);
                        cairo_line_to(cr, x + 32, y - 12);
                        cairo_curve_to(cr, x + 30, y + 30, x - 30, y + 30, x - 32, y - 12);
                        cairo_close_path(cr);
                        FillFabric(cr, {l.main, l.main, Pattern::kChecks});
                    }};
        case bag::kCupcake:
            return {{{shoulder, {0, -34}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        cairo_new_path(cr);
                        cairo_move_to(cr, x - 28, y);
                        cairo_line_to(cr, x + 28, y);
                        cairo_line_to(cr, x + 20, y + 30);
                        cairo_line_to(cr, x - 20, y + 30);
                        cairo_close_path(cr);
                        FillFabric(cr, {l.second, l.second, Pattern::kStripes});
                        cairo_new_path(cr);
                        // The icing reaches 2 below the wrapper's top edge and is wider than it,
                        // so it hides that edge. Its curve peaks at y - 22, where the cherry at y
                        // - 26 then sits on it.
                        cairo_move_to(cr, x - 32, y + 2);
                        cairo_curve_to(cr, x - 38, y - 30, x + 38, y - 30, x + 32, y + 2);
                        cairo_close_path(cr);
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                        art::CirclePath(cr, x, y - 26, 8);
                        FillTrim(cr, palette::kRose, 2);
                        // The five sprinkles step 9 to the right, and the odd ones sit 6 lower, so
                        // they zigzag while their colours alternate between gold and sky.
                        for (int i = 0; i < 5; ++i) {
                            cairo_new_path(cr);
                            cairo_move_to(cr, x - 18 + i * 9, y - 10 + (i % 2) * 6);
                            cairo_line_to(cr, x - 14 + i * 9, y - 12 + (i % 2) * 6);
                            art::Stroke(cr, 3, i % 2 ? art::tone::kSky : palette::kGold);
                        }
                    }};
        case bag::kMoon:
            return {{{shoulder, {-8, -30}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        cairo_new_path(cr);
                        cairo_arc(cr, x, y, 32, 0, 2 * M_PI);
                        cairo_new_sub_path(cr);
                        cairo_arc_negative(cr, x + 16, y - 8, 26, 0, -2 * M_PI);
                        FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                        Star(cr, x + 20, y + 14, 10, l.second);
                    }};
        case bag::kBear:
            return {{{shoulder, {0, -28}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        // Ears go down before the head, which then covers their inner edges;
                        // muzzle, nose and eyes follow on top in that order.
                        for (double s : {-1.0, 1.0}) {
                            art::CirclePath(cr, x + s * 22, y - 22, 11);
                            FillTrim(cr, l.main);
                            art::CirclePath(cr, x + s * 22, y - 22, 5);
                            SetColor(cr, l.second);
                            cairo_fill(cr);
                        }
                        art::CirclePath(cr, x, y + 2, 30);
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                        art::EllipsePath(cr, x, y + 12, 13, 10);
                        FillTrim(cr, l.second, 1.8);
                        art::EllipsePath(cr, x, y + 8, 4, 3);
                        SetColor(cr, kOutline);
                        cairo_fill(cr);
                        for (double s : {-1.0, 1.0}) {
                            art::CirclePath(cr, x + s * 11, y - 4, 3.5);
                            SetColor(cr, kOutline);
                            cairo_fill(cr);
                        }
                        Bow(cr, x + 20, y + 20, 12, l.trim);
                    }};
        case bag::kRecord:
            return {{{shoulder, {0, -32}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        art::CirclePath(cr, x, y, 32);
                        FillTrim(cr, {0.16, 0.14, 0.2});
                        for (double r : {26.0, 20.0}) {
                            cairo_new_path(cr);
                            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
                            art::Stroke(cr, 1.4, kWhite, 0.3);
                        }
                        art::CirclePath(cr, x, y, 12);
                        FillTrim(cr, l.main, 1.6);
                        art::CirclePath(cr, x, y, 3);
                        SetColor(cr, kWhite);
                        cairo_fill(cr);
                        cairo_new_path(cr);
                        // A short arc at the upper left, between the grooves at 20 and 26, serves
                        // as the gleam on the disc.
                        cairo_arc(cr, x, y, 24, -2.4, -1.6);
                        art::Stroke(cr, 3, kWhite, 0.6);
                    }};
        case bag::kEnvelope:
            return {{{shoulder, {0, -22}}}, 80, l.trim, [l](cairo_t* cr, double x, double y) {
                        art::RoundedRectPath(cr, x - 34, y - 22, 68, 46, 5);
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                        cairo_new_path(cr);
                        cairo_move_to(cr, x - 34, y - 20);
                        cairo_line_to(cr, x, y + 6);
                        cairo_line_to(cr, x + 34, y - 20);
                        DetailLine(cr, Darker(l.main, 0.35), 0.7, 2.2);
                        Heart(cr, x, y + 4, 20, l.second);
                    }};
    }
    return {};
}

// Returns a painter that works out the design when it runs, from its own copy of the look. The
// straps are drawn before the body so that the bag covers their lower ends.
Painter BagPainter(const Look& l) {
    return [l](cairo_t* cr) {
        constexpr double kGrow = 1.3;
        const BagDesign d = DesignOf(l);
        // Straps are drawn in the doll's coordinates, before the context is enlarged, so only the
        // hook offset is multiplied by kGrow. A hook of (12, -26) becomes (15.6, -33.8) from the
        // bag's middle. Without the factor the strap would miss the place where the enlarged bag
        // expects it.
        for (const auto& [from, hook] : d.straps)
            StrapAt(cr, from, {kBagX + hook.x * kGrow, kBagY + hook.y * kGrow}, d.sag, d.strap);
        cairo_save(cr);
        cairo_translate(cr, kBagX, kBagY);
        // Scaling after the move enlarges the bag about its own middle, so the body can draw round
        // (0, 0). Line widths set inside the body grow by 1.3 as well, while the strap's do not.
        cairo_scale(cr, kGrow, kGrow);
        d.body(cr, 0, 0);
        cairo_restore(cr);
    };
}

// A feathered wing: a fan of long feathers from the shoulder blade, coverts over their roots.
void FeatherWing(cairo_t* cr, const Cloth& outer, const Cloth& inner) {
    const Pt root{26, -600};
    for (double s : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_scale(cr, s, 1);
        // Longest feathers first (furthest back), fanning from up-and-out to down-and-out.
        for (int i = 0; i < 7; ++i) {
            // Angles run from -0.95 to 0.61 radians and lengths from 250 down to 166. With its
            // middle at 0.55 of the length and a half-length of 0.5, a feather starts a little way
            // out from the root and ends just past its length: the first covers 12.5 to 262.5.
            const double a = -0.95 + i * 0.26, len = 250 - i * 14;
            cairo_save(cr);
            cairo_translate(cr, root.x, root.y);
            cairo_rotate(cr, a);
            art::EllipsePath(cr, len * 0.55, 0, len * 0.5, 24 - i);
            // The feather's path keeps its turned position after this restore, because cairo has
            // already fixed its points. Filling afterwards means the fabric and outline are
            // applied in the wing's frame and not turned with each feather.
            cairo_restore(cr);
            FillFabric(cr, outer);
        }
        // Five shorter feathers cover the inner part of the long ones, from 150 down to 110 in
        // length. They are filled after them and in the other cloth, which is why the order of the
        // two loops matters.
        for (int i = 0; i < 5; ++i) {
            const double a = -0.8 + i * 0.3, len = 150 - i * 10;
            cairo_save(cr);
            cairo_translate(cr, root.x, root.y);
            cairo_rotate(cr, a);
            art::EllipsePath(cr, len * 0.5, 0, len * 0.46, 20);
            cairo_restore(cr);
            FillFabric(cr, inner);
        }
        // The last ellipse covers the place near the shoulder where both rows of feathers begin,
        // so their crowded inner ends are not seen.
        art::EllipsePath(cr, 70, -620, 56, 40);
        FillFabric(cr, inner);
        cairo_restore(cr);
    }
}

// Two rounded petals a side, seen through: fairy and butterfly wings.
void PetalWings(cairo_t* cr, const Cloth& upper, const Cloth& lower, double alpha, bool veins) {
    // Both outlines and the veins are written for the positive x side. The other side uses
    // mirrored points and not a flipped context, so the frame the cloth is drawn in stays the same
    // for both wings.
    const std::vector<K> top = {{16, -590}, {80, -740}, {200, -790}, {262, -730}, {230, -620}, {120, -570}};
    const std::vector<K> bottom = {{16, -560}, {140, -560}, {200, -470}, {170, -410}, {90, -420}, {30, -510}};
    for (double s : {-1.0, 1.0}) {
        // Petals and veins of one side are drawn in a single callback, and transparency is given
        // once to Layer, so the fills inside take no alpha of their own. The callback refers to
        // local variables of this function and so must not be kept beyond the call.
        Layer(
            cr,
            [&](cairo_t* c) {
                SmoothPath(c, s > 0 ? bottom : Mirrored(bottom), true);
                FillFabric(c, lower);
                SmoothPath(c, s > 0 ? top : Mirrored(top), true);
                FillFabric(c, upper);
                if (veins) {
                    for (const auto& v : {std::vector<K>{{20, -586}, {120, -690}, {226, -730}},
                                          std::vector<K>{{24, -580}, {150, -640}, {228, -650}},
                                          std::vector<K>{{22, -556}, {110, -500}, {170, -440}}}) {
                        SmoothPath(c, s > 0 ? v : Mirrored(v), false);
                        DetailLine(c, kWhite, 0.85, 2.4);
                    }
                }
            },
            alpha);
    }
}

// Returns a whole piece and not just a painter, because the cut also decides the slot: BACK_FAR
// for the cape, balloons, surfboard, star halo and parasol, and BACK for the rest. A cut with no
// case still gives a BACK piece, with nullptr as its painter.
Piece BackPiece(const Look& l) {
    switch (l.cut) {
        case back::kAngel:
            return {"BACK",
                    [l](cairo_t* cr) {
                        FeatherWing(cr, {Lighter(l.second, 0.55), kWhite, Pattern::kPlain},
                                    {kWhite, kWhite, Pattern::kPlain});
                    },
                    ""};
        case back::kFairy:
            return {
                "BACK",
                [l](cairo_t* cr) {
                    // The two colours change places between the upper and lower petals, so the
                    // pairs contrast while using the same pattern.
                    PetalWings(cr, {l.main, l.second, l.pattern}, {l.second, l.main, l.pattern}, 0.8, true);
                },
                ""};
        case back::kButterfly:
            return {"BACK",
                    [l](cairo_t* cr) {
                        PetalWings(cr, {l.main, l.second, Pattern::kPlain},
                                   {l.second, l.main, Pattern::kPlain}, 1.0, false);
                        // The spots are added after both wings are finished, at full strength.
                        // Their positions are fixed numbers chosen to fall on the petals of
                        // PetalWings, so reshaping those petals means moving the spots.
                        for (double s : {-1.0, 1.0}) {
                            art::CirclePath(cr, s * 196, -720, 22);
                            FillTrim(cr, l.trim, 2.4);
                            art::CirclePath(cr, s * 150, -660, 12);
                            FillTrim(cr, kWhite, 2.2);
                            art::CirclePath(cr, s * 150, -470, 14);
                            FillTrim(cr, kWhite, 2.2);
                        }
                    },
                    ""};
        case back::kCape:
            // Behind the hair too: it hangs from the shoulders.
            return {"BACK_FAR",
                    [l](cairo_t* cr) {
                        // This first, larger outline is the lining in the second colour. The main
                        // cape goes over it, ending 24 higher at the middle and up to 14 further
                        // in at the side, so the lining shows as a border along the hem. Only the
                        // positive x half is listed, starting and ending on the centre line.
                        MirrorPath(cr, {{0, -604},
                                        {56, -598, true},
                                        {104, -420},
                                        {162, -216},
                                        {120, -204},
                                        {60, -212},
                                        {0, -208}});
                        FillFabric(cr, {l.second, l.second, Pattern::kPlain});
                        MirrorPath(cr, {{0, -604},
                                        {56, -598, true},
                                        {98, -420},
                                        {148, -228},
                                        {100, -230},
                                        {60, -236},
                                        {0, -232}});
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                    },
                    ""};
        case back::kBigBow:
            return {"BACK",
                    [l](cairo_t* cr) {
                        // The ribbon tails come before the bow, which covers their upper ends. The
                        // bow is then flattened to 0.85 of its height about its own middle at
                        // -540.
                        for (double s : {-1.0, 1.0}) {
                            cairo_new_path(cr);
                            cairo_move_to(cr, s * 30, -500);
                            cairo_line_to(cr, s * 110, -330);
                            cairo_line_to(cr, s * 86, -316);
                            cairo_line_to(cr, s * 64, -344);
                            cairo_line_to(cr, s * 10, -490);
                            cairo_close_path(cr);
                            FillFabric(cr, {Darker(l.main, 0.05), l.second, l.pattern});
                        }
                        cairo_save(cr);
                        cairo_translate(cr, 0, -540);
                        cairo_scale(cr, 1.0, 0.85);
                        Bow(cr, 0, 0, 190, l.main);
                        cairo_restore(cr);
                    },
                    ""};
        case back::kBat:
            return {"BACK",
                    [l](cairo_t* cr) {
                        const std::vector<K> w = {{20, -600},  {110, -700}, {250, -740, true}, {234, -640},
                                                  {200, -668}, {184, -600}, {150, -630},       {128, -560},
                                                  {90, -590},  {34, -540}};
                        for (double s : {-1.0, 1.0}) {
                            SmoothPath(cr, s > 0 ? w : Mirrored(w), true);
                            FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                            cairo_new_path(cr);
                            // The struts run from the shoulder to the three inward notches of the
                            // wing's lower edge, and repeat the coordinates given in the outline
                            // above. Moving a notch there means changing it here too.
                            for (const K& k : {K{200, -668}, K{150, -630}, K{90, -590}}) {
                                cairo_move_to(cr, s * 24, -600);
                                cairo_line_to(cr, s * k.x, k.y);
                            }
                            DetailLine(cr, l.second, 0.7, 2.2);
                        }
                    },
                    ""};
        case back::kHeartWings:
            return {"BACK",
                    [l](cairo_t* cr) {
                        for (double s : {-1.0, 1.0}) {
                            cairo_save(cr);
                            // Shift and turn both take the sign, so the hearts lean outward as a
                            // pair. The sparkle's offset does not, so it stays up and to the left
                            // within each heart.
                            cairo_translate(cr, s * 160, -600);
                            cairo_rotate(cr, s * 0.45);
                            Heart(cr, 0, 0, 230, l.main);
                            Heart(cr, 0, 4, 140, Lighter(l.main, 0.45));
                            Sparkle(cr, -30, -30, 14);
                            cairo_restore(cr);
                        }
                    },
                    ""};
        case back::kBalloons:
            return {
                "BACK_FAR",
                [l](cairo_t* cr) {
                    const Pt tie{-70, -560};
                    const struct {
                        Pt at;
                        Rgb color;
                    } balloons[] = {{{-200, -740}, l.main}, {{-140, -830}, l.second}, {{-250, -640}, l.trim}};
                    // All strings are drawn in a loop of their own before any balloon, so no
                    // string can cross in front of one. Each ends 56 below the balloon's middle,
                    // just under its lower edge at 54.
                    for (const auto& b : balloons) {
                        cairo_new_path(cr);
                        cairo_move_to(cr, tie.x, tie.y);
                        cairo_curve_to(cr, tie.x - 20, tie.y - 80, b.at.x + 20, b.at.y + 120, b.at.x,
                                       b.at.y + 56);
                        DetailLine(cr, kOutline, 0.7, 2);
                    }
                    for (const auto& b : balloons) {
                        art::EllipsePath(cr, b.at.x, b.at.y, 44, 54);
                        FillTrim(cr, b.color);
                        art::EllipsePath(cr, b.at.x - 14, b.at.y - 20, 9, 14);
                        SetColor(cr, kWhite, 0.6);
                        cairo_fill(cr);
                    }
                },
                ""};
        case back::kSurfboard:
            return {"BACK_FAR",
                    [l](cairo_t* cr) {
                        cairo_save(cr);
                        // The board is drawn upright round its own middle and the frame leans it
                        // about 26 degrees. The stripe stops at 320 either way, inside the board's
                        // half-length of 330.
                        cairo_translate(cr, -40, -560);
                        cairo_rotate(cr, -0.45);
                        art::EllipsePath(cr, 0, 0, 64, 330);
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                        cairo_new_path(cr);
                        cairo_move_to(cr, 0, -320);
                        cairo_line_to(cr, 0, 320);
                        art::Stroke(cr, 14, l.second);
                        Flower(cr, 0, -200, 22, l.trim, palette::kGold);
                        cairo_restore(cr);
                    },
                    ""};
        case back::kGuitar:
            return {"BACK",
                    [l](cairo_t* cr) {
                        cairo_save(cr);
                        cairo_translate(cr, 40, -500);
                        cairo_rotate(cr, 0.55);
                        // The neck runs down to -80 while the upper body circle starts at -130, so
                        // the body, painted later, hides the joint with 50 to spare.
                        art::RoundedRectPath(cr, -12, -300, 24, 220, 6);
                        FillTrim(cr, art::tone::kWood);
                        art::RoundedRectPath(cr, -20, -340, 40, 50, 10);
                        FillTrim(cr, Darker(l.main, 0.3));
                        art::CirclePath(cr, 0, -60, 70);
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                        art::CirclePath(cr, 0, 50, 92);
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                        art::CirclePath(cr, 0, -20, 24);
                        FillTrim(cr, kOutline, 1);
                        art::RoundedRectPath(cr, -36, 70, 72, 14, 4);
                        FillTrim(cr, l.second, 2);
                        cairo_restore(cr);
                    },
                    ""};
        case back::kRacket:
            return {"BACK",
                    [l](cairo_t* cr) {
                        cairo_save(cr);
                        cairo_translate(cr, -20, -560);
                        cairo_rotate(cr, -0.6);
                        art::RoundedRectPath(cr, -10, 40, 20, 200, 8);
                        FillTrim(cr, l.second);
                        art::EllipsePath(cr, 0, -60, 90, 116);
                        // The oval is used four times: tinted fill, clip for the strings, dark rim
                        // and coloured rim. Each use clears it from the context, so every later
                        // one starts from this copy.
                        cairo_path_t* p = cairo_copy_path(cr);
                        SetColor(cr, kWhite, 0.35);
                        cairo_fill(cr);
                        cairo_save(cr);
                        cairo_append_path(cr, p);
                        // The string grid is drawn larger than the oval and trimmed by this clip.
                        // A clip can only be narrowed and not widened again, except by restoring a
                        // saved state, so the restore has to come before the rim strokes;
                        // otherwise the outer half of the rim would be cut away.
                        cairo_clip(cr);
                        cairo_new_path(cr);
                        for (int i = -6; i <= 6; ++i) {
                            cairo_move_to(cr, i * 14, -180);
                            cairo_line_to(cr, i * 14, 60);
                            cairo_move_to(cr, -90, -60 + i * 16);
                            cairo_line_to(cr, 90, -60 + i * 16);
                        }
                        DetailLine(cr, kOutline, 0.4, 1.6);
                        cairo_restore(cr);
                        cairo_append_path(cr, p);
                        art::Stroke(cr, 20, kOutline);
                        cairo_append_path(cr, p);
                        art::Stroke(cr, 14, l.main);
                        cairo_path_destroy(p);
                        cairo_restore(cr);
                    },
                    ""};
        case back::kBackpack:
            return {"BACK",
                    [l](cairo_t* cr) {
                        art::RoundedRectPath(cr, -98, -650, 196, 250, 50);
                        FillFabric(cr, {l.main, l.second, l.pattern});
                        art::RoundedRectPath(cr, -60, -690, 120, 60, 26);
                        FillFabric(cr, {Darker(l.main, 0.1), l.second, Pattern::kPlain});
                        for (double s : {-1.0, 1.0}) {
                            // The rectangle's x is its left edge, so the left pocket needs its own
                            // width taken off as well. The result is 100 to 124 on one side and
                            // -124 to -100 on the other, just outside the pack's body, which ends
                            // at 98.
                            art::RoundedRectPath(cr, s * 100 - (s > 0 ? 0 : 24), -560, 24, 100, 10);
                            FillTrim(cr, l.trim);
                        }
                    },
                    ""};
        case back::kStole:
            return {"BACK",
                    [l](cairo_t* cr) {
                        // A wrap round the back, draped over both elbows; fringe at its ends.
                        MirrorPath(cr, {{0, -610},
                                        {70, -604},
                                        {120, -560},
                                        {132, -470},
                                        {140, -380, true},
                                        {106, -380},
                                        {100, -470},
                                        {84, -520},
                                        {0, -520}});
                        FillFabric(cr, {l.main, l.second, l.pattern});
                        for (double s : {-1.0, 1.0}) {
                            cairo_new_path(cr);
                            // Six threads per side stand 6 apart from 108 to 138, within the
                            // wrap's end, which spans 106 to 140. They start 2 above its lower
                            // edge at -380 so that no gap shows.
                            for (int i = 0; i < 6; ++i) {
                                cairo_move_to(cr, s * (108 + i * 6), -382);
                                cairo_line_to(cr, s * (108 + i * 6), -360);
                            }
                            DetailLine(cr, l.trim, 0.9, 2.4);
                        }
                    },
                    ""};
        case back::kDragon:
            return {"BACK",
                    [l](cairo_t* cr) {
                        const std::vector<K> w = {{24, -600},        {90, -760},        {170, -860, true},
                                                  {190, -830},       {290, -740, true}, {250, -700},
                                                  {260, -620, true}, {210, -630},       {220, -540, true},
                                                  {160, -580},       {120, -500, true}, {80, -560},
                                                  {36, -540}};
                        for (double s : {-1.0, 1.0}) {
                            SmoothPath(cr, s > 0 ? w : Mirrored(w), true);
                            FillFabric(cr, {l.main, l.second, Pattern::kPlain});
                            cairo_new_path(cr);
                            // The ribs fan out from the wing's highest joint, (170, -860), to the
                            // four outer points of the membrane. These repeat coordinates from the
                            // outline above and must change with it.
                            for (const K& k : {K{290, -740}, K{260, -620}, K{220, -540}, K{120, -500}}) {
                                cairo_move_to(cr, s * 170, -860);
                                cairo_line_to(cr, s * k.x, k.y);
                            }
                            DetailLine(cr, Darker(l.main, 0.4), 0.6, 3);
                            // The arm bone from the shoulder to that joint is stroked last, so it
                            // covers the upper starts of the ribs. Widths 12 and 7 leave 2.5 of
                            // dark line on each side.
                            cairo_new_path(cr);
                            cairo_move_to(cr, s * 24, -600);
                            cairo_line_to(cr, s * 170, -860);
                            art::Stroke(cr, 12, kOutline);
                            cairo_new_path(cr);
                            cairo_move_to(cr, s * 24, -600);
                            cairo_line_to(cr, s * 170, -860);
                            art::Stroke(cr, 7, l.trim);
                        }
                    },
                    ""};
        case back::kStarHalo:
            return {"BACK_FAR",
                    [l](cairo_t* cr) {
                        cairo_new_path(cr);
                        // The arc passes over the head and continues half a radian below the
                        // horizontal at each side, a sweep of pi + 1 radians in all.
                        cairo_arc(cr, 0, -700, 210, -M_PI - 0.5, 0.5);
                        art::Stroke(cr, 10, l.second, 0.6);
                        for (int i = 0; i < 9; ++i) {
                            // Nine stars divide the same sweep into eight gaps, so the first and
                            // last sit on the ends of the arc. Even ones are larger and in the
                            // main colour, which puts a large star at both ends and at the top,
                            // where i = 4 gives (0, -910).
                            const double a = -M_PI - 0.5 + i * (M_PI + 1.0) / 8;
                            Star(cr, 210 * std::cos(a), -700 + 210 * std::sin(a), i % 2 ? 22 : 32,
                                 i % 2 ? l.second : l.main);
                        }
                        Sparkle(cr, 150, -900, 14);
                        Sparkle(cr, -170, -880, 10);
                    },
                    ""};
        case back::kPetalWings:
            return {"BACK",
                    [l](cairo_t* cr) {
                        for (double s : {-1.0, 1.0})
                            for (int i = 0; i < 3; ++i) {
                                cairo_save(cr);
                                cairo_translate(cr, s * 24, -590);
                                // Mirroring an angle a about the vertical gives pi - a, so the
                                // right side uses -0.7, -0.15 and 0.4 and the left side the
                                // matching pi + 0.7, pi + 0.15 and pi - 0.4.
                                cairo_rotate(cr, s > 0 ? -0.7 + i * 0.55 : M_PI + 0.7 - i * 0.55);
                                // The middle and the half-length shrink together by 12, so every
                                // petal starts 10 from the root while its outer end draws in: 230,
                                // 206, 182. The flower drawn afterwards covers the roots.
                                art::EllipsePath(cr, 120 - i * 12, 0, 110 - i * 12, 46);
                                cairo_restore(cr);
                                FillFabric(cr, {i == 1 ? l.second : l.main, l.trim, l.pattern});
                            }
                        Flower(cr, 0, -590, 30, l.second, palette::kGold);
                    },
                    ""};
        case back::kBearPack:
            return {"BACK",
                    [l](cairo_t* cr) {
                        // A plush bear riding on the back, peeking over the doll's right shoulder.
                        const double x = -170, y = -560;
                        for (double s : {-1.0, 1.0}) {
                            art::CirclePath(cr, x + s * 40, y - 42, 20);
                            FillTrim(cr, l.main);
                            art::CirclePath(cr, x + s * 40, y - 42, 10);
                            SetColor(cr, l.second);
                            cairo_fill(cr);
                        }
                        art::CirclePath(cr, x, y, 56);
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                        art::EllipsePath(cr, x, y + 18, 22, 16);
                        FillTrim(cr, l.second, 2);
                        art::EllipsePath(cr, x, y + 12, 7, 5);
                        SetColor(cr, kOutline);
                        cairo_fill(cr);
                        for (double s : {-1.0, 1.0}) {
                            art::CirclePath(cr, x + s * 20, y - 8, 5.5);
                            SetColor(cr, kOutline);
                            cairo_fill(cr);
                        }
                        art::EllipsePath(cr, x + 50, y + 30, 18, 24);
                        FillFabric(cr, {l.main, l.main, Pattern::kPlain});
                        Bow(cr, x + 40, y + 44, 22, l.trim);
                    },
                    ""};
        case back::kParasol:
            return {"BACK_FAR",
                    [l](cairo_t* cr) {
                        // The stick ends at (-180, -800), the point about which the canopy is then
                        // turned and scaled. It is drawn first so the canopy hides its upper part.
                        // Moving one end of this pair means moving the other.
                        cairo_new_path(cr);
                        cairo_move_to(cr, -60, -520);
                        cairo_line_to(cr, -180, -800);
                        art::Stroke(cr, 8, kOutline);
                        cairo_new_path(cr);
                        cairo_move_to(cr, -60, -520);
                        cairo_line_to(cr, -180, -800);
                        art::Stroke(cr, 4, l.trim);
                        cairo_save(cr);
                        cairo_translate(cr, -180, -800);
                        cairo_rotate(cr, -0.3);
                        cairo_scale(cr, 0.8, 0.8);
                        cairo_new_path(cr);
                        // The dome goes from (-200, 40) over the top at (0, -160) to (200, 40),
                        // measured before the 0.8 scale, which makes its real radius 160.
                        cairo_arc(cr, 0, 40, 200, M_PI, 2 * M_PI);
                        // The path is now at the right-hand end, so the loop counts down to bring
                        // the scalloped hem back to the left. Each of the seven scallops ends at
                        // x0, starting with about 143 and finishing at -200 where the dome began.
                        // Control points at 70 make each one sag 22.5 below the rim.
                        for (int i = 6; i >= 0; --i) {
                            const double x0 = -200 + i * 400.0 / 7;
                            cairo_curve_to(cr, x0 + 40, 70, x0 + 18, 70, x0, 40);
                        }
                        cairo_close_path(cr);
                        FillFabric(cr, {l.main, l.second, l.pattern});
                        // The six ribs end where neighbouring scallops meet, using the same
                        // spacing of 400 / 7 as the hem. A different number of scallops has to be
                        // changed in both loops.
                        for (int i = 1; i < 7; ++i) {
                            cairo_new_path(cr);
                            cairo_move_to(cr, 0, -158);
                            cairo_line_to(cr, -200 + i * 400.0 / 7, 40);
                            DetailLine(cr, Darker(l.main, 0.3), 0.5, 2);
                        }
                        cairo_restore(cr);
                    },
                    ""};
    }
    return {"BACK", nullptr, ""};
}

}  // namespace

// Wraps the chosen painter in a list of one piece. For a cut that HeadAcc does not know, the list
// still has its piece, with nullptr as the painter, so an empty list is not the sign of a missing
// design.
std::vector<Piece> HeadAccPieces(const Look& look) {
    return {{"HEAD_ACC", HeadAcc(look), ""}};
}

std::vector<Piece> GlassesPieces(const Look& look) {
    return {{"GLASSES", Glasses(look), ""}};
}

// Unlike the head and glasses lists, this one holds a callable painter whatever the cut, because
// the design is only looked up when the painter runs.
std::vector<Piece> BagPieces(const Look& look) {
    return {{"BAG", BagPainter(look), ""}};
}

// The slot name comes from BackPiece and is not fixed here, since some back pieces belong behind
// the hair as well.
std::vector<Piece> BackPieces(const Look& look) {
    return {BackPiece(look)};
}

}  // namespace assetgen::wardrobe
