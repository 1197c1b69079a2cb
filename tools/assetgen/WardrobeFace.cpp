// Eyes, eyebrows and mouths. Each is drawn for the doll's left side and mirrored.
#include <cmath>

#include "ArtCore.h"
#include "WardrobeDraw.h"

namespace assetgen::wardrobe {

using namespace doll;
using art::Darker;
using art::Lighter;

namespace {

// Fixed colours for lashes and mouth lines: they stay the same whatever colours the look asks for,
// so only the iris, lid shadow, brow and painted lips follow the item.
const Rgb kLash{0.24, 0.12, 0.22};
const Rgb kLip{0.64, 0.24, 0.36};

// Draws `side` at its place for both eyes: the doll's left as given, its right mirrored.
constexpr double kEx = 46, kEy = -684;

// Draws for the doll's left side and mirrored for its right; `scale` grows the drawing about the eye.
Painter BothSides(std::function<void(cairo_t*, bool left)> draw, double scale = 1.0) {
    // `draw` is captured by copy because the painter is run after this call has returned. Each
    // side gets its own save and restore, so the mirroring and scaling of one eye never reach the
    // other or the caller.
    return [draw, scale](cairo_t* cr) {
        for (bool left : {true, false}) {
            cairo_save(cr);
            // The flip is set before the scaling, so it acts on the finished drawing and mirrors
            // about the face's centre line x = 0, not about the eye. An outer corner at x = 67
            // with scale 1.16 lands at 46 + 21 * 1.16 = 70.4 on the left and at -70.4 on the
            // right.
            if (!left)
                cairo_scale(cr, -1, 1);
            // Moving the eye's centre to the origin, scaling and moving back keeps (kEx, kEy)
            // fixed. With scale 1 the two moves cancel and the drawing is unchanged.
            cairo_translate(cr, kEx, kEy);
            cairo_scale(cr, scale, scale);
            cairo_translate(cr, -kEx, -kEy);
            draw(cr, left);
            cairo_restore(cr);
        }
    };
}

// The eyes are drawn at this size over their base geometry: big, for the doll look.
constexpr double kEyeScale = 1.16;

// Leaves the outline as the current path and paints nothing, so the caller can fill it and clip to
// it. Heights grow downward, so a larger `lid` moves the upper edge toward the middle: at 0.45 its
// control points go from kEy - 24 to kEy - 15. The corners sink less, by 6 and 4 times `lid`, and
// the lower edge stays put.
void EyeWhitePath(cairo_t* cr, double lid) {
    // lid 0: wide open; 1: the upper lid lowered to the middle.
    const double top = kEy - 24 + lid * 20;
    cairo_new_path(cr);
    cairo_move_to(cr, kEx - 21, kEy - 6 + lid * 6);
    cairo_curve_to(cr, kEx - 16, top, kEx + 14, top, kEx + 21, kEy - 6 + lid * 4);
    cairo_curve_to(cr, kEx + 22, kEy + 14, kEx + 10, kEy + 21, kEx, kEy + 21);
    // The last curve has to end on the exact starting point, `lid` term included, or closing the
    // path would add a short straight edge at the inner corner.
    cairo_curve_to(cr, kEx - 12, kEy + 21, kEx - 22, kEy + 14, kEx - 21, kEy - 6 + lid * 6);
    cairo_close_path(cr);
}

enum class Pupil { kRound, kStar, kSlit, kHeart, kDiamond };

// Paints one open eye from back to front: white, iris, pupil, highlights, then lashes. All of it
// is in the coordinates of the doll's left eye; BothSides does the placing. `lashFlicks` may be 0,
// which leaves just the plain lash line.
void OpenEye(cairo_t* cr, Rgb iris, double lid, Pupil pupil, int lashFlicks, bool sparkle) {
    EyeWhitePath(cr, lid);
    // A copy of the outline is kept because it is needed again as the clip after the fill. The
    // copy belongs to this function and is freed further down, so an early return added in between
    // would leak it.
    cairo_path_t* white = cairo_copy_path(cr);
    art::FillLinear(cr, 0, kEy - 24, 0, kEy + 21, {{0, {0.86, 0.84, 0.92}}, {0.4, kWhite}, {1, kWhite}});
    cairo_save(cr);
    cairo_append_path(cr, white);
    // From here to the restore everything is cut to the eye white. The iris reaches down to kEy +
    // 23 while the white ends at kEy + 21, and a lowered lid hides its top without any change to
    // the iris itself.
    cairo_clip(cr);
    // Iris: deep at the top under the lashes, bright below.
    art::EllipsePath(cr, kEx, kEy + 3, 15.5, 20);
    // The gradient runs from kEy - 17 to kEy + 23, the top and bottom of the iris ellipse (centre
    // kEy + 3, half height 20). Change these together, or the dark and bright ends slide off the
    // iris.
    art::FillLinear(cr, 0, kEy - 17, 0, kEy + 23,
                    {{0, Darker(iris, 0.45)}, {0.45, iris}, {1, Lighter(iris, 0.55)}});
    art::EllipsePath(cr, kEx, kEy + 3, 15.5, 20);
    art::Stroke(cr, 2.2, Darker(iris, 0.5), 0.8);
    const Rgb deep = Darker(iris, 0.72);
    // The round and slit pupils are dark shades of the iris. Star, diamond and heart are light
    // shapes, so they get a darker outline to stand out against the iris; fill_preserve keeps the
    // path for that stroke.
    switch (pupil) {
        case Pupil::kRound:
            art::EllipsePath(cr, kEx, kEy + 1, 7.5, 10);
            SetColor(cr, deep);
            cairo_fill(cr);
            break;
        case Pupil::kSlit:
            art::EllipsePath(cr, kEx, kEy + 2, 3.2, 13);
            SetColor(cr, deep);
            cairo_fill(cr);
            break;
        case Pupil::kStar:
            StarPath(cr, kEx, kEy + 3, 11, 5, 5);
            SetColor(cr, Lighter(palette::kGold, 0.3));
            cairo_fill_preserve(cr);
            art::Stroke(cr, 1.6, Darker(iris, 0.4));
            break;
        case Pupil::kDiamond:
            cairo_new_path(cr);
            // The diamond is centred on the iris at kEy + 3, reaching 13 up and down and 8 to each
            // side.
            cairo_move_to(cr, kEx, kEy - 10);
            cairo_line_to(cr, kEx + 8, kEy + 3);
            cairo_line_to(cr, kEx, kEy + 16);
            cairo_line_to(cr, kEx - 8, kEy + 3);
            cairo_close_path(cr);
            SetColor(cr, Lighter(iris, 0.7));
            cairo_fill_preserve(cr);
            art::Stroke(cr, 1.6, Darker(iris, 0.45));
            break;
        case Pupil::kHeart:
            HeartPath(cr, kEx, kEy + 4, 20);
            SetColor(cr, Lighter(palette::kPink, 0.35));
            cairo_fill_preserve(cr);
            art::Stroke(cr, 1.6, Darker(iris, 0.45));
            break;
    }
    // Shine.
    art::CirclePath(cr, kEx - 6, kEy - 6, sparkle ? 7 : 6);
    // The highlights come after the pupil so that they lie on top of it, and before the restore so
    // that they stay inside the eye.
    SetColor(cr, kWhite);
    cairo_fill(cr);
    art::CirclePath(cr, kEx + 6, kEy + 11, sparkle ? 3.5 : 2.8);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    if (sparkle)
        Sparkle(cr, kEx + 7, kEy - 6, 5.5);
    // The clip ends here because the lashes must reach past the white: the lash line runs from kEx
    // - 23 to kEx + 23, while the white spans 21 each way.
    cairo_restore(cr);
    // Lash line along the upper edge, with a flick at the outer corner.
    const double top = kEy - 24 + lid * 20;
    cairo_new_path(cr);
    cairo_move_to(cr, kEx - 23, kEy - 4 + lid * 6);
    // Uses the same `top` formula as EyeWhitePath, one unit higher. If the lid formula changes in
    // one place it has to change in the other, or the lash line parts from the eye.
    cairo_curve_to(cr, kEx - 17, top - 1, kEx + 14, top - 1, kEx + 23, kEy - 7 + lid * 4);
    art::Stroke(cr, 5.6, kLash);
    for (int i = 0; i < lashFlicks; ++i) {
        // Flicks start at the outer corner and step 7 inward and 3 up, each one a little shorter.
        // For i = 0 the base is at kEx + 20, kEy - 8 and the tip rises 9; for i = 4 it is at kEx -
        // 8, kEy - 20 and the tip rises 5. The `lid` term lowers them along with the lid.
        const double bx = kEx + 20 - i * 7, by = kEy - 8 - i * 3 + lid * 5;
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 3, by);
        cairo_line_to(cr, bx + 6, by - 9 + i);
        cairo_line_to(cr, bx + 3, by + 2);
        cairo_close_path(cr);
        SetColor(cr, kLash);
        cairo_fill(cr);
    }
    cairo_path_destroy(white);
    // A light lower lash.
    cairo_new_path(cr);
    cairo_move_to(cr, kEx + 8, kEy + 20);
    cairo_curve_to(cr, kEx + 14, kEy + 18, kEx + 18, kEy + 14, kEx + 20, kEy + 9);
    art::Stroke(cr, 2, kLash, 0.55);
}

// A wash of colour on the lid, under the eye: evening make-up.
void EyeShadow(cairo_t* cr, Rgb color) {
    cairo_new_path(cr);
    cairo_move_to(cr, kEx - 24, kEy - 6);
    // The first curve is the upper edge, sweeping out past the outer corner; the second comes back
    // lower down to close a crescent. Its lower part overlaps the eye, so this must be painted
    // before OpenEye.
    cairo_curve_to(cr, kEx - 18, kEy - 38, kEx + 18, kEy - 40, kEx + 30, kEy - 14);
    cairo_curve_to(cr, kEx + 14, kEy - 26, kEx - 14, kEy - 26, kEx - 24, kEy - 6);
    cairo_close_path(cr);
    SetColor(cr, color, 0.55);
    cairo_fill(cr);
}

// Little lashes under the eye, the doe look.
void LowerLashes(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        // The roots climb along the lower rim toward the outer corner: offsets 4, 11, 18 across
        // and 20, 16.5, 13 down. The lean grows from 2 to 4, which fans the lashes outward.
        const double x = kEx + 4 + i * 7, y = kEy + 20 - i * 3.5;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 2 + i, y + 6);
        art::Stroke(cr, 2, kLash, 0.8);
    }
}

// Needs no iris colour, lid or clip, since nothing but lash strokes is drawn. The arc's ends sit
// at kEy + 6 and its middle rises to about kEy - 7.5.
void ClosedEye(cairo_t* cr) {
    // A happy arc with two lashes.
    cairo_new_path(cr);
    cairo_move_to(cr, kEx - 19, kEy + 6);
    cairo_curve_to(cr, kEx - 10, kEy - 12, kEx + 10, kEy - 12, kEx + 19, kEy + 6);
    art::Stroke(cr, 5, kLash);
    for (int i = 0; i < 2; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, kEx + 14 - i * 8, kEy - 3 - i * 3);
        cairo_line_to(cr, kEx + 21 - i * 7, kEy - 10 - i * 4);
        art::Stroke(cr, 2.6, kLash);
    }
}

// Leaves only the path; the caller sets the colour, fills and strokes. Positive `lift`, `inner`
// and `outer` raise the whole brow, its end by the nose and its outer end, as they are subtracted
// from a height that grows downward. For kDetermined (inner -7, outer 3) the inner end is at
// kBrowY + 11 and the outer at kBrowY - 2, so the brow slants down to the nose.
void Brow(cairo_t* cr, double lift, double inner, double outer, double width, double arch = 0) {
    // A tapered arc: thick at the inner end, thin at the outer; `arch` peaks it toward the outer end.
    const double y = land::kBrowY - lift;
    cairo_new_path(cr);
    cairo_move_to(cr, kEx - 20, y + 4 - inner);
    cairo_curve_to(cr, kEx - 10, y - 5 - inner * 0.5, kEx + 8 + arch * 0.4, y - 6 - outer * 0.5 - arch,
                   kEx + 20, y + 1 - outer);
    // The way back repeats the upper edge shifted down by `width` at the inner end, by half of it
    // near the outer end and by nothing at the tip, where both curves meet. That is what makes the
    // taper, so the two edges must be changed together.
    cairo_curve_to(cr, kEx + 9 + arch * 0.4, y - 6 - outer * 0.5 - arch + width * 0.5, kEx - 10,
                   y - 5 - inner * 0.5 + width, kEx - 20, y + 4 - inner + width);
    cairo_close_path(cr);
}

}  // namespace

// Picks the painter for the eye cut; both eyes go into a single piece. Colours are copied into the
// lambdas because the painters outlive this call and `look` is just a reference. A new eye cut
// needs its own case, since nothing else sets `paint`.
std::vector<Piece> EyePieces(const Look& look) {
    const Rgb iris = look.main;
    Painter paint;
    switch (look.cut) {
        case eyes::kRound:
            paint = BothSides([iris](cairo_t* cr, bool) { OpenEye(cr, iris, 0, Pupil::kRound, 1, false); },
                              kEyeScale);
            break;
        case eyes::kSparkle:
            paint = BothSides([iris](cairo_t* cr, bool) { OpenEye(cr, iris, 0, Pupil::kRound, 3, true); },
                              kEyeScale);
            break;
        case eyes::kHappy:
            paint = BothSides([](cairo_t* cr, bool) { ClosedEye(cr); }, kEyeScale);
            break;
        case eyes::kWink:
            paint = BothSides(
                [iris](cairo_t* cr, bool left) {
                    // `left` means the doll's left, on the positive x side, so that is the eye
                    // that winks.
                    if (left)
                        ClosedEye(cr);
                    else
                        OpenEye(cr, iris, 0, Pupil::kRound, 2, true);
                },
                kEyeScale);
            break;
        case eyes::kSleepy:
            // A lid of 0.45 lowers the upper edge's control points by 9 units, close to half shut.
            paint = BothSides([iris](cairo_t* cr, bool) { OpenEye(cr, iris, 0.45, Pupil::kRound, 2, false); },
                              kEyeScale);
            break;
        case eyes::kStarry:
            paint = BothSides([iris](cairo_t* cr, bool) { OpenEye(cr, iris, 0, Pupil::kStar, 2, false); },
                              kEyeScale);
            break;
        case eyes::kCat:
            paint = BothSides([iris](cairo_t* cr, bool) { OpenEye(cr, iris, 0.12, Pupil::kSlit, 3, false); },
                              kEyeScale);
            break;
        case eyes::kHeart:
            paint = BothSides([iris](cairo_t* cr, bool) { OpenEye(cr, iris, 0, Pupil::kHeart, 2, true); },
                              kEyeScale);
            break;
        case eyes::kGlam:
            paint = BothSides(
                [iris, shadow = look.second](cairo_t* cr, bool) {
                    // The shadow goes first so that the white and the lash line cover its lower
                    // edge. This is the one eye cut that reads the look's second colour.
                    EyeShadow(cr, shadow);
                    OpenEye(cr, iris, 0.2, Pupil::kRound, 5, false);
                },
                kEyeScale);
            break;
        case eyes::kDoe:
            paint = BothSides(
                [iris](cairo_t* cr, bool) {
                    OpenEye(cr, iris, 0, Pupil::kRound, 2, true);
                    LowerLashes(cr);
                },
                kEyeScale * 1.1);
            break;
        case eyes::kDiamond:
            paint = BothSides([iris](cairo_t* cr, bool) { OpenEye(cr, iris, 0, Pupil::kDiamond, 3, true); },
                              kEyeScale);
            break;
    }
    return {{"EYES", paint, ""}};
}

// The starting values are the soft brow, and each case changes just the numbers that differ from
// it. Brows are anchored to kBrowY and use BothSides at its default scale: growing them about the
// eye's centre would also shift their height.
std::vector<Piece> BrowPieces(const Look& look) {
    const Rgb c = look.main;
    double lift = 0, inner = 0, outer = 0, width = 4.5, arch = 0;
    switch (look.cut) {
        case brow::kSoft:
            break;
        case brow::kStraight:
            inner = 3;
            outer = -2;
            width = 5;
            break;
        case brow::kThin:
            width = 2.8;
            break;
        case brow::kBold:
            width = 7.5;
            break;
        case brow::kRaised:
            lift = 8;
            outer = 2;
            break;
        case brow::kWorried:
            // Inner end raised by 8 and outer end lowered by 4, so the brow falls away from the
            // nose.
            inner = 8;
            outer = -4;
            break;
        case brow::kArched:
            lift = 3;
            outer = -5;
            width = 3.6;
            arch = 7;
            break;
        case brow::kDetermined:
            inner = -7;
            outer = 3;
            width = 6.2;
            break;
        case brow::kDots:
            // Two soft ovals by the inner end.
            return {{"EYEBROWS", BothSides([c](cairo_t* cr, bool) {
                         // This cut returns from inside the switch because its shape is an ellipse
                         // and the arc settings do not apply to it.
                         art::EllipsePath(cr, kEx - 8, land::kBrowY - 2, 9, 5.5);
                         SetColor(cr, c);
                         cairo_fill_preserve(cr);
                         art::Stroke(cr, 1.2, Darker(c, 0.2), 0.8);
                     }),
                     ""}};
    }
    return {{"EYEBROWS", BothSides([=](cairo_t* cr, bool) {
                 Brow(cr, lift, inner, outer, width, arch);
                 SetColor(cr, c);
                 cairo_fill_preserve(cr);
                 art::Stroke(cr, 1.2, Darker(c, 0.2), 0.8);
             }),
             ""}};
}

// Mouths lie on the centre line x = 0 and are drawn whole, without BothSides, which lets the
// tongue, kiss and smirk be lopsided. Just the lipstick and kiss cuts take the look's main colour;
// the rest use the fixed lip and mouth colours.
std::vector<Piece> MouthPieces(const Look& look) {
    const double y = land::kMouthY;
    const Rgb lip = look.main;
    Painter paint;
    switch (look.cut) {
        case mouth::kSmile:
            paint = [y](cairo_t* cr) {
                cairo_new_path(cr);
                cairo_move_to(cr, -12, y - 3);
                cairo_curve_to(cr, -6, y + 6, 6, y + 6, 12, y - 3);
                art::Stroke(cr, 3.4, kLip);
            };
            break;
        case mouth::kOpen:
        case mouth::kGrin:
            paint = [y, grin = look.cut == mouth::kGrin](cairo_t* cr) {
                // `w` is half the mouth's width; `d` places the control points of the lower edge.
                // The curve itself stops short of them: with d = 17 the mouth's lowest point is
                // near y + 11.75.
                const double w = grin ? 17 : 13, d = grin ? 16 : 17;
                cairo_new_path(cr);
                cairo_move_to(cr, -w, y - 4);
                cairo_curve_to(cr, -w * 0.4, y - 1, w * 0.4, y - 1, w, y - 4);
                cairo_curve_to(cr, w * 0.8, y + d, -w * 0.8, y + d, -w, y - 4);
                cairo_close_path(cr);
                // The fill consumes the path, and the outline is needed twice more, for the clip
                // and for the final stroke. The copy has to be freed after that stroke.
                cairo_path_t* shape = cairo_copy_path(cr);
                SetColor(cr, {0.62, 0.22, 0.34});
                cairo_fill(cr);
                cairo_save(cr);
                cairo_append_path(cr, shape);
                cairo_clip(cr);
                if (grin) {
                    // The teeth are a plain bar from y - 6 to y + 1 over the full width; the clip
                    // gives it the curve of the upper edge and the corners.
                    cairo_rectangle(cr, -w, y - 6, 2 * w, 7);
                    SetColor(cr, kWhite);
                    cairo_fill(cr);
                }
                // Mostly outside the mouth, so the clip leaves just the top of the tongue showing.
                // In the open mouth its centre is at y + 13.6 and its top at y + 6.6, against a
                // mouth bottom near y + 11.75.
                art::EllipsePath(cr, 0, y + d * 0.8, w * 0.6, 7);
                SetColor(cr, {1.0, 0.55, 0.62});
                cairo_fill(cr);
                cairo_restore(cr);
                // Stroked after the restore, so that the clip does not cut off the outer half of
                // the line, and last, so that it covers the edges of teeth and tongue.
                cairo_append_path(cr, shape);
                art::Stroke(cr, 2.6, kLip);
                cairo_path_destroy(shape);
            };
            break;
        case mouth::kSmallO:
            paint = [y](cairo_t* cr) {
                art::EllipsePath(cr, 0, y + 1, 5.5, 6.5);
                SetColor(cr, {0.62, 0.22, 0.34});
                cairo_fill_preserve(cr);
                art::Stroke(cr, 2.4, kLip);
            };
            break;
        case mouth::kCat:
            paint = [y](cairo_t* cr) {
                cairo_new_path(cr);
                cairo_move_to(cr, -12, y - 3);
                // Two shallow arcs meet at (0, y - 1), above their lowest points, which gives the
                // cat's w shape.
                cairo_curve_to(cr, -10, y + 5, -2, y + 5, 0, y - 1);
                cairo_curve_to(cr, 2, y + 5, 10, y + 5, 12, y - 3);
                art::Stroke(cr, 3.2, kLip);
            };
            break;
        case mouth::kTongue:
            paint = [y](cairo_t* cr) {
                cairo_new_path(cr);
                // The tongue comes first, so the mouth line drawn afterwards runs across its
                // straight top edge and it seems to hang out from behind the lip.
                cairo_move_to(cr, 0, y + 1);
                cairo_curve_to(cr, 0, y + 12, 12, y + 12, 12, y + 1);
                cairo_close_path(cr);
                SetColor(cr, {1.0, 0.55, 0.62});
                cairo_fill_preserve(cr);
                art::Stroke(cr, 2.4, kLip);
                cairo_new_path(cr);
                cairo_move_to(cr, -13, y - 2);
                cairo_curve_to(cr, -6, y + 4, 6, y + 4, 14, y - 1);
                art::Stroke(cr, 3.2, kLip);
            };
            break;
        case mouth::kLipstick:
            paint = [y, lip](cairo_t* cr) {
                // Upper lip with its bow, then the fuller lower lip.
                cairo_new_path(cr);
                cairo_move_to(cr, -14, y - 1);
                cairo_curve_to(cr, -9, y - 8, -4, y - 8, 0, y - 5);
                cairo_curve_to(cr, 4, y - 8, 9, y - 8, 14, y - 1);
                cairo_curve_to(cr, 6, y + 1, -6, y + 1, -14, y - 1);
                cairo_close_path(cr);
                FillTrim(cr, lip, 2.2);
                cairo_new_path(cr);
                cairo_move_to(cr, -13, y);
                cairo_curve_to(cr, -6, y + 2, 6, y + 2, 13, y);
                cairo_curve_to(cr, 8, y + 11, -8, y + 11, -13, y);
                cairo_close_path(cr);
                FillTrim(cr, lip, 2.2);
                // A highlight on the lower lip, set off centre and painted after both lips so that
                // neither covers it.
                art::EllipsePath(cr, -4, y + 4, 3.5, 1.6);
                SetColor(cr, kWhite, 0.8);
                cairo_fill(cr);
            };
            break;
        case mouth::kKiss:
            paint = [y, lip](cairo_t* cr) {
                // Pursed lips: a small bow-shaped pout and a little heart beside it.
                cairo_new_path(cr);
                cairo_move_to(cr, -7, y);
                cairo_curve_to(cr, -6, y - 7, -1, y - 6, 0, y - 3);
                cairo_curve_to(cr, 1, y - 6, 6, y - 7, 7, y);
                cairo_curve_to(cr, 6, y + 8, -6, y + 8, -7, y);
                cairo_close_path(cr);
                FillTrim(cr, lip, 2.2);
                cairo_new_path(cr);
                cairo_move_to(cr, -5, y + 1);
                cairo_line_to(cr, 5, y + 1);
                DetailLine(cr, kLip, 0.7, 1.6);
                Heart(cr, 22, y - 10, 14, lip);
            };
            break;
        case mouth::kSmirk:
            paint = [y](cairo_t* cr) {
                cairo_new_path(cr);
                cairo_move_to(cr, -11, y + 1);
                cairo_curve_to(cr, -3, y + 4, 6, y + 3, 13, y - 5);
                art::Stroke(cr, 3.4, kLip);
                cairo_new_path(cr);
                // A short crease across the raised corner; its middle is (13, y - 5), the end of
                // the mouth line, so the two must move together.
                cairo_move_to(cr, 11, y - 7);
                cairo_line_to(cr, 15, y - 3);
                art::Stroke(cr, 2.2, kLip);
            };
            break;
    }
    return {{"MOUTH", paint, ""}};
}

}  // namespace assetgen::wardrobe
