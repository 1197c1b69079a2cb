// The stage backgrounds and every smaller picture cut from them: theme cards, hint pictures,
// background-selection thumbnails, the replacements of each, and the fallback archive picture.
// Each scene is drawn once at full size and the small pictures are resampled from it, so a card
// always matches its background.
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ArtCore.h"
#include "ArtGlyphs.h"
#include "ArtScenes.h"
#include "Generators.h"

namespace fs = std::filesystem;

namespace assetgen {
namespace art {

void DrawScene(cairo_t* cr, SceneId id) {
    using Draw = void (*)(cairo_t*, bool);
    static const Draw themes[kThemeCount] = {
        DrawPartyTheme,   DrawBeachTheme,    DrawSpringTheme, DrawDanceTheme,   DrawStageTheme,
        DrawEveningTheme, DrawRomanticTheme, DrawSportTheme,  DrawFantasyTheme, DrawHomeTheme};
    switch (id.kind) {
        case SceneId::kTheme:
            if (id.theme >= 1 && id.theme <= kThemeCount)
                themes[id.theme - 1](cr, id.alternate);
            break;
        case SceneId::kHome:
            DrawBoutique(cr);
            break;
        case SceneId::kResult:
            DrawResultStage(cr);
            break;
        case SceneId::kLoading:
            DrawLoadingScene(cr);
            break;
    }
}

std::string SceneName(SceneId id) {
    switch (id.kind) {
        case SceneId::kTheme:
            return (id.alternate ? "ReplaceBg/" : "Background/") + std::to_string(id.theme);
        case SceneId::kHome:
            return "Background/home";
        case SceneId::kResult:
            return "Background/result";
        case SceneId::kLoading:
            return "Background/loading";
    }
    return "";
}

std::vector<SceneId> AllScenes() {
    std::vector<SceneId> scenes;
    for (int t = 1; t <= kThemeCount; ++t) {
        scenes.push_back({SceneId::kTheme, t, false});
        scenes.push_back({SceneId::kTheme, t, true});
    }
    scenes.push_back({SceneId::kHome, 0, false});
    scenes.push_back({SceneId::kResult, 0, false});
    scenes.push_back({SceneId::kLoading, 0, false});
    return scenes;
}

}  // namespace art

namespace {

using namespace art;

constexpr int kJpegQuality = 85;

// Sizes of the cut pictures (see docs/assets-pictures.md).
constexpr int kCardW = 256, kCardH = 320;    // theme card on the draw screen
constexpr int kHintW = 800, kHintH = 450;    // picture at the top of the hint popup
constexpr int kThumbW = 240, kThumbH = 320;  // tile in the background-selection strip

// Where each theme (and its replacement) is most itself: the top of the hint picture's band, in
// scene pixels. Picked by looking at the sheets.
constexpr double kHintTop[kThemeCount][2] = {{180, 180}, {640, 640}, {420, 420}, {80, 80},    {120, 120},
                                             {880, 200}, {820, 820}, {800, 400}, {480, 1280}, {300, 300}};

// A rounded piece of the scene; outlined when it stands alone, plain when the template frames it.
Picture Cut(const Picture& scene, double sx, double sy, double sw, double sh, int w, int h, double radius,
            double outline) {
    Picture piece = Resample(scene, sx, sy, sw, sh, w, h, true);
    return Render(w, h, false, [&](cairo_t* cr) {
        const double inset = outline / 2;
        RoundedRectPath(cr, inset, inset, w - outline, h - outline, radius);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        cairo_set_source_surface(cr, piece.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        if (outline > 0) {
            Stroke(cr, outline, palette::kPlum, 1.0, true);
            // A thin inner light keeps the edge soft against dark scenes.
            RoundedRectPath(cr, outline * 1.5, outline * 1.5, w - 3 * outline, h - 3 * outline,
                            radius - outline);
            Stroke(cr, outline * 0.6, tone::kWhite, 0.45);
        }
        cairo_new_path(cr);
    });
}

Picture Card(const Picture& scene) {
    // 4:5 from the upper part, where the props that name the theme are.
    return Cut(scene, 0, 200, kSceneW, kSceneW * 1.25, kCardW, kCardH, 28, 5);
}

Picture Hint(const Picture& scene, SceneId id) {
    const double sh = kSceneW * static_cast<double>(kHintH) / kHintW;
    return Cut(scene, 0, kHintTop[id.theme - 1][id.alternate ? 1 : 0], kSceneW, sh, kHintW, kHintH, 36, 6);
}

Picture Thumb(const Picture& scene) {
    return Cut(scene, 0, 240, kSceneW, kSceneW * 4.0 / 3.0, kThumbW, kThumbH, 22, 0);
}

// Saved in place of a look whose snapshot failed: the boutique with an empty dress form.
Picture FallbackArchive(const Picture& home) {
    Picture crop = Resample(home, 0, 560, kSceneW, kSceneW, 400, 400, true);
    return Render(400, 400, true, [&](cairo_t* cr) {
        cairo_set_source_surface(cr, crop.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_rectangle(cr, 0, 0, 400, 400);
        SetColor(cr, palette::kCream, 0.35);
        cairo_fill(cr);
        // Dress form: neck knob, torso, skirt hem, stand.
        cairo_new_path(cr);
        cairo_move_to(cr, 200, 300);
        cairo_line_to(cr, 200, 360);
        cairo_move_to(cr, 160, 366);
        cairo_line_to(cr, 240, 366);
        Stroke(cr, 10, palette::kPlum, 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, 168, 110);
        cairo_curve_to(cr, 150, 150, 186, 190, 172, 216);
        cairo_curve_to(cr, 150, 250, 140, 280, 144, 304);
        cairo_line_to(cr, 256, 304);
        cairo_curve_to(cr, 260, 280, 250, 250, 228, 216);
        cairo_curve_to(cr, 214, 190, 250, 150, 232, 110);
        cairo_close_path(cr);
        FillShaded(cr, palette::kLilac, 0.4, 0.15, 6, palette::kPlum);
        CirclePath(cr, 200, 96, 16);
        FillShaded(cr, palette::kGold, 0.4, 0.2, 5, palette::kPlum);
        DrawHeart(cr, 200, 180, 44, palette::kPink, 4);
        DrawTwinkle(cr, 110, 120, 26, palette::kGold);
        DrawTwinkle(cr, 300, 230, 20, palette::kPink);
    });
}

bool WriteScene(const Output& out, SceneId id) {
    const Picture scene = Render(kSceneW, kSceneH, true, [&](cairo_t* cr) { DrawScene(cr, id); });
    bool ok = true;
    auto png = [&](const fs::path& file, const Picture& p) {
        ok &= Report(file, WritePng(Prepare(file), p));
    };
    auto jpg = [&](const fs::path& file) {
        ok &= Report(file, WriteJpeg(Prepare(file), scene, kJpegQuality));
    };
    const std::string n = std::to_string(id.theme);
    switch (id.kind) {
        case SceneId::kTheme:
            if (!id.alternate) {
                jpg(out.assets / "Background" / (n + ".jpg"));
                png(out.resources / "RandomScreen" / (n + ".png"), Card(scene));
                png(out.resources / "HintBG" / (n + ".png"), Hint(scene, id));
                png(out.resources / "BgThumbnail" / (n + ".png"), Thumb(scene));
            } else {
                jpg(out.assets / "ReplaceBg" / (n + ".jpg"));
                png(out.resources / "ReplaceBg" / "RandomScreen" / (n + ".png"), Card(scene));
                png(out.resources / "ReplaceBg" / "HintBG" / (n + ".png"), Hint(scene, id));
                png(out.resources / "ReplaceBg" / "Thumbnail" / (n + ".png"), Thumb(scene));
            }
            break;
        case SceneId::kHome:
            jpg(out.assets / "Background" / "home.jpg");
            // Id 0 of the background strip is the home background.
            png(out.resources / "BgThumbnail" / "0.png", Thumb(scene));
            png(out.resources / "Archive" / "default.png", FallbackArchive(scene));
            break;
        case SceneId::kResult:
            jpg(out.assets / "Background" / "result.jpg");
            break;
        case SceneId::kLoading:
            jpg(out.assets / "Background" / "loading.jpg");
            break;
    }
    return ok;
}

bool WriteBackgrounds(const Output& out) {
    // Scenes are independent and each writes only its own files, so they are drawn side by side.
    const std::vector<SceneId> scenes = AllScenes();
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        for (size_t i = next++; i < scenes.size(); i = next++)
            if (!WriteScene(out, scenes[i]))
                ok = false;
    };
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < n; ++t) threads.emplace_back(worker);
    worker();
    for (auto& t : threads) t.join();
    return ok;
}

const Registrar kBackgrounds("backgrounds", WriteBackgrounds);

}  // namespace
}  // namespace assetgen
