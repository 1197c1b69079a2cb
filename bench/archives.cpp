// The archives screen with many saved looks, at the phone's 1080 x 1920 on the software renderer:
// opening it (the spawn and the frame that shows it) with 100 and with 10,000 looks, and frames
// while the grid is flung through 10,000 looks. Only the rows on screen read their thumbnails, so
// opening should not grow with the number of looks. The looks share one 400 x 400 thumbnail
// through hard links, so seeding 10,000 of them stays quick and small.
#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "bench/GameBoot.h"
#include "screens/archives/ArchivesScreen.h"
#include "screens/archives/ArchivesScroller.h"
#include "shell/ArchiveFiles.h"
#include "shell/SpawnManager.h"
#include "ui/RecyclingListView.h"
#include "ui/ScrollRect.h"

namespace {

namespace fs = std::filesystem;
using benchgame::Clock;

class ArchivesGame : public benchgame::Game {
  public:
    using Game::Game;

    CoreUI::ArchivesScreen* Archives() {
        return dynamic_cast<CoreUI::ArchivesScreen*>(Hub().archivesScr.Get());
    }
    ui::RecyclingListView* List() {
        CoreUI::ArchivesScreen* screen = Archives();
        return screen && screen->archivesScroll ? screen->archivesScroll->scroller.Get() : nullptr;
    }
    bool Shown() {
        ui::RecyclingListView* list = List();
        return list && Archives()->GetNode().ActiveInHierarchy() && !list->ActiveCellViews().empty();
    }

    // Looks 1..n, each with its thumbnail and outfit; false when the files cannot be made.
    bool Seed(int n) {
        const CoreUI::ArchiveFiles files = CoreUI::ArchiveFiles::FromServices();
        engine::Picture picture{400, 400, {}};
        picture.rgb.resize(400 * 400 * 3);
        for (size_t i = 0; i < picture.rgb.size(); ++i) picture.rgb[i] = static_cast<uint8_t>((i / 3) % 251);
        const fs::path first = files.ThumbnailPath(1);
        if (!files.WriteJpeg(first.string(), picture))
            return false;
        std::error_code ec;
        for (int id = 2; id <= n; ++id) {
            fs::create_hard_link(first, files.ThumbnailPath(id), ec);
            if (ec)
                return false;
        }
        DataCore::DataBaseManager& db = *DataCore::DataBaseManager::Instance();
        for (int id = 1; id <= n; ++id) db.SetArchivesFullItem(id, Hub().GetDataAllItem());
        db.SetAmountSavedArchives(n);
        return true;
    }
};

bool Ready(ArchivesGame& game, benchmark::State& state, int looks) {
    std::string error;
    if (!game.Start(error)) {
        state.SkipWithError(("boot: " + error).c_str());
        return false;
    }
    if (!game.StepUntil([&] { return game.HomeInteractive(); }, 15)) {
        state.SkipWithError("home did not become interactive within 15 s of game time");
        return false;
    }
    if (!game.Seed(looks)) {
        state.SkipWithError("the looks could not be seeded");
        return false;
    }
    return true;
}

void BM_OpenArchives(benchmark::State& state) {
    const int looks = static_cast<int>(state.range(0));
    ArchivesGame game(1080, 1920);
    if (!Ready(game, state, looks))
        return;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        game.Hub().SpawnArchivesScreen();
        game.StepFrames(1);
        ms.push_back(benchgame::Ms(Clock::now() - t0));
        state.PauseTiming();
        const bool shown = game.Shown();
        const int rows = game.List() ? game.List()->NumberOfCells() : 0;
        CoreUI::SpawnManager::Instance()->ReleaseAllScreen();
        game.StepFrames(2);
        state.ResumeTiming();
        if (!shown || rows != (looks + 1) / 2) {
            state.SkipWithError("the archives did not show every row");
            return;
        }
    }
    benchgame::ReportFrameTimes(state, ms);
}

void BM_FlingArchives(benchmark::State& state) {
    const int looks = static_cast<int>(state.range(0));
    ArchivesGame game(1080, 1920);
    if (!Ready(game, state, looks))
        return;
    game.Hub().SpawnArchivesScreen();
    game.StepFrames(30);
    ui::RecyclingListView* list = game.List();
    ui::ScrollRect* scroll = list ? list->GetScrollRect() : nullptr;
    if (!game.Shown() || !scroll) {
        state.SkipWithError("the archives did not open");
        return;
    }
    // A hard fling: three rows' height a frame, from the top down and back.
    const float step = 3 * (game.Archives()->GetCellSize() + list->spacing) / list->ContentSize();
    float at = 1;
    float direction = -1;
    std::vector<double> ms;
    for (auto _ : state) {
        at += direction * step;
        if (at <= 0 || at >= 1) {
            at = std::clamp(at, 0.0f, 1.0f);
            direction = -direction;
        }
        const auto t0 = Clock::now();
        scroll->SetVerticalNormalizedPosition(at);
        game.StepFrames(1);
        ms.push_back(benchgame::Ms(Clock::now() - t0));
    }
    state.counters["views"] = static_cast<double>(list->CellViewCount());
    benchgame::ReportFrameTimes(state, ms);
}

BENCHMARK(BM_OpenArchives)->Arg(100)->Arg(10000)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlingArchives)->Arg(10000)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchgame::RunBenchmarks(argc, argv);
}
