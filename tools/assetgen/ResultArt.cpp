// The battle result's art under "UI/Result/" in the built-in resource folder: the win and lose
// labels, the reward titles, the gift in two parts, three lights, the confetti, the flying heart and
// coin, the claim buttons (the ad one marked with the rewarded-ad mark), the final buttons' bar and
// the dimming backdrop.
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
using art::tone::kButter;
using art::tone::kMint;
using art::tone::kSky;
using art::tone::kWhite;

constexpr int kLabelW = 840, kLabelH = 320;
constexpr int kTitleW = 760, kTitleH = 240;
constexpr int kClaimW = 440, kClaimH = 220;

// A soft glow squeezed into an ellipse, so it fades out inside a wide picture instead of at its edges.
void WideGlow(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb color, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, ry / rx);
    Glow(cr, 0, 0, rx, color, alpha);
    cairo_restore(cr);
}

// A spiky burst behind a label, soft towards its tips.
void Starburst(cairo_t* cr, double cx, double cy, double outer, double inner, int spikes, Rgb color,
               double alpha) {
    cairo_new_path(cr);
    for (int i = 0; i < 2 * spikes; ++i) {
        const double a = i * M_PI / spikes - M_PI / 2;
        const double r = i % 2 == 0 ? outer : inner;
        const double x = cx + r * std::cos(a), y = cy + r * 0.4 * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    FillRadial(cr, cx, cy, outer, {{0, color, alpha}, {0.7, color, alpha * 0.8}, {1, color, 0}});
}

void WinLabel(cairo_t* cr) {
    const double cx = kLabelW / 2.0;
    WideGlow(cr, cx, 175, 410, 150, kButter, 0.6);
    Starburst(cr, cx, 180, 380, 230, 18, kGold, 0.5);
    Ribbon(cr, cx, 200, 600, 128, kRose, Darker(kRose, 0.22));
    WavyWord(cr, "WINNER!", cx, 240, 124, 12, kGold, Darker(kGold, 0.18), 10);
    DrawStar(cr, cx, 58, 92, kGold, 6);
    DrawStar(cr, cx - 116, 90, 58, kGold, 5);
    DrawStar(cr, cx + 116, 90, 58, kGold, 5);
    DrawTwinkle(cr, 92, 110, 26, kWhite);
    DrawTwinkle(cr, kLabelW - 86, 120, 30, kWhite);
    DrawTwinkle(cr, kLabelW - 150, 290, 18, kGold);
}

void LoseLabel(cairo_t* cr) {
    const double cx = kLabelW / 2.0;
    WideGlow(cr, cx, 180, 410, 150, kWhite, 0.5);
    Ribbon(cr, cx, 200, 600, 128, kLilac, Darker(kLilac, 0.22));
    WavyWord(cr, "NICE TRY", cx, 240, 112, 10, kWhite, Lighter(kSky, 0.2), 10);
    DrawHeart(cr, cx, 66, 88, kPink, 6);
    DrawTwinkle(cr, cx - 112, 86, 22, kWhite);
    DrawTwinkle(cr, cx + 112, 86, 22, kWhite);
}

// The reward's title: a smaller ribbon with a word of praise.
void RewardTitle(cairo_t* cr, const char* text, Rgb band, Rgb letters) {
    const double cx = kTitleW / 2.0;
    WideGlow(cr, cx, 124, 370, 112, kWhite, 0.4);
    Ribbon(cr, cx, 130, 500, 108, band, Darker(band, 0.22));
    WavyWord(cr, text, cx, 166, 80, 6, letters, Darker(letters, 0.12), 8);
    DrawTwinkle(cr, cx - 262, 64, 22, kWhite);
    DrawTwinkle(cr, cx + 266, 60, 26, kGold);
}

// Rays that start away from the middle and fade out towards the edge: they frame what stands in
// the middle (the gift, then the doll) without washing it out.
void HaloRays(cairo_t* cr, double size, int rays, Rgb color, double alpha) {
    RayWedges(cr, size, rays,
              {{0, color, 0}, {0.3, color, alpha * 0.4}, {0.55, color, alpha}, {1, color, 0}});
}

// A soft glow with twinkles: what shines out of the closed gift.
void GiftGlow(cairo_t* cr) {
    const double c = 360;
    Glow(cr, c, c, 340, kButter, 0.75);
    Glow(cr, c, c, 190, kWhite, 0.8);
    Rng rng(5407);
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9 + rng.Range(-0.2, 0.2), r = rng.Range(190, 300);
        DrawTwinkle(cr, c + r * std::cos(a), c + r * std::sin(a), rng.Range(14, 28), i % 3 ? kWhite : kGold);
    }
}

// Confetti: a curled ribbon strip and a gold flake, each catching the light along one edge.
void ConfettiStrip(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 20);
    cairo_curve_to(cr, 30, 6, 40, 34, 52, 18);
    cairo_line_to(cr, 52, 42);
    cairo_curve_to(cr, 40, 58, 30, 30, 14, 44);
    cairo_close_path(cr);
    FillLinear(cr, 0, 10, 0, 54, {{0, Lighter(kPink, 0.3)}, {1, kRose}}, true);
    Stroke(cr, 2.5, Darker(kRose, 0.3), 0.8);
}

void ConfettiFlake(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 32, 8);
    cairo_line_to(cr, 56, 30);
    cairo_line_to(cr, 34, 56);
    cairo_line_to(cr, 10, 34);
    cairo_close_path(cr);
    FillLinear(cr, 10, 8, 56, 56, {{0, Lighter(kGold, 0.5)}, {0.5, kGold}, {1, Darker(kGold, 0.2)}}, true);
    Stroke(cr, 2.5, Darker(kGold, 0.35), 0.8);
    CirclePath(cr, 26, 26, 5);
    SetColor(cr, kWhite, 0.8);
    cairo_fill(cr);
}

// The flying icons: bold outlines and a white halo so they read over the doll and the backdrop.
void FlyingHeart(cairo_t* cr) {
    Glow(cr, 64, 64, 64, kWhite, 0.5);
    DrawHeart(cr, 64, 66, 104, kPink, 7);
    Gloss(cr, 46, 44, 14, 9);
}

void FlyingCoin(cairo_t* cr) {
    Glow(cr, 64, 64, 64, kWhite, 0.5);
    DrawCoin(cr, 64, 64, 104, 7);
}

// A claim button: a big candy plate with a lip, the ad one with the rewarded-ad mark on its corner.
void ClaimPlate(cairo_t* cr, Rgb base, bool ad) {
    const double o = 7, m = 14, lip = 16, w = kClaimW - 2 * m, h = kClaimH - 2 * m - lip, r = 56;
    RoundedRectPath(cr, m, m + lip, w, h, r);
    SetColor(cr, Darker(base, 0.32));
    cairo_fill_preserve(cr);
    Stroke(cr, o, kPlum);
    RoundedRectPath(cr, m, m, w, h, r);
    FillLinear(cr, 0, m, 0, m + h, {{0, Lighter(base, 0.4)}, {0.55, base}, {1, Darker(base, 0.08)}}, true);
    Stroke(cr, o, kPlum);
    RoundedRectPath(cr, m + 40, m + 10, w - 80, h * 0.22, h * 0.11);
    SetColor(cr, kWhite, 0.45);
    cairo_fill(cr);
    // The line between the caption and the count.
    cairo_new_path(cr);
    cairo_move_to(cr, m + 50, m + h * 0.47);
    cairo_line_to(cr, m + w - 50, m + h * 0.47);
    Stroke(cr, 3, kWhite, 0.4);
    if (ad) {
        cairo_save(cr);
        cairo_translate(cr, kClaimW - 62, 46);
        cairo_rotate(cr, 0.18);
        DrawAdMark(cr, 0, 0, 92, 5);
        cairo_restore(cr);
    }
}

// The final buttons' bar: a cream sheet rising from the bottom edge with a rose trim along its top.
void Bar(cairo_t* cr) {
    const double w = 320, h = 215, r = 70;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, r + 10);
    cairo_arc(cr, r, r + 10, r, M_PI, 1.5 * M_PI);
    cairo_line_to(cr, w - r, 10);
    cairo_arc(cr, w - r, r + 10, r, 1.5 * M_PI, 2 * M_PI);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    FillLinear(cr, 0, 10, 0, h, {{0, kWhite, 0.97}, {0.3, kCream, 0.95}, {1, Mix(kCream, kPink, 0.25), 0.95}},
               true);
    Stroke(cr, 12, kRose, 1.0, true);
    Stroke(cr, 5, kPlum);
}

// The backdrop is tinted black by the screen: lighter in the middle, so the gift stays bright.
void Backdrop(cairo_t* cr) {
    const double c = 128;
    cairo_rectangle(cr, 0, 0, 256, 256);
    FillRadial(cr, c, c, c * 1.42, {{0, kWhite, 0.7}, {0.55, kWhite, 0.85}, {1, kWhite, 1}});
}

bool WriteResultArt(const Output& out) {
    const fs::path dir = out.resources / "UI" / "Result";
    const std::vector<SpritePiece> pieces = {
        {"win", kLabelW, kLabelH, WinLabel},
        {"lose", kLabelW, kLabelH, LoseLabel},
        {"reward_win", kTitleW, kTitleH, [](cairo_t* cr) { RewardTitle(cr, "YOUR PRIZE", kGold, kWhite); }},
        {"reward_lose", kTitleW, kTitleH, [](cairo_t* cr) { RewardTitle(cr, "YOUR GIFT", kMint, kWhite); }},
        {"gift_top", 480, 240, [](cairo_t* cr) { DrawGiftLid(cr, 240, 124, 440, 220, kPink, kGold, 8); }},
        {"gift_bottom", 480, 300, [](cairo_t* cr) { DrawGiftBox(cr, 240, 150, 390, 280, kPink, kGold, 8); }},
        {"light_label", 1024, 1024, [](cairo_t* cr) { Rays(cr, 1024, 20, kGold, 0.5); }},
        {"light", 1024, 1024, [](cairo_t* cr) { HaloRays(cr, 1024, 16, kButter, 0.36); }},
        {"glow", 720, 720, GiftGlow},
        {"confetti_a", 64, 64, ConfettiStrip},
        {"confetti_b", 64, 64, ConfettiFlake},
        {"fly_heart", 128, 128, FlyingHeart},
        {"fly_coin", 128, 128, FlyingCoin},
        {"claim", kClaimW, kClaimH, [](cairo_t* cr) { ClaimPlate(cr, kMint, false); }},
        {"claim_ad", kClaimW, kClaimH, [](cairo_t* cr) { ClaimPlate(cr, kRose, true); }},
        {"bar", 320, 215, Bar},
        {"backdrop", 256, 256, Backdrop},
    };
    return WriteSprites(dir, pieces);
}

const Registrar kResultArt("result-art", WriteResultArt);

}  // namespace
}  // namespace assetgen
