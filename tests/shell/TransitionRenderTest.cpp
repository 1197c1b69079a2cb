// Draws the transition cover and the loading screen with the software renderer and the generated
// pictures into $VELMORA_BUILD_DIR/test-output/ for looking at. The check: the resting cover
// leaves no pixel of the canvas uncovered, whatever the screen's shape.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "foundation/GlobalState.h"
#include "TransitionFixture.h"
#include "doll/CategoryController.h"
#include "doll/CharacterController.h"
#include "doll/DollAnimations.h"
#include "engine/Camera.h"
#include "engine/ImageCodec.h"
#include "engine/Layers.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"
#include "shell/GameResources.h"
#include "shell/LoadingScreen.h"
#include "shell/TransitionUI.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonRenderer.h"
#include "ui/Font.h"
#include "ui/Text.h"

namespace fs = std::filesystem;

namespace transitiontest {
namespace {

// Uses a scene of its own in place of the shared fixture, because each screen shape needs a fresh
// surface, renderer and scene. The order of the members matters: C++ destroys them in reverse, so
// the scene goes before the textures, the textures before the renderer, and the surface last.
struct TransitionRender : ::testing::Test {
    platform::MemoryPreferenceStore prefs;
    platform::FixedReachability online{true};
    fs::path build, out;
    engine::SurfacePtr surface;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::TextureCache> textures;
    std::unique_ptr<engine::Scene> scene;
    engine::Camera* camera = nullptr;

    // SDL's video subsystem is started once for the whole suite. At the end the fonts are shut
    // down first, while SDL is still running.
    static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() {
        ui::Fonts::Shutdown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void SetUp() override {
        const char* dir = std::getenv("VELMORA_BUILD_DIR");
        // A failed check ends SetUp here, before the null pointer could reach the path assignment
        // below, which needs a real string.
        ASSERT_TRUE(dir) << "VELMORA_BUILD_DIR is not set";
        build = dir;
        out = build / "test-output";
        fs::create_directories(out);
        Services().prefs = &prefs;
        Services().reachability = &online;
        Services().files.assetDir = build / "assets";
        Services().files.resourceDir = build / "resources";
        Services().files.dataDir = out / "transition-data";
        ui::Fonts::SetFolder(build / "assets" / "fonts");
    }
    void TearDown() override {
        // Released from user to used. SDL textures belong to the renderer that made them, so the
        // cache goes before the renderer, and the renderer before the surface it draws on.
        scene.reset();
        CoreUI::GameResources::Unbind();
        ui::Text::ClearCache();
        textures.reset();
        renderer.reset();
        surface.reset();
        ResetGlobalState();
    }

    void Start(int w, int h, engine::Color clear) {
        // The same order as in TearDown, because a test calls Start once per screen shape and the
        // objects of the previous round are still alive.
        scene.reset();
        CoreUI::GameResources::Unbind();
        ui::Text::ClearCache();
        textures.reset();
        renderer.reset();
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        ASSERT_TRUE(surface);
        renderer = engine::Renderer::CreateForSurface(surface.get());
        ASSERT_TRUE(renderer);
        textures = std::make_unique<engine::TextureCache>(renderer->Sdl());
        // Bound to the new renderer before the caller builds any UI, as the binding of the
        // previous round was dropped above.
        CoreUI::GameResources::Bind(renderer.get());
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        camera = scene->CreateNode("Main Camera")->AddComponent<engine::Camera>();
        camera->GetNode().SetPosition({0, 0, -10});
        camera->backgroundColor = clear;
    }
    // A canvas drawn by the camera at this sorting order (stage below the doll, top above).
    ui::Canvas* AddCanvas(const char* name, int order) {
        auto* canvas = scene->CreateNode(name)->AddComponent<ui::Canvas>();
        canvas->sortingOrder = order;
        canvas->SetScreenSize(surface->w, surface->h);
        return canvas;
    }
    // The doll dressed in the first preset outfit, placed as the loading screen places her.
    void AddDoll() {
        const auto itemData = CoreUI::GameResources::Text("Data/ItemData");
        const auto presets = CoreUI::GameResources::Text("Data/PresetOutfits");
        ASSERT_TRUE(itemData && presets);
        engine::Node* catalogNode = scene->CreateNode("Catalog");
        // Kept inactive until the default item data is in place, so that activation already finds
        // it.
        catalogNode->SetActive(false);
        catalogNode->AddComponent<SimpleDoll::CategoryController>()->_dataDefault = *itemData;
        catalogNode->SetActive(true);
        auto loaded = skeleton::SkeletonData::Load(build / "resources" / "Doll" / "Doll.json",
                                                   skeleton::SkeletonData::CacheLoader(*textures));
        ASSERT_TRUE(loaded) << loaded.error;
        engine::Node* node = scene->CreateNode("Player");
        node->SetLayer(engine::kLayerCharacter);
        node->SetLocalPosition({0, -5.45f, 0});
        node->SetLocalScale({1.1f, 1.1f, 1});
        node->AddComponent<skeleton::SkeletonRenderer>(loaded.data);
        auto* doll = node->AddComponent<SimpleDoll::CharacterController>();
        doll->tracks = SimpleDoll::Tool::DollAnimationTracks();
        Steps(2);
        // Takes the text up to the first line break. With a single line, find returns npos and
        // substr keeps the whole text.
        doll->QuickSetItem(presets->substr(0, presets->find('\n')));
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene->Step(kFrame);
    }
    // Returns three bytes per pixel, row after row, so the pixel at column x of row y starts at (y
    // * w + x) * 3. The checks are EXPECT and not ASSERT because the function returns a value.
    std::vector<uint8_t> Render(const std::string& file) {
        renderer->RenderScene(*scene);
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->ReadPixelsRGB24(px, w, h));
        EXPECT_TRUE(engine::SavePngRGB24(px.data(), w, h, out / file));
        return px;
    }
};

TEST_F(TransitionRender, RestingCoverHidesTheWholeCanvas) {
    struct Case {
        int w, h;  // half the phone's pixels: the layout is the same
        const char* name;
    };
    for (const Case& c :
         {Case{540, 960, "1080x1920"}, Case{540, 1200, "1080x2400"}, Case{800, 1280, "1600x2560"}}) {
        SCOPED_TRACE(c.name);
        // Everything is cleared to pure green first, so a pixel that is still green marks a place
        // the cover does not reach.
        const engine::Color green{0, 1, 0, 1};
        Start(c.w, c.h, green);
        ui::Canvas* top = AddCanvas("TopCanvas", 100);
        CoreUI::TransitionUI* cover = CoreUI::BuildTransitionUI(*top->Root());
        cover->ShowTransition(nullptr, nullptr, 1.0f);
        // 8 of 60 frames, which with the quadratic ease-out is 1 - (52/60)^2, about a quarter of
        // the way.
        Steps(8);  // the scalloped leading edge is on screen
        Render(std::string("transition-cover-sliding-") + c.name + ".png");
        // 8 + 52 = 60 frames, exactly the 1 s passed to ShowTransition, so the cover has just
        // arrived.
        Steps(52);
        ASSERT_TRUE(cover->isGoingMid);
        const std::vector<uint8_t> px = Render(std::string("transition-cover-") + c.name + ".png");
        long uncovered = 0;
        // Counts pixels within 7 levels of pure green on each channel. The bound is written as i +
        // 2 < size because size - 2 would wrap round on an empty buffer.
        for (size_t i = 0; i + 2 < px.size(); i += 3)
            uncovered += px[i] < 8 && px[i + 1] > 247 && px[i + 2] < 8;
        EXPECT_EQ(uncovered, 0);
    }
}

TEST_F(TransitionRender, LoadingScreenWithTheDollInFront) {
    for (auto [w, h] : {std::pair{540, 960}, std::pair{540, 1200}, std::pair{800, 1280}}) {
        // Cleared to black, so a corner that the background does not reach adds up to 0 and fails
        // the brightness check below.
        Start(w, h, engine::Color::Black());
        ui::Canvas* stage = AddCanvas("StageCanvas", -100);
        CoreUI::LoadingScreen* loading = CoreUI::BuildLoadingScreen(*stage->Root());
        // No hub runs in this test to show the loading screen, so it is activated by hand.
        loading->GetNode().SetActive(true);
        AddDoll();
        // AddDoll has already stepped 2 frames, so the picture is taken 42 frames, or 0.7 s, after
        // activation.
        Steps(40);  // the caption has gained a dot
        const std::string size = std::to_string(w * 2) + "x" + std::to_string(h * 2);
        // The corners are the first and last pixels of the first and last rows: at 540 x 960 these
        // are pixels 0, 539, 517860 and 518399, each times 3 for its byte offset.
        const std::vector<uint8_t> px = Render("transition-loading-" + size + ".png");
        // The loading background fills the screen: no black left at the corners.
        for (size_t corner : {size_t{0}, size_t(w - 1), size_t(w) * (h - 1), size_t(w) * h - 1})
            EXPECT_GT(px[corner * 3] + px[corner * 3 + 1] + px[corner * 3 + 2], 30) << size;
    }
}

}  // namespace
}  // namespace transitiontest
