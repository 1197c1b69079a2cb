#pragma once
// Boots the whole game headless: the real scene and screens, the fixed clock (1/60 s a frame), a
// temporary data folder, an in-memory preference store, the build's assets, the headless renderer
// (GL on the offscreen driver, or software) over a small screen of the phone's shape, and SDK
// services the test scripts. Steps frames or
// seconds, taps elements by name, reads the hub and takes screenshots.
#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Reachability.h"

namespace engine {
class AudioSystem;
}  // namespace engine
namespace CoreUI {
class UIManager;
}
namespace TavrickSDK {
class LocalServices;
}

namespace testsupport {

struct HarnessOptions {
    int width = 270, height = 480;  // the surface; the canvas keeps its reference units
    bool online = true;
    // Draw every frame (the screen's pixels are filled only for frames read back); off: faster,
    // but canvases keep their first size and render targets stay empty.
    bool render = true;
    bool fillEveryFrame = false;  // fill the screen's pixels every frame too (benchmarks)
    // Unset: VELMORA_RENDERER from the environment (auto, gl, software), else auto.
    std::optional<engine::RendererChoice> renderer;
    // The SDK layer on its local services, as the game starts it, scripted by the settings files
    // written into the data folder first (see docs/sdk.md). Off: no ad, analytics or remote
    // service runs, and analytics events stay queued in AnalyticsManager.
    bool sdk = false;
    std::string adNetworkJson;     // ad_network.json, when not empty
    std::string remoteConfigJson;  // remote_config.json, when not empty
    // The generated folders to play from; empty: the build's.
    std::filesystem::path assetDir, resourceDir;
};

class GameHarness : public engine::FrameHost {
  public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness() override;

    // Builds the scene; false (with the reason in Error()) when it cannot.
    bool Boot();
    const std::string& Error() const { return error_; }

    void StepFrames(int frames);
    void StepSeconds(double seconds);  // rounded to whole frames
    // Steps until `done` holds, at most `maxSeconds`; whether it held.
    template <class F>
    bool StepUntil(F done, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60 + 0.5); ++i) {
            if (done())
                return true;
            StepFrames(1);
        }
        return done();
    }

    // Taps the visible, hit-testable element of that name (or a/b path); false when there is none.
    bool Tap(const std::string& nameOrPath);
    void TapPixel(engine::Vec2 pixel);
    bool CanTap(const std::string& nameOrPath);
    // Input for the next frame, given to the scene's input as the platform would (keys, text, wheel,
    // pointer moves); several calls before a frame all land in it, in order.
    void NextFrameInput(std::function<void(engine::Input&)> give) { nextInput_.push_back(std::move(give)); }
    // A key pressed in the next frame, then that frame stepped.
    void PressKey(engine::Key key);

    bool Screenshot(const std::filesystem::path& file);
    // The current scene drawn afresh and read back as 24-bit RGB.
    bool ReadScreen(std::vector<uint8_t>& rgb, int& width, int& height);
    engine::Renderer& Renderer() { return *renderer_; }
    // Whether frames draw (HarnessOptions::render) from the next frame on.
    void SetRendering(bool render) { options_.render = render; }

    engine::Scene& Scene() { return *scene_; }
    CoreUI::UIManager& Hub() { return *hub_; }
    platform::MemoryPreferenceStore& Prefs() { return prefs_; }
    platform::FixedReachability& Reachability() { return reachability_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    double Time() const;

    // engine::FrameHost
    void PollEvents(engine::Scene& scene) override;
    void Render(engine::Scene& scene) override;

    static std::filesystem::path BuildDir();

  private:
    HarnessOptions options_;
    std::string error_;
    std::filesystem::path dataDir_;
    platform::MemoryPreferenceStore prefs_;
    platform::FixedReachability reachability_{true};
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<TavrickSDK::LocalServices> sdk_;  // outlives the scene
    std::unique_ptr<engine::Scene> scene_;
    CoreUI::UIManager* hub_ = nullptr;
    struct PendingTap {
        engine::Vec2 pixel;
        int stage = 0;  // 0: press next frame, 1: release next frame
    };
    std::vector<PendingTap> taps_;
    std::vector<std::function<void(engine::Input&)>> nextInput_;
    bool started_ = false;
};

}  // namespace testsupport
