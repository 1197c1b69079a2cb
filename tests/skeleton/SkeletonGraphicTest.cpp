#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "skeleton/SkeletonGraphic.h"
#include "skeleton/SkeletonRenderer.h"
#include "tests/skeleton/TestSkeleton.h"
#include "ui/Canvas.h"
#include "ui/UiNode.h"

namespace {

// Draws the scene into a 1080 x 1920 software target and returns its pixels.
std::vector<uint8_t> Draw(engine::Scene& scene, engine::Renderer& renderer) {
    scene.Step(1.0 / 60);
    renderer.RenderScene(scene);
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    EXPECT_TRUE(renderer.ReadPixelsRGB24(rgb, w, h));
    return rgb;
}

}  // namespace

// The UI variant at the canvas centre, one canvas unit a skeleton pixel, draws exactly what the world
// renderer draws at the world origin (100 pixels a unit, 19.2 units high): the same pixels.
TEST(SkeletonGraphic, DrawsInsideTheCanvasLikeTheWorldRendererDoes) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    {
        auto renderer = engine::Renderer::CreateForSurface(surface);
        // Every atlas page: a plain white picture, so what shows is the slot colours.
        auto data = LoadTestSkeleton([&](const std::filesystem::path&) {
            SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(white, nullptr, 0xFFFFFFFF);
            auto texture = engine::Texture::FromSurface(renderer->Sdl(), white);
            SDL_FreeSurface(white);
            return texture;
        });
        ASSERT_TRUE(data);

        std::vector<uint8_t> world, inUi;
        {
            engine::Scene scene;
            scene.CreateNode("Camera")->AddComponent<engine::Camera>()->backgroundColor =
                engine::Color::Black();
            scene.CreateNode("Doll")->AddComponent<skeleton::SkeletonRenderer>(data);
            world = Draw(scene, *renderer);
        }
        {
            engine::Scene scene;
            scene.CreateNode("Camera")->AddComponent<engine::Camera>()->backgroundColor =
                engine::Color::Black();
            auto* canvas = scene.CreateNode("Canvas")->AddComponent<ui::Canvas>();
            canvas->SetScreenSize(1080, 1920);
            ui::CreateUiElement<skeleton::SkeletonGraphic>(scene, "Light", canvas->Root(), data);
            inUi = Draw(scene, *renderer);
        }
        size_t drawn = 0;
        for (uint8_t v : world) drawn += v != 0;
        EXPECT_GT(drawn, 1000u) << "the skeleton shows";
        EXPECT_EQ(world, inUi);
    }
    SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
