// Velmora: command line, scene, loop.
#include <SDL.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/DemoScene.h"
#include "app/DollShowcase.h"
#include "app/UiGallery.h"
#include "engine/PicturePrefetch.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "foundation/GameServices.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Reachability.h"
#include "platform/SqlitePreferenceStore.h"
#include "screens/ScreenTemplates.h"
#include "sdk/local/LocalServices.h"
#include "shell/GameResources.h"
#include "shell/GameScene.h"
#include "shell/GameScript.h"
#include "shell/Monkey.h"
#include "shell/UIManager.h"
#include "ui/Font.h"
#include "ui/Text.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

// Under the sanitizers no library is unloaded. SDL loads, tries and unloads a GL driver while it
// picks a renderer; a leak inside it would then come from an "<unknown module>" that no line of
// tests/lsan.supp can name. Loaded to the end, it keeps its library's name and is matched.
extern "C" int dlclose(void*) noexcept {
    // Zero is dlclose's value for success, so callers carry on as if the library had been
    // unloaded.
    return 0;
}
#endif

namespace fs = std::filesystem;

namespace {

// Scripted input goes into SDL's queue, so the next frame reads it as it reads the real thing.
void PushKey(engine::Key key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // Any key other than Return and Backspace is sent as Escape.
    e.key.keysym.sym = key == engine::Key::Return      ? SDLK_RETURN
                       : key == engine::Key::Backspace ? SDLK_BACKSPACE
                                                       : SDLK_ESCAPE;
    // The queue takes a copy, so the local event may go out of scope.
    SDL_PushEvent(&e);
}

// SDL drops text events while no field has started text input, as a keyboard's typing would be.
void PushText(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // One byte is held back for the terminating zero; longer text is spread over several events.
    constexpr size_t room = sizeof(e.text.text) - 1;
    for (size_t at = 0; at < utf8.size();) {
        size_t end = std::min(utf8.size(), at + room);
        // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to where
        // that character starts. With room for 31 bytes, 30 plain letters followed by a two-byte
        // character go out as 30 bytes and then 2.
        while (end < utf8.size() && end > at && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;  // not inside a character
        // The event is reused for each piece. Without the clearing, a shorter piece would keep the
        // tail of the one before it.
        std::memset(e.text.text, 0, sizeof(e.text.text));
        std::memcpy(e.text.text, utf8.data() + at, end - at);
        SDL_PushEvent(&e);
        at = end;
    }
}

void PushPointer(CoreUI::ScriptPointer phase, engine::Vec2 pixel) {
    SDL_Event e{};
    const int x = static_cast<int>(std::lround(pixel.x)), y = static_cast<int>(std::lround(pixel.y));
    if (phase == CoreUI::ScriptPointer::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        // The left button is reported as held, so a scripted move counts as part of a drag and not
        // as hovering.
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.type = phase == CoreUI::ScriptPointer::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = phase == CoreUI::ScriptPointer::Down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void PushWheel(engine::Vec2 notches, engine::Vec2 pixel) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-number fields drop fractions: half a notch is 0 here and 0.5 in the precise
    // fields. Both are filled so that a reader of either gets its value.
    e.wheel.x = static_cast<Sint32>(notches.x);
    e.wheel.y = static_cast<Sint32>(notches.y);
    e.wheel.preciseX = notches.x;
    e.wheel.preciseY = notches.y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = static_cast<Sint32>(std::lround(pixel.x));
    e.wheel.mouseY = static_cast<Sint32>(std::lround(pixel.y));
    SDL_PushEvent(&e);
}

fs::path ExecutableDir() {
    char* base = SDL_GetBasePath();
    // SDL may not know the folder and return null; the working directory then stands in. The path
    // copies the characters, so the buffer can be freed right after.
    fs::path dir = base ? fs::path(base) : fs::current_path();
    SDL_free(base);
    return dir;
}

// Where the generated folders are: beside the executable in a build tree, or in the installed
// layout's share/velmora next to its bin/.
fs::path GameDataRoot(const fs::path& exeDir) {
    // The error-code forms make an unreadable or absent folder count as "not there" instead of
    // throwing.
    std::error_code ec;
    const fs::path installed = exeDir / ".." / "share" / "velmora";
    // Assets beside the executable win even when an installed copy exists too. If neither is found
    // the executable's folder is returned, and main checks the folders later.
    if (!fs::is_directory(exeDir / "assets", ec) && fs::is_directory(installed / "assets", ec))
        return fs::weakly_canonical(installed, ec);
    return exeDir;
}

}  // namespace

// Returns 2 when a tap, the size, the folders or the script can't be used, and 1 when the
// application, renderer, saved data or scene fails to start. Otherwise the code comes from the run
// or from the script, and wrong options or --help leave with the parser's own code.
int main(int argc, char** argv) {
    platform::LaunchOptions options;
    std::string size = "540x960";
    fs::path dataDir, assetDir, resourceDir;

    CLI::App cli{"Velmora - dress the doll, win the battle"};
    cli.add_flag("--headless", options.headless, "No window and no audio device; runs on the fixed clock");
    cli.add_option("--frames", options.frames, "Headless: stop after N frames")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", options.seconds, "Headless: stop after S seconds of game time")
        ->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to this PNG file");
    cli.add_option("--size", size, "Window size in points, WIDTHxHEIGHT (default: as last left)")
        ->default_val(size);
    cli.add_option("--output-scale", options.outputScale,
                   "Headless: output pixels per window point, as on a high-density display")
        ->check(CLI::Range(1, 4))
        ->needs("--headless");
    std::string screenshotScale = "window";
    cli.add_option("--screenshot-scale", screenshotScale,
                   "Screenshots at the window's size in points (window) or as drawn (output)")
        ->check(CLI::IsMember({"window", "output"}))
        ->default_val(screenshotScale);
    std::string renderer = "auto";
    cli.add_option("--renderer", renderer,
                   "Renderer: auto (GL, software when no context starts), gl or software")
        ->check(CLI::IsMember({"auto", "gl", "software"}))
        ->default_val(renderer);
    cli.add_option("--data-dir", dataDir, "Folder of the player's saved data");
    cli.add_option("--asset-dir", assetDir,
                   "Packaged asset folder (default: assets beside the executable, or ../share/velmora)");
    cli.add_option("--resource-dir", resourceDir, "Built-in resource folder (default: resources beside it)");
    cli.add_flag("--offline", options.offline, "Behave as if there were no internet connection");
    cli.add_option("--remote-config", options.remoteConfig, "Remote configuration file to serve");
    std::string demoName;
    cli.add_option("--demo", demoName, "Show a developer showcase instead of the game: doll, ui or engine")
        ->check(CLI::IsMember({"doll", "ui", "engine"}));
    fs::path scriptFile;
    cli.add_option(
           "--script", scriptFile,
           "Play a script against the game (wait, tap, tap-at, drag, wheel, key, type, screenshot, log)")
        ->check(CLI::ExistingFile);
    // Optional, so that a seed of 0 can be told from no --monkey at all.
    std::optional<uint32_t> monkeySeed;
    cli.add_option("--monkey", monkeySeed,
                   "Tap random elements and points with this seed, logging every action (replays exactly "
                   "headless)")
        ->excludes("--script");
    std::vector<std::string> taps;
    cli.add_option("--tap", taps, "Headless: tap X,Y (window points) at frame F, written X,Y@F; repeatable");
    std::string logLevel = "info";
    cli.add_option("--log-level", logLevel, "Log detail: trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}))
        ->default_val(logLevel);
    // This macro returns from main on a parse error or after printing help, so everything below
    // works with options that passed their checks.
    CLI11_PARSE(cli, argc, argv);
    spdlog::set_level(spdlog::level::from_str(logLevel));
    // Dereferenced directly, because the option's check has let only auto, gl or software through.
    options.renderer = *engine::ParseRendererChoice(renderer);
    // The size text has a default, so its value can't show whether the user chose it; the count
    // can.
    options.sizeGiven = cli.count("--size") > 0;
    options.screenshotScale = screenshotScale == "output" ? platform::LaunchOptions::ScreenshotScale::Output
                                                          : platform::LaunchOptions::ScreenshotScale::Window;
    for (const std::string& tap : taps) {
        platform::LaunchOptions::ScriptedTap t{};
        long long frame = 0;
        // All three numbers are needed and frames start at 1. "540,960@30" is a tap at (540, 960)
        // in frame 30, while "540,960" yields two numbers and ends the program. The frame is read
        // as long long because the format demands exactly that type.
        if (std::sscanf(tap.c_str(), "%f,%f@%lld", &t.x, &t.y, &frame) != 3 || frame < 1) {
            std::fprintf(stderr, "Velmora: --tap must look like 540,960@30\n");
            return 2;
        }
        t.frame = frame;
        options.taps.push_back(t);
    }

    // Both sides must be present and at least 64: "540" alone yields one number and is refused, as
    // is "63x960".
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 64 ||
        options.height < 64) {
        std::fprintf(stderr, "Velmora: --size must look like 540x960\n");
        return 2;
    }
    const fs::path root = GameDataRoot(ExecutableDir());
    // Each folder falls back separately: giving --asset-dir leaves the resources under the root
    // found above.
    options.files.assetDir = assetDir.empty() ? root / "assets" : assetDir;
    options.files.resourceDir = resourceDir.empty() ? root / "resources" : resourceDir;
    options.files.dataDir = dataDir.empty() ? platform::DefaultDataDir() : dataDir;

    if (const std::string problem = platform::CheckAssetFolders(options.files); !problem.empty()) {
        std::fprintf(stderr,
                     "Velmora cannot start: %s\nBuild the game first (see README) or pass --asset-dir.\n",
                     problem.c_str());
        return 2;
    }

    // The big pictures decode on worker threads while the window and its renderer start.
    auto prefetch = std::make_shared<engine::PicturePrefetch>(CoreUI::BootPictures(options.files));
    std::string error;
    auto app = platform::Application::Create(options, error);
    if (!app) {
        std::fprintf(stderr, "Velmora cannot start: %s\n", error.c_str());
        return 1;
    }
    // The showcases draw from the start; the game builds its scene while the GL driver loads.
    const bool renderFirst = !demoName.empty();
    // Used on both paths, before the scene for showcases and after it for the game. It prints the
    // error itself, so callers only have to stop.
    auto openRenderer = [&app, &error] {
        if (app->OpenRenderer(error))
            return true;
        std::fprintf(stderr, "Velmora cannot start: %s\n", error.c_str());
        return false;
    };
    if (renderFirst && !openRenderer())
        return 1;
    // Opened outside the scene's block, so the store outlives every component that was given a
    // reference to it.
    auto prefs = platform::SqlitePreferenceStore::Open(options.files.dataDir / "prefs.db");
    if (!prefs) {
        std::fprintf(stderr, "Velmora cannot start: the saved data in %s cannot be opened (see the log)\n",
                     options.files.dataDir.c_str());
        return 1;
    }

    // The platform services every manager reaches through Services().
    platform::RouteTableReachability reachability("/proc/net/route", options.offline);
    // Services() holds bare pointers to objects owned by main, so it has to be cleared before main
    // returns.
    Services().prefs = prefs.get();
    Services().reachability = &reachability;
    Services().audio = &app->Audio();
    Services().files = options.files;
    ui::Fonts::SetFolder(options.files.assetDir / "fonts");
    if (renderFirst)
        CoreUI::GameResources::Bind(&app->GetRenderer(), prefetch);
    else
        CoreUI::GameResources::BindBeforeRenderer(prefetch);

    std::vector<CoreUI::ScriptCommand> script;
    if (!scriptFile.empty()) {
        const auto text = platform::ReadTextFile(scriptFile);
        // The message for a file that can't be read, where the parser never runs. Otherwise the
        // parser gets this string to report its own problem.
        std::string problem = "cannot be read";
        auto parsed = text ? CoreUI::ParseGameScript(*text, problem) : std::nullopt;
        if (!parsed) {
            std::fprintf(stderr, "Velmora: the script %s: %s\n", scriptFile.c_str(), problem.c_str());
            return 2;
        }
        // Parsed before any scene is built, so a faulty script ends the program without starting
        // the game.
        script = std::move(*parsed);
    }

    // Stays 1 unless a scene is built and run.
    int result = 1;
    {
        // Declared before the scene because locals are destroyed in reverse order.
        std::unique_ptr<TavrickSDK::LocalServices> sdk;  // outlives the scene
        engine::Scene scene;
        engine::Scene::SetCurrent(&scene);
        bool built = false;
        int scriptExit = 0;
        if (demoName == "doll") {
            built = demo::BuildDollShowcase(scene, *app);
        } else if (!demoName.empty()) {
            // The engine showcase stops after the first scene, while ui puts the gallery on top of
            // it. If the first fails, the gallery isn't tried.
            built = demo::BuildDemoScene(scene, *app, *prefs) &&
                    (demoName == "engine" || demo::BuildUiGallery(scene, *app));
        } else if (CoreUI::UIManager* hub = CoreUI::BuildGameScene(scene, app->PlannedOutputSize())) {
            CoreUI::RegisterScreenTemplates();
            sdk = TavrickSDK::StartLocalSdk(scene, {options.files.dataDir, options.files.resourceDir,
                                                    options.remoteConfig, hub, nullptr});
            if (!script.empty()) {
                CoreUI::ScriptDriver driver;
                driver.tap = [&app, &scene](engine::Vec2 pixel) {
                    // Queued for the next frame, since the current one is already under way: a
                    // command run in frame 30 taps in frame 31.
                    app->QueueTap(pixel.x, pixel.y, scene.GetTime().frameCount + 1);
                };
                driver.pointer = PushPointer;
                driver.wheel = PushWheel;
                driver.key = PushKey;
                driver.type = PushText;
                driver.screenshot = [&app](const fs::path& file) { return app->SaveScreenshot(file); };
                // Only notes the exit code and asks for the end; the code is used after Run has
                // returned.
                driver.finish = [&app, &scriptExit](int code) {
                    scriptExit = code;
                    app->RequestQuit();
                };
                // Script and monkey are added in this branch alone, so they play against the game
                // and not the showcases.
                scene.CreateNode("Script")->AddComponent<CoreUI::GameScriptRunner>(std::move(script),
                                                                                   std::move(driver));
            }
            if (monkeySeed) {
                CoreUI::MonkeyDriver driver;
                driver.tap = [&app, &scene](engine::Vec2 pixel) {
                    app->QueueTap(pixel.x, pixel.y, scene.GetTime().frameCount + 1);
                };
                // Going back is an Escape key press sent through SDL's queue.
                driver.back = [] { PushKey(engine::Key::Escape); };
                scene.CreateNode("Monkey")->AddComponent<CoreUI::MonkeyRunner>(*monkeySeed,
                                                                               std::move(driver));
            }
            // The scene was laid out with the planned output size; the real renderer opens only
            // now. If that fails, the scene is never run and the result stays 1.
            built = openRenderer();
            if (built) {
                // The picture store was bound without a renderer and gets it here. Only then is
                // the hub switched on, so its screens start with a renderer behind their pictures.
                CoreUI::GameResources::AttachRenderer(app->GetRenderer());
                hub->GetNode().SetActive(true);
            }
        }
        if (built) {
            result = app->Run(scene);
            // The script's code counts only after a normal end; an error from the run itself is
            // kept.
            if (result == 0)
                result = scriptExit;
        }
    }
    // Pictures, text textures and fonts go before the renderer and SDL_ttf.
    CoreUI::GameResources::Unbind();
    ui::Text::ClearCache();
    ui::Fonts::Shutdown();
    // Drops the pointers to the store, the reachability object and the audio system before those
    // locals are destroyed.
    Services() = GameServices{};
    return result;
}
