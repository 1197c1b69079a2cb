// Frames of the battle's judging at the phone's 1080 x 1920, headless, on GL and on the software
// renderer: both dolls posing on the theme's stage, the comments scrolling, the emoji floating, the
// last two sparks flying to the score labels and landing, and both counters and the tug bar
// changing (7 s to 9.5 s after the screen showed). The game is booted and brought there untimed;
// each frame's duration is kept for the median and the 99th percentile.
#include <numeric>
#include <string>
#include <vector>

#include "bench/GameBoot.h"
#include "screens/battle/BattleInfoUIController.h"
#include "screens/battle/BattlePointUIController.h"
#include "screens/battle/ScoringScreen.h"

namespace {

using benchgame::Clock;

constexpr double kFrom = 7.0;  // the second spark is about to fly
constexpr int kFrames = 150;   // to 9.5 s: the landings and the counters' end
constexpr int kTheme = 2;      // the beach: a busy background

class ScoringGame : public benchgame::Game {
  public:
    using Game::Game;

    CoreUI::ScoringScreen* Screen() { return dynamic_cast<CoreUI::ScoringScreen*>(Hub().scoringScr.Get()); }
    bool Shown() {
        CoreUI::ScoringScreen* s = Screen();
        return s && s->GetNode().ActiveInHierarchy();
    }
};

// Home, then the battle's stage and opponent, then the judging `kFrom` seconds in; empty or why not.
std::string BringToJudging(ScoringGame& game) {
    std::string error;
    if (!game.Start(error))
        return "boot: " + error;
    if (!game.StepUntil([&] { return game.HomeInteractive(); }, 15))
        return "home did not come up";
    CoreUI::UIManager& hub = game.Hub();
    hub.themeId = kTheme;
    hub.opponentName = "Talia";
    hub.SetChoosedBG(kTheme);
    hub.SpawnOpponent();
    if (!game.StepUntil([&] { return static_cast<bool>(hub.opponent); }, 2))
        return "the opponent doll did not come";
    game.StepSeconds(0.5);  // dressed
    hub.SpawnScoringScreen(20);
    if (!game.StepUntil([&] { return game.Shown(); }, 2))
        return "the scoring screen did not show";
    game.StepSeconds(kFrom);
    return {};
}

void BM_ScoringFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    ScoringGame game(width, height, benchgame::RendererArg(state.range(2)));
    state.SetLabel(benchgame::RendererLabel(state.range(2)));
    if (const std::string error = BringToJudging(game); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<double> frameMs;
    frameMs.reserve(kFrames);
    int counted = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        game.StepFrames(1);
        frameMs.push_back(benchgame::Ms(Clock::now() - t0));
        CoreUI::ScoringScreen* s = game.Screen();
        counted += s && s->battleInfo && s->battleInfo->playerPoint->isChanging;
    }
    CoreUI::ScoringScreen* s = game.Screen();
    if (!game.Shown() || !s->IsJudged() || counted == 0) {
        state.SkipWithError("the judging was not what was timed");
        return;
    }
    benchgame::ReportFrameTimes(state, frameMs);
    state.counters["counting_frames"] = counted;
    const engine::RenderStats& stats = game.Renderer().FrameStats();
    state.counters["sdl_calls"] = stats.sdlCalls;
    state.counters["triangles"] = stats.triangles;
}

BENCHMARK(BM_ScoringFrame)
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchgame::RunBenchmarks(argc, argv);
}
