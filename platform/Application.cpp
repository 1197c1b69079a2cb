#include "platform/Application.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <vector>

#include "engine/AudioSystem.h"
#include "engine/ImageCodec.h"
#include "engine/Renderer.h"

namespace platform {

std::string CheckAssetFolders(const FileLocations& files) {
    std::error_code ec;
    if (!std::filesystem::is_directory(files.assetDir, ec))
        return "the packaged asset folder is missing: " + files.assetDir.string();
    if (!std::filesystem::is_directory(files.resourceDir, ec))
        return "the built-in resource folder is missing: " + files.resourceDir.string();
    return {};
}

Application::Application(const LaunchOptions& options) : options_(options) {}

std::unique_ptr<Application> Application::Create(const LaunchOptions& options, std::string& error) {
    std::unique_ptr<Application> app(new Application(options));
    if (options.headless)
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card either
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return nullptr;
    }
    app->sdlStarted_ = true;
    // No display: the offscreen video driver, whose windows draw through EGL.
    if (options.headless ? !engine::StartHeadlessVideo(error) : SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error.empty())
            error = std::string("SDL video could not start: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth scaling of pictures drawn at other sizes
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_StopTextInput();  // desktop SDL starts it at video init; input fields start it on focus

    if (options.headless) {
        app->renderer_ = engine::Renderer::CreateHeadless(options.width, options.height, options.renderer);
        app->clock_ = std::make_unique<engine::FixedClock>();
    } else {
        app->window_ = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, SDL_WINDOW_RESIZABLE);
        if (!app->window_) {
            error = std::string("could not open the window: ") + SDL_GetError();
            return nullptr;
        }
        app->renderer_ = engine::Renderer::Create(app->window_, options.renderer, false);
        app->clock_ = std::make_unique<engine::RealClock>();
    }
    if (!app->renderer_) {
        error = std::string("could not create a ") +
                std::string(engine::RendererChoiceName(options.renderer)) + " renderer (see the log)";
        return nullptr;
    }
    app->audio_ = std::make_unique<engine::AudioSystem>(options.headless ? engine::AudioMode::Simulated
                                                                         : engine::AudioMode::Device);
    return app;
}

Application::~Application() {
    audio_.reset();
    renderer_.reset();
    if (window_)
        SDL_DestroyWindow(window_);
    if (sdlStarted_)
        SDL_Quit();
}

bool Application::HeadlessBudgetSpent(const engine::Scene& scene) const {
    if (!options_.headless)
        return false;
    const engine::Time& t = scene.GetTime();
    if (options_.frames > 0 && t.frameCount >= options_.frames)
        return true;
    if (options_.seconds > 0 && t.unscaledTime >= options_.seconds - 1e-9)
        return true;
    return false;  // no budget: until the process is told to stop
}

int Application::Run(engine::Scene& scene) {
    scene.SetHost(this);
    scene_ = &scene;
    constexpr double kTargetFrame = 1.0 / 60.0;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!quit_) {
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        // 1. One whole engine frame: events, updates, tweens, routines, drawing, destroys.
        scene.Step(clock_->NextDelta());
        // 2. Show it.
        renderer_->Present();
        // 3. Headless runs stop on their budget; windowed runs hold 60 frames a second without vsync.
        if (HeadlessBudgetSpent(scene))
            break;
        if (!options_.headless) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
            if (spent < kTargetFrame)
                SDL_Delay(static_cast<uint32_t>((kTargetFrame - spent) * 1000.0));
        }
    }
    scene.SetHost(nullptr);
    const bool shot = options_.screenshot.empty() || SaveScreenshot(options_.screenshot);
    scene_ = nullptr;
    return shot ? 0 : 1;
}

bool Application::SaveScreenshot(const std::filesystem::path& file) {
    // The frame drawn again in full: a headless frame filled one pixel, and a presented back buffer
    // is undefined.
    if (scene_)
        renderer_->RenderScene(*scene_);
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    if (!renderer_->ReadPixelsRGB24(rgb, w, h)) {
        spdlog::error("screenshot: could not read the screen back: {}", SDL_GetError());
        return false;
    }
    const bool ok = engine::SavePngRGB24(rgb.data(), w, h, file);
    if (ok)
        spdlog::info("screenshot written to {}", file.string());
    return ok;
}

void Application::ToggleFullscreen() {
    if (!window_)
        return;
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Application::PollEvents(engine::Scene& scene) {
    if (!startReported_) {
        // Like a phone: the app reports itself focused and resumed once at launch.
        startReported_ = true;
        scene.BroadcastApplicationFocus(true);
        scene.BroadcastApplicationPause(false);
    }
    int w = options_.width, h = options_.height;
    if (window_)
        SDL_GetWindowSize(window_, &w, &h);
    const int64_t frame = scene.GetTime().frameCount;
    for (const auto& tap : options_.taps) {
        if (tap.frame == frame)
            scene.GetInput().PointerDown({tap.x, tap.y});
        if (tap.frame + 1 == frame)
            scene.GetInput().PointerUp({tap.x, tap.y});
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                scene.BroadcastApplicationPause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                scene.BroadcastApplicationPause(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        scene.BroadcastApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        scene.BroadcastApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        scene.BroadcastApplicationPause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        scene.BroadcastApplicationPause(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat)
                    ToggleFullscreen();
                break;
            default:
                break;
        }
        scene.GetInput().HandleEvent(e, w, h);
    }
}

void Application::Render(engine::Scene& scene) {
    // Sound and picture are the frame's two outputs: delayed plays start with the frame they belong to.
    audio_->Update(scene.GetTime());
    // Nobody sees a headless frame: a screenshot draws its frame again in full.
    renderer_->RenderScene(scene, options_.headless ? engine::Renderer::ScreenFill::OnePixel
                                                    : engine::Renderer::ScreenFill::Whole);
}

}  // namespace platform
