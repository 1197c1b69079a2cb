// Cold start of the whole game, headless on the software renderer: to the first drawn frame, and to
// the first frame in which the home screen takes taps. The first loading lasts 4 s of game time by
// design; the scene is stepped on the fixed clock, so what is timed is the work of those frames,
// not the waiting. Each iteration builds everything afresh and tears it down (untimed).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/GameBoot.h"

namespace {

using benchgame::Clock;
using benchgame::Game;
using benchgame::Ms;

// Far beyond the 4 s of loading and the cover: past this, home is not coming.
constexpr int kMaxFrames = 15 * 60;

void BM_StartupFirstFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    double bootMs = 0, frameMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(width, height);  // its data folder
        state.ResumeTiming();

        const auto t0 = Clock::now();
        std::string error;
        if (!game->Start(error)) {
            state.SkipWithError(("boot: " + error).c_str());
            break;
        }
        const auto t1 = Clock::now();
        game->StepFrames(1);  // the first frame draws the loading screen
        bootMs += Ms(t1 - t0);
        frameMs += Ms(Clock::now() - t1);

        state.PauseTiming();
        const bool shown = game->LoadingShown();
        game.reset();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the first frame did not show the loading screen");
            break;
        }
    }
    state.counters["boot_ms"] = benchmark::Counter(bootMs, benchmark::Counter::kAvgIterations);
    state.counters["first_frame_ms"] = benchmark::Counter(frameMs, benchmark::Counter::kAvgIterations);
}

void BM_StartupToHome(benchmark::State& state) {
    // VELMORA_BENCH_FRAMES=1 lists every frame over 16 ms on the way to home, to find which one it is.
    static const bool listSlowFrames = std::getenv("VELMORA_BENCH_FRAMES") != nullptr;
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    double bootMs = 0, framesMs = 0, longestMs = 0;
    int frames = 0, longestAt = 0, over33 = 0;
    double gameSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>(width, height);
        state.ResumeTiming();

        const auto t0 = Clock::now();
        std::string error;
        if (!game->Start(error)) {
            state.SkipWithError(("boot: " + error).c_str());
            break;
        }
        bootMs += Ms(Clock::now() - t0);

        bool home = false;
        frames = 0;
        while (!home && frames < kMaxFrames) {
            const auto f0 = Clock::now();
            game->StepFrames(1);
            const double ms = Ms(Clock::now() - f0);
            ++frames;
            framesMs += ms;
            if (ms > 33)
                ++over33;
            if (listSlowFrames && ms > 16)
                std::fprintf(stderr, "frame %d: %.1f ms\n", frames, ms);
            if (ms > longestMs) {
                longestMs = ms;
                longestAt = frames;
            }
            // The check reads the scene (tap targets by name): not part of the game's frame.
            state.PauseTiming();
            home = game->HomeInteractive();
            state.ResumeTiming();
        }

        state.PauseTiming();
        gameSeconds = game->Time();
        game.reset();
        state.ResumeTiming();
        if (!home) {
            state.SkipWithError("home did not become interactive within 15 s of game time");
            break;
        }
    }
    state.counters["boot_ms"] = benchmark::Counter(bootMs, benchmark::Counter::kAvgIterations);
    state.counters["frames_ms"] = benchmark::Counter(framesMs, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = frames;
    state.counters["game_s"] = gameSeconds;
    // Over all iterations of this run; the frame number says which one it was.
    state.counters["longest_frame_ms"] = longestMs;
    state.counters["longest_at_frame"] = longestAt;
    // Frames of the way to home that a 30 fps budget would drop (per iteration).
    state.counters["frames_over_33ms"] = benchmark::Counter(over33, benchmark::Counter::kAvgIterations);
}

// The desktop window's default size and the phone's reference size.
BENCHMARK(BM_StartupFirstFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToHome)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchgame::RunBenchmarks(argc, argv);
}
