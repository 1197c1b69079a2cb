// A backdrop drawn from its cached picture looks like its images drawn one by one, on both
// renderers, frame after frame as the images change; where the picture would differ (a see-through
// bottom, one that does not cover the screen, something drawn between) the images draw themselves.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/ImageCodec.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "ui/Canvas.h"
#include "ui/FlattenedImages.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

namespace {

using engine::Color32;
using engine::RendererChoice;

constexpr int kW = 540, kH = 960;

// A picture painted by a function of the texel; RGB24 (no alpha: opaque) or RGBA32.
template <class PaintFn>
std::shared_ptr<engine::Texture> Paint(engine::Renderer& renderer, int w, int h, bool alpha, PaintFn paint) {
    engine::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(
        0, w, h, alpha ? 32 : 24, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 c = paint(x, y);
            auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * (alpha ? 4 : 3);
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
            if (alpha)
                p[3] = c.a;
        }
    return engine::Texture::FromSurface(renderer.Sdl(), surface.get(), "painted");
}

// A canvas on a camera: a cover-fitted background and a vignette under the cached picture, a
// badge drawn over it, and a sibling that can be switched on between the two.
struct Backdrop {
    std::unique_ptr<engine::Renderer> renderer;
    engine::Scene scene;
    engine::Camera* camera = nullptr;
    ui::FlattenedImages* flat = nullptr;
    ui::Image* bg = nullptr;
    ui::Image* dark = nullptr;
    engine::Node* between = nullptr;
    std::shared_ptr<engine::Texture> hills, stripes, vignette;

    bool Start(RendererChoice path) {
        std::string error;
        if (!engine::StartHeadlessVideo(error)) {
            ADD_FAILURE() << error;
            return false;
        }
        static const bool glPinned = SDL_GL_LoadLibrary(nullptr) == 0;  // as the game harness does
        (void)glPinned;
        renderer = engine::Renderer::CreateHeadless(kW, kH, path);
        if (!renderer) {
            ADD_FAILURE() << "no renderer";
            return false;
        }
        EXPECT_EQ(renderer->IsSoftware(), path == RendererChoice::Software);
        hills = Paint(*renderer, 600, 1000, false, [](int x, int y) {
            return Color32{static_cast<uint8_t>(x * 255 / 600), static_cast<uint8_t>(y * 255 / 1000),
                           static_cast<uint8_t>((x * y) % 251), 255};
        });
        stripes = Paint(*renderer, 300, 500, false, [](int x, int y) {
            return (x / 20 + y / 20) % 2 ? Color32{250, 200, 40, 255} : Color32{30, 60, 160, 255};
        });
        // Dark towards the edges, clear in the middle (partly clear: drawn by its shown cells).
        vignette = Paint(*renderer, kW, kH, true, [](int x, int y) {
            const float dx = (x - kW / 2.0f) / (kW / 2.0f), dy = (y - kH / 2.0f) / (kH / 2.0f);
            const float d = std::sqrt(dx * dx + dy * dy);
            return Color32{20, 0, 30, static_cast<uint8_t>(std::clamp((d - 0.5f) * 300, 0.0f, 230.0f))};
        });
        EXPECT_TRUE(hills->Opaque());
        EXPECT_TRUE(vignette->Coverage() && vignette->Coverage()->partial);

        camera = scene.CreateNode("Camera")->AddComponent<engine::Camera>();
        camera->backgroundColor = engine::Color::FromBytes(255, 240, 246);
        auto* canvas = scene.CreateNode("Canvas")->AddComponent<ui::Canvas>();
        canvas->camera = camera;
        ui::RectTransform* root = canvas->Root();
        auto full = [&](const char* name) {
            ui::RectTransform* rect = ui::CreateUiNode(scene, name, root);
            rect->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            return rect;
        };
        flat = full("Backdrop")->GetNode().AddComponent<ui::FlattenedImages>();
        bg = ui::CreateUiElement<ui::Image>(scene, "Background", root);
        bg->sprite = engine::Sprite::Whole(hills);
        bg->GetRectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1200, 2000});
        between = &full("Between")->GetNode();
        between->AddComponent<ui::Image>()->color = engine::Color{1, 0, 0, 0.5f};
        between->SetActive(false);
        dark = full("Dark")->GetNode().AddComponent<ui::Image>();
        dark->sprite = engine::Sprite::Whole(vignette);
        dark->GetNode().SetActive(false);
        auto* badge = ui::CreateUiElement<ui::Image>(scene, "Badge", root);
        badge->GetRectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 300}, {200, 200});
        badge->color = engine::Color{0.2f, 0.9f, 0.4f, 0.6f};
        flat->Cover({bg, dark});
        return true;
    }

    std::vector<uint8_t> Frame(engine::Renderer::ScreenFill fill = engine::Renderer::ScreenFill::Whole) {
        renderer->RenderScene(scene, fill);
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->ReadPixelsRGB24(rgb, w, h));
        renderer->Present();
        return rgb;
    }
    // The same frame with every image drawing itself.
    std::vector<uint8_t> Direct() {
        flat->SetEnabled(false);
        auto rgb = Frame();
        flat->SetEnabled(true);
        return rgb;
    }
};

int WorstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size() || a.empty())
        return 255;
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::abs(int{a[i]} - int{b[i]}));
    return worst;
}

// Both draws fill and blend the same pixels; they may differ by a rounding.
constexpr int kTolerance = 2;

class FlattenedImagesTest : public ::testing::TestWithParam<RendererChoice> {};

TEST_P(FlattenedImagesTest, EachChangeShowsInTheNextFrameAsTheImagesWouldDrawIt) {
    Backdrop b;
    ASSERT_TRUE(b.Start(GetParam()));
    struct Step {
        const char* what;
        std::function<void(Backdrop&)> change;
        bool cached;
        bool held = false;  // back to what the picture holds, so it shows at once
    };
    const Step steps[] = {
        {"the first frame", [](Backdrop&) {}, true},
        {"the dark switched on", [](Backdrop& s) { s.dark->GetNode().SetActive(true); }, true},
        {"another background", [](Backdrop& s) { s.bg->sprite = engine::Sprite::Whole(s.stripes); }, true},
        {"the dark switched off", [](Backdrop& s) { s.dark->GetNode().SetActive(false); }, true},
        {"the dark on again", [](Backdrop& s) { s.dark->GetNode().SetActive(true); }, true},
        {"the background moved, still covering",
         [](Backdrop& s) {
             s.bg->GetRectTransform()->SetAnchoredPosition({50, -30});
         },
         true},
        {"the dark tinted",
         [](Backdrop& s) {
             s.dark->color = engine::Color{1, 0.5f, 0.5f, 0.7f};
         },
         true},
        {"a see-through tint on the background", [](Backdrop& s) { s.bg->color.a = 0.5f; }, false},
        {"the background opaque again", [](Backdrop& s) { s.bg->color.a = 1; }, true, true},
        {"a background short of the screen's edges",
         [](Backdrop& s) {
             s.bg->GetRectTransform()->SetSizeDelta({1000, 1700});
         },
         false},
        {"covering again",
         [](Backdrop& s) {
             s.bg->GetRectTransform()->SetSizeDelta({1200, 2000});
         },
         true, true},
        {"a picture with alpha at the bottom",
         [](Backdrop& s) { s.bg->sprite = engine::Sprite::Whole(s.vignette); }, false},
        {"an opaque one again", [](Backdrop& s) { s.bg->sprite = engine::Sprite::Whole(s.hills); }, true},
        {"something drawn between them", [](Backdrop& s) { s.between->SetActive(true); }, false},
        {"nothing between them again", [](Backdrop& s) { s.between->SetActive(false); }, true, true},
        {"the background switched off", [](Backdrop& s) { s.bg->GetNode().SetActive(false); }, false},
        {"and on", [](Backdrop& s) { s.bg->GetNode().SetActive(true); }, true, true},
    };
    std::vector<uint8_t> previous;
    for (const Step& step : steps) {
        step.change(b);
        // The frame of the change draws the images themselves (unless the picture holds that look
        // already); the next one shows the picture.
        const auto changing = b.Frame();
        EXPECT_EQ(b.flat->Cached(), step.cached && step.held) << step.what;
        const auto shown = b.Frame();
        EXPECT_EQ(b.flat->Cached(), step.cached) << step.what;
        const auto direct = b.Direct();
        EXPECT_LE(WorstDifference(changing, direct), kTolerance) << step.what;
        EXPECT_LE(WorstDifference(shown, direct), kTolerance) << step.what;
        EXPECT_NE(shown, previous) << step.what << " changed nothing on the screen";
        previous = shown;
    }

    // A frame where nothing changed uses the picture as it is.
    const int renders = b.flat->Renders();
    const auto again = b.Frame();
    EXPECT_EQ(b.flat->Renders(), renders);
    EXPECT_LE(WorstDifference(again, previous), kTolerance);
}

TEST_P(FlattenedImagesTest, AHeadlessFrameMakesTheWholePictureAndAnotherTargetSizeMakesItAgain) {
    Backdrop b;
    ASSERT_TRUE(b.Start(GetParam()));
    b.dark->GetNode().SetActive(true);
    b.Frame();
    // Changed, then held still, in frames that fill one pixel of the screen: the picture is still
    // made whole.
    b.bg->sprite = engine::Sprite::Whole(b.stripes);
    const int before = b.flat->Renders();
    b.Frame(engine::Renderer::ScreenFill::OnePixel);
    EXPECT_EQ(b.flat->Renders(), before) << "not while it changes";
    b.Frame(engine::Renderer::ScreenFill::OnePixel);
    EXPECT_EQ(b.flat->Renders(), before + 1);
    const auto shown = b.Frame();
    EXPECT_EQ(b.flat->Renders(), before + 1) << "nothing changed since";
    EXPECT_TRUE(b.flat->Cached());
    EXPECT_LE(WorstDifference(shown, b.Direct()), kTolerance);

    // The canvas drawn into a smaller off-screen target, as a window resized.
    auto target = engine::RenderTarget::Create(b.renderer->Sdl(), kW / 2, kH / 2);
    ASSERT_TRUE(target);
    b.camera->target = target.get();
    auto read = [&] {
        std::vector<uint8_t> rgb;
        EXPECT_TRUE(target->ReadPixelsRGB24(rgb));
        return rgb;
    };
    b.renderer->RenderScene(b.scene);
    EXPECT_FALSE(b.flat->Cached()) << "the first frame at the new size draws the images";
    b.renderer->RenderScene(b.scene);
    EXPECT_TRUE(b.flat->Cached());
    EXPECT_EQ(b.flat->Renders(), before + 2);
    const auto small = read();
    b.flat->SetEnabled(false);
    b.renderer->RenderScene(b.scene);
    b.flat->SetEnabled(true);
    EXPECT_LE(WorstDifference(small, read()), kTolerance);
    b.camera->target = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Paths, FlattenedImagesTest,
                         ::testing::Values(RendererChoice::Gl, RendererChoice::Software),
                         [](const auto& param) {
                             return std::string(param.param == RendererChoice::Gl ? "Gl" : "Software");
                         });

}  // namespace
