// The real stage from the build's assets, drawn headless into test-output/ for looking at, and the
// longest frame while the ten backgrounds preload (logged only: time is never asserted on).
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "doll/CategoryController.h"
#include "doll/CharacterController.h"
#include "doll/ItemDataJson.h"
#include "doll/UISkeletonController.h"
#include "engine/Camera.h"
#include "engine/ImageCodec.h"
#include "engine/Layers.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "foundation/GameServices.h"
#include "foundation/GlobalState.h"
#include "platform/Files.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Reachability.h"
#include "shell/GameResources.h"
#include "shell/StageBuilder.h"
#include "shell/StagePictureLoader.h"
#include "shell/UIManager.h"
#include "ui/Canvas.h"
#include "ui/FlattenedImages.h"
#include "ui/Image.h"

namespace stagetest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path BuildDir() {
    const char* dir = std::getenv("VELMORA_BUILD_DIR");
    return dir ? fs::path(dir) : fs::path();
}

// Draws every camera into the surface each frame, as the game's loop does.
class StageRenderHost : public engine::FrameHost {
  public:
    explicit StageRenderHost(engine::Renderer& r) : renderer_(r) {}
    void PollEvents(engine::Scene&) override {}
    void Render(engine::Scene& scene) override { renderer_.RenderScene(scene); }

  private:
    engine::Renderer& renderer_;
};

class StageRenderTest : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    void SetUp() override {
        if (BuildDir().empty() || !fs::exists(BuildDir() / "resources" / "Doll" / "Doll.json"))
            GTEST_SKIP() << "no generated assets under VELMORA_BUILD_DIR";
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        const auto [w, h] = GetParam();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = engine::Renderer::CreateForSurface(surface_);
        ASSERT_TRUE(renderer_);
        CoreUI::GameResources::Bind(renderer_.get());
        dataDir_ = fs::temp_directory_path() / ("velmora-stage-render-" + std::to_string(::getpid()));
        fs::create_directories(dataDir_);
        Services().files = {dataDir_, BuildDir() / "assets", BuildDir() / "resources"};
        Services().prefs = &prefs_;
        Services().reachability = &online_;
        scene_ = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene_.get());
        host_ = std::make_unique<StageRenderHost>(*renderer_);
        scene_->SetHost(host_.get());
        out_ = BuildDir() / "test-output";
        fs::create_directories(out_);
    }
    void TearDown() override {
        scene_.reset();
        ResetGlobalState();
        CoreUI::GameResources::Unbind();
        renderer_.reset();
        if (surface_)
            SDL_FreeSurface(surface_);
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }

    // Cameras, catalog, hub and stage, as the game's scene has them.
    void BuildScene() {
        engine::Scene& scene = *scene_;
        auto* stageCamera = scene.CreateNode("Main Camera")->AddComponent<engine::Camera>();
        stageCamera->cullingMask = engine::LayerBit(engine::kLayerDefault);
        auto* dollCamera = scene.CreateNode("Character Camera")->AddComponent<engine::Camera>();
        dollCamera->cullingMask =
            engine::LayerBit(engine::kLayerCharacter) | engine::LayerBit(engine::kLayerUI);
        dollCamera->depth = 1;
        dollCamera->clearFlags = engine::CameraClear::Nothing;

        engine::Node* catalogNode = scene.CreateNode("Catalog");
        catalogNode->SetActive(false);
        auto* catalog = catalogNode->AddComponent<SimpleDoll::CategoryController>();
        catalog->_dataDefault = *CoreUI::GameResources::Text("Data/ItemData");
        if (auto parsed =
                SimpleDoll::Tool::ParseItemDataJson(*CoreUI::GameResources::Text("Data/CategoryReference")))
            catalog->_categoryData = std::move(*parsed);
        catalogNode->SetActive(true);

        hub_ = scene.CreateNode("UIManager")->AddComponent<CoreUI::UIManager>();
        auto* canvas = scene.CreateNode("StageCanvas")->AddComponent<ui::Canvas>();
        canvas->camera = stageCamera;
        canvas->sortingOrder = -100;
        stage_ = CoreUI::BuildStage(scene, *canvas->Root(), *hub_);
        ASSERT_TRUE(stage_.player);
        ASSERT_TRUE(stage_.characterLight);
        // The home background is not part of the first frame: it comes with the home screen.
        ASSERT_FALSE(stage_.gameBG->sprite.texture);
        engine::Node* backdrop = stage_.gameBG->GetNode().Parent()->FindChild("Backdrop");
        backdrop_ = backdrop ? backdrop->GetComponent<ui::FlattenedImages>() : nullptr;
        ASSERT_TRUE(backdrop_);
    }

    double StepTimed() {
        const auto t0 = Clock::now();
        scene_->Step(1.0 / 60);
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene_->Step(1.0 / 60);
    }
    // The stage settles undrawn (the software renderer fills every frame at this size, slowly under
    // the sanitizers); the last two frames draw: the change, then the cached picture.
    void Settle(int n) {
        scene_->SetHost(nullptr);
        Steps(n - 2);
        scene_->SetHost(host_.get());
        Steps(2);
    }
    void Save(const std::string& name) {
        std::vector<uint8_t> rgb;
        int w = 0, h = 0;
        ASSERT_TRUE(renderer_->ReadPixelsRGB24(rgb, w, h));
        const auto [pw, ph] = GetParam();
        ASSERT_TRUE(engine::SavePngRGB24(
            rgb.data(), w, h, out_ / (name + "-" + std::to_string(pw) + "x" + std::to_string(ph) + ".png")));
    }

    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<StageRenderHost> host_;
    std::unique_ptr<engine::Scene> scene_;
    platform::MemoryPreferenceStore prefs_;
    platform::FixedReachability online_{true};
    fs::path dataDir_, out_;
    CoreUI::UIManager* hub_ = nullptr;
    CoreUI::StageObjects stage_;
    ui::FlattenedImages* backdrop_ = nullptr;  // the background and the dark as one picture
};

TEST_P(StageRenderTest, DrawsHomeAndAChosenBackgroundAndPreloadsWithoutLongFrames) {
    BuildScene();
    Steps(3);  // started, light playing
    const auto presets = CoreUI::GameResources::Text("Data/PresetOutfits");
    ASSERT_TRUE(presets);
    hub_->QuickSetItem(presets->substr(0, presets->find('\n')));
    hub_->SetHomeBG();
    ASSERT_TRUE(stage_.gameBG->sprite.texture);
    hub_->SetPlayerPosInHome();
    Settle(40);
    EXPECT_NEAR(stage_.player->GetNode().LocalPosition().y, -5.45f, 1e-4);
    EXPECT_TRUE(stage_.characterSpotLight->ActiveSelf());
    EXPECT_TRUE(backdrop_->Cached());
    Save("stage-home");

    // Frames of the stage alone, then while the ten backgrounds are read and decoded; drawn and,
    // to see what the preload itself costs the main thread, not drawn.
    auto longest = [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); };
    std::vector<double> drawn, logicBefore, logicDuring;
    for (int i = 0; i < 10; ++i) drawn.push_back(StepTimed());
    scene_->SetHost(nullptr);
    for (int i = 0; i < 30; ++i) logicBefore.push_back(StepTimed());
    hub_->BackgroundRemoteConfigHandle("");
    for (int i = 0; i < 200 && hub_->dicBackground.size() < 10; ++i) {
        logicDuring.push_back(StepTimed());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Measured as the game runs it; what a busy machine has not decoded yet is then waited for, so the
    // outcome does not hang on the workers' pace.
    CoreUI::StagePictureLoader::SetWaitForWorkers(true);
    for (int i = 0; i < 120 && hub_->dicBackground.size() < 10; ++i) StepTimed();
    CoreUI::StagePictureLoader::SetWaitForWorkers(false);
    scene_->SetHost(host_.get());
    ASSERT_EQ(hub_->dicBackground.size(), 10u);
    // For comparison: one background decoded on the main thread.
    const auto t0 = Clock::now();
    const engine::Sprite sync = CoreUI::GameResources::AssetSprite("Background/8.jpg");
    const double syncMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    std::printf(
        "[stage preload %dx%d] drawn frame (software renderer) up to %.2f ms; frame without drawing: up to "
        "%.2f ms before, %.2f ms during the preload (%zu frames); one background decoded on the main "
        "thread: %.2f ms\n",
        GetParam().first, GetParam().second, longest(drawn), longest(logicBefore), longest(logicDuring),
        logicDuring.size(), syncMs);
    RecordProperty("longest_frame_ms_during_preload", std::to_string(longest(logicDuring)));
    EXPECT_TRUE(sync.texture);

    hub_->SetChoosedBG(3);
    hub_->SetPlayerPosInBGSelection();
    Settle(40);
    EXPECT_FALSE(stage_.characterDark->ActiveSelf());
    EXPECT_TRUE(backdrop_->Cached());
    Save("stage-bg3");

    hub_->SetChoosedBG(0);
    hub_->SetPlayerPosInScoring();
    Settle(40);
    EXPECT_TRUE(stage_.characterDark->ActiveSelf());
    EXPECT_TRUE(backdrop_->Cached());
    Save("stage-dark-scoring");
}

INSTANTIATE_TEST_SUITE_P(Screens, StageRenderTest,
                         // 1600 x 2560 is left out: SDL 2.26's software renderer crashes drawing the light's
                         // skeleton there (inside SDL_RenderGeometry).
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2400}),
                         [](const auto& screen) {
                             return std::to_string(screen.param.first) + "x" +
                                    std::to_string(screen.param.second);
                         });

}  // namespace
}  // namespace stagetest
