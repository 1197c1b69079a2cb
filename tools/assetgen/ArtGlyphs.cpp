/*
 * Paints icons and title lettering onto a cairo context by building a path, filling or stroking
 * it, and then laying the next layer on top. Since later paint covers earlier paint, the order of
 * calls inside a function decides what hides what, such as a lid over a box or a band over its
 * tails. Sizes are fractions of the requested box after room for the rim is taken off, so a
 * drawing keeps its proportions at different sizes. Tick, cross and lock shackle leave an open
 * path on the context for OutlinedStroke to paint, and the gift is put together from its
 * separately drawable box and lid.
 */
#include "ArtGlyphs.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen::art {

using namespace palette;

// Expects the caller's path to be ready on the context and uses it up. The rim pass is wider by
// one outline on each side: width 18 with outline 5 strokes 28 of plum, of which 5 stays visible
// on either side. The path has to survive that pass, because the extents and the coloured stroke
// still need it.
void OutlinedStroke(cairo_t* cr, double width, Rgb color, double outline) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (outline > 0)
        Stroke(cr, width + 2 * outline, kPlum, 1.0, true);
    double x0, y0, x1, y1;
    cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
    // The gradient runs only in y, from the top of the stroke's extents to the bottom, so a
    // slanted or bent line is lit as one shape from above.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb light = Lighter(color, 0.35), deep = Darker(color, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // The context holds its own reference to the source pattern, so only the one created here is
    // released.
    cairo_pattern_destroy(g);
}

void DrawCoin(cairo_t* cr, double cx, double cy, double size, double outline) {
    // Half the outline is taken off because a rim centred on the path reaches that far outside it:
    // size 100 with outline 6 gives r = 47, and 47 + 3 = 50.
    const double r = size / 2 - outline / 2;
    CirclePath(cr, cx, cy, r);
    IconFill(cr, kGold, outline);
    // Rim and an embossed star make it read as a coin, not a button.
    CirclePath(cr, cx, cy, r * 0.72);
    // The minimum width takes over below a size of about 33, where 4.5 percent would be thinner
    // than 1.5.
    Stroke(cr, std::max(1.5, size * 0.045), Darker(kGold, 0.25), 0.8);
    StarPath(cr, cx, cy + r * 0.04, r * 0.46, r * 0.21, 5);
    FillLinear(cr, 0, cy - r * 0.5, 0, cy + r * 0.5, {{0, Lighter(kGold, 0.7)}, {1, Lighter(kGold, 0.2)}},
               true);
    Stroke(cr, std::max(1.0, size * 0.025), Darker(kGold, 0.3), 0.7);
    Gloss(cr, cx - r * 0.42, cy - r * 0.48, r * 0.26, r * 0.16, 0.7);
}

void DrawHeart(cairo_t* cr, double cx, double cy, double size, Rgb color, double outline) {
    const double s = size - outline;
    HeartPath(cr, cx, cy + 0.02 * s, s * 1.04);
    IconFill(cr, color, outline);
    Gloss(cr, cx - 0.22 * s, cy - 0.2 * s, 0.1 * s, 0.07 * s, 0.75);
}

void DrawStar(cairo_t* cr, double cx, double cy, double size, Rgb color, double outline) {
    const double r = size / 2 - outline / 2;
    // A five-pointed star with one tip up reaches a full radius above its centre but only about
    // 0.81 of it below, so the centre is moved down to make the star look centred in its box.
    StarPath(cr, cx, cy + r * 0.08, r, r * 0.5, 5);
    IconFill(cr, color, outline);
    Gloss(cr, cx - r * 0.2, cy - r * 0.22, r * 0.16, r * 0.11, 0.7);
}

void DrawTick(cairo_t* cr, double cx, double cy, double size, Rgb color, double outline) {
    // A whole outline is reserved on each side. With size 100 and outline 5, s is 90, the right
    // tip lies at 30.6 and the stroke with its rim adds 14, ending at 44.6, inside the half size
    // of 50.
    const double s = size - 2 * outline;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.33 * s, cy + 0.02 * s);
    cairo_line_to(cr, cx - 0.1 * s, cy + 0.25 * s);
    cairo_line_to(cr, cx + 0.34 * s, cy - 0.24 * s);
    OutlinedStroke(cr, 0.2 * s, color, outline);
}

void DrawCross(cairo_t* cr, double cx, double cy, double size, Rgb color, double outline) {
    const double s = (size - 2 * outline) * 0.27;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s, cy - s);
    cairo_line_to(cr, cx + s, cy + s);
    // Both bars belong to one path, so the rim of both is painted before the colour of either and
    // no plum line cuts through the crossing.
    cairo_move_to(cr, cx + s, cy - s);
    cairo_line_to(cr, cx - s, cy + s);
    OutlinedStroke(cr, size * 0.17, color, outline);
}

void DrawLock(cairo_t* cr, double cx, double cy, double size, double outline) {
    const double s = size - outline;
    // Shackle behind the body.
    cairo_new_path(cr);
    // With y pointing down, going from pi to 2 pi passes over the top, so the arc ends on the
    // right and runs on into the right leg.
    cairo_arc(cr, cx, cy - 0.1 * s, 0.22 * s, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 0.22 * s, cy + 0.05 * s);
    // The left leg is a separate piece that ends where the arc began; round caps close that joint.
    // Both legs run 0.09 s below the top of the body, which is painted later and hides their ends.
    cairo_move_to(cr, cx - 0.22 * s, cy + 0.05 * s);
    cairo_line_to(cr, cx - 0.22 * s, cy - 0.1 * s);
    OutlinedStroke(cr, 0.1 * s, Mix(kLilac, tone::kWhite, 0.35), outline * 0.8);
    RoundedRectPath(cr, cx - 0.34 * s, cy - 0.04 * s, 0.68 * s, 0.5 * s, 0.12 * s);
    IconFill(cr, kGold, outline);
    CirclePath(cr, cx, cy + 0.15 * s, 0.07 * s);
    SetColor(cr, kPlum);
    cairo_fill(cr);
    // The slot is filled with the plum source still set for the round part of the keyhole.
    RoundedRectPath(cr, cx - 0.03 * s, cy + 0.17 * s, 0.06 * s, 0.14 * s, 0.03 * s);
    cairo_fill(cr);
    Gloss(cr, cx - 0.18 * s, cy + 0.04 * s, 0.09 * s, 0.05 * s, 0.6);
}

void DrawGiftBox(cairo_t* cr, double cx, double cy, double w, double h, Rgb box, Rgb ribbon, double outline) {
    RoundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, std::min(w, h) * 0.08);
    IconFill(cr, box, outline);
    // The ribbon stops half an outline short of the top and bottom so that it doesn't paint over
    // the box's rim. It has no outline of its own; only its two long sides are stroked below,
    // which leaves its ends open.
    cairo_rectangle(cr, cx - w * 0.1, cy - h / 2 + outline / 2, w * 0.2, h - outline);
    FillShaded(cr, ribbon, 0.35, 0.15, 0, kPlum);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 0.1, cy - h / 2 + outline / 2);
    cairo_line_to(cr, cx - w * 0.1, cy + h / 2 - outline / 2);
    cairo_move_to(cr, cx + w * 0.1, cy - h / 2 + outline / 2);
    cairo_line_to(cr, cx + w * 0.1, cy + h / 2 - outline / 2);
    Stroke(cr, std::max(1.0, outline * 0.5), kPlum, 0.55);
}

void DrawGiftLid(cairo_t* cr, double cx, double cy, double w, double h, Rgb box, Rgb ribbon, double outline) {
    // Bow loops sit on the lid; the lid is a band a little wider than the box.
    const double top = cy - h / 2, lidH = h * 0.42, lidY = cy + h / 2 - lidH;
    // With h = 100 the lid band takes the lower 42 and the bow rises above it. The side factor
    // mirrors one loop into the other; their roots dip below the lid's top edge, where the band
    // and then the knot cover them.
    for (int side : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, lidY + lidH * 0.1);
        cairo_curve_to(cr, cx + side * w * 0.12, top - h * 0.02, cx + side * w * 0.42, top + h * 0.02,
                       cx + side * w * 0.3, lidY + lidH * 0.05);
        cairo_curve_to(cr, cx + side * w * 0.22, lidY + lidH * 0.2, cx + side * w * 0.08, lidY + lidH * 0.2,
                       cx, lidY + lidH * 0.1);
        cairo_close_path(cr);
        IconFill(cr, ribbon, outline);
    }
    RoundedRectPath(cr, cx - w / 2, lidY, w, lidH, lidH * 0.25);
    IconFill(cr, box, outline);
    cairo_rectangle(cr, cx - w * 0.09, lidY + outline / 2, w * 0.18, lidH - outline);
    FillShaded(cr, ribbon, 0.35, 0.15, 0, kPlum);
    CirclePath(cr, cx, lidY + lidH * 0.05, std::min(w, h) * 0.08);
    IconFill(cr, ribbon, outline);
    Gloss(cr, cx - w * 0.3, lidY + lidH * 0.3, w * 0.08, lidH * 0.12, 0.6);
}

// The box spans -0.07 s to 0.47 s around cy and the lid's band about -0.18 s to 0.02 s, so they
// overlap by 0.09 s. The lid must be drawn second to cover the box's top edge.
void DrawGift(cairo_t* cr, double cx, double cy, double size, Rgb box, Rgb ribbon, double outline) {
    const double s = size - outline;
    DrawGiftBox(cr, cx, cy + 0.2 * s, 0.78 * s, 0.54 * s, box, ribbon, outline);
    DrawGiftLid(cr, cx, cy - 0.22 * s, 0.9 * s, 0.48 * s, box, ribbon, outline);
}

void DrawAdMark(cairo_t* cr, double cx, double cy, double size, double outline) {
    const double w = size - outline, h = w * 0.72;
    RoundedRectPath(cr, cx - w / 2, cy - h / 2, w, h, h * 0.28);
    IconFill(cr, tone::kCoral, outline);
    // Play mark on the left third, the letters on the right two thirds.
    cairo_new_path(cr);
    const double px = cx - w * 0.28, r = h * 0.17;
    cairo_move_to(cr, px - r * 0.7, cy - r);
    cairo_line_to(cr, px + r * 0.9, cy);
    cairo_line_to(cr, px - r * 0.7, cy + r);
    cairo_close_path(cr);
    SetColor(cr, tone::kWhite);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, r * 0.35);
    // Stroking in the fill colour with round joins softens the triangle's corners; the path is
    // preserved because the fill needs it again.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    DrawLabel(cr, "AD", cx + w * 0.14, cy + h * 0.17, h * 0.46, tone::kWhite, Lighter(kPink, 0.5), 0);
}

void DrawTwinkle(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha) {
    Glow(cr, cx, cy, r * 0.9, color, alpha * 0.5);
    SparklePath(cr, cx, cy, r, 0.2);
    FillRadial(cr, cx, cy, r,
               {{0, tone::kWhite, alpha}, {0.5, Lighter(color, 0.6), alpha}, {1, color, alpha}});
}

// Letters set one by one on a gentle wave, each tilted a little: a white rim, the plum outline,
// then the fill, each pass over all letters so neighbours never cut into each other.
void WavyWord(cairo_t* cr, const std::string& text, double cx, double baseline, double size, double wave,
              Rgb top, Rgb bottom, double outline) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    std::vector<double> advance;
    double total = 0;
    for (char ch : text) {
        // Each byte is measured and drawn as a string of its own, so the text must be plain ASCII:
        // a multi-byte UTF-8 character would be split into invalid pieces.
        const char s[2] = {ch, 0};
        cairo_text_extents_t e;
        cairo_text_extents(cr, s, &e);
        // Letters are set 6 percent tighter than the font's advance. The same values centre the
        // word and place the letters, so both must use the tightened figure.
        advance.push_back(e.x_advance * 0.94);
        total += advance.back();
    }
    for (int pass = 0; pass < 3; ++pass) {
        double x = cx - total / 2;
        for (size_t i = 0; i < text.size(); ++i) {
            const char s[2] = {text[i], 0};
            // Runs from 0 at the first letter to 1 at the last; the minimum of 1 avoids dividing
            // by zero for a single letter.
            const double phase = static_cast<double>(i) / std::max<size_t>(1, text.size() - 1);
            // Negative is up. The first letter is raised by about 0.3 of the wave, the crest comes
            // a quarter of the way along, and the last letter sits about 0.8 below the baseline.
            const double dy = -wave * std::sin(phase * M_PI * 1.6 + 0.3);
            cairo_save(cr);
            cairo_translate(cr, x + advance[i] / 2, baseline + dy);
            cairo_rotate(cr, (i % 2 ? 0.06 : -0.06));
            cairo_new_path(cr);
            cairo_move_to(cr, -advance[i] / 2, 0);
            cairo_text_path(cr, s);
            // Cairo's save and restore don't cover the path, so the letter stays tilted while the
            // strokes and the gradient below work in upright page coordinates.
            cairo_restore(cr);
            // With size 100 and outline 6 the white stroke is 24 wide and the plum one 6, so 12
            // and 3 show outside the letter and 9 of white remains beyond the plum.
            if (pass == 0)
                Stroke(cr, outline * 2 + size * 0.12, tone::kWhite);
            else if (pass == 1)
                Stroke(cr, outline, kPlum);
            else
                FillLinear(cr, 0, baseline + dy - size * 0.75, 0, baseline + dy,
                           {{0, Lighter(top, 0.35)}, {0.5, top}, {1, bottom}});
            x += advance[i];
        }
    }
    // Shine across the upper halves of the letters.
    cairo_new_path(cr);
}

// For w = 400 and h = 100 a tail runs from 170 to 255 out from the centre, so 30 of it is tucked
// under the band, and its notch cuts back to 220. The band is painted last to cover the inner
// ends.
void Ribbon(cairo_t* cr, double cx, double cy, double w, double h, Rgb band, Rgb tails) {
    for (int side : {-1, 1}) {
        const double x = cx + side * (w / 2 + h * 0.55), inner = cx + side * (w / 2 - h * 0.3);
        cairo_new_path(cr);
        cairo_move_to(cr, inner, cy - h * 0.2);
        cairo_line_to(cr, x, cy - h * 0.2);
        cairo_line_to(cr, x - side * h * 0.35, cy + h * 0.3);
        cairo_line_to(cr, x, cy + h * 0.8);
        cairo_line_to(cr, inner, cy + h * 0.8);
        cairo_close_path(cr);
        IconFill(cr, tails, 6);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, cy - h / 2);
    cairo_curve_to(cr, cx - w / 4, cy - h / 2 - h * 0.18, cx + w / 4, cy - h / 2 - h * 0.18, cx + w / 2,
                   cy - h / 2);
    cairo_line_to(cr, cx + w / 2, cy + h / 2);
    // The lower edge bows upward by the same amount as the upper one, about 0.135 h in the middle,
    // so the band looks bent and keeps its height.
    cairo_curve_to(cr, cx + w / 4, cy + h / 2 - h * 0.18, cx - w / 4, cy + h / 2 - h * 0.18, cx - w / 2,
                   cy + h / 2);
    cairo_close_path(cr);
    IconFill(cr, band, 6);
}

void RayWedges(cairo_t* cr, double size, int rays, std::initializer_list<Stop> stops) {
    const double c = size / 2;
    for (int i = 0; i < rays; ++i) {
        // A wedge fills half of its slot and leaves the other half open: 12 rays give slots of 30
        // degrees with wedges of 15.
        const double a0 = i * 2 * M_PI / rays, a1 = a0 + M_PI / rays;
        cairo_new_path(cr);
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + c * std::cos(a0), c + c * std::sin(a0));
        cairo_line_to(cr, c + c * std::cos(a1), c + c * std::sin(a1));
        cairo_close_path(cr);
        FillRadial(cr, c, c, c, stops);
    }
}

// The wedges drop to half strength at 0.6 of the radius and to nothing at the rim; the white glow
// goes on afterwards to soften the middle, where their points meet.
void Rays(cairo_t* cr, double size, int rays, Rgb color, double alpha) {
    RayWedges(cr, size, rays, {{0, color, alpha}, {0.6, color, alpha * 0.5}, {1, color, 0}});
    Glow(cr, size / 2, size / 2, size / 4, tone::kWhite, alpha);
}

}  // namespace assetgen::art
