#include "platform/Application.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/AudioSystem.h"
#include "engine/ImageCodec.h"
#include "engine/Renderer.h"
#include "platform/PixelDensity.h"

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

namespace {

// The window as stored (unless --size says otherwise), fitted to the displays there are now.
WindowState StartingWindow(const LaunchOptions& options, const std::filesystem::path& file) {
    const std::optional<WindowState> stored = file.empty() ? std::nullopt : ReadWindowState(file);
    WindowState state = stored.value_or(WindowState{});
    if (stored)
        spdlog::debug("window: restoring {}x{} from {}", state.width, state.height, file.string());
    if (options.sizeGiven || !stored) {
        state.width = options.width;
        state.height = options.height;
    }
    return FitToDisplays(state, CurrentDisplays());
}

// What a window restored to full screen covers: the whole display it opens on.
engine::PixelSize FullScreenSize(const WindowState& state) {
    const std::vector<ScreenRect> displays = CurrentDisplays(DisplayArea::Whole);
    if (displays.empty())
        return {state.width, state.height};
    const ScreenRect& d = displays[DisplayUnderTitle(state, displays).value_or(0)];
    return {d.width, d.height};
}

}  // namespace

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

    // Windowed: where the window will open, read now (the displays are SDL video calls).
    if (!options.headless) {
        if (!options.files.dataDir.empty())
            app->windowStateFile_ = options.files.dataDir / "window.json";
        app->windowState_ = StartingWindow(options, app->windowStateFile_);
        app->plannedWindowOutput_ =
            app->windowState_.fullscreen
                ? FullScreenSize(app->windowState_)
                : engine::PixelSize{app->windowState_.width, app->windowState_.height};
    }
    app->clock_ = options.headless ? std::unique_ptr<engine::Clock>(std::make_unique<engine::FixedClock>())
                                   : std::make_unique<engine::RealClock>();
    app->audio_ = std::make_unique<engine::AudioSystem>(options.headless ? engine::AudioMode::Simulated
                                                                         : engine::AudioMode::Device);
    app->glPreload_ = std::make_unique<engine::GlLibraryPreload>(options.renderer);
    return app;
}

engine::PixelSize Application::PlannedOutputSize() const {
    if (options_.headless) {
        const int scale = std::max(1, options_.outputScale);
        return {options_.width * scale, options_.height * scale};
    }
    return plannedWindowOutput_;
}

bool Application::OpenRenderer(std::string& error) {
    if (renderer_)
        return true;
    if (glPreload_)
        glPreload_->Wait();
    const bool windowOpen = options_.headless || OpenWindow(error);
    if (windowOpen) {
        const engine::PixelSize size = PlannedOutputSize();
        renderer_ = options_.headless
                        ? engine::Renderer::CreateHeadless(size.width, size.height, options_.renderer)
                        : engine::Renderer::Create(window_, options_.renderer, false);
    }
    glPreload_.reset();  // the window holds the library now, if it took GL
    if (!windowOpen)
        return false;
    if (!renderer_) {
        error = std::string("could not create a ") +
                std::string(engine::RendererChoiceName(options_.renderer)) + " renderer (see the log)";
        return false;
    }
    const PointScale scale = PointScaleOf(WindowSize(), renderer_->OutputSize());
    if (!scale.IsOne())
        spdlog::info("window: {}x{} points drawn at {}x{} pixels", WindowSize().width, WindowSize().height,
                     renderer_->OutputSize().width, renderer_->OutputSize().height);
    for (const auto& tap : options_.taps) {
        const engine::Vec2 at = WindowToOutput({tap.x, tap.y}, scale);
        taps_.push_back({tap.frame, at.x, at.y});
    }
    return true;
}

bool Application::OpenWindow(std::string& error) {
    // Headless runs are repeatable: they neither read nor write the remembered window (Create read it).
    const int x = windowState_.x.value_or(SDL_WINDOWPOS_CENTERED);
    const int y = windowState_.y.value_or(SDL_WINDOWPOS_CENTERED);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    const Uint32 forRenderer = engine::PrepareWindowForRenderer(options_.renderer);
    window_ = SDL_CreateWindow("Velmora", x, y, windowState_.width, windowState_.height, flags | forRenderer);
    if (!window_ && forRenderer && options_.renderer == engine::RendererChoice::Auto) {
        // No GL library here: a plain window, which the software renderer draws.
        spdlog::warn("window: no GL window ({}); opening one for the software renderer", SDL_GetError());
        window_ = SDL_CreateWindow("Velmora", x, y, windowState_.width, windowState_.height, flags);
    }
    if (!window_) {
        error = std::string("could not open the window: ") + SDL_GetError();
        return false;
    }
    if (engine::SurfacePtr icon{engine::LoadImageFile(options_.files.assetDir / "icon" / "velmora-128.png")})
        SDL_SetWindowIcon(window_, icon.get());
    if (windowState_.fullscreen && SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        spdlog::warn("window: could not restore full screen: {}", SDL_GetError());
    return true;
}

engine::PixelSize Application::WindowSize() const {
    engine::PixelSize size{options_.width, options_.height};
    if (window_)
        SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

void Application::NoteWindowChanged() {
    if (!window_ || windowStateFile_.empty())
        return;
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    const bool maximized = SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED;
    windowState_.fullscreen = full;
    if (!full && !maximized) {  // the geometry to come back to
        // SDL reports where the inside of the window is, but a window manager puts the frame where
        // it is asked to open: the frame's corner is stored, or the window creeps down every start.
        int x = 0, y = 0, top = 0, left = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0)
            top = left = 0;
        SDL_GetWindowSize(window_, &windowState_.width, &windowState_.height);
        windowState_.x = x - left;
        windowState_.y = y - top;
    }
    windowChangedFrame_ = frame_;
}

void Application::SaveWindowStateIfSettled(int64_t frame, bool now) {
    constexpr int64_t kSettleFrames = 60;  // a drag of the window edge sends a change every frame
    if (windowChangedFrame_ < 0 || (!now && frame - windowChangedFrame_ < kSettleFrames))
        return;
    windowChangedFrame_ = -1;
    if (WriteWindowState(windowStateFile_, windowState_))
        spdlog::debug("window: state written to {}", windowStateFile_.string());
}

Application::~Application() {
    audio_.reset();
    glPreload_.reset();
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
    if (!renderer_) {
        spdlog::error("application: Run before OpenRenderer; nothing to draw with");
        return 1;
    }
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
        if (frame_ == 0)
            spdlog::info(
                "first frame shown {:.0f} ms after start",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - options_.started)
                    .count());
        SaveWindowStateIfSettled(++frame_, false);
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
    SaveWindowStateIfSettled(frame_, true);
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
    // A denser output is shrunk to the window's size in points unless asked otherwise.
    const engine::PixelSize window = WindowSize();
    if (options_.screenshotScale == LaunchOptions::ScreenshotScale::Window && window.width > 0 &&
        window.height > 0 && (window.width != w || window.height != h)) {
        rgb = ShrinkRGB24(rgb, w, h, window.width, window.height);
        w = window.width;
        h = window.height;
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
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        spdlog::warn("window: could not {} full screen: {}", full ? "leave" : "enter", SDL_GetError());
    NoteWindowChanged();
}

void Application::PollEvents(engine::Scene& scene) {
    if (!startReported_) {
        // Like a phone: the app reports itself focused and resumed once at launch.
        startReported_ = true;
        scene.BroadcastApplicationFocus(true);
        scene.BroadcastApplicationPause(false);
    }
    // The game lays out in output pixels; the pointer arrives in window points.
    const engine::PixelSize output = renderer_->OutputSize();
    const PointScale scale = PointScaleOf(WindowSize(), output);
    const int64_t frame = scene.GetTime().frameCount;
    for (const auto& tap : taps_) {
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
                        NoteWindowChanged();
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        NoteWindowChanged();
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
        ScalePointerEvent(e, scale);
        scene.GetInput().HandleEvent(e, output.width, output.height);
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
