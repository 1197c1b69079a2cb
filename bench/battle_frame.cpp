// Frames of the battle's first half at the phone's 1080 x 1920, headless on the software renderer:
// the theme draw from the moment its highlight starts running (cards turning, the opponent slot
// flickering, then the chosen card blinking) and the versus intro from its first frame to the
// hand-over. The game is booted and brought there untimed; each frame's duration is kept for the
// median and the 99th percentile.
#include <numeric>
#include <string>
#include <vector>

#include "bench/GameBoot.h"
#include "screens/battle/PKScreen.h"
#include "screens/battle/RandomThemeScreen.h"
#include "screens/battle/ThemeItem.h"

namespace {

using benchgame::Clock;

constexpr int kDrawFrames = 300;   // 5 s: the run, the choice and the blinking before the start
constexpr int kIntroFrames = 180;  // 3 s: the whole intro up to the split

class BattleGame : public benchgame::Game {
  public:
    using Game::Game;

    CoreUI::RandomThemeScreen* Draw() {
        return dynamic_cast<CoreUI::RandomThemeScreen*>(Hub().randThemeScr.Get());
    }
    CoreUI::PKScreen* Intro() { return dynamic_cast<CoreUI::PKScreen*>(Hub().pkScr.Get()); }
    bool DrawRunning() {
        CoreUI::RandomThemeScreen* draw = Draw();
        if (!draw)
            return false;
        for (const auto& card : draw->items)
            if (card && card->darkGO && card->darkGO->ActiveSelf())
                return true;
        return false;
    }
    bool IntroShown() {
        CoreUI::PKScreen* intro = Intro();
        return intro && intro->GetNode().ActiveInHierarchy();
    }
};

// Boots, leaves home by its battle button and steps until `ready`; false with the reason set.
bool ReachBattle(benchmark::State& state, BattleGame& game, bool (BattleGame::*ready)(), double maxSeconds) {
    std::string error;
    if (!game.Start(error)) {
        state.SkipWithError(("boot: " + error).c_str());
        return false;
    }
    if (!game.StepUntil([&] { return game.HomeInteractive(); }, 15) || !game.Tap("HomeBattleBtn")) {
        state.SkipWithError("home's battle button could not be reached");
        return false;
    }
    if (!game.StepUntil([&] { return (game.*ready)(); }, maxSeconds)) {
        state.SkipWithError("the battle did not get there in time");
        return false;
    }
    return true;
}

void BM_DrawFrame(benchmark::State& state) {
    BattleGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!ReachBattle(state, game, &BattleGame::DrawRunning, 5))
        return;
    std::vector<double> frameMs;
    frameMs.reserve(kDrawFrames);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        game.StepFrames(1);
        frameMs.push_back(benchgame::Ms(Clock::now() - t0));
    }
    if (game.IntroShown() || !game.Draw() || !game.Draw()->IsThemeChosen()) {
        state.SkipWithError("the draw was not what was timed");
        return;
    }
    benchgame::ReportFrameTimes(state, frameMs);
}

void BM_IntroFrame(benchmark::State& state) {
    BattleGame game(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!ReachBattle(state, game, &BattleGame::IntroShown, 10))
        return;
    std::vector<double> frameMs;
    frameMs.reserve(kIntroFrames);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        game.StepFrames(1);
        frameMs.push_back(benchgame::Ms(Clock::now() - t0));
    }
    if (!game.IntroShown()) {
        state.SkipWithError("the intro left while frames were timed");
        return;
    }
    benchgame::ReportFrameTimes(state, frameMs);
}

BENCHMARK(BM_DrawFrame)->Args({1080, 1920})->Iterations(kDrawFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntroFrame)->Args({1080, 1920})->Iterations(kIntroFrames)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchgame::RunBenchmarks(argc, argv);
}
