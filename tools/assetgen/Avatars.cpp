// Eight profile avatars, "Avatars/1" to "Avatars/8" in the built-in resource folder: 256 x 256
// friendly faces of varied looks on a full square background, the face inside the middle circle so
// the round crop of the avatar slots never cuts it.
#include <cmath>
#include <string>

#include "ArtCore.h"
#include "ArtGlyphs.h"
#include "Generators.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

using namespace palette;
using namespace art;

// Builds each face as a stack of flat cairo layers, with one Look choosing the colours and the
// shapes. WriteAvatars passes its table of looks to Avatar, which calls the layer functions from
// back to front on one context, so each layer hides part of what was painted before it. The hair
// style is read in several layers, and its back and front parts must fit the same head. Most hair
// and extra shapes use literal canvas coordinates, so they depend on the face staying where it is.
enum class Hair { kLong, kBob, kPuffs, kTwinTails, kWavy, kShort, kCurly, kBun };
// One extra per look, painted last. Their positions are fixed, and some suit a particular style:
// the stars land on the puffs, and the hairpin brings its own bun.
enum class Extra { kBow, kGlasses, kStars, kHeadband, kFlower, kFreckles, kScarf, kHairpin };
enum class Smile { kSmile, kOpen, kCat };

// The table in WriteAvatars fills this by position. The five colours share one type, so swapping
// two of them, or reordering these fields, still compiles and silently recolours the faces.
struct Look {
    // The hair colour also gives the brows, in a deeper shade. The accent colours the tail ties
    // and the extras, except freckles, which are a deeper skin tone.
    Rgb background, skin, hair, clothes, accent;
    Hair style;
    Extra extra;
    Smile smile;
    bool lashes;
};

// Centre and radii of the face ellipse: it spans x 70 to 186 and y 64 to 184. Changing these moves
// the features but not the fringes, shoulders or bow, which are drawn at literal coordinates.
constexpr double kCx = 128, kCy = 124, kRx = 58, kRy = 60;

void Fill(cairo_t* cr, Rgb c, double outline = 4) {
    FillShaded(cr, c, 0.3, 0.15, outline, kPlum);
}

void Background(cairo_t* cr, const Look& l) {
    cairo_rectangle(cr, 0, 0, 256, 256);
    // The light starts up and to the left. The farthest corner is about 221 from (110, 90), so the
    // gradient reaches the plain background colour just there.
    FillRadial(cr, 110, 90, 220, {{0, Lighter(l.background, 0.55)}, {1, l.background}});
    for (int i = 0; i < 6; ++i) {
        // Six hearts, 60 degrees apart on a ring of radius 104. The 0.4 radian turn puts the first
        // at about (224, 168); the second, near (141, 231), ends up behind the shoulders.
        const double a = i * M_PI / 3 + 0.4;
        HeartPath(cr, 128 + 104 * std::cos(a), 128 + 104 * std::sin(a), 22);
        SetColor(cr, tone::kWhite, 0.35);
        cairo_fill(cr);
    }
}

void Shoulders(cairo_t* cr, const Look& l) {
    cairo_new_path(cr);
    // The lower edge lies at y 262, below the 256 canvas, so its outline is cut off and the body
    // seems to continue out of the picture.
    cairo_move_to(cr, 30, 262);
    cairo_curve_to(cr, 34, 214, 70, 200, 104, 196);
    cairo_line_to(cr, 152, 196);
    cairo_curve_to(cr, 186, 200, 222, 214, 226, 262);
    cairo_close_path(cr);
    Fill(cr, l.clothes);
    // The neck goes over the clothes and runs up to y 172, above the chin at 184, so the face
    // painted later hides its top edge.
    cairo_rectangle(cr, 114, 172, 28, 30);
    Fill(cr, Darker(l.skin, 0.06), 3);
    cairo_new_path(cr);
    cairo_move_to(cr, 104, 198);
    cairo_curve_to(cr, 112, 216, 144, 216, 152, 198);
    Stroke(cr, 6, Lighter(l.clothes, 0.5));
}

// Must run before Shoulders and Face, which cover its middle. Short hair, puffs and twin tails
// have no back part here and return without painting.
void BackHair(cairo_t* cr, const Look& l) {
    cairo_new_path(cr);
    switch (l.style) {
        case Hair::kLong:
        case Hair::kBun:
            // With y pointing down, the arc from pi to 2 pi runs from the left over the crown to
            // the right, so the path goes on down the right side.
            cairo_arc(cr, kCx, kCy - 6, 74, M_PI, 2 * M_PI);
            cairo_line_to(cr, 204, 236);
            cairo_curve_to(cr, 170, 246, 86, 246, 52, 236);
            break;
        case Hair::kBob:
            cairo_arc(cr, kCx, kCy - 6, 76, M_PI, 2 * M_PI);
            cairo_curve_to(cr, 206, 150, 208, 190, 188, 196);
            cairo_line_to(cr, 68, 196);
            // Ends exactly where the arc began, at (52, 118), so closing the path adds no visible
            // edge.
            cairo_curve_to(cr, 48, 190, 50, 150, 52, kCy - 6);
            break;
        case Hair::kWavy:
            cairo_arc(cr, kCx, kCy - 6, 74, M_PI, 2 * M_PI);
            // Four waves down the right side, each 26 lower than the last, ending at y 166, 192,
            // 218 and 244. The i % 2 terms swing the control points in and out by turns.
            for (int i = 0; i < 4; ++i)
                cairo_curve_to(cr, 214 - (i % 2) * 14, 140 + i * 26, 196 + (i % 2) * 14, 150 + i * 26,
                               204 - (i % 2) * 4, 166 + i * 26);
            cairo_line_to(cr, 56, 238);
            // Counts down because the outline now climbs the left side, from the hem back to y 118
            // where the arc started.
            for (int i = 3; i >= 0; --i)
                cairo_curve_to(cr, 42 + (i % 2) * 14, 150 + i * 26, 60 - (i % 2) * 14, 140 + i * 26,
                               52 + (i % 2) * 4, 118 + i * 26);
            break;
        case Hair::kCurly:
            break;
        default:
            return;
    }
    cairo_close_path(cr);
    // Curls are separate filled circles, so this style arrives with an empty path, and closing
    // that does nothing.
    if (l.style == Hair::kCurly) {
        for (int i = 0; i < 16; ++i) {
            // Dividing by 15 puts the last of the 16 curls exactly on the end of the 1.3 pi sweep.
            // Both ends dip below the middle, to about y 171, so the curls frame the cheeks.
            const double a = M_PI * 0.85 + i * M_PI * 1.3 / 15;
            CirclePath(cr, kCx + 78 * std::cos(a), kCy + 8 + 86 * std::sin(a), 30);
            Fill(cr, l.hair, 4);
        }
        return;
    }
    Fill(cr, l.hair);
}

// Called before Shoulders, so the tips at y 230 fall behind the clothes. Multiplying offsets by
// side mirrors one lock to both sides.
void Tails(cairo_t* cr, const Look& l) {
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        const double x = kCx + side * 70;
        cairo_move_to(cr, x, 96);
        cairo_curve_to(cr, x + side * 40, 120, x + side * 36, 190, x + side * 8, 230);
        cairo_curve_to(cr, x - side * 14, 200, x - side * 20, 140, x, 96);
        cairo_close_path(cr);
        Fill(cr, l.hair);
        // The tie comes after the lock to cover the point where its two curves meet.
        CirclePath(cr, x, 96, 12);
        Fill(cr, l.accent, 3);
    }
}

void Face(cairo_t* cr, const Look& l) {
    for (int side : {-1, 1}) {
        // Ears are centred on the face's left and right edges and painted first, so the face hides
        // their inner halves.
        EllipsePath(cr, kCx + side * kRx, kCy + 8, 11, 15);
        Fill(cr, l.skin, 3.5);
    }
    EllipsePath(cr, kCx, kCy, kRx, kRy);
    // The outline stroke below builds no path of its own, so the ellipse has to survive this fill.
    FillRadial(cr, kCx - 16, kCy - 20, 90, {{0, Lighter(l.skin, 0.35)}, {1, l.skin}}, true);
    Stroke(cr, 4, kPlum);
    for (int side : {-1, 1}) {
        const double ex = kCx + side * 24, ey = kCy + 10;
        EllipsePath(cr, ex, ey, 9, 12);
        SetColor(cr, kPlum);
        cairo_fill(cr);
        // The highlights are not mirrored by side: both eyes catch the light at the upper left,
        // like the skin gradient.
        CirclePath(cr, ex - 3, ey - 5, 3.6);
        SetColor(cr, tone::kWhite);
        cairo_fill(cr);
        // The small glint reuses the white source set just above.
        CirclePath(cr, ex + 3, ey + 4, 1.8);
        cairo_fill(cr);
        if (l.lashes) {
            cairo_new_path(cr);
            cairo_move_to(cr, ex + side * 7, ey - 8);
            cairo_line_to(cr, ex + side * 14, ey - 13);
            Stroke(cr, 3, kPlum);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, ex - 9, ey - 20);
        cairo_curve_to(cr, ex - 4, ey - 24, ex + 4, ey - 24, ex + 9, ey - 20);
        Stroke(cr, 3.5, Darker(l.hair, 0.25));
        EllipsePath(cr, ex + side * 8, ey + 20, 10, 6);
        SetColor(cr, kPink, 0.55);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    switch (l.smile) {
        case Smile::kSmile:
            // The closed smiles stay open lines and are only stroked; the open mouth below is
            // closed, filled with its path preserved, then outlined.
            cairo_move_to(cr, kCx - 12, kCy + 34);
            cairo_curve_to(cr, kCx - 6, kCy + 42, kCx + 6, kCy + 42, kCx + 12, kCy + 34);
            Stroke(cr, 4, kPlum);
            break;
        case Smile::kOpen:
            cairo_move_to(cr, kCx - 13, kCy + 32);
            cairo_curve_to(cr, kCx - 10, kCy + 48, kCx + 10, kCy + 48, kCx + 13, kCy + 32);
            cairo_close_path(cr);
            SetColor(cr, kRose);
            cairo_fill_preserve(cr);
            Stroke(cr, 3.5, kPlum);
            break;
        case Smile::kCat:
            cairo_move_to(cr, kCx - 14, kCy + 34);
            cairo_curve_to(cr, kCx - 10, kCy + 40, kCx - 3, kCy + 40, kCx, kCy + 34);
            cairo_curve_to(cr, kCx + 3, kCy + 40, kCx + 10, kCy + 40, kCx + 14, kCy + 34);
            Stroke(cr, 4, kPlum);
            break;
    }
}

// Runs after Face so the fringe overlaps the forehead. Each style except the curls leaves one open
// outline for the shared close, fill and shine at the end.
void FrontHair(cairo_t* cr, const Look& l) {
    cairo_new_path(cr);
    switch (l.style) {
        case Hair::kLong:
        case Hair::kTwinTails:
        case Hair::kWavy:
            // Side-swept fringe.
            cairo_move_to(cr, 66, 132);
            cairo_curve_to(cr, 56, 70, 100, 48, 132, 52);
            cairo_curve_to(cr, 172, 54, 200, 84, 192, 132);
            cairo_curve_to(cr, 180, 104, 164, 92, 150, 90);
            cairo_curve_to(cr, 130, 104, 100, 108, 82, 100);
            cairo_curve_to(cr, 74, 110, 70, 120, 66, 132);
            break;
        case Hair::kBob:
        case Hair::kBun:
            // Straight bangs.
            cairo_move_to(cr, 64, 150);
            cairo_curve_to(cr, 56, 74, 96, 50, 128, 50);
            cairo_curve_to(cr, 160, 50, 200, 74, 192, 150);
            cairo_line_to(cr, 184, 150);
            cairo_line_to(cr, 180, 104);
            // The fringe stops at y 104, just above the brows, which peak near 111.
            cairo_line_to(cr, 76, 104);
            cairo_line_to(cr, 72, 150);
            break;
        case Hair::kShort:
            cairo_move_to(cr, 64, 128);
            cairo_curve_to(cr, 52, 66, 96, 44, 132, 48);
            cairo_curve_to(cr, 178, 52, 204, 88, 194, 130);
            cairo_curve_to(cr, 188, 112, 184, 100, 176, 96);
            cairo_curve_to(cr, 150, 104, 110, 100, 96, 84);
            cairo_curve_to(cr, 90, 100, 76, 108, 64, 128);
            break;
        case Hair::kPuffs:
            // Puffs are painted before the cap of hair, so the cap overlaps their inner edges.
            for (int side : {-1, 1}) {
                CirclePath(cr, kCx + side * 52, 64, 36);
                Fill(cr, l.hair);
                for (int k = 0; k < 5; ++k) {
                    const double a = k * 2 * M_PI / 5;
                    CirclePath(cr, kCx + side * 52 + 18 * std::cos(a), 64 + 18 * std::sin(a), 6);
                    SetColor(cr, Lighter(l.hair, 0.25), 0.6);
                    cairo_fill(cr);
                }
            }
            // Drops the circles of the puffs so that the shared fill below sees the cap alone.
            cairo_new_path(cr);
            cairo_move_to(cr, 68, 116);
            cairo_curve_to(cr, 66, 70, 100, 58, 128, 58);
            cairo_curve_to(cr, 156, 58, 190, 70, 188, 116);
            cairo_curve_to(cr, 170, 94, 150, 88, 128, 88);
            cairo_curve_to(cr, 106, 88, 86, 94, 68, 116);
            break;
        case Hair::kCurly:
            for (int i = 0; i < 9; ++i) {
                // Nine curls spread evenly from 1.08 pi to 1.92 pi, over the forehead only; the
                // back curls cover the sides.
                const double a = M_PI * 1.08 + i * M_PI * 0.84 / 8;
                CirclePath(cr, kCx + 56 * std::cos(a), kCy - 4 + 60 * std::sin(a), 20);
                Fill(cr, l.hair, 4);
            }
            // The curls are already filled, so the shared outline and shine are skipped.
            return;
    }
    cairo_close_path(cr);
    Fill(cr, l.hair);
    cairo_new_path(cr);
    cairo_move_to(cr, 96, 66);
    cairo_curve_to(cr, 108, 58, 124, 56, 138, 58);
    Stroke(cr, 6, Lighter(l.hair, 0.45), 0.7);
    // Straight side locks, x 64 to 80 and 176 to 192, hang from the fringe and cover most of the
    // ears.
    if (l.style == Hair::kBun) {
        for (int side : {-1, 1}) {
            cairo_rectangle(cr, side < 0 ? 64 : 176, 104, 16, 88);
            Fill(cr, l.hair);
        }
    }
}

void Extras(cairo_t* cr, const Look& l) {
    switch (l.extra) {
        case Extra::kBow:
            for (int side : {-1, 1}) {
                cairo_new_path(cr);
                cairo_move_to(cr, 182, 62);
                cairo_curve_to(cr, 182 + side * 20, 38, 182 + side * 38, 46, 182 + side * 32, 66);
                cairo_curve_to(cr, 182 + side * 28, 84, 182 + side * 10, 78, 182, 64);
                cairo_close_path(cr);
                Fill(cr, l.accent);
            }
            CirclePath(cr, 182, 63, 8);
            Fill(cr, Lighter(l.accent, 0.3), 3);
            break;
        case Extra::kGlasses:
            for (int side : {-1, 1}) {
                // Uses the same offsets as the eyes in Face, so the lenses stay centred on them;
                // change both together.
                CirclePath(cr, kCx + side * 24, kCy + 10, 19);
                SetColor(cr, tone::kWhite, 0.25);
                cairo_fill_preserve(cr);
                Stroke(cr, 5, l.accent);
            }
            cairo_new_path(cr);
            cairo_move_to(cr, kCx - 6, kCy + 6);
            cairo_curve_to(cr, kCx - 2, kCy + 2, kCx + 2, kCy + 2, kCx + 6, kCy + 6);
            Stroke(cr, 4, l.accent);
            break;
        case Extra::kStars:
            DrawStar(cr, 84, 52, 26, l.accent, 3);
            DrawStar(cr, 172, 52, 26, l.accent, 3);
            break;
        case Extra::kHeadband:
            cairo_new_path(cr);
            cairo_arc(cr, kCx, kCy + 8, 70, M_PI * 1.12, M_PI * 1.88);
            OutlinedStroke(cr, 12, l.accent, 4);
            break;
        case Extra::kFlower:
            for (int k = 0; k < 5; ++k) {
                const double a = k * 2 * M_PI / 5;
                CirclePath(cr, 78 + 11 * std::cos(a), 78 + 11 * std::sin(a), 9);
                Fill(cr, l.accent, 3);
            }
            CirclePath(cr, 78, 78, 6);
            Fill(cr, kGold, 2.5);
            break;
        case Extra::kFreckles:
            for (int side : {-1, 1})
                for (int k = 0; k < 3; ++k) {
                    // The three dots per cheek sit at 26, 32 and 38 from the centre, the middle
                    // one 4 lower, which places them on the blush.
                    CirclePath(cr, kCx + side * (26 + k * 6), kCy + 26 + (k % 2) * 4, 2);
                    SetColor(cr, Darker(l.skin, 0.35));
                    cairo_fill(cr);
                }
            break;
        case Extra::kScarf:
            cairo_new_path(cr);
            cairo_arc(cr, kCx, kCy + 6, 70, M_PI * 1.1, M_PI * 1.9);
            OutlinedStroke(cr, 12, l.accent, 4);
            for (int side : {-1, 1}) {
                // The 40 is added after side, so both dots land right of centre, at x 158 and 178.
                CirclePath(cr, kCx + side * 10 + 40, 70, 5);
                SetColor(cr, tone::kWhite, 0.8);
                cairo_fill(cr);
            }
            break;
        case Extra::kHairpin:
            // Repeats the circle Avatar paints behind the hair, now over the fringe, so the bun
            // shows whole and the pin can cross it. With another style this extra would add a bun.
            CirclePath(cr, kCx, 40, 26);
            Fill(cr, l.hair);
            cairo_new_path(cr);
            cairo_move_to(cr, kCx - 34, 30);
            cairo_line_to(cr, kCx + 36, 52);
            Stroke(cr, 5, l.accent);
            CirclePath(cr, kCx + 36, 52, 6);
            Fill(cr, l.accent, 2.5);
            break;
    }
}

// The call order is the depth order. The bun goes down first so the back hair overlaps its base.
void Avatar(cairo_t* cr, const Look& l) {
    Background(cr, l);
    if (l.style == Hair::kBun) {
        CirclePath(cr, kCx, 40, 26);
        Fill(cr, l.hair);
    }
    BackHair(cr, l);
    if (l.style == Hair::kTwinTails)
        Tails(cr, l);
    Shoulders(cr, l);
    Face(cr, l);
    FrontHair(cr, l);
    Extras(cr, l);
}

bool WriteAvatars(const Output& out) {
    const Rgb fair{1.0, 0.86, 0.76}, tan{0.92, 0.70, 0.54}, deep{0.58, 0.38, 0.28}, olive{0.86, 0.66, 0.50};
    // A row's position decides its file name: the first becomes 1.png and the last 8.png, so
    // inserting or moving rows renumbers the avatars.
    const Look looks[8] = {
        {kLilac, fair, {0.98, 0.62, 0.76}, kRose, kRose, Hair::kLong, Extra::kBow, Smile::kSmile, true},
        {tone::kMint,
         tan,
         {0.40, 0.26, 0.22},
         tone::kSky,
         kPlum,
         Hair::kBob,
         Extra::kGlasses,
         Smile::kOpen,
         false},
        {kPeach, deep, {0.18, 0.12, 0.14}, kGold, kGold, Hair::kPuffs, Extra::kStars, Smile::kOpen, true},
        {tone::kSky,
         fair,
         {1.0, 0.84, 0.48},
         kPink,
         tone::kMint,
         Hair::kTwinTails,
         Extra::kHeadband,
         Smile::kCat,
         true},
        {kPink,
         olive,
         {0.78, 0.36, 0.26},
         tone::kMint,
         kPink,
         Hair::kWavy,
         Extra::kFlower,
         Smile::kSmile,
         true},
        {kGold, fair, {0.66, 0.54, 0.90}, kLilac, kRose, Hair::kShort, Extra::kFreckles, Smile::kOpen, false},
        {Mix(kLilac, kPink, 0.5),
         deep,
         {0.26, 0.16, 0.16},
         kPeach,
         tone::kCoral,
         Hair::kCurly,
         Extra::kScarf,
         Smile::kCat,
         true},
        {tone::kMint,
         tan,
         {0.14, 0.12, 0.20},
         kRose,
         kGold,
         Hair::kBun,
         Extra::kHairpin,
         Smile::kSmile,
         true},
    };
    bool ok = true;
    for (int k = 0; k < 8; ++k) {
        const Look& l = looks[k];
        // The &= still evaluates the call after a failure, so one failed avatar does not stop the
        // rest, but the result stays false.
        ok &= WriteSprite(out.resources / "Avatars" / (std::to_string(k + 1) + ".png"), 256, 256,
                          [&l](cairo_t* cr) { Avatar(cr, l); });
    }
    return ok;
}

// Constructing this object hands over the name and the function; nothing else here calls
// WriteAvatars.
const Registrar kAvatars("avatars", WriteAvatars);

}  // namespace
}  // namespace assetgen
