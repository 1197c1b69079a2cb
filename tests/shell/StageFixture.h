/*
 * Gives each test a fresh scene with a hub, background image, light, dark, spotlight and doll, fed
 * from a temporary folder of generated pictures. SetUp goes from SDL and the renderer to the
 * folders and global services, and only then to the scene objects, because the hub's two fixed
 * sprites are loaded through that renderer from those folders. TearDown releases the scene and
 * global state before the renderer. Tests call the hub directly and then move time on with Steps
 * or StepUntil, at a sixtieth of a second a frame, since tweens and picture loads need frames to
 * finish.
 */
#pragma once
// A hub in a scene with the stage objects set by hand, a software renderer over a surface, and
// small picture folders: assets Background/1..10.jpg and ReplaceBg/1..10.jpg, resources
// Avatars/1..9. Pictures load through real worker threads; each load waits for its worker in the next frame.
#include <SDL.h>
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "doll/CharacterController.h"
#include "doll/UISkeletonController.h"
#include "engine/ImageCodec.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "foundation/GameServices.h"
#include "foundation/GlobalState.h"
#include "platform/Files.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Reachability.h"
#include "shell/GameResources.h"
#include "shell/StagePictureLoader.h"
#include "shell/UIManager.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonRenderer.h"
#include "tests/doll/DollFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

namespace stagetest {

namespace fs = std::filesystem;

// A small flat JPEG (or PNG) so each picture is a real decode.
inline void WritePicture(const fs::path& file, uint8_t shade, bool png = false) {
    // The ASSERT checks below return from this function only; a failed write marks the test as
    // failed, but the caller carries on.
    fs::create_directories(file.parent_path());
    const int w = 16, h = 24;
    // Three bytes a pixel, 16 * 24 * 3 = 1152 in all, each set to the same shade, which gives a
    // plain grey.
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3, shade);
    if (png) {
        ASSERT_TRUE(engine::SavePngRGB24(rgb.data(), w, h, file));
        return;
    }
    const std::vector<uint8_t> jpeg = engine::EncodeJpeg(rgb.data(), w, h);
    ASSERT_TRUE(platform::WriteFileAtomic(file, jpeg));
}

class StageFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body but still runs TearDown, which therefore
        // has to cope with members that were never filled.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // A tenth of the 1080 by 1920 given to the hub below, in the same proportions, which keeps
        // drawing cheap.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = engine::Renderer::CreateForSurface(surface_);
        ASSERT_TRUE(renderer_);
        CoreUI::GameResources::Bind(renderer_.get());
        CoreUI::StagePictureLoader::SetWaitForWorkers(true);

        // The process id and test name keep tests that run side by side in separate processes out
        // of each other's folders.
        root_ = fs::temp_directory_path() / ("velmora-stage-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted run could otherwise add its
        // files to this one.
        fs::remove_all(root_);
        files().dataDir = root_ / "data";
        files().assetDir = root_ / "assets";
        files().resourceDir = root_ / "resources";
        fs::create_directories(files().dataDir);
        // The shades stay within a byte: at most 100 here, 200 for the replacements and 225 for
        // the avatars below.
        for (int id = 1; id <= 10; ++id) {
            WritePicture(files().assetDir / "Background" / (std::to_string(id) + ".jpg"),
                         static_cast<uint8_t>(id * 10));
            WritePicture(files().assetDir / "ReplaceBg" / (std::to_string(id) + ".jpg"),
                         static_cast<uint8_t>(id * 20));
        }
        // Stops at 9, one past the eight avatars the hub preloads, so 9 exists on disk but must be
        // loaded on request.
        for (int id = 1; id <= 9; ++id)
            WritePicture(files().resourceDir / "Avatars" / (std::to_string(id) + ".png"),
                         static_cast<uint8_t>(id * 25), true);
        // The global services receive plain pointers to fixture members, so they must not be used
        // once the fixture is gone.
        Services().prefs = &prefs_;
        Services().reachability = &online_;
        engine::Scene::SetCurrent(&scene);

        // The stage as the scene builder lays it out, by hand.
        ui::Canvas* canvas = scene.CreateNode("StageCanvas")->AddComponent<ui::Canvas>();
        gameBG = ui::CreateUiElement<ui::Image>(scene, "GameBG", canvas->Root());
        ui::RectTransform* lightRect = ui::CreateUiNode(scene, "CharacterLight", canvas->Root());
        light = lightRect->GetNode().AddComponent<SimpleDoll::UISkeletonController>();
        dark = ui::CreateUiNode(scene, "CharacterDark", canvas->Root());
        spot = ui::CreateUiNode(scene, "CharacterSpotLight", canvas->Root());

        auto loaded = skeleton::SkeletonData::LoadFromText(dolltest::SkeletonJson(), ".");
        ASSERT_TRUE(loaded) << loaded.error;
        engine::Node* dollNode = scene.CreateNode("Player");
        dollNode->AddComponent<skeleton::SkeletonRenderer>(loaded.data);
        doll = dollNode->AddComponent<SimpleDoll::CharacterController>();
        doll->tracks = {"idle", "pose1", "pose2", "pose3", "pose1b", "pose2b", "pose3b"};

        hub = scene.CreateNode("UIManager")->AddComponent<CoreUI::UIManager>();
        // The battle offset depends on this shape; 1080 by 1920 gives the multiplier 1.3125 that
        // the placement tests expect.
        hub->UI_Width = 1080;
        hub->UI_Height = 1920;
        hub->gameBG = gameBG;
        hub->characterLight = light;
        hub->characterDark = engine::Ref<engine::Node>(&dark->GetNode());
        hub->characterSpotLight = engine::Ref<engine::Node>(&spot->GetNode());
        hub->player = doll;
        // Home and battle result use different files, 10 and 9, so a test can tell from Source
        // which one is showing.
        hub->homeBgSp = CoreUI::GameResources::AssetSprite("Background/10.jpg");
        hub->pkCompletedSp = CoreUI::GameResources::AssetSprite("Background/9.jpg");
        // The first frame runs only after the hub's fields are set, so its start-up work never
        // meets a half wired hub.
        Steps(1);
    }

    void TearDown() override {
        // Everything holding textures goes before the renderer.
        hub = nullptr;
        // From here on the scene reference and the raw pointers to its components dangle; nothing
        // below may touch them.
        sceneHolder_.reset();
        ResetGlobalState();
        CoreUI::GameResources::Unbind();
        renderer_.reset();
        // The switch is static and outlives the fixture, so it is put back for whatever test runs
        // next in this process.
        CoreUI::StagePictureLoader::SetWaitForWorkers(false);
        if (surface_)
            SDL_FreeSurface(surface_);
        // The overload taking an error code does not throw, so a folder that cannot be deleted
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    static platform::FileLocations& files() { return Services().files; }

    // Thirty steps make half a second of scene time, whatever the real clock does.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0 / 60);
    }
    // Steps frames until `done`; false if it never happens. A picture load waits for its worker in the
    // frame after it was asked for, so how busy the machine is changes nothing here.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default limit of 600 frames is ten seconds of scene time.
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            scene.Step(1.0 / 60);
        }
        // Tests once more, because the last step may be the one that fulfilled the condition.
        return done();
    }
    // The file a sprite was decoded from, as "Folder/name.ext"; empty for no picture.
    static std::string Source(const engine::Sprite& sprite) {
        if (!sprite.texture)
            return "";
        // Keeps the last two parts of the path: "<root>/assets/Background/3.jpg" becomes
        // "Background/3.jpg", with forward slashes on any platform.
        const fs::path p(sprite.texture->Name());
        return (p.parent_path().filename() / p.filename()).generic_string();
    }
    engine::Vec3 DollAt() const { return doll->GetNode().LocalPosition(); }
    float DollScale() const { return doll->GetNode().LocalScale().x; }

    std::unique_ptr<engine::Scene> sceneHolder_ = std::make_unique<engine::Scene>();
    // Must stay declared after sceneHolder_: members are initialised in declaration order, and
    // this reference is bound to what the holder owns.
    engine::Scene& scene = *sceneHolder_;
    CoreUI::UIManager* hub = nullptr;
    ui::Image* gameBG = nullptr;
    SimpleDoll::UISkeletonController* light = nullptr;
    ui::RectTransform* dark = nullptr;
    ui::RectTransform* spot = nullptr;
    SimpleDoll::CharacterController* doll = nullptr;

  private:
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
    platform::MemoryPreferenceStore prefs_;
    platform::FixedReachability online_{true};
    fs::path root_;
};

}  // namespace stagetest
