#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/GlLibraryPreload.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "platform/Files.h"
#include "platform/WindowState.h"

struct SDL_Window;

namespace engine {
class AudioSystem;
}  // namespace engine

namespace platform {

struct LaunchOptions {
    // When the process began its work (main makes its options first): the first frame's log line
    // says how long it took to show.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    bool headless = false;             // no window, no audio device, fixed clock
    int64_t frames = 0;                // headless: stop after this many frames (0: no limit)
    double seconds = 0;                // headless: stop after this much game time (0: no limit)
    std::filesystem::path screenshot;  // written after the last frame when set
    int width = 540;                   // window points
    int height = 960;
    bool sizeGiven = false;  // --size: wins over the stored window size
    // Headless: output pixels per window point, to draw as a high-density display would.
    int outputScale = 1;
    // Screenshots at the window's size in points (shrunk from a denser output), or as drawn.
    enum class ScreenshotScale { Window, Output };
    ScreenshotScale screenshotScale = ScreenshotScale::Window;
    engine::RendererChoice renderer = engine::RendererChoice::Auto;
    FileLocations files;
    bool offline = false;
    std::filesystem::path remoteConfig;
    // Headless: taps to play, each a press at `frame` and a release the frame after (window points).
    struct ScriptedTap {
        int64_t frame;
        float x, y;
    };
    std::vector<ScriptedTap> taps;
};

// Empty when the packaged asset and built-in resource folders are present; otherwise what is missing.
std::string CheckAssetFolders(const FileLocations& files);

// The SDL application: window (a hidden one on the offscreen driver when headless), renderer,
// audio, the loop. It starts in two steps, so that the game's scene is built while the GL driver
// loads: Create, then (the scene built, no SDL video call between) OpenRenderer.
class Application final : public engine::FrameHost {
  public:
    // SDL, its video and the audio; the GL library starts loading on a worker. Null with `error`
    // set when SDL cannot start.
    static std::unique_ptr<Application> Create(const LaunchOptions& options, std::string& error);
    // The window (when not headless) and the renderer. False with `error` set when either fails.
    bool OpenRenderer(std::string& error);
    // What the renderer will draw, in pixels or (windowed) in window points, the whole display for a
    // window restored to full screen: the right shape for a layout made before OpenRenderer.
    engine::PixelSize PlannedOutputSize() const;
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs frames until the window closes, RequestQuit, or the headless budget is spent.
    int Run(engine::Scene& scene);
    void RequestQuit() { quit_ = true; }
    // A tap (output pixels, as the canvas lays out) pressed at frame `frame` and released the frame after.
    void QueueTap(float x, float y, int64_t frame) { taps_.push_back({frame, x, y}); }

    const LaunchOptions& Options() const { return options_; }
    engine::Renderer& GetRenderer() { return *renderer_; }  // after OpenRenderer
    engine::AudioSystem& Audio() { return *audio_; }
    bool SaveScreenshot(const std::filesystem::path& file);

    void PollEvents(engine::Scene& scene) override;
    void Render(engine::Scene& scene) override;

  private:
    explicit Application(const LaunchOptions& options);
    bool HeadlessBudgetSpent(const engine::Scene& scene) const;
    void ToggleFullscreen();
    bool OpenWindow(std::string& error);
    engine::PixelSize WindowSize() const;
    // The remembered window: read before the window opens, kept while it changes, written once a
    // change has settled for a second of frames and at exit. Windowed runs only.
    void NoteWindowChanged();
    void SaveWindowStateIfSettled(int64_t frame, bool now);

    LaunchOptions options_;
    std::vector<LaunchOptions::ScriptedTap> taps_;  // output pixels
    std::filesystem::path windowStateFile_;         // empty: not remembered (headless)
    WindowState windowState_;                       // the windowed geometry, also while full screen
    engine::PixelSize plannedWindowOutput_;         // the window's size in points as it opens
    int64_t windowChangedFrame_ = -1;               // -1: nothing to write
    int64_t frame_ = 0;
    SDL_Window* window_ = nullptr;  // null when headless: the renderer owns its hidden window
    std::unique_ptr<engine::GlLibraryPreload> glPreload_;  // from Create until OpenRenderer
    std::unique_ptr<engine::Renderer> renderer_;
    engine::Scene* scene_ = nullptr;  // while Run runs, and for its closing screenshot
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::Clock> clock_;
    bool quit_ = false;
    bool startReported_ = false;
    bool sdlStarted_ = false;
};

}  // namespace platform
