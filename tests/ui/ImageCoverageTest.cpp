// Large, partly clear pictures are drawn as the strips of cells that show: the same picture as the
// whole quad, for a fraction of the fill.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "engine/ImageCodec.h"
#include "engine/RenderContext.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

using namespace engine;

namespace {

// Straight-alpha RGBA32 pixels painted by a function of the texel.
template <class PaintFn>
std::vector<uint8_t> Paint(int w, int h, PaintFn paint) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 c = paint(x, y);
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return px;
}

TEST(AlphaCoverage, MarksTheCellsATexelShowsInAndTheNeighboursItsFilteringReaches) {
    constexpr int kW = 70, kH = 40;  // cells of 32: three columns (the last 6 wide), two rows (the last 8)
    struct Case {
        const char* name;
        int x, y;                 // the one texel with alpha, or -1 for none
        std::vector<int> filled;  // row-major over 3 x 2
    };
    const Case cases[] = {
        {"none", -1, -1, {0, 0, 0, 0, 0, 0}},
        {"inside a cell", 10, 10, {1, 0, 0, 0, 0, 0}},
        {"on a column edge", 31, 10, {1, 1, 0, 0, 0, 0}},
        {"just over it", 32, 10, {1, 1, 0, 0, 0, 0}},
        {"on a corner", 32, 31, {1, 1, 0, 1, 1, 0}},
        {"in the narrow last cells", 69, 39, {0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const auto px = Paint(kW, kH, [&](int x, int y) {
            return x == c.x && y == c.y ? Color32{255, 255, 255, 1} : Color32{255, 255, 255, 0};
        });
        const AlphaCoverage coverage = AlphaCoverage::Of(px.data(), kW, kH, kW * 4);
        ASSERT_EQ(coverage.columns, 3);
        ASSERT_EQ(coverage.rows, 2);
        EXPECT_EQ(std::vector<int>(coverage.filled.begin(), coverage.filled.end()), c.filled) << c.name;
        EXPECT_TRUE(coverage.partial) << c.name;
        EXPECT_FALSE(coverage.opaque) << c.name;
    }
    const auto full = Paint(kW, kH, [](int, int) { return Color32{1, 2, 3, 255}; });
    const AlphaCoverage opaque = AlphaCoverage::Of(full.data(), kW, kH, kW * 4);
    EXPECT_TRUE(opaque.opaque);
    EXPECT_FALSE(opaque.partial);
    auto almost = full;
    almost[(5 * kW + 5) * 4 + 3] = 254;
    EXPECT_FALSE(AlphaCoverage::Of(almost.data(), kW, kH, kW * 4).opaque);
}

// Adds up the screen area of every batch handed to SDL.
class FillMeter final : public BatchObserver {
  public:
    double pixels = 0;
    void OnBatch(SDL_Texture*, std::span<const Vertex> v, std::span<const int> indices) override {
        for (size_t k = 0; k + 2 < indices.size(); k += 3) {
            const Vec2 a = v[indices[k]].position, b = v[indices[k + 1]].position,
                       c = v[indices[k + 2]].position;
            pixels += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
};

struct Stage {
    static constexpr int kW = 1080, kH = 1920;
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32)};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
    Scene scene;
    ui::Canvas* canvas = scene.CreateNode("Canvas")->AddComponent<ui::Canvas>();
    Stage() { canvas->SetScreenSize(kW, kH); }

    // The screen's pixels after drawing the canvas over mid grey, and the area the draws covered.
    std::vector<uint8_t> Draw(double* filled) {
        SDL_SetRenderDrawColor(renderer.get(), 90, 90, 90, 255);
        SDL_RenderClear(renderer.get());
        RenderContext context(renderer.get());
        FillMeter meter;
        context.SetBatchObserver(&meter);
        context.BeginPass(nullptr, Affine2{}, kW, kH);
        canvas->Draw(context);
        context.Flush();
        SDL_RenderFlush(renderer.get());
        *filled = meter.pixels / (double{kW} * kH);
        const auto* p = static_cast<const uint8_t*>(surface->pixels);
        return {p, p + static_cast<size_t>(surface->pitch) * kH};
    }
};

TEST(ImageCoverage, APartlyClearPictureDrawsOnlyWhereItShowsAndLooksTheSame) {
    Stage stage;
    // A soft light cone from the top, clear elsewhere, at half the screen's size (as the stage's are).
    constexpr int kTw = 540, kTh = 960;
    const auto px = Paint(kTw, kTh, [](int x, int y) {
        const float half = 40 + 0.25f * static_cast<float>(y);
        const float d = std::abs(static_cast<float>(x) - kTw / 2.0f);
        const float a = d < half ? 200 * (1 - d / half) : 0;
        return Color32{255, 240, 200, static_cast<uint8_t>(a)};
    });
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(px.data()), kTw, kTh, 32,
                                                          kTw * 4, SDL_PIXELFORMAT_RGBA32));
    auto texture = Texture::FromSurface(stage.renderer.get(), picture.get(), "cone");
    ASSERT_TRUE(texture && texture->Coverage());
    EXPECT_FALSE(texture->Opaque());

    auto* image = ui::CreateUiElement<ui::Image>(stage.scene, "cone", stage.canvas->Root());
    image->GetRectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    image->sprite = Sprite::Whole(texture);

    double strips = 0, whole = 0;
    const auto shown = stage.Draw(&strips);
    // A filled image at 1 draws the same quad without the strips.
    image->type = ui::Image::Type::Filled;
    image->fillAmount = 1;
    const auto reference = stage.Draw(&whole);

    EXPECT_NEAR(whole, 1.0, 0.01);
    EXPECT_LT(strips, 0.75) << "the cone leaves well over a quarter of the screen clear";
    int worst = 0;
    for (size_t i = 0; i < shown.size(); ++i) worst = std::max(worst, std::abs(shown[i] - reference[i]));
    EXPECT_LE(worst, 2) << "the strips must meet without a seam or an overlap";
}

}  // namespace
