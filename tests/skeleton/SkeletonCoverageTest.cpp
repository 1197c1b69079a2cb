// A large region of a partly clear page is drawn as the cells that show: on both renderer paths
// the same picture as its whole quad, however its bone turns, for less fill.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/ImageCodec.h"
#include "engine/RenderContext.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonDrawer.h"

using namespace skeleton;
using engine::RendererChoice;

namespace {

constexpr int kSize = 760;                 // the screen, square
constexpr int kPageW = 512, kPageH = 320;  // as the light's page
// A region off the page's 32-texel grid on every side.
constexpr int kRx = 44, kRy = 20, kRw = 240, kRh = 220;
// Skeleton pixels to screen pixels: a cell of the page covers about 70 x 70 pixels.
constexpr float kZoom = 2.2f;

// Adds up the screen area of every batch handed to SDL.
class FillMeter final : public engine::BatchObserver {
  public:
    double pixels = 0;
    void OnBatch(SDL_Texture*, std::span<const engine::Vertex> v, std::span<const int> indices) override {
        for (size_t k = 0; k + 2 < indices.size(); k += 3) {
            const engine::Vec2 a = v[indices[k]].position, b = v[indices[k + 1]].position,
                               c = v[indices[k + 2]].position;
            pixels += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
};

// A soft see-through glow, clear towards the region's corners: pieces that overlapped would blend
// twice along their edge and show a brighter line, a gap a darker one.
engine::SurfacePtr GlowPage() {
    engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, kPageW, kPageH, 32, SDL_PIXELFORMAT_RGBA32));
    const float cx = kRx + kRw / 2.0f, cy = kRy + kRh / 2.0f, radius = 80;
    for (int y = 0; y < kPageH; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < kPageW; ++x) {
            const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) / radius;
            uint8_t* p = &row[x * 4];
            p[0] = 190, p[1] = 175, p[2] = 130;
            p[3] = d < 1 ? static_cast<uint8_t>(55 * (1 - d)) : 0;
        }
    }
    return s;
}

std::string SkeletonJson(float rotation, float scaleX, float scaleY) {
    return R"({"atlas": [{"file": "light.png", "regions": {"glow": [)" + std::to_string(kRx) + "," +
           std::to_string(kRy) + "," + std::to_string(kRw) + "," + std::to_string(kRh) +
           R"(]}}], "bones": [{"name": "root", "rotation": )" + std::to_string(rotation) + R"(, "scaleX": )" +
           std::to_string(scaleX) + R"(, "scaleY": )" + std::to_string(scaleY) +
           R"(}], "slots": [{"name": "glow", "bone": "root", "attachment": "glow"}],
              "skins": {"default": {"glow": {"glow": {"region": "glow", "width": 240, "height": 220, "x": 3, "y": -2}}}}})";
}

struct Shot {
    std::vector<uint8_t> rgb;
    double filled = 0;  // pixels the triangles covered
    int cut = 0;        // attachments drawn in pieces
};

struct Case {
    const char* name;
    float rotation, scaleX, scaleY;
    bool upright;  // the software renderer copies such quads, rounding each piece on its own: kept whole
    bool small = false;  // cells too small on screen to be worth their triangles: kept whole
};
const Case kCases[] = {
    {"upright", 0, 1, 1, true},
    {"upright, stretched and flipped", 0, -1.3f, 0.9f, true},
    {"a quarter turn", 90, 1, 1, true},
    {"turned 33 degrees", 33, 1, 1, false},
    {"stretched and turned", -71.5f, 1.35f, 0.8f, false},
    {"flipped and turned", 150, -1.2f, 1.1f, false},
    {"turned and small", 20, 0.6f, 0.6f, false, true},
};

class SkeletonCoverage : public ::testing::TestWithParam<RendererChoice> {
  protected:
    void SetUp() override {
        std::string error;
        // Other suites of this program pick the dummy video driver, which has no GL.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_TRUE(engine::StartHeadlessVideo(error)) << error;
        // GL stays loaded for the whole process, as in the game's harness: a Mesa unloaded at
        // teardown leaves leaks LeakSanitizer can no longer name.
        static const bool glPinned = SDL_GL_LoadLibrary(nullptr) == 0;
        (void)glPinned;
        renderer_ = engine::Renderer::CreateHeadless(kSize, kSize, GetParam());
        ASSERT_TRUE(renderer_);
        ASSERT_EQ(renderer_->IsSoftware(), GetParam() == RendererChoice::Software);
        engine::SurfacePtr page = GlowPage();
        covered_ = engine::Texture::FromSurface(renderer_->Sdl(), page.get(), "light");
        ASSERT_TRUE(covered_ && covered_->Coverage() && covered_->Coverage()->partial);
        // The same texels without a coverage: the drawer can only draw it as one quad.
        whole_ = std::make_shared<engine::Texture>(SDL_CreateTextureFromSurface(renderer_->Sdl(), page.get()),
                                                   kPageW, kPageH, "light whole");
        ASSERT_TRUE(whole_->Sdl() && !whole_->Coverage());
    }
    void TearDown() override {
        covered_.reset();
        whole_.reset();
        renderer_.reset();
    }

    Shot Draw(const Case& c, const std::shared_ptr<engine::Texture>& page) {
        Shot shot;
        SkeletonData::LoadResult loaded = SkeletonData::LoadFromText(
            SkeletonJson(c.rotation, c.scaleX, c.scaleY), ".", [&](const auto&) { return page; }, c.name);
        EXPECT_TRUE(loaded) << loaded.error;
        if (!loaded)
            return shot;
        Skeleton skeleton(loaded.data);
        skeleton.UpdateWorldTransform();
        SDL_Renderer* sdl = renderer_->Sdl();
        SDL_SetRenderDrawColor(sdl, 60, 70, 90, 255);
        SDL_RenderClear(sdl);
        engine::RenderContext& context = renderer_->Context();
        FillMeter meter;
        context.SetBatchObserver(&meter);
        // Skeleton pixels (y up) to screen pixels, the skeleton's origin a little off centre so no
        // edge falls on a pixel centre by symmetry.
        const engine::Affine2 toPixels{kZoom, 0, 0, -kZoom, kSize / 2.0f + 0.37f, kSize / 2.0f - 0.21f};
        context.BeginPass(nullptr, toPixels, kSize, kSize);
        SkeletonDrawer drawer;
        drawer.Draw(context, skeleton, toPixels);
        context.Flush();
        context.SetBatchObserver(nullptr);
        int w = 0, h = 0;
        EXPECT_TRUE(renderer_->ReadPixelsRGB24(shot.rgb, w, h));
        shot.filled = meter.pixels;
        shot.cut = drawer.LastCutCount();
        return shot;
    }

    std::unique_ptr<engine::Renderer> renderer_;
    std::shared_ptr<engine::Texture> covered_, whole_;
};

TEST_P(SkeletonCoverage, ShownCellsDrawTheWholeQuadsPictureWithoutSeamsForLessFill) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Shot cells = Draw(c, covered_);
        const Shot whole = Draw(c, whole_);
        ASSERT_EQ(cells.rgb.size(), static_cast<size_t>(kSize) * kSize * 3);
        ASSERT_EQ(whole.rgb.size(), cells.rgb.size());
        const bool cut = !c.small && !(c.upright && GetParam() == RendererChoice::Software);
        EXPECT_EQ(cells.cut, cut ? 1 : 0);
        EXPECT_EQ(whole.cut, 0);
        const double quad = std::abs(c.scaleX * c.scaleY) * kZoom * kZoom * kRw * kRh;
        EXPECT_NEAR(whole.filled, quad, quad * 0.001);
        if (cells.cut == 1) {
            EXPECT_LT(cells.filled, whole.filled * 0.8) << "the glow leaves its region's corners clear";
        }

        int worst = 0, differing = 0;
        for (size_t i = 0; i < cells.rgb.size(); ++i) {
            const int d = std::abs(cells.rgb[i] - whole.rgb[i]);
            worst = std::max(worst, d);
            differing += d > 0;
        }
        EXPECT_LE(worst, 2) << differing << " channel values differ";
        const auto [lo, hi] = std::minmax_element(whole.rgb.begin(), whole.rgb.end());
        EXPECT_GT(*hi - *lo, 30) << "the glow was not drawn";
        if (worst > 2) {
            const std::string name = std::string("skeleton-coverage-") +
                                     std::string(engine::RendererChoiceName(GetParam())) + "-" + c.name;
            engine::SavePngRGB24(cells.rgb.data(), kSize, kSize, ::testing::TempDir() + name + "-cells.png");
            engine::SavePngRGB24(whole.rgb.data(), kSize, kSize, ::testing::TempDir() + name + "-whole.png");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, SkeletonCoverage,
                         ::testing::Values(RendererChoice::Gl, RendererChoice::Software),
                         [](const auto& param) {
                             return std::string(engine::RendererChoiceName(param.param));
                         });

}  // namespace
