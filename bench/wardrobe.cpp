// The wardrobe as it grows, headless at the phone's 1080 x 1920: reading the shipped catalog, opening
// the biggest tab on the dress-up screen until its visible thumbnails show, and throwing that tab's
// grid a page a frame. The game is booted and brought to the dress-up screen untimed; the largest
// category is whichever the live catalog holds most shown items of, so the figures follow the data.
#include <algorithm>
#include <string>
#include <vector>

#include "bench/GameBoot.h"
#include "doll/CategoryController.h"
#include "foundation/DataBaseManager.h"
#include "screens/dressup/BodyTabItem.h"
#include "screens/dressup/BodyTypeItem.h"
#include "screens/dressup/BodyTypeScroller.h"
#include "screens/dressup/GameScreen.h"
#include "shell/GameResources.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RecyclingListView.h"
#include "ui/ScrollRect.h"

namespace {

using benchgame::Clock;
using benchgame::Ms;
using SimpleDoll::CategoryController;
using SimpleDoll::Tool::CategoryPtr;

// Hair and skin colours are swatches, not pictures: their tabs are left out of "largest".
bool HasThumbnails(const SimpleDoll::Tool::CategoryData& category) {
    return std::none_of(category.listItem.begin(), category.listItem.end(),
                        [](const auto& item) { return item && item->GetColorMain().has_value(); });
}

int ShownItems(const SimpleDoll::Tool::CategoryData& category) {
    return static_cast<int>(std::count_if(category.listItem.begin(), category.listItem.end(),
                                          [](const auto& item) { return item && item->isShow; }));
}

class DressUpGame : public benchgame::Game {
  public:
    using Game::Game;

    CoreUI::GameScreen* Screen() { return dynamic_cast<CoreUI::GameScreen*>(Hub().gameScr.Get()); }

    // The shown category with thumbnails with the most shown items (the first of equals).
    std::string LargestCategory() {
        std::string best;
        int most = -1;
        for (const CategoryPtr& category : CategoryController::CategoryData()) {
            if (!category || !category->isShow || !HasThumbnails(*category))
                continue;
            if (const int n = ShownItems(*category); n > most) {
                most = n;
                best = category->categoryName;
            }
        }
        return best;
    }

    CoreUI::BodyTabItem* Tab(const std::string& category) {
        CoreUI::GameScreen* screen = Screen();
        if (!screen)
            return nullptr;
        for (const auto& tab : screen->tabs)
            if (tab && tab->myData.categoryName == category)
                return tab.Get();
        return nullptr;
    }

    // As a tap on the tab does, without the two frames of press and release.
    bool ChooseTab(const std::string& category) {
        CoreUI::BodyTabItem* tab = Tab(category);
        if (!tab || !tab->myBtn)
            return false;
        // Keeps the change below the ad break, which would cover the screen.
        DataCore::DataBaseManager::Instance()->SetAmountClickTab(0);
        tab->myBtn->Click();
        return true;
    }

    ui::ScrollRect* Grid() {
        CoreUI::GameScreen* screen = Screen();
        CoreUI::BodyTypeScroller* grid = screen ? screen->bodyTypeScroll.Get() : nullptr;
        ui::RecyclingListView* list = grid ? grid->scroller.Get() : nullptr;
        return list ? list->GetScrollRect() : nullptr;
    }

    // The grid shows `category` and every item cell within the viewport has its thumbnail.
    bool GridShows(const std::string& category) {
        CoreUI::GameScreen* screen = Screen();
        ui::ScrollRect* grid = Grid();
        if (!screen || !grid || screen->currentTab.categoryName != category)
            return false;
        const float rowPitch = screen->GetCellSize() + screen->spacing;
        const int rows = static_cast<int>(grid->ViewBounds().height / rowPitch) + 1;
        const int columns = screen->bodyTypeScroll->columns;
        const int visible = std::min(ShownItems(screen->currentTab), rows * columns);
        int seen = 0;
        for (const auto& item : screen->currentTab.listItem) {
            if (seen == visible)
                break;
            if (!item || !item->isShow)
                continue;
            engine::Node* node = Scene().FindNode("GameItem_" + CoreUI::GameScreen::ItemKey(*item));
            auto* cell = node ? node->GetComponent<CoreUI::BodyTypeItem>() : nullptr;
            if (!cell || !node->ActiveInHierarchy() || !cell->normalIcon || !cell->normalIcon->sprite.texture)
                return false;
            ++seen;
        }
        return seen == visible;
    }
};

// Dress-up, interactive, with the cover gone. Empty, or why not.
std::string BringDressUp(DressUpGame& game) {
    std::string error;
    if (!game.Start(error))
        return "boot: " + error;
    if (!game.StepUntil([&] { return game.HomeInteractive(); }, 15))
        return "home did not become interactive within 15 s of game time";
    auto shown = [&] { return game.Screen() && game.CanTap("GameUndoBtn") && game.Grid(); };
    if (!game.Tap("HomeAvatarBtn") || !game.StepUntil(shown, 6))
        return "the dress-up screen did not come up";
    game.StepSeconds(2);  // the cover slides out, the buttons arrive
    return {};
}

// Rebuilding the live catalog from the shipped item data against the reference list, as at start
// and whenever remote data replaces it.
void BM_CatalogInit(benchmark::State& state) {
    DressUpGame game(1080, 1920);
    std::string error;
    if (!game.Start(error)) {
        state.SkipWithError(("boot: " + error).c_str());
        return;
    }
    const std::optional<std::string> shipped = CoreUI::GameResources::Text("Data/ItemData");
    if (!shipped) {
        state.SkipWithError("no shipped item data");
        return;
    }
    for (auto _ : state) {
        CategoryController::Init(*shipped);
        benchmark::DoNotOptimize(CategoryController::CategoryData().data());
    }
    int items = 0;
    for (const CategoryPtr& category : CategoryController::CategoryData())
        items += category ? static_cast<int>(category->listItem.size()) : 0;
    state.counters["items"] = items;
    state.counters["json_KiB"] = static_cast<double>(shipped->size()) / 1024.0;
}

// From the tab's click to the first frame whose grid shows the largest category with every visible
// thumbnail. Argument 1: the thumbnails are decoded afresh (a first visit); 0: already in memory.
void BM_TabChangeToLargest(benchmark::State& state) {
    const bool cold = state.range(0) == 1;
    state.SetLabel(cold ? "thumbnails decoded" : "thumbnails cached");
    DressUpGame game(1080, 1920);
    if (const std::string error = BringDressUp(game); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string largest = game.LargestCategory();
    const std::string away = largest == "04_Eyebrows" ? "06_Mouth" : "04_Eyebrows";
    int frames = 0;
    std::vector<double> changeMs;
    for (auto _ : state) {
        state.PauseTiming();
        if (!game.ChooseTab(away) || !game.StepUntil([&] { return game.GridShows(away); }, 3)) {
            state.SkipWithError(("the grid did not show " + away).c_str());
            break;
        }
        game.SetRendering(false);
        game.StepFrames(40);  // the doll's zoom settles
        game.SetRendering(true);
        if (cold)
            CoreUI::GameResources::UnloadUnused();
        state.ResumeTiming();

        auto t0 = Clock::now();
        if (!game.ChooseTab(largest)) {
            state.SkipWithError(("no tab for " + largest).c_str());
            break;
        }
        double ms = 0;
        int n = 0;
        bool done = false;
        while (!done && n < 180) {
            game.StepFrames(1);
            ++n;
            ms += Ms(Clock::now() - t0);
            state.PauseTiming();  // the check reads the scene: not part of the game's frames
            done = game.GridShows(largest);
            state.ResumeTiming();
            t0 = Clock::now();
        }
        if (!done) {
            state.SkipWithError(("the grid did not show " + largest + " within 3 s").c_str());
            break;
        }
        changeMs.push_back(ms);
        frames = n;
    }
    if (changeMs.empty())
        return;
    state.SetLabel(std::string(cold ? "thumbnails decoded, " : "thumbnails cached, ") + largest);
    state.counters["change_p50_ms"] = benchgame::Percentile(changeMs, 0.5);
    state.counters["frames"] = frames;
    state.counters["items"] = ShownItems(game.Screen()->currentTab);
}

// The largest grid moved by its own height every frame, to the end and back: each frame recycles
// the rows that leave and sets the ones that come in. Frame times as the other frame benchmarks.
void BM_ScrollLargestGrid(benchmark::State& state) {
    DressUpGame game(1080, 1920);
    if (const std::string error = BringDressUp(game); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string largest = game.LargestCategory();
    if (!game.ChooseTab(largest) || !game.StepUntil([&] { return game.GridShows(largest); }, 3)) {
        state.SkipWithError(("the grid did not show " + largest).c_str());
        return;
    }
    game.StepSeconds(1);
    ui::ScrollRect* grid = game.Grid();
    const float view = grid->ViewBounds().height;
    const float travel = grid->ContentBounds().height - view;
    if (travel <= 0) {
        state.SkipWithError("the largest grid fits its viewport: nothing to scroll");
        return;
    }
    const float step = std::min(1.0f, view / travel);
    float position = 1;  // the top
    float direction = -1;
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto t0 = Clock::now();
        position += direction * step;
        if (position <= 0 || position >= 1) {
            position = std::clamp(position, 0.0f, 1.0f);
            direction = -direction;
        }
        grid->StopMovement();
        grid->SetVerticalNormalizedPosition(position);
        game.StepFrames(1);
        frameMs.push_back(Ms(Clock::now() - t0));
    }
    benchgame::ReportFrameTimes(state, frameMs);
    state.SetLabel(largest);
    state.counters["rows"] = static_cast<double>(game.Screen()->bodyTypeScroll->rows.size());
    state.counters["pages"] = travel / view + 1;
}

BENCHMARK(BM_CatalogInit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TabChangeToLargest)->Arg(1)->Arg(0)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollLargestGrid)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return benchgame::RunBenchmarks(argc, argv);
}
