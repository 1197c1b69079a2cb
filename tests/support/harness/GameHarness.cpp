/*
 * Runs the whole game in a test without a visible window. Boot builds the services, scene,
 * optional SDK and renderer, and must succeed before anything steps, taps or reads the screen. The
 * harness is also the scene's frame host: taps and keys are only queued, and stepping the scene
 * calls back into PollEvents, which delivers them, and Render, which updates audio and draws.
 * Teardown takes the parts down in a fixed order and removes the data folder.
 */
#include "tests/support/harness/GameHarness.h"

#include <spdlog/spdlog.h>

#include <cstdlib>
#include <random>

#include "engine/AudioSystem.h"
#include "engine/ImageCodec.h"
#include "engine/PicturePrefetch.h"
#include "engine/Renderer.h"
#include "foundation/GameServices.h"
#include "foundation/GlobalState.h"
#include "platform/Files.h"
#include "screens/ScreenTemplates.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/MediationManager.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkServices.h"
#include "sdk/local/HouseAdView.h"
#include "sdk/local/LocalServices.h"
#include "shell/GameResources.h"
#include "shell/GameScene.h"
#include "shell/GameScript.h"
#include "shell/StagePictureLoader.h"
#include "shell/UIManager.h"
#include "ui/Font.h"
#include "ui/Text.h"

namespace fs = std::filesystem;

namespace testsupport {

fs::path GameHarness::BuildDir() {
    const char* dir = std::getenv("VELMORA_BUILD_DIR");
    return dir ? fs::path(dir) : fs::path{};
}

GameHarness::GameHarness(HarnessOptions options) : options_(options), reachability_(options.online) {
    // One generator for the process, seeded once, so harnesses running one after another or in
    // parallel processes get separate data folders.
    static std::mt19937_64 names{std::random_device{}()};
    dataDir_ = fs::temp_directory_path() / ("velmora-harness-" + std::to_string(names()));
    fs::create_directories(dataDir_);
}

GameHarness::~GameHarness() {
    // The scene goes first, while the audio, renderer and services its objects may use still
    // exist. Cached text, fonts and game resources are released before the renderer they were used
    // with.
    scene_.reset();
    engine::Scene::SetCurrent(nullptr);
    sdk_.reset();
    ui::Text::ClearCache();
    ui::Fonts::Shutdown();
    CoreUI::GameResources::Unbind();
    renderer_.reset();
    audio_.reset();
    ResetGlobalState();
    // The error_code form keeps a failed removal from throwing out of the destructor, which would
    // end the process.
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

bool GameHarness::Boot() {
    if (!engine::StartHeadlessVideo(error_))
        return false;
    // GL stays loaded for the whole process: Mesa unloaded at each teardown would leave its own
    // leaks in modules LeakSanitizer can no longer name (and so no longer suppress).
    static const bool glPinned = [] {
        // The static initializer runs once per process, however many harnesses boot. A failed load
        // does not stop Boot.
        engine::PrepareWindowForRenderer(engine::RendererChoice::Gl);  // the libraries the game loads
        return SDL_GL_LoadLibrary(nullptr) == 0;
    }();
    (void)glPinned;
    engine::RendererChoice choice = engine::RendererChoice::Auto;
    // The option wins over the environment variable, and an unset or empty variable leaves Auto. A
    // misspelt name fails the boot rather than quietly testing another renderer.
    if (options_.renderer) {
        choice = *options_.renderer;
    } else if (const char* named = std::getenv("VELMORA_RENDERER"); named && *named) {
        const auto parsed = engine::ParseRendererChoice(named);
        if (!parsed) {
            error_ = std::string("VELMORA_RENDERER must be auto, gl or software, not ") + named;
            return false;
        }
        choice = *parsed;
    }
    // Picture loads answer in the next frame, not whenever a busy machine lets the workers finish.
    CoreUI::StagePictureLoader::SetWaitForWorkers(true);
    const fs::path build = BuildDir();
    const fs::path assets = options_.assetDir.empty() ? build / "assets" : options_.assetDir;
    const fs::path resources = options_.resourceDir.empty() ? build / "resources" : options_.resourceDir;
    // As the game does: the big pictures decode on workers while the scene is built, and the
    // renderer starts after it.
    std::shared_ptr<engine::PicturePrefetch> prefetch;
    if (!build.empty())
        prefetch =
            std::make_shared<engine::PicturePrefetch>(CoreUI::BootPictures({dataDir_, assets, resources}));
    audio_ = std::make_unique<engine::AudioSystem>(engine::AudioMode::Simulated);
    // An earlier world of this process left its instances, quit marks and flags behind.
    ResetGlobalState();
    if (build.empty()) {
        error_ = "VELMORA_BUILD_DIR is not set";
        return false;
    }
    // The services get plain pointers to this harness's own members, so they are usable only as
    // long as it lives.
    Services().prefs = &prefs_;
    Services().reachability = &reachability_;
    Services().audio = audio_.get();
    Services().files = {dataDir_, assets, resources};
    CoreUI::GameResources::BindBeforeRenderer(std::move(prefetch));
    ui::Fonts::SetFolder(assets / "fonts");

    scene_ = std::make_unique<engine::Scene>();
    engine::Scene::SetCurrent(scene_.get());
    scene_->SetHost(this);
    hub_ = CoreUI::BuildGameScene(*scene_, {options_.width, options_.height});
    if (!hub_) {
        error_ = "the game scene could not be built (see the log)";
        return false;
    }
    CoreUI::RegisterScreenTemplates();
    if (options_.sdk) {
        auto write = [this](const char* name, const std::string& text) {
            const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
            // Empty text writes no file and counts as success, so the SDK starts without that
            // settings file.
            return text.empty() || platform::WriteFileAtomic(dataDir_ / name, {bytes, text.size()});
        };
        // Both files must be in place before StartLocalSdk, which is given this folder.
        const bool written = write("ad_network.json", options_.adNetworkJson) &&
                             write("remote_config.json", options_.remoteConfigJson);
        if (!written) {
            error_ = "the SDK settings could not be written to " + dataDir_.string();
            return false;
        }
        sdk_ = TavrickSDK::StartLocalSdk(*scene_, {dataDir_, resources, {}, hub_, nullptr});
    }
    renderer_ = engine::Renderer::CreateHeadless(options_.width, options_.height, choice);
    if (!renderer_) {
        error_ = "no renderer starts (see the log)";
        return false;
    }
    CoreUI::GameResources::AttachRenderer(*renderer_);
    // The hub is switched on last, once the SDK and the renderer are in place.
    hub_->GetNode().SetActive(true);
    return true;
}

void GameHarness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) scene_->Step(1.0 / 60);
}

void GameHarness::StepSeconds(double seconds) {
    // Rounds to the nearest frame at 60 a second: 0.03 s is 1.8 frames, so 2 are stepped.
    StepFrames(static_cast<int>(seconds * 60 + 0.5));
}

double GameHarness::Time() const {
    return scene_->GetTime().time;
}

bool GameHarness::CanTap(const std::string& nameOrPath) {
    return CoreUI::FindTapTarget(*scene_, nameOrPath).has_value();
}

bool GameHarness::Tap(const std::string& nameOrPath) {
    const auto pixel = CoreUI::FindTapTarget(*scene_, nameOrPath);
    if (!pixel)
        return false;
    TapPixel(*pixel);
    // A tap needs two frames: PollEvents sends the press in the first and the release in the
    // second.
    StepFrames(2);
    return true;
}

void GameHarness::TapPixel(engine::Vec2 pixel) {
    // Only queues the tap; nothing is delivered until the caller steps frames.
    taps_.push_back({pixel, 0});
}

void GameHarness::PressKey(engine::Key key) {
    // The key is captured by value because the callback runs later, inside the next PollEvents.
    NextFrameInput([key](engine::Input& input) { input.KeyDown(key); });
    StepFrames(1);
}

void GameHarness::PollEvents(engine::Scene& scene) {
    // Focus and resume are announced once, at the first frame, before any input.
    if (!started_) {
        started_ = true;
        scene.BroadcastApplicationFocus(true);
        scene.BroadcastApplicationPause(false);
    }
    for (auto it = taps_.begin(); it != taps_.end();) {
        if (it->stage == 0) {
            scene.GetInput().PointerDown(it->pixel);
            it->stage = 1;
            ++it;
        } else {
            scene.GetInput().PointerUp(it->pixel);
            // erase already returns the next tap, so only the other branch advances the iterator.
            it = taps_.erase(it);
        }
    }
    // The queue is emptied before the callbacks run, so input queued by one of them waits for the
    // next frame and cannot disturb this loop.
    auto given = std::move(nextInput_);
    nextInput_.clear();
    for (auto& give : given) give(scene.GetInput());
}

void GameHarness::Render(engine::Scene& scene) {
    // Audio advances even when drawing is off, so sound timing does not depend on the render
    // option.
    audio_->Update(scene.GetTime());
    if (!options_.render)
        return;
    // The screen's pixels are filled only for frames a test reads (ReadScreen draws again in full).
    renderer_->RenderScene(scene, options_.fillEveryFrame ? engine::Renderer::ScreenFill::Whole
                                                          : engine::Renderer::ScreenFill::OnePixel);
    renderer_->Present();
}

bool GameHarness::ReadScreen(std::vector<uint8_t>& rgb, int& width, int& height) {
    // Read before presenting: a GL back buffer is undefined afterwards.
    renderer_->RenderScene(*scene_);
    return renderer_->ReadPixelsRGB24(rgb, width, height);
}

bool GameHarness::Screenshot(const fs::path& file) {
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    if (!ReadScreen(rgb, w, h))
        return false;
    fs::create_directories(file.parent_path());
    return engine::SavePngRGB24(rgb.data(), w, h, file);
}

}  // namespace testsupport
