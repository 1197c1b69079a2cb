// The busiest frames at the phone's 1080 x 1920, headless, on the GL path and on the software
// fallback in the same run: home (the doll idling, the snow falling, the buttons pulsing) and the
// dress-up screen (the item grid full, the doll). A frame is the scene's Step with its draw and the
// present. The game is booted and brought there untimed; each frame's duration is kept for the
// median and the 99th percentile. The renderer's overhead: one home screen drawn through our
// renderer against the same batches handed to SDL_RenderGeometry directly.
#include <SDL.h>

#include <algorithm>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "bench/GameBoot.h"
#include "doll/CharacterController.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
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

// Home, interactive, into its steady state: the entrance has settled and the pulse has started
// (0.7 s after the reveal, which comes before the cover has left). Empty, or why not.
std::string BringHome(HomeGame& home) {
    std::string error;
    if (!home.Start(error))
        return "boot: " + error;
    if (!home.StepUntil([&] { return home.HomeInteractive(); }, 15))
        return "home did not become interactive within 15 s of game time";
    bool pulsed = false;
    for (int i = 0; i < 60; ++i) {
        home.StepFrames(1);
        pulsed = pulsed || home.Pulsing();
    }
    if (!pulsed || !home.DollShown() || home.SnowParticles() == 0)
        return "home is not in its steady state (pulse, doll and snow)";
    return {};
}

// Times one frame per iteration and reports the percentiles and the frame's draw calls.
template <class Check>
void TimeFrames(benchmark::State& state, HomeGame& game, Check stillThere) {
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto t0 = Clock::now();
        game.StepFrames(1);
        frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    // The loop is over, so the timer has stopped.
    if (!stillThere()) {
        state.SkipWithError("the screen was left while frames were timed");
        return;
    }
    benchgame::ReportFrameTimes(state, frameMs);
    const engine::RenderStats& stats = game.Renderer().FrameStats();
    state.counters["draws_asked"] = stats.submissions;  // one SDL call each before batching
    state.counters["sdl_calls"] = stats.sdlCalls;
    state.counters["triangles"] = stats.triangles;
}

void BM_HomeFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    HomeGame home(width, height, benchgame::RendererArg(state.range(2)));
    state.SetLabel(benchgame::RendererLabel(state.range(2)));
    if (const std::string error = BringHome(home); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    TimeFrames(state, home, [&] { return home.HomeInteractive(); });
    state.counters["snow_particles"] = home.SnowParticles();
}

void BM_DressUpFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    HomeGame game(width, height, benchgame::RendererArg(state.range(2)));
    state.SetLabel(benchgame::RendererLabel(state.range(2)));
    if (const std::string error = BringHome(game); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto shown = [&] {
        engine::Node* grid = game.Scene().FindNode("GameTab_18_SkinColor");
        return grid && grid->ActiveInHierarchy() && game.DollShown() && game.CanTap("GameUndoBtn");
    };
    if (!game.Tap("HomeAvatarBtn") || !game.StepUntil(shown, 6)) {
        state.SkipWithError("the dress-up screen did not come up");
        return;
    }
    game.StepSeconds(2);  // the cover slides out, the buttons arrive
    TimeFrames(state, game, shown);
}

// Every batch of one frame, kept to be replayed straight into SDL.
class Recorder final : public engine::BatchObserver {
  public:
    struct Batch {
        SDL_Texture* texture;
        size_t firstVertex, vertexCount, firstIndex, indexCount;
    };
    std::vector<Batch> batches;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;

    void OnBatch(SDL_Texture* texture, std::span<const engine::Vertex> v, std::span<const int> i) override {
        batches.push_back({texture, vertices.size(), v.size(), indices.size(), i.size()});
        vertices.insert(vertices.end(), v.begin(), v.end());
        indices.insert(indices.end(), i.begin(), i.end());
    }

    void Replay(SDL_Renderer* sdl) const {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        constexpr int stride = sizeof(engine::Vertex);
        for (const Batch& b : batches) {
            const engine::Vertex& first = vertices[b.firstVertex];
            SDL_RenderGeometryRaw(sdl, b.texture, &first.position.x, stride,
                                  reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x,
                                  stride, static_cast<int>(b.vertexCount), indices.data() + b.firstIndex,
                                  static_cast<int>(b.indexCount), sizeof(int));
        }
    }
};

// Waits for the picture: one pixel read back finishes every queued draw.
void Finish(SDL_Renderer* sdl) {
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

// Alternates the two ways of drawing the same frozen home screen, a frame each, so both see the
// same machine; reports the medians and their ratio.
void BM_RendererOverhead(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    HomeGame home(width, height, benchgame::RendererArg(state.range(2)));
    state.SetLabel(benchgame::RendererLabel(state.range(2)));
    if (const std::string error = BringHome(home); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::Renderer& renderer = home.Renderer();
    SDL_Renderer* sdl = renderer.Sdl();
    Recorder recorder;
    renderer.Context().SetBatchObserver(&recorder);
    renderer.RenderScene(home.Scene());
    renderer.Context().SetBatchObserver(nullptr);
    Finish(sdl);
    renderer.Present();

    std::vector<double> oursMs, directMs;
    for (auto _ : state) {
        auto t0 = Clock::now();
        renderer.RenderScene(home.Scene());
        Finish(sdl);
        oursMs.push_back(benchgame::Ms(Clock::now() - t0));
        renderer.Present();

        t0 = Clock::now();
        recorder.Replay(sdl);
        Finish(sdl);
        directMs.push_back(benchgame::Ms(Clock::now() - t0));
        SDL_RenderPresent(sdl);
    }
    if (oursMs.empty())
        return;
    const double ours = Percentile(oursMs, 0.5), direct = Percentile(directMs, 0.5);
    state.counters["ours_p50_ms"] = ours;
    state.counters["direct_p50_ms"] = direct;
    state.counters["ratio"] = direct > 0 ? ours / direct : 0;
    state.counters["sdl_calls"] = static_cast<double>(recorder.batches.size());
}

// Resident memory once home is up, and what the textures take of it.
long ResidentKiB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            break;
    std::fclose(f);
    return kib;
}

void BM_ResidentAtHome(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    state.SetLabel(benchgame::RendererLabel(state.range(2)));
    for (auto _ : state) {
        const long before = ResidentKiB();
        HomeGame home(width, height, benchgame::RendererArg(state.range(2)));
        if (const std::string error = BringHome(home); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        const engine::Texture::Totals textures = engine::Texture::Live();
        state.counters["rss_MiB"] = ResidentKiB() / 1024.0;
        state.counters["rss_growth_MiB"] = (ResidentKiB() - before) / 1024.0;
        state.counters["textures"] = static_cast<double>(textures.count);
        state.counters["texture_MiB"] = static_cast<double>(textures.bytes) / (1024.0 * 1024.0);
    }
}

// Renderer argument: 0 GL, 1 software. Each repetition boots afresh; the aggregates then show how
// much runs differ.
BENCHMARK(BM_HomeFrame)
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DressUpFrame)
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RendererOverhead)
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);
// One path per process (--benchmark_filter=ResidentAtHome/1080/1920/0): a second boot in one
// process counts what the first left behind.
BENCHMARK(BM_ResidentAtHome)
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchgame::RunBenchmarks(argc, argv);
}
