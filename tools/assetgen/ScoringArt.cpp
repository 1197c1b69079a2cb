// The judging's art under "UI/Scoring/" in the built-in resource folder: the contestants' score
// cards and name plate, the tug bar (frame, the player's and the opponent's parts, the knob), the
// versus emblem and its light, the countdown badge, the comments panel and card, the audience's
// faces, the reaction icons, the grading spark with its trail, the landing burst and the emoji
// that float up while the judges think.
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

// Violet marks the opponent, in panel_right and bar_opponent, against the pink and rose of the
// player's pieces. Versus sets the two sides' colours against each other.
constexpr Rgb kViolet{0.52, 0.40, 0.88};
constexpr Rgb kFlame{1.00, 0.55, 0.20};
constexpr Rgb kSun{1.00, 0.86, 0.36};
constexpr Rgb kSkin{1.00, 0.86, 0.76};

// A contestant's card: a glossy panel in the side's colour with a dark well for the score.
void ScoreCard(cairo_t* cr, Rgb base, bool left) {
    // These must match the size given for panel_left and panel_right in WriteScoringArt, because
    // everything here is drawn in fixed canvas units. The 6-unit inset leaves room for the
    // outline, which reaches 3.5 units outside the path.
    const double w = 500, h = 214;
    RoundedRectPath(cr, 6, 6, w - 12, h - 12, 46);
    FillLinear(cr, 0, 6, 0, h, {{0, Lighter(base, 0.35)}, {0.55, base}, {1, Darker(base, 0.18)}}, true);
    Stroke(cr, 7, kPlum);
    RoundedRectPath(cr, 22, 16, w - 44, 40, 20);
    SetColor(cr, kWhite, 0.22);
    cairo_fill(cr);
    // The well behind the score.
    RoundedRectPath(cr, 140, 92, 220, 100, 30);
    // Both stops are partly transparent, so the card's own gradient tints the well. The well is
    // centred across the card: 140 + 220 + 140 = 500.
    FillLinear(cr, 0, 92, 0, 192, {{0, Darker(kPlum, 0.25), 0.85}, {1, kPlum, 0.75}}, true);
    Stroke(cr, 4, Lighter(base, 0.5), 0.9);
    // The twinkles mirror with the side. The left card has them at x 444 and 418, the right card
    // at 56 and 82, so they sit on the edges that face each other when the cards stand left and
    // right.
    const double sx = left ? w - 56 : 56;
    DrawTwinkle(cr, sx, 128, 20, kWhite);
    DrawTwinkle(cr, sx + (left ? -26 : 26), 168, 11, kGold);
}

void NamePlate(cairo_t* cr) {
    // A radius of 30 is half the 60-unit height, which makes the ends full half circles. The
    // 4-unit inset on the 420 by 68 canvas holds the outer half of the stroke.
    RoundedRectPath(cr, 4, 4, 412, 60, 30);
    FillLinear(cr, 0, 4, 0, 64, {{0, kPlum, 0.82}, {1, Darker(kPlum, 0.3), 0.9}}, true);
    Stroke(cr, 3, kWhite, 0.55);
}

// A pill with a shine along its top, for the tug bar's two parts.
void BarPart(cairo_t* cr, Rgb base) {
    const double w = 240, h = 78;
    // The radius is half the drawn height, (78 - 4) / 2 = 37, so the ends are semicircles. The
    // shine below is a smaller pill built the same way, 14 high with radius 7.
    RoundedRectPath(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    FillLinear(cr, 0, 2, 0, h, {{0, Lighter(base, 0.45)}, {0.5, base}, {1, Darker(base, 0.2)}});
    RoundedRectPath(cr, 30, 12, w - 60, 14, 7);
    SetColor(cr, kWhite, 0.5);
    cairo_fill(cr);
}

void BarFrame(cairo_t* cr) {
    const double w = 1010, h = 118;
    RoundedRectPath(cr, 5, 5, w - 10, h - 10, (h - 10) / 2);
    FillLinear(cr, 0, 5, 0, h, {{0, Darker(kPlum, 0.1)}, {1, Darker(kPlum, 0.4)}}, true);
    // The wide plum stroke goes down first and the gold one follows on the same path, leaving 2.5
    // units of plum on either side of the gold. Half of the 10 units falls outside the path, which
    // is exactly the 5-unit inset, so a wider stroke would be cut off by the canvas.
    Stroke(cr, 10, kPlum, 1.0, true);
    Stroke(cr, 5, kGold);
}

void Knob(cairo_t* cr) {
    // The glow's radius is half the 120-unit canvas, so it ends at the edges. It has to come first
    // to lie behind the star.
    Glow(cr, 60, 60, 60, kWhite, 0.9);
    DrawStar(cr, 60, 62, 84, kGold, 5);
    DrawTwinkle(cr, 88, 30, 10, kWhite);
}

void Versus(cairo_t* cr) {
    const double c = 115;
    Glow(cr, c, c, 115, tone::kButter, 0.7);
    CirclePath(cr, c, c, 96);
    // The stops at 0.49 and 0.51 almost touch, which turns the gradient into a sharp diagonal
    // split between rose and violet. The line from (30, 30) to (200, 200) has its middle at (115,
    // 115), so the split runs through the disc's centre.
    FillLinear(cr, 30, 30, 200, 200, {{0, kPink}, {0.49, kRose}, {0.51, kViolet}, {1, Darker(kViolet, 0.2)}},
               true);
    // Plum 14 wide under gold 8 wide leaves a 3-unit plum edge on both sides of the gold ring.
    // Swapping the two would bury the gold.
    Stroke(cr, 14, kPlum, 1.0, true);
    Stroke(cr, 8, kGold);
    // A lightning bolt behind the letters.
    cairo_new_path(cr);
    // Six corners, from the tip at (133, 38) down to the point at (95, 196). The two level steps,
    // at y 121 and y 101, give the bolt its zigzag. It is filled at 0.55 so the two-coloured disc
    // still shows through beneath the letters.
    cairo_move_to(cr, c + 18, 38);
    cairo_line_to(cr, c - 30, c + 6);
    cairo_line_to(cr, c + 2, c + 6);
    cairo_line_to(cr, c - 20, 196);
    cairo_line_to(cr, c + 36, c - 14);
    cairo_line_to(cr, c + 4, c - 14);
    cairo_close_path(cr);
    SetColor(cr, kSun, 0.55);
    cairo_fill(cr);
    DrawLabel(cr, "VS", c, c + 32, 92, kWhite, tone::kButter, 10);
    DrawTwinkle(cr, 46, 52, 16, kWhite);
}

void Light(cairo_t* cr) {
    const double size = 620, c = size / 2;
    // The rays reach zero opacity at the last stop, so the square canvas shows no edge when the
    // light is laid over something.
    RayWedges(cr, size, 16, {{0, tone::kButter, 0.6}, {0.6, tone::kButter, 0.25}, {1, tone::kButter, 0}});
    Glow(cr, c, c, c * 0.55, kWhite, 0.6);
}

// A stopwatch: cream face, rose ring, the crown on top; the game writes the time on it.
void Countdown(cairo_t* cr) {
    // The centre sits 14 units below the canvas middle to make room for the crown. The ring's top
    // is at 164 - 124 = 40, and its bottom at 288 still leaves space for the stroke within 300.
    const double c = 150, cy = 164;
    Glow(cr, c, cy, 148, kWhite, 0.7);
    // The crown spans y 12 to 46 and is painted before the ring, whose disc then covers its lower
    // end and makes it look attached.
    RoundedRectPath(cr, c - 26, 12, 52, 34, 10);
    IconFill(cr, kGold, 5);
    cairo_save(cr);
    // The side button's centre lies about 131 units from the dial's centre, just outside the
    // 124-unit ring. The ring, painted later, hides its inner part.
    cairo_translate(cr, c + 92, cy - 94);
    cairo_rotate(cr, M_PI / 4);
    RoundedRectPath(cr, -14, -12, 28, 24, 6);
    // Cairo keeps a path in place once it is built, so restoring here undoes the rotation for the
    // painting below but leaves the button tilted.
    cairo_restore(cr);
    IconFill(cr, kGold, 4);
    CirclePath(cr, c, cy, 124);
    FillLinear(cr, 0, cy - 124, 0, cy + 124, {{0, kPink}, {1, kRose}}, true);
    Stroke(cr, 8, kPlum);
    CirclePath(cr, c, cy, 98);
    FillLinear(cr, 0, cy - 98, 0, cy + 98, {{0, kWhite}, {1, kCream}}, true);
    Stroke(cr, 5, kPlum);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_new_path(cr);
        cairo_move_to(cr, c + 84 * std::cos(a), cy + 84 * std::sin(a));
        cairo_line_to(cr, c + 92 * std::cos(a), cy + 92 * std::sin(a));
        // Marks stand 30 degrees apart, 84 to 92 units out and so inside the 98-unit face. Where i
        // is 0, 3, 6 or 9 the remainder is zero and the mark gets the thick 6-unit stroke, which
        // gives the four quarter marks.
        Stroke(cr, i % 3 ? 3 : 6, kLilac);
    }
    Gloss(cr, c - 50, cy - 70, 30, 16, 0.6);
}

// The panel the comments scroll in: deep plum glass with a pink rim along its top; its header
// band is the same top, opaque, so the cards scroll out beneath it.
void CommentsBack(cairo_t* cr, double h, double topAlpha, double bottomAlpha) {
    const double w = 240, r = 60;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, r);
    cairo_arc(cr, r, r, r, M_PI, 1.5 * M_PI);
    cairo_line_to(cr, w - r, 0);
    cairo_arc(cr, w - r, r, r, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    FillLinear(cr, 0, 0, 0, h, {{0, Darker(kPlum, 0.15), topAlpha}, {1, Darker(kPlum, 0.45), bottomAlpha}},
               true);
    cairo_new_path(cr);
    // The rim repeats the outline 4 units further in. The arcs keep the same centres with radius r
    // - 4, so the gap stays even round the corners. This path is left open, because closing it
    // would draw a pink line across the bottom, where the header meets the scrolling cards.
    cairo_move_to(cr, 4, h);
    cairo_line_to(cr, 4, r);
    cairo_arc(cr, r, r, r - 4, M_PI, 1.5 * M_PI);
    cairo_line_to(cr, w - r, 4);
    cairo_arc(cr, w - r, r, r - 4, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, w - 4, h);
    Stroke(cr, 6, kPink, 0.9);
}

void CommentCard(cairo_t* cr) {
    const double w = 240, h = 150;
    // The shadow is the card's own shape moved 4 units down, so it shows only as a thin edge
    // below. It must be painted before the card.
    RoundedRectPath(cr, 4, 6, w - 8, h - 10, 52);
    SetColor(cr, Darker(kPlum, 0.3), 0.35);
    cairo_fill(cr);
    RoundedRectPath(cr, 4, 2, w - 8, h - 10, 52);
    FillLinear(cr, 0, 2, 0, h, {{0, kWhite, 0.97}, {1, kCream, 0.95}}, true);
    Stroke(cr, 4, kLilac);
}

// An audience member's round portrait: a coloured disc, a face and hair of her own.
void Fan(cairo_t* cr, int k) {
    const Rgb hairs[] = {tone::kWood, kPlum, kGold, Darker(kRose, 0.3)};
    const double c = 52;
    CirclePath(cr, c, c, 48);
    const Rgb back = k == 0 ? tone::kSky : k == 1 ? kPeach : k == 2 ? tone::kMint : kLilac;
    FillLinear(cr, 0, 4, 0, 100, {{0, Lighter(back, 0.3)}, {1, back}}, true);
    Stroke(cr, 5, kPlum);
    cairo_save(cr);
    // The outline's inner edge is at 48 - 2.5 = 45.5, so a clip of 45 keeps the shoulders and hair
    // from painting over it. Without the clip the shoulders, centred on the canvas's bottom edge,
    // would spill out of the disc. The restore at the end lifts it.
    CirclePath(cr, c, c, 45);
    cairo_clip(cr);
    // Shoulders, hair behind, face, fringe.
    EllipsePath(cr, c, 104, 38, 26);
    SetColor(cr, k % 2 ? kPink : kWhite);
    cairo_fill(cr);
    EllipsePath(cr, c, c - 2, 30, 34);
    SetColor(cr, hairs[k]);
    cairo_fill(cr);
    CirclePath(cr, c, c + 4, 22);
    SetColor(cr, kSkin);
    cairo_fill(cr);
    cairo_new_path(cr);
    // Angles grow clockwise with y pointing down, so 1.05 to 1.95 pi runs over the top of the
    // head. Closing the path adds a straight chord, which becomes the lower edge of the fringe.
    cairo_arc(cr, c, c - 2, 25, M_PI * 1.05, M_PI * 1.95);
    cairo_close_path(cr);
    SetColor(cr, hairs[k]);
    cairo_fill(cr);
    CirclePath(cr, c - 8, c + 6, 2.6);
    SetColor(cr, kPlum);
    cairo_fill(cr);
    CirclePath(cr, c + 8, c + 6, 2.6);
    // The second eye uses the plum set for the first one.
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c + 11, 6, 0.15 * M_PI, 0.85 * M_PI);
    Stroke(cr, 2.5, kRose);
    cairo_restore(cr);
}

// Draws one silhouette twice about the same centre: full size with an outline, then at 0.55 of the
// size as the bright core.
void Flame(cairo_t* cr, double cx, double cy, double s, Rgb outer, Rgb inner, double outline) {
    // All offsets are fractions of k, so the shape scales as a whole and stands 0.92 * k tall.
    // With the fire reaction's 84 that is about 77 units, from y 11 to 89.
    auto path = [cr, cx, cy](double k) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - 0.46 * k);
        cairo_curve_to(cr, cx + 0.10 * k, cy - 0.20 * k, cx + 0.40 * k, cy - 0.12 * k, cx + 0.36 * k,
                       cy + 0.14 * k);
        cairo_curve_to(cr, cx + 0.34 * k, cy + 0.36 * k, cx + 0.16 * k, cy + 0.46 * k, cx, cy + 0.46 * k);
        cairo_curve_to(cr, cx - 0.16 * k, cy + 0.46 * k, cx - 0.34 * k, cy + 0.36 * k, cx - 0.36 * k,
                       cy + 0.14 * k);
        // The left side rises to a second, lower tip at 0.30 * k above the centre, and the next
        // curve dips before climbing to the main tip. This notch makes the outline read as a flame
        // and not as a drop.
        cairo_curve_to(cr, cx - 0.38 * k, cy - 0.06 * k, cx - 0.22 * k, cy - 0.16 * k, cx - 0.16 * k,
                       cy - 0.30 * k);
        cairo_curve_to(cr, cx - 0.08 * k, cy - 0.18 * k, cx - 0.04 * k, cy - 0.30 * k, cx, cy - 0.46 * k);
        cairo_close_path(cr);
    };
    path(s);
    IconFill(cr, outer, outline);
    path(s * 0.55);
    SetColor(cr, inner);
    cairo_fill(cr);
}

// Two clapping hands, tilted towards each other, with motion marks.
void Clap(cairo_t* cr) {
    const double c = 48;
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, c + side * 12, c + 8);
        // The turn is 0.35 radians, about 20 degrees, mirrored by side. The hands' centres are 24
        // units apart and each is up to 36 wide, so the right hand, painted second, overlaps the
        // left.
        cairo_rotate(cr, side * 0.35);
        cairo_new_path(cr);
        cairo_move_to(cr, -16, 28);
        cairo_line_to(cr, -18, -4);
        cairo_curve_to(cr, -18, -34, 18, -34, 18, -4);
        cairo_line_to(cr, 16, 28);
        cairo_close_path(cr);
        cairo_restore(cr);
        IconFill(cr, kSun, 5);
        cairo_save(cr);
        // The restore above dropped the hand's frame, so it is set up again for the finger lines.
        // These values must equal those used for the hand, or the lines drift off it.
        cairo_translate(cr, c + side * 12, c + 8);
        cairo_rotate(cr, side * 0.35);
        cairo_new_path(cr);
        for (double fx : {-7.0, 0.0, 7.0}) {
            cairo_move_to(cr, fx, -22);
            cairo_line_to(cr, fx, -8);
        }
        cairo_restore(cr);
        Stroke(cr, 2.5, Darker(kGold, 0.25));
    }
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, c + side * 18, 14);
        cairo_line_to(cr, c + side * 26, 4);
        cairo_move_to(cr, c + side * 32, 22);
        cairo_line_to(cr, c + side * 42, 16);
        Stroke(cr, 5, kRose);
    }
}

// kind is the index into the reactions list in WriteScoringArt, so the cases must keep that order:
// heart, fire, star, clap. Any other value also draws the clap.
void Reaction(cairo_t* cr, int kind) {
    Glow(cr, 48, 48, 48, kWhite, 0.5);
    switch (kind) {
        case 0:
            DrawHeart(cr, 48, 50, 80, kPink, 5);
            break;
        case 1:
            Flame(cr, 48, 50, 84, kFlame, kSun, 5);
            break;
        case 2:
            DrawStar(cr, 48, 50, 84, kGold, 5);
            break;
        default:
            Clap(cr);
            break;
    }
}

void Spark(cairo_t* cr) {
    Glow(cr, 48, 48, 48, tone::kButter, 0.95);
    Glow(cr, 48, 48, 26, kWhite, 1.0);
    SparklePath(cr, 48, 48, 40, 0.2);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

void TrailDot(cairo_t* cr) {
    CirclePath(cr, 24, 24, 24);
    // The last stop stays pink at zero opacity, so the dot fades out without shifting in hue and
    // reaches nothing at its rim, which touches the canvas edge.
    FillRadial(cr, 24, 24, 24, {{0, kWhite, 1}, {0.35, kPink, 0.8}, {1, kPink, 0}});
}

void Burst(cairo_t* cr) {
    const double c = 128;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_new_path(cr);
        // The rays start at 54, inside the ring whose stroke covers 65 to 75, so no gap opens
        // between them. They end at 120, within the 128 available. Even rays are thicker, 10
        // against 6.
        cairo_move_to(cr, c + 54 * std::cos(a), c + 54 * std::sin(a));
        cairo_line_to(cr, c + 120 * std::cos(a), c + 120 * std::sin(a));
        Stroke(cr, i % 2 ? 6 : 10, kSun, 0.9);
    }
    CirclePath(cr, c, c, 70);
    Stroke(cr, 10, kWhite, 0.9);
    Glow(cr, c, c, 70, kWhite, 0.8);
}

// A round yellow face: heart eyes, a laugh, star eyes.
void Emoji(cairo_t* cr, int k) {
    const double c = 40;
    CirclePath(cr, c, c, 34);
    FillLinear(cr, 0, 6, 0, 74, {{0, Lighter(kSun, 0.3)}, {1, kGold}}, true);
    Stroke(cr, 4, kPlum);
    if (k == 0) {
        DrawHeart(cr, c - 13, c - 6, 20, kRose, 2.5);
        DrawHeart(cr, c + 13, c - 6, 20, kRose, 2.5);
    } else if (k == 1) {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            // The arc runs over the top, from 1.1 to 1.9 pi, and gives the arched shut eyes of a
            // laugh. The new path for each eye keeps cairo from joining the two with a line.
            cairo_arc(cr, c + side * 13, c - 4, 7, M_PI * 1.1, M_PI * 1.9);
            Stroke(cr, 4, kPlum);
        }
    } else {
        DrawStar(cr, c - 13, c - 6, 20, kWhite, 2.5);
        DrawStar(cr, c + 13, c - 6, 20, kWhite, 2.5);
    }
    cairo_new_path(cr);
    cairo_arc(cr, c, c + 8, 14, 0.1 * M_PI, 0.9 * M_PI);
    // The chord across the arc's ends makes an open mouth with a flat top. The fill keeps the path
    // so that the outline can follow the same shape.
    cairo_close_path(cr);
    SetColor(cr, Darker(kRose, 0.2));
    cairo_fill_preserve(cr);
    Stroke(cr, 3, kPlum);
    Gloss(cr, c - 14, c - 20, 9, 5, 0.5);
}

void LiveTag(cairo_t* cr) {
    RoundedRectPath(cr, 4, 4, 202, 56, 28);
    IconFill(cr, kRose, 4);
    CirclePath(cr, 38, 32, 11);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    DrawLabel(cr, "LIVE", 122, 46, 38, kWhite, kCream, 0);
}

void SmallStar(cairo_t* cr) {
    DrawStar(cr, 32, 32, 58, kGold, 4);
}

// Lists each piece as a file name, a canvas size and a drawing function, then hands the list to
// WriteSprites and returns its result. Changing a size here means changing the numbers in the
// drawing function too, since nothing scales to the canvas.
bool WriteScoringArt(const Output& out) {
    const fs::path dir = out.resources / "UI" / "Scoring";
    std::vector<SpritePiece> pieces = {
        {"panel_left", 500, 214, [](cairo_t* cr) { ScoreCard(cr, kPink, true); }},
        {"panel_right", 500, 214, [](cairo_t* cr) { ScoreCard(cr, kViolet, false); }},
        {"name_plate", 420, 68, NamePlate},
        {"bar_back", 1010, 118, BarFrame},
        {"bar_player", 240, 78, [](cairo_t* cr) { BarPart(cr, kRose); }},
        {"bar_opponent", 240, 78, [](cairo_t* cr) { BarPart(cr, kViolet); }},
        {"knob", 120, 120, Knob},
        {"versus", 230, 230, Versus},
        {"light", 620, 620, Light},
        {"countdown", 300, 300, Countdown},
        {"comments_back", 240, 240, [](cairo_t* cr) { CommentsBack(cr, 240, 0.78, 0.92); }},
        {"comments_header", 240, 70, [](cairo_t* cr) { CommentsBack(cr, 70, 1.0, 1.0); }},
        {"comment", 240, 150, CommentCard},
        {"spark", 96, 96, Spark},
        {"trail", 48, 48, TrailDot},
        {"burst", 256, 256, Burst},
        {"star", 64, 64, SmallStar},
        {"live", 210, 64, LiveTag},
    };
    const char* reactions[] = {"heart", "fire", "star", "clap"};
    // k is captured by value because the drawing functions outlive the loop step that creates
    // them. A reference would dangle by the time they are called.
    for (int k = 0; k < 4; ++k)
        pieces.push_back(
            {std::string("react_") + reactions[k], 96, 96, [k](cairo_t* cr) { Reaction(cr, k); }});
    // File names count from 1 while Fan counts from 0, so fan_1 is Fan(cr, 0). The emoji below
    // follow the same rule.
    for (int k = 0; k < 4; ++k)
        pieces.push_back({"fan_" + std::to_string(k + 1), 104, 104, [k](cairo_t* cr) { Fan(cr, k); }});
    for (int k = 0; k < 3; ++k)
        pieces.push_back({"emoji_" + std::to_string(k + 1), 80, 80, [k](cairo_t* cr) { Emoji(cr, k); }});
    return WriteSprites(dir, pieces);
}

// A namespace-scope object that ties the name to the writer. WriteScoringArt has no direct caller
// here, so this line is what makes it reachable.
const Registrar kScoringArt("uikit-scoring", WriteScoringArt);

}  // namespace
}  // namespace assetgen
