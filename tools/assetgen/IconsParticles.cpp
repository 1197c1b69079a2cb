// Reaction faces for the scoring comments ("Reactions/1" to "Reactions/8", 128 x 128) and the
// particle sprites ("Particles/…": touch sparkle, snowflake, confetti, spark, heart, coin, star,
// emoji), all in the built-in resource folder.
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

// Picks the case drawn by Face. File numbers come from the arrays in WriteParticles, not from the
// order of these values.
enum class Reaction { kLove, kLaugh, kWow, kStarry, kWink, kBlush, kCool, kKiss };

// The white highlight sits up and to the left within the dark ellipse, and is not mirrored between
// the two eyes, so both seem lit from the same side.
void Eye(cairo_t* cr, double x, double y, double s) {
    EllipsePath(cr, x, y, 7 * s, 10 * s);
    SetColor(cr, kPlum);
    cairo_fill(cr);
    CirclePath(cr, x - 2 * s, y - 4 * s, 3 * s);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

// A closed, smiling eye drawn as an open arch. The curve does not reach its control points: at s =
// 1 they lie 8 above y, while the arch peaks at 5.25 above it.
void HappyEye(cairo_t* cr, double x, double y, double s) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 10 * s, y + 3 * s);
    cairo_curve_to(cr, x - 5 * s, y - 8 * s, x + 5 * s, y - 8 * s, x + 10 * s, y + 3 * s);
    Stroke(cr, 5 * s, kPlum);
}

// A round face in a 128 box scaled by s, centred on (cx, cy).
void Face(cairo_t* cr, double cx, double cy, double s, Reaction kind) {
    // At s = 1 the face is 112 px across, which leaves 8 px on each side of the 128 box for the
    // outline.
    const double r = 56 * s;
    CirclePath(cr, cx, cy, r);
    FillShaded(cr, {1.0, 0.84, 0.36}, 0.45, 0.15, 6 * s, kPlum);
    Gloss(cr, cx - r * 0.4, cy - r * 0.5, r * 0.22, r * 0.12, 0.7);
    // ex is an offset to add to or take from cx, but ey is already an absolute y. Adding cy to ey
    // again would push the eyes off the face.
    const double ex = 20 * s, ey = cy - 8 * s;
    // Translucent, so the face colour shows through. Called after the eyes and mouth, with a
    // higher alpha for a stronger blush: 0.5 for kStarry up to 0.85 for kBlush.
    auto cheeks = [&](double alpha) {
        for (int side : {-1, 1}) {
            EllipsePath(cr, cx + side * 32 * s, cy + 12 * s, 10 * s, 6 * s);
            SetColor(cr, kPink, alpha);
            cairo_fill(cr);
        }
    };
    // The base face is already painted; a case adds the features on top. There is no default, so a
    // new Reaction without a case would come out as a blank face.
    switch (kind) {
        case Reaction::kLove:
            DrawHeart(cr, cx - ex, ey, 30 * s, kRose, 3 * s);
            DrawHeart(cr, cx + ex, ey, 30 * s, kRose, 3 * s);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 18 * s, cy + 18 * s);
            cairo_curve_to(cr, cx - 10 * s, cy + 34 * s, cx + 10 * s, cy + 34 * s, cx + 18 * s, cy + 18 * s);
            Stroke(cr, 5 * s, kPlum);
            break;
        case Reaction::kLaugh:
            HappyEye(cr, cx - ex, ey, s);
            HappyEye(cr, cx + ex, ey, s);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 26 * s, cy + 10 * s);
            cairo_line_to(cr, cx + 26 * s, cy + 10 * s);
            // The curve ends where the straight upper lip began, giving a closed mouth. Its lowest
            // point is cy + 35.5 at s = 1, not the 44 of the control points.
            cairo_curve_to(cr, cx + 24 * s, cy + 44 * s, cx - 24 * s, cy + 44 * s, cx - 26 * s, cy + 10 * s);
            cairo_close_path(cr);
            SetColor(cr, kRose);
            // Preserving the path lets the next Stroke outline the same shape; a plain fill would
            // clear it and leave nothing to stroke.
            cairo_fill_preserve(cr);
            Stroke(cr, 4 * s, kPlum);
            cheeks(0.6);
            break;
        case Reaction::kWow:
            Eye(cr, cx - ex, ey, s);
            Eye(cr, cx + ex, ey, s);
            EllipsePath(cr, cx, cy + 24 * s, 10 * s, 13 * s);
            SetColor(cr, kRose);
            cairo_fill_preserve(cr);
            Stroke(cr, 4 * s, kPlum);
            break;
        case Reaction::kStarry:
            DrawStar(cr, cx - ex, ey, 30 * s, {1.0, 0.96, 0.8}, 3 * s);
            DrawStar(cr, cx + ex, ey, 30 * s, {1.0, 0.96, 0.8}, 3 * s);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 16 * s, cy + 18 * s);
            cairo_curve_to(cr, cx - 8 * s, cy + 30 * s, cx + 8 * s, cy + 30 * s, cx + 16 * s, cy + 18 * s);
            Stroke(cr, 5 * s, kPlum);
            cheeks(0.5);
            break;
        case Reaction::kWink:
            Eye(cr, cx - ex, ey, s);
            HappyEye(cr, cx + ex, ey, s);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 18 * s, cy + 16 * s);
            cairo_curve_to(cr, cx - 8 * s, cy + 28 * s, cx + 8 * s, cy + 28 * s, cx + 18 * s, cy + 16 * s);
            Stroke(cr, 5 * s, kPlum);
            // The tongue goes on after the smile, so it hides the part of the line it hangs from.
            // It is set 6 to the right, towards the closed eye.
            EllipsePath(cr, cx + 6 * s, cy + 28 * s, 7 * s, 9 * s);
            SetColor(cr, kRose);
            cairo_fill_preserve(cr);
            Stroke(cr, 3 * s, kPlum);
            break;
        case Reaction::kBlush:
            HappyEye(cr, cx - ex, ey, s);
            HappyEye(cr, cx + ex, ey, s);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 12 * s, cy + 20 * s);
            cairo_curve_to(cr, cx - 6 * s, cy + 28 * s, cx + 6 * s, cy + 28 * s, cx + 12 * s, cy + 20 * s);
            Stroke(cr, 5 * s, kPlum);
            cheeks(0.85);
            break;
        case Reaction::kCool:
            for (int side : {-1, 1}) {
                // Lenses are 34 wide and centred 20 from the middle, so their inner edges are 6
                // apart at s = 1. The short bridge below runs from -4 to 4 and overlaps both by 1.
                RoundedRectPath(cr, cx + side * ex - 17 * s, ey - 10 * s, 34 * s, 22 * s, 9 * s);
                SetColor(cr, kPlum);
                cairo_fill(cr);
                cairo_new_path(cr);
                // The glint runs from 10 to 2 left of the lens centre on both sides, deliberately
                // unmirrored like the highlight in Eye.
                cairo_move_to(cr, cx + side * ex - 10 * s, ey - 4 * s);
                cairo_line_to(cr, cx + side * ex - 2 * s, ey - 4 * s);
                Stroke(cr, 3 * s, kWhite, 0.7);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 4 * s, ey - 4 * s);
            cairo_line_to(cr, cx + 4 * s, ey - 4 * s);
            Stroke(cr, 5 * s, kPlum);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 16 * s, cy + 20 * s);
            // Uneven control points and a right end 4 higher than the left turn the smile into a
            // smirk.
            cairo_curve_to(cr, cx - 4 * s, cy + 30 * s, cx + 10 * s, cy + 26 * s, cx + 18 * s, cy + 16 * s);
            Stroke(cr, 5 * s, kPlum);
            break;
        case Reaction::kKiss:
            HappyEye(cr, cx - ex, ey, s);
            Eye(cr, cx + ex, ey, s);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 4 * s, cy + 14 * s);
            // Two bulges to the right that meet at (cx, cy + 24) form the puckered lips, much like
            // a figure 3.
            cairo_curve_to(cr, cx + 10 * s, cy + 16 * s, cx + 10 * s, cy + 24 * s, cx, cy + 24 * s);
            cairo_curve_to(cr, cx + 10 * s, cy + 24 * s, cx + 10 * s, cy + 32 * s, cx - 4 * s, cy + 34 * s);
            Stroke(cr, 5 * s, kPlum);
            DrawHeart(cr, cx + 40 * s, cy + 26 * s, 26 * s, kRose, 3 * s);
            cheeks(0.6);
            break;
    }
}

// Arms and twigs are gathered into one path before any stroke. Stroked one by one, the translucent
// blue would build up where they cross at the centre.
void Snowflake(cairo_t* cr) {
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        // Steps of 60 degrees, starting straight up because y grows downwards. An arm is 26 long,
        // so from the centre at 32 its tip stays 6 px inside the 64 box.
        const double a = i * M_PI / 3 - M_PI / 2;
        const double ca = std::cos(a), sa = std::sin(a);
        cairo_move_to(cr, 32, 32);
        cairo_line_to(cr, 32 + 26 * ca, 32 + 26 * sa);
        for (int side : {-1, 1}) {
            // Twigs leave the arm 15 from the centre, turned 0.7 radians (about 40 degrees) to
            // either side.
            const double b = a + side * 0.7;
            cairo_move_to(cr, 32 + 15 * ca, 32 + 15 * sa);
            cairo_line_to(cr, 32 + 15 * ca + 9 * std::cos(b), 32 + 15 * sa + 9 * std::sin(b));
        }
    }
    // The last argument keeps the path, so the white stroke follows the same lines and leaves 1.5
    // px of blue on either side: (7 - 4) / 2.
    Stroke(cr, 7, tone::kSky, 0.8, true);
    Stroke(cr, 4, kWhite);
    CirclePath(cr, 32, 32, 5);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

// kind must be 0 to 5, as it indexes colors without a check. It fixes colour and shape together.
void Confetti(cairo_t* cr, int kind) {
    const Rgb colors[] = {kPink, tone::kMint, kGold, kLilac, kRose, tone::kSky};
    const Rgb c = colors[kind];
    switch (kind) {
        case 0:
        case 1:
            // The rotation applies while the path is built. Cairo's restore does not undo a path,
            // so the strip stays tilted while the shared fill below runs in plain canvas
            // coordinates.
            cairo_save(cr);
            cairo_translate(cr, 24, 24);
            cairo_rotate(cr, kind ? -0.5 : 0.4);
            RoundedRectPath(cr, -16, -8, 32, 16, 3);
            cairo_restore(cr);
            break;
        case 2:
            CirclePath(cr, 24, 24, 12);
            break;
        case 3:
            StarPath(cr, 24, 25, 18, 8, 5);
            break;
        case 4:
            HeartPath(cr, 24, 25, 34);
            break;
        default:
            // The ribbon is an open curve, so it is stroked and returns early; the shared fill
            // would close it into a blob.
            cairo_new_path(cr);
            cairo_move_to(cr, 8, 30);
            cairo_curve_to(cr, 16, 10, 24, 40, 32, 20);
            cairo_curve_to(cr, 36, 12, 40, 16, 42, 18);
            Stroke(cr, 7, c);
            return;
    }
    FillShaded(cr, c, 0.4, 0.15, 0, kPlum);
}

bool WriteParticles(const Output& out) {
    bool ok = true;
    // Sets the numbering: kLove is 1.png and kKiss is 8.png. The loop bound of 8 has to match the
    // length of this list.
    const Reaction reactions[] = {Reaction::kLove, Reaction::kLaugh, Reaction::kWow,  Reaction::kStarry,
                                  Reaction::kWink, Reaction::kBlush, Reaction::kCool, Reaction::kKiss};
    for (int i = 0; i < 8; ++i) {
        const Reaction r = reactions[i];
        ok &= WriteSprite(out.resources / "Reactions" / (std::to_string(i + 1) + ".png"), 128, 128,
                          [r](cairo_t* cr) { Face(cr, 64, 64, 1.0, r); });
    }
    const fs::path dir = out.resources / "Particles";
    ok &= WriteSprite(dir / "sparkle.png", 64, 64, [](cairo_t* cr) { DrawTwinkle(cr, 32, 32, 30, kGold); });
    ok &= WriteSprite(dir / "snowflake.png", 64, 64, Snowflake);
    ok &= WriteSprite(dir / "spark.png", 64, 64, [](cairo_t* cr) {
        // The disc touches all four canvas edges, so the gradient must reach alpha 0 at the same
        // radius of 32; otherwise the glow would end in a hard rim.
        CirclePath(cr, 32, 32, 32);
        FillRadial(
            cr, 32, 32, 32,
            {{0, kWhite, 1}, {0.25, kWhite, 0.85}, {0.55, tone::kButter, 0.35}, {1, tone::kButter, 0}});
    });
    ok &= WriteSprite(dir / "heart.png", 64, 64, [](cairo_t* cr) { DrawHeart(cr, 32, 33, 58, kPink, 4); });
    ok &= WriteSprite(dir / "coin.png", 64, 64, [](cairo_t* cr) { DrawCoin(cr, 32, 32, 58, 4); });
    ok &= WriteSprite(dir / "star.png", 64, 64, [](cairo_t* cr) { DrawStar(cr, 32, 32, 60, kGold, 4); });
    for (int k = 0; k < 6; ++k)
        ok &= WriteSprite(dir / ("confetti_" + std::to_string(k + 1) + ".png"), 48, 48,
                          [k](cairo_t* cr) { Confetti(cr, k); });
    // A numbering of its own: kStarry is emoji_3 and kWow is emoji_4, the reverse of their places
    // among the reactions.
    const Reaction emoji[] = {Reaction::kLove, Reaction::kLaugh, Reaction::kStarry, Reaction::kWow};
    for (int k = 0; k < 4; ++k) {
        const Reaction r = emoji[k];
        // Face scales its line widths along with its shapes, so 0.5 gives the same picture in a 64
        // box, with a radius of 28.
        ok &= WriteSprite(dir / ("emoji_" + std::to_string(k + 1) + ".png"), 64, 64,
                          [r](cairo_t* cr) { Face(cr, 32, 32, 0.5, r); });
    }
    return ok;
}

// As with the other generators, constructing this object at start-up is what registers the
// function under its name.
const Registrar kParticles("particles", WriteParticles);

}  // namespace
}  // namespace assetgen
