#pragma once
// The whole game for benchmarks, over the headless test harness: scene, hub, screen templates and
// the SDK layer on its local services, as app/main.cpp composes them, for a returning player past
// the tutorial who has seen today's daily bonus (home comes up bare).
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "bench/Samples.h"
#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GameServices.h"
#include "shell/LoadingScreen.h"
#include "shell/StagePictureLoader.h"
#include "shell/TransitionUI.h"
#include "shell/UIManager.h"
#include "tests/support/harness/GameHarness.h"

namespace benchgame {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

using bench::Percentile;

// The frame times' median, 99th percentile, mean and longest as the benchmark's counters.
inline void ReportFrameTimes(benchmark::State& state, const std::vector<double>& frameMs) {
    if (frameMs.empty())
        return;
    state.counters["p50_ms"] = Percentile(frameMs, 0.50);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    state.counters["mean_ms"] = std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / frameMs.size();
    state.counters["max_ms"] = *std::max_element(frameMs.begin(), frameMs.end());
}

inline constexpr const char* kHomeButtons[] = {"HomeBattleBtn",      "HomeAvatarBtn",      "HomeSettingBtn",
                                               "HomeLeaderboardBtn", "HomeDailyBtn",       "HomeCharacterBtn",
                                               "HomePoseBtn",        "HomeChangeAvatarBtn"};

// Benchmark arguments carry the renderer as a number.
inline engine::RendererChoice RendererArg(int64_t arg) {
    return arg == 1 ? engine::RendererChoice::Software : engine::RendererChoice::Gl;
}
inline const char* RendererLabel(int64_t arg) {
    return arg == 1 ? "software" : "gl";
}

inline testsupport::HarnessOptions Options(int width, int height, engine::RendererChoice renderer) {
    testsupport::HarnessOptions options;
    options.width = width;
    options.height = height;
    options.renderer = renderer;
    options.fillEveryFrame = true;
    options.sdk = true;
    // No app-open ad: it would end the loading early and stay over home until closed. A fixed
    // seed keeps the other formats' draws the same from run to run.
    options.adNetworkJson = R"({"seed": 1, "app_open": {"fill_rate": 0}})";
    return options;
}

class Game : public testsupport::GameHarness {
  public:
    Game(int width, int height, engine::RendererChoice renderer = engine::RendererChoice::Gl)
        : GameHarness(Options(width, height, renderer)) {}

    // What the game does before its first frame (timed by the callers).
    bool Start(std::string& error) {
        if (!Boot()) {
            error = Error();
            return false;
        }
        // As in the game: a frame never waits for a background's worker (the harness makes it wait
        // so tests see each load in the next frame).
        CoreUI::StagePictureLoader::SetWaitForWorkers(false);
        DataCore::DataBaseManager& db = *DataCore::DataBaseManager::Instance();
        db.SetTutId(2);
        db.SetShowedDailyBosnus(Services().Today());
        return true;
    }

    bool LoadingShown() {
        CoreUI::UIManager& hub = Hub();
        return hub.isFirstLoading && hub.loadingScr && hub.loadingScr->GetNode().ActiveInHierarchy();
    }

    // Home is up, the first loading is over, the cover has left and every button takes a tap.
    bool HomeInteractive() {
        CoreUI::UIManager& hub = Hub();
        if (hub.isFirstLoading || !hub.homeScr || !hub.homeScr->GetNode().ActiveInHierarchy())
            return false;
        if (hub.transitionUI && hub.transitionUI->IsLoading())
            return false;
        return std::all_of(std::begin(kHomeButtons), std::end(kHomeButtons),
                           [this](const char* name) { return CanTap(name); });
    }
};

// main() of a game benchmark: headless without setup (no display, no audio device, the build's
// assets), and the game's info lines kept out of the results.
inline int RunBenchmarks(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("VELMORA_BUILD_DIR", VELMORA_DEFAULT_BUILD_DIR, 0);
    spdlog::set_level(spdlog::level::warn);
    return bench::RunWithLogOnStderr(argc, argv);
}

}  // namespace benchgame
