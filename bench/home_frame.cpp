// One frame of the home screen (the doll idling, the snow falling, the buttons pulsing) at the
// phone's 1080 x 1920, headless on the software renderer: the scene's Step with its draw. The game
// is booted and brought to home untimed; each frame's duration is kept for the median and the
// 99th percentile.
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "bench/GameBoot.h"
#include "doll/CharacterController.h"
#include "engine/ParticleSystem.h"
#include "screens/home/HomeScreen.h"
#include "shell/SingleVFXController.h"
#include "ui/Button.h"

namespace {

using benchgame::Clock;
using benchgame::Percentile;

constexpr int kFrames = 600;  // 10 s of game time: several pulse cycles and snow throughout

class HomeGame : public benchgame::Game {
  public:
    using Game::Game;

    CoreUI::HomeScreen* Home() { return dynamic_cast<CoreUI::HomeScreen*>(Hub().homeScr.Get()); }

    // The big buttons take turns swelling to 1.2 while home is shown.
    bool Pulsing() {
        CoreUI::HomeScreen* home = Home();
        if (!home)
            return false;
        for (const auto* button : {home->battleBtn.Get(), home->avatarBtn.Get()})
            if (button && button->GetNode().LocalScale().x > 1.01f)
                return true;
        return false;
    }

    int SnowParticles() {
        CoreUI::SingleVFXController* snow = Hub().snowVfx.Get();
        engine::ParticleSystem* ps = snow ? snow->ps.Get() : nullptr;
        return ps && ps->IsPlaying() && snow->GetNode().ActiveInHierarchy() ? ps->ParticleCount() : 0;
    }

    bool DollShown() {
        SimpleDoll::CharacterController* doll = Hub().player.Get();
        return doll && doll->GetNode().ActiveInHierarchy();
    }
};

void BM_HomeFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    HomeGame home(width, height);
    std::string error;
    if (!home.Start(error)) {
        state.SkipWithError(("boot: " + error).c_str());
        return;
    }
    if (!home.StepUntil([&] { return home.HomeInteractive(); }, 15)) {
        state.SkipWithError("home did not become interactive within 15 s of game time");
        return;
    }
    // Into the steady state: the entrance has settled and the pulse has started (0.7 s after the
    // reveal, which comes before the cover has left).
    bool pulsed = false;
    for (int i = 0; i < 60; ++i) {
        home.StepFrames(1);
        pulsed = pulsed || home.Pulsing();
    }
    if (!pulsed || !home.DollShown() || home.SnowParticles() == 0) {
        state.SkipWithError("home is not in its steady state (pulse, doll and snow)");
        return;
    }

    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto t0 = Clock::now();
        home.StepFrames(1);
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }

    // The loop is over, so the timer has stopped.
    if (!home.HomeInteractive()) {
        state.SkipWithError("home was left while frames were timed");
        return;
    }
    if (frameMs.empty())
        return;
    state.counters["p50_ms"] = Percentile(frameMs, 0.50);
    state.counters["p99_ms"] = Percentile(frameMs, 0.99);
    state.counters["mean_ms"] = std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / frameMs.size();
    state.counters["max_ms"] = *std::max_element(frameMs.begin(), frameMs.end());
    state.counters["snow_particles"] = home.SnowParticles();
}

// Each repetition boots afresh; the aggregates then show how much runs differ.
BENCHMARK(BM_HomeFrame)->Args({1080, 1920})->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchgame::RunBenchmarks(argc, argv);
}
