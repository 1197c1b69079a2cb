// The icon of every button the screens name, as 128 x 128 transparent PNGs under "Icons/" in the
// built-in resource folder. Each is a full-colour shape with the plum outline, so it reads on its own
// or on a round button.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ArtCore.h"
#include "ArtGlyphs.h"
#include "Generators.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace {

using namespace palette;
using namespace art;
using art::tone::kMint;
using art::tone::kSky;
using art::tone::kWhite;

constexpr double kO = kIconOutline;

// The base lies size behind the tip and is 1.5 times size wide. With the tip at (118, 88), angle 0
// and size 24, the base centre is (94, 88) and the corners are (94, 106) and (94, 70).
void ArrowHead(cairo_t* cr, double tipX, double tipY, double angle, double size, Rgb color) {
    // angle: the direction the arrow points.
    const double bx = tipX - std::cos(angle) * size, by = tipY - std::sin(angle) * size;
    const double nx = -std::sin(angle) * size * 0.75, ny = std::cos(angle) * size * 0.75;
    cairo_new_path(cr);
    cairo_move_to(cr, tipX, tipY);
    cairo_line_to(cr, bx + nx, by + ny);
    cairo_line_to(cr, bx - nx, by - ny);
    cairo_close_path(cr);
    IconFill(cr, color);
}

// The outline is symmetric about y 64: the tip is at the left, the head's base stands at x 60 and
// the shaft runs right to x 110.
void Back(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 64);
    cairo_line_to(cr, 60, 20);
    cairo_line_to(cr, 60, 44);
    cairo_line_to(cr, 110, 44);
    cairo_line_to(cr, 110, 84);
    cairo_line_to(cr, 60, 84);
    cairo_line_to(cr, 60, 108);
    cairo_close_path(cr);
    IconFill(cr, kLilac);
    Gloss(cr, 84, 54, 16, 5);
}

void Home(cairo_t* cr) {
    RoundedRectPath(cr, 28, 56, 72, 58, 8);
    IconFill(cr, kCream);
    RoundedRectPath(cr, 52, 78, 24, 36, 10);
    IconFill(cr, kLilac, 5);
    // The chimney must come before the roof, whose band covers its foot at y 48 as well as the top
    // corners of the walls. cairo_rectangle adds to the current path, so this also relies on
    // IconFill leaving no path behind.
    cairo_rectangle(cr, 80, 22, 14, 26);
    IconFill(cr, kPeach, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 64);
    cairo_line_to(cr, 64, 16);
    cairo_line_to(cr, 118, 64);
    cairo_line_to(cr, 106, 72);
    cairo_line_to(cr, 64, 36);
    cairo_line_to(cr, 22, 72);
    cairo_close_path(cr);
    IconFill(cr, kRose);
    DrawHeart(cr, 64, 56, 18, kPink, 3);
}

void Settings(cairo_t* cr) {
    const int teeth = 8;
    const double cx = 64, cy = 64, outer = 56, inner = 44;
    cairo_new_path(cr);
    for (int i = 0; i < teeth; ++i) {
        // Each tooth owns 45 degrees and h is half of that, 22.5. The root spans 0.95 h to either
        // side (about 21.4 degrees) and the tip 0.48 h (10.8), which leaves a valley of 2.25
        // degrees between neighbouring teeth. The first cairo_line_to has no current point and so
        // acts as a move.
        const double a = i * 2 * M_PI / teeth;
        const double h = M_PI / teeth;
        const double pts[][2] = {
            {inner, a - h * 0.95}, {outer, a - h * 0.48}, {outer, a + h * 0.48}, {inner, a + h * 0.95}};
        for (const auto& p : pts) cairo_line_to(cr, cx + p[0] * std::cos(p[1]), cy + p[0] * std::sin(p[1]));
    }
    cairo_close_path(cr);
    // The hub hole runs against the direction of the teeth, so the two windings cancel under
    // cairo's default fill rule and the centre stays transparent. The new sub-path keeps a line
    // from being drawn between the gear's outline and the circle.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, 17, 2 * M_PI, 0);
    cairo_close_path(cr);
    IconFill(cr, kLilac);
    CirclePath(cr, cx, cy, 30);
    Stroke(cr, 4, Darker(kLilac, 0.2), 0.6);
    Gloss(cr, 44, 40, 10, 6);
}

void Shuffle(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 40);
    // The control points share the y of their ends, so the curve leaves and arrives level and
    // meets a head pointing straight right. The shaft ends at x 96 and the head's base is at 94,
    // so they overlap. The second arrow is drawn later and passes over the first.
    cairo_curve_to(cr, 52, 40, 66, 88, 96, 88);
    OutlinedStroke(cr, 12, kMint);
    ArrowHead(cr, 118, 88, 0, 24, kMint);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 88);
    cairo_curve_to(cr, 52, 88, 66, 40, 96, 40);
    OutlinedStroke(cr, 12, kSky);
    ArrowHead(cr, 118, 40, 0, 24, kSky);
}

// An arc from a0 to a1 (clockwise when a1 > a0) ending in a head that points the way it travels.
void ArcArrow(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double width, Rgb color) {
    // Angles grow clockwise on screen because y points down. The sweep must be larger than the
    // part cut off below; otherwise the shortened end falls behind the start and cairo adds a full
    // turn, drawing almost a whole circle.
    const bool clockwise = a1 > a0;
    const double head = width * 2.1;
    // Stop the shaft short so the head covers its end.
    const double back = head * 0.6 / r;
    // back is an angle: an arc length divided by the radius. Undo has width 14 and radius 42, so
    // head is 29.4 and the shaft stops 0.42 radians early.
    const double shaftEnd = clockwise ? a1 - back : a1 + back;
    cairo_new_path(cr);
    if (clockwise)
        cairo_arc(cr, cx, cy, r, a0, shaftEnd);
    else
        cairo_arc_negative(cr, cx, cy, r, a0, shaftEnd);
    OutlinedStroke(cr, width, color);
    // The direction of travel is the tangent at a1, a quarter turn from the radius. A clockwise
    // arc ending at angle 0, the rightmost point, gives a head pointing down.
    const double dir = clockwise ? a1 + M_PI / 2 : a1 - M_PI / 2;
    const double bx = cx + r * std::cos(shaftEnd), by = cy + r * std::sin(shaftEnd);
    // The tip lies head beyond the shaft's end, but the arrow is 1.25 times head long, so its base
    // reaches a quarter of head back over the shaft and leaves no gap.
    ArrowHead(cr, bx + std::cos(dir) * head, by + std::sin(dir) * head, dir, head * 1.25, color);
}

void Undo(cairo_t* cr) {
    // Sweeps about 265 degrees anticlockwise, from the bottom through the right and the top to the
    // left side, where the head points down.
    ArcArrow(cr, 66, 66, 42, M_PI * 0.55, -M_PI * 0.92, 14, kPeach);
}

void Camera(cairo_t* cr) {
    // The top housing is drawn first so that the body, starting at y 36, covers its lower 8 units
    // and the two read as one shape.
    RoundedRectPath(cr, 38, 22, 36, 22, 6);
    IconFill(cr, kLilac, 5);
    RoundedRectPath(cr, 10, 36, 108, 76, 16);
    IconFill(cr, kRose);
    CirclePath(cr, 64, 74, 27);
    IconFill(cr, kCream);
    CirclePath(cr, 64, 74, 16);
    // The gradient's centre sits up and to the left of the lens centre, on the side where the
    // gloss goes.
    FillRadial(cr, 60, 70, 18, {{0, Lighter(kLilac, 0.5)}, {1, Darker(kLilac, 0.35)}});
    Gloss(cr, 58, 68, 5, 4, 0.9);
    RoundedRectPath(cr, 92, 46, 14, 9, 3);
    SetColor(cr, kWhite, 0.9);
    cairo_fill(cr);
}

void Submit(cairo_t* cr) {
    // A paper plane: sends the look to the judges.
    cairo_new_path(cr);
    cairo_move_to(cr, 118, 14);
    cairo_line_to(cr, 10, 58);
    cairo_line_to(cr, 48, 74);
    cairo_line_to(cr, 62, 114);
    cairo_line_to(cr, 78, 86);
    cairo_line_to(cr, 104, 100);
    cairo_close_path(cr);
    IconFill(cr, kSky);
    // The shaded wing reuses three corners of the plane, so its edges fall exactly on the outline
    // beneath. The last stroke adds the crease from the nose to the notch at (78, 86).
    cairo_new_path(cr);
    cairo_move_to(cr, 118, 14);
    cairo_line_to(cr, 48, 74);
    cairo_line_to(cr, 62, 114);
    cairo_close_path(cr);
    FillShaded(cr, Darker(kSky, 0.15), 0.1, 0.2, kO, kPlum);
    cairo_new_path(cr);
    cairo_move_to(cr, 118, 14);
    cairo_line_to(cr, 78, 86);
    Stroke(cr, 4, kPlum);
}

void Download(cairo_t* cr) {
    cairo_new_path(cr);
    // Left open, so the stroke forms a tray with no top edge. The arrow drawn next ends at y 92,
    // above the tray's floor at y 110.
    cairo_move_to(cr, 16, 78);
    cairo_line_to(cr, 16, 110);
    cairo_line_to(cr, 112, 110);
    cairo_line_to(cr, 112, 78);
    OutlinedStroke(cr, 12, kLilac);
    cairo_new_path(cr);
    cairo_move_to(cr, 48, 12);
    cairo_line_to(cr, 80, 12);
    cairo_line_to(cr, 80, 50);
    cairo_line_to(cr, 102, 50);
    cairo_line_to(cr, 64, 92);
    cairo_line_to(cr, 26, 50);
    cairo_line_to(cr, 48, 50);
    cairo_close_path(cr);
    IconFill(cr, kSky);
    Gloss(cr, 60, 26, 6, 10);
}

void Save(cairo_t* cr) {
    // A folder holding a heart: the look goes into the player's own collection.
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 30);
    cairo_line_to(cr, 48, 30);
    cairo_line_to(cr, 58, 40);
    cairo_line_to(cr, 118, 40);
    cairo_line_to(cr, 118, 110);
    cairo_line_to(cr, 10, 110);
    cairo_close_path(cr);
    IconFill(cr, Darker(kPeach, 0.08));
    // The front panel starts at y 50 and leaves only the tab and a strip of the darker back
    // showing above it.
    RoundedRectPath(cr, 10, 50, 108, 60, 8);
    IconFill(cr, kPeach);
    DrawHeart(cr, 64, 80, 40, kPink, 5);
}

void Pose(cairo_t* cr) {
    // A figure striking a pose beside a star.
    cairo_new_path(cr);
    // Limbs come before the dress and the head. The arms start just inside the dress's edges and
    // the legs start at y 96, above the hem at 104, so the dress hides their ends.
    cairo_move_to(cr, 52, 58);
    cairo_line_to(cr, 30, 24);
    OutlinedStroke(cr, 10, kPeach, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 74, 58);
    cairo_line_to(cr, 96, 74);
    OutlinedStroke(cr, 10, kPeach, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 56, 96);
    cairo_line_to(cr, 46, 120);
    cairo_move_to(cr, 70, 96);
    cairo_line_to(cr, 82, 120);
    OutlinedStroke(cr, 10, kPeach, 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 54, 52);
    cairo_line_to(cr, 72, 52);
    cairo_line_to(cr, 92, 104);
    cairo_line_to(cr, 34, 104);
    cairo_close_path(cr);
    IconFill(cr, kPink);
    CirclePath(cr, 63, 36, 15);
    IconFill(cr, kPeach);
    DrawStar(cr, 100, 28, 34, kGold, 5);
}

void Battle(cairo_t* cr) {
    StarPath(cr, 64, 66, 60, 44, 12);
    IconFill(cr, kRose);
    cairo_new_path(cr);
    // The steps at y 70 and y 54 overlap in height, which keeps the two halves of the bolt joined
    // by a solid middle.
    cairo_move_to(cr, 72, 14);
    cairo_line_to(cr, 38, 70);
    cairo_line_to(cr, 62, 70);
    cairo_line_to(cr, 52, 114);
    cairo_line_to(cr, 92, 54);
    cairo_line_to(cr, 68, 54);
    cairo_close_path(cr);
    IconFill(cr, kGold);
}

void Dress(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 56, 18);
    cairo_curve_to(cr, 56, 6, 74, 6, 72, 18);
    cairo_curve_to(cr, 71, 24, 64, 24, 64, 32);
    // This move to the point already reached starts a new sub-path. Without it, closing the
    // triangle would draw a line back to the start of the hook at (56, 18).
    cairo_move_to(cr, 64, 32);
    cairo_line_to(cr, 22, 52);
    cairo_line_to(cr, 106, 52);
    cairo_close_path(cr);
    Stroke(cr, 6, kPlum);
    // The dress goes over the hanger, hiding the middle of its bar and leaving the ends visible on
    // both sides.
    cairo_new_path(cr);
    cairo_move_to(cr, 46, 40);
    cairo_line_to(cr, 82, 40);
    cairo_line_to(cr, 78, 66);
    cairo_curve_to(cr, 96, 84, 108, 100, 112, 118);
    cairo_line_to(cr, 16, 118);
    cairo_curve_to(cr, 20, 100, 32, 84, 50, 66);
    cairo_close_path(cr);
    IconFill(cr, kPink);
    cairo_new_path(cr);
    cairo_move_to(cr, 50, 66);
    cairo_curve_to(cr, 58, 72, 70, 72, 78, 66);
    Stroke(cr, 5, kRose);
    DrawHeart(cr, 64, 54, 16, kRose, 3);
}

// Coordinates are relative to the card's centre, so one translate and rotate places the whole
// picture. The window leaves a margin of 10 at the top and sides and 26 at the bottom, as on an
// instant photo.
void Polaroid(cairo_t* cr, double cx, double cy, double angle, bool scene) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    RoundedRectPath(cr, -38, -44, 76, 88, 8);
    IconFill(cr, kCream);
    cairo_rectangle(cr, -28, -34, 56, 52);
    if (scene) {
        cairo_save(cr);
        // Keeps the rectangle as the path, so the sky can fill it while the clip holds the hill
        // and the sun inside the window.
        cairo_clip_preserve(cr);
        FillVertical(cr, kSky, Lighter(kSky, 0.5));
        EllipsePath(cr, -10, 26, 44, 22);
        SetColor(cr, kMint);
        cairo_fill(cr);
        CirclePath(cr, 14, -18, 8);
        SetColor(cr, kGold);
        cairo_fill(cr);
        cairo_restore(cr);
        // The fills have used up the path, so the window is built again. Stroking after the
        // restore matters: under the clip only the inner half of the frame line would show.
        cairo_rectangle(cr, -28, -34, 56, 52);
        Stroke(cr, 4, kPlum);
    } else {
        FillVertical(cr, kLilac, Lighter(kLilac, 0.4));
    }
    cairo_restore(cr);
}

void Archives(cairo_t* cr) {
    // The plain card goes behind, tilted about 11 degrees anticlockwise; the one with the scene
    // lies over it, tilted about 7 degrees clockwise.
    Polaroid(cr, 54, 60, -0.2, false);
    Polaroid(cr, 72, 68, 0.12, true);
}

void Ranking(cairo_t* cr) {
    RoundedRectPath(cr, 8, 70, 40, 46, 6);
    IconFill(cr, kLilac);
    RoundedRectPath(cr, 80, 82, 40, 34, 6);
    IconFill(cr, kPeach);
    // The middle step is drawn last and overlaps each neighbour by 6 units. All three end at y
    // 116, so a change to one's top must change its height too.
    RoundedRectPath(cr, 42, 50, 44, 66, 6);
    IconFill(cr, kGold);
    DrawLabel(cr, "1", 64, 98, 32, kWhite, kCream, 0);
    DrawStar(cr, 64, 28, 38, kPink, 5);
}

void Profile(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 118);
    cairo_curve_to(cr, 14, 80, 36, 70, 64, 70);
    cairo_curve_to(cr, 92, 70, 114, 80, 114, 118);
    cairo_close_path(cr);
    IconFill(cr, kLilac);
    // The head's lowest point, y 70, meets the top of the shoulders; move both together.
    CirclePath(cr, 64, 42, 28);
    IconFill(cr, kPeach);
    Gloss(cr, 54, 32, 7, 5);
}

void Gift(cairo_t* cr) {
    DrawGift(cr, 64, 66, 116, kRose, kGold);
}

void Close(cairo_t* cr) {
    DrawCross(cr, 64, 64, 112, kRose);
}

// Shared by SoundOn and SoundOff. Its path stops at x 62, leaving the right side of the icon for
// the waves or the cross.
void Speaker(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 48);
    cairo_line_to(cr, 34, 48);
    cairo_line_to(cr, 62, 22);
    cairo_line_to(cr, 62, 106);
    cairo_line_to(cr, 34, 80);
    cairo_line_to(cr, 12, 80);
    cairo_close_path(cr);
    IconFill(cr, kLilac);
}

void SoundOn(cairo_t* cr) {
    Speaker(cr);
    for (double r : {22.0, 42.0}) {
        // Clearing the path first keeps cairo_arc from joining its start to an earlier point. Both
        // arcs share a centre and span 45 degrees above and below the horizontal.
        cairo_new_path(cr);
        cairo_arc(cr, 66, 64, r, -M_PI / 4, M_PI / 4);
        OutlinedStroke(cr, 9, kSky, 5);
    }
}

void SoundOff(cairo_t* cr) {
    Speaker(cr);
    DrawCross(cr, 96, 64, 58, kRose, 5);
}

void Note(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 96);
    cairo_line_to(cr, 44, 28);
    cairo_line_to(cr, 104, 16);
    cairo_line_to(cr, 104, 84);
    OutlinedStroke(cr, 9, kPink, 5);
    cairo_new_path(cr);
    // The thick beam runs parallel to the thin top line, 12 units lower at both ends, so a change
    // of slope must be made in both paths.
    cairo_move_to(cr, 44, 40);
    cairo_line_to(cr, 104, 28);
    OutlinedStroke(cr, 14, kPink, 5);
    for (const auto& [x, y] : {std::pair{34.0, 98.0}, std::pair{94.0, 86.0}}) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.35);
        EllipsePath(cr, 0, 0, 17, 13);
        // cairo stores path points already transformed, so the ellipse keeps its tilt after the
        // restore while IconFill paints in the icon's upright coordinates. Each head sits 10 left
        // of its stem's foot and 2 below it.
        cairo_restore(cr);
        IconFill(cr, kPink);
    }
}

void MusicOn(cairo_t* cr) {
    Note(cr);
}

void MusicOff(cairo_t* cr) {
    Note(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 16);
    cairo_line_to(cr, 112, 112);
    OutlinedStroke(cr, 11, kRose, 5);
}

void Replay(cairo_t* cr) {
    // An end angle above 2 pi keeps a1 greater than a0, which makes ArcArrow go clockwise: 297
    // degrees, from the bottom over the left and the top to the lower right.
    ArcArrow(cr, 64, 66, 44, M_PI * 0.55, M_PI * 2.2, 13, kMint);
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 46);
    cairo_line_to(cr, 82, 66);
    cairo_line_to(cr, 52, 86);
    cairo_close_path(cr);
    IconFill(cr, kGold, 5);
}

void Delete(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 38);
    cairo_line_to(cr, 102, 38);
    cairo_line_to(cr, 94, 116);
    cairo_line_to(cr, 34, 116);
    cairo_close_path(cr);
    IconFill(cr, kLilac);
    for (double x : {50.0, 64.0, 78.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 52);
        cairo_line_to(cr, x + (x - 64) * 0.08, 102);
        Stroke(cr, 6, Darker(kLilac, 0.35));
    }
    // The knob comes before the lid, which covers its foot, and the lid overlaps the top of the
    // bin by 2 units.
    RoundedRectPath(cr, 50, 12, 28, 16, 6);
    IconFill(cr, kRose, 5);
    RoundedRectPath(cr, 14, 24, 100, 16, 7);
    IconFill(cr, kRose);
}

void Edit(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 64, 64);
    // The quarter pi turn is clockwise on screen, so the tip at (0, 56) lands near (24, 104), in
    // the lower left corner.
    cairo_rotate(cr, M_PI / 4);
    // Body along the y axis, tip down.
    RoundedRectPath(cr, -15, -56, 30, 22, 8);
    IconFill(cr, kPink);
    cairo_rectangle(cr, -15, -38, 30, 62);
    IconFill(cr, kGold);
    cairo_new_path(cr);
    cairo_move_to(cr, -15, 24);
    cairo_line_to(cr, 15, 24);
    cairo_line_to(cr, 0, 56);
    cairo_close_path(cr);
    IconFill(cr, kPeach);
    cairo_new_path(cr);
    // The lead is 10 wide at y 45, where the wooden cone is about 10.3 wide, so it stays within
    // the cone down to the shared tip.
    cairo_move_to(cr, -5, 45);
    cairo_line_to(cr, 5, 45);
    cairo_line_to(cr, 0, 56);
    cairo_close_path(cr);
    SetColor(cr, kPlum);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Star(cairo_t* cr) {
    DrawStar(cr, 64, 64, 120, kGold);
}

void StarEmpty(cairo_t* cr) {
    // Same centre and size as Star, so switching between the two icons changes only the colour.
    DrawStar(cr, 64, 64, 120, Mix(kCream, kLilac, 0.25));
}

void WifiArcs(cairo_t* cr, Rgb color) {
    for (double r : {30.0, 56.0}) {
        cairo_new_path(cr);
        // The arcs span about 101 degrees centred on straight up, which is minus 90 degrees here
        // because y points down.
        cairo_arc(cr, 64, 104, r, -M_PI * 0.78, -M_PI * 0.22);
        OutlinedStroke(cr, 12, color, 5);
    }
    CirclePath(cr, 64, 102, 10);
    IconFill(cr, color, 5);
}

void Wifi(cairo_t* cr) {
    WifiArcs(cr, kSky);
}

void WifiOff(cairo_t* cr) {
    // The muted colour makes the signal look inactive, and the slash is drawn last so that it
    // crosses the arcs.
    WifiArcs(cr, Mix(kLilac, kCream, 0.4));
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 18);
    cairo_line_to(cr, 108, 112);
    OutlinedStroke(cr, 11, kRose, 5);
}

void Ad(cairo_t* cr) {
    DrawAdMark(cr, 64, 64, 120);
}

void Coin(cairo_t* cr) {
    DrawCoin(cr, 64, 64, 116);
}

void Heart(cairo_t* cr) {
    DrawHeart(cr, 64, 66, 120);
}

void Background(cairo_t* cr) {
    RoundedRectPath(cr, 10, 20, 108, 88, 12);
    IconFill(cr, kCream);
    cairo_save(cr);
    RoundedRectPath(cr, 20, 30, 88, 68, 6);
    // The preserved path takes the sky gradient, and the clip cuts off the hills, which reach
    // below the picture. The frame is stroked after the restore on a rebuilt path, so its full
    // width shows.
    cairo_clip_preserve(cr);
    FillVertical(cr, Lighter(kLilac, 0.3), kPeach);
    EllipsePath(cr, 40, 108, 60, 34);
    SetColor(cr, kMint);
    cairo_fill(cr);
    EllipsePath(cr, 100, 112, 44, 30);
    SetColor(cr, Darker(kMint, 0.12));
    cairo_fill(cr);
    CirclePath(cr, 84, 50, 10);
    SetColor(cr, kGold);
    cairo_fill(cr);
    cairo_restore(cr);
    RoundedRectPath(cr, 20, 30, 88, 68, 6);
    Stroke(cr, 4, kPlum);
}

void Question(cairo_t* cr) {
    DrawLabel(cr, "?", 64, 112, 120, Lighter(kLilac, 0.4), kLilac, 12);
}

void Lock(cairo_t* cr) {
    DrawLock(cr, 64, 60, 118);
}

void Plus(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 64, 20);
    cairo_line_to(cr, 64, 108);
    // Both bars belong to one path and are stroked in one call, so neither bar's outline is drawn
    // across the other where they meet.
    cairo_move_to(cr, 20, 64);
    cairo_line_to(cr, 108, 64);
    OutlinedStroke(cr, 24, kMint);
}

void Tick(cairo_t* cr) {
    DrawTick(cr, 64, 64, 124, kMint);
}

bool WriteIcons(const Output& out) {
    // Each name becomes the file name, so "sound_on" is written as Icons/sound_on.png; renaming an
    // entry renames the asset. A new icon needs its paint function and a row here.
    const std::vector<std::pair<const char*, void (*)(cairo_t*)>> icons = {
        {"back", Back},          {"home", Home},          {"settings", Settings},
        {"shuffle", Shuffle},    {"undo", Undo},          {"camera", Camera},
        {"tick", Tick},          {"submit", Submit},      {"download", Download},
        {"save", Save},          {"pose", Pose},          {"battle", Battle},
        {"dress", Dress},        {"archives", Archives},  {"ranking", Ranking},
        {"profile", Profile},    {"gift", Gift},          {"close", Close},
        {"sound_on", SoundOn},   {"sound_off", SoundOff}, {"music_on", MusicOn},
        {"music_off", MusicOff}, {"replay", Replay},      {"delete", Delete},
        {"edit", Edit},          {"star", Star},          {"star_empty", StarEmpty},
        {"wifi", Wifi},          {"wifi_off", WifiOff},   {"ad", Ad},
        {"coin", Coin},          {"heart", Heart},        {"background", Background},
        {"question", Question},  {"lock", Lock},          {"plus", Plus},
    };
    // Every icon is attempted even after a failure, and a single failed write makes the whole step
    // return false.
    bool ok = true;
    for (const auto& [name, paint] : icons)
        ok &= WriteSprite(out.resources / "Icons" / (std::string(name) + ".png"), 128, 128, paint);
    return ok;
}

const Registrar kIcons("icons", WriteIcons);

}  // namespace
}  // namespace assetgen
