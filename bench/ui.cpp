// UI frame costs: a screen of 500 images in nested layout groups (layout, drawing, both) drawn by
// the software renderer into a 1080 x 1920 surface, and a 10,000-row recycling list scrolled by one
// screen a frame. Run headless: SDL_VIDEODRIVER=dummy.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/RenderContext.h"
#include "engine/Scene.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/RecyclingListView.h"
#include "ui/ScrollRect.h"
#include "ui/UiNode.h"

namespace {

// Surface, render pass and canvas all take their size from these two, so a change here also alters
// how many list rows are in view.
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

// A software renderer on a surface, and a frame host that draws one canvas into it.
class SurfaceTarget : public engine::FrameHost {
  public:
    SurfaceTarget() {
        // The last argument 0 keeps a driver that is already set; the variable has to be in place
        // before SDL_Init reads it.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_Init(SDL_INIT_VIDEO);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        context_ = std::make_unique<engine::RenderContext>(renderer_);
    }
    ~SurfaceTarget() override {
        // The context was built on the renderer and the renderer draws into the surface, so each
        // goes before what it uses. Without the explicit reset the context would be destroyed
        // after this body, with its renderer already gone.
        context_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        SDL_Quit();
    }
    // SDL_CreateSoftwareRenderer returns null for a null surface, so testing the renderer covers
    // both creations.
    bool Ok() const { return renderer_ != nullptr; }

    // Not owned, and Draw dereferences it without a check, so it has to be set before the first
    // frame.
    ui::Canvas* canvas = nullptr;
    bool draw = true;

    void PollEvents(engine::Scene&) override {}
    void Render(engine::Scene&) override {
        if (draw)
            Draw();
    }
    // One complete frame: clear to opaque black, open a pass over the full surface, let the canvas
    // issue its draws, then flush, so that the whole cost falls within the call.
    void Draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        context_->BeginPass(nullptr, engine::Affine2{}, kWidth, kHeight);
        canvas->Draw(*context_);
        context_->Flush();
    }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::RenderContext> context_;
};

ui::Canvas* MakeCanvas(engine::Scene& scene) {
    auto* canvas = scene.CreateNode("Canvas")->AddComponent<ui::Canvas>();
    canvas->SetScreenSize(kWidth, kHeight);
    return canvas;
}

// Red repeats every 7 indices and blue every 5, so a colour returns after 35. For i = 9, red is
// 0.2 + 0.6 * 2 / 7 = 0.37 and blue is 0.2 + 0.6 * 4 / 5 = 0.68.
engine::Color Shade(int i) {
    return {0.2f + 0.6f * static_cast<float>(i % 7) / 7, 0.3f, 0.2f + 0.6f * static_cast<float>(i % 5) / 5,
            0.9f};
}

// 20 rows of 24 cells: a column group of row groups of images, 500 elements with the rows.
ui::VerticalLayoutGroup* BuildScreen(engine::Scene& scene, ui::Canvas* canvas) {
    auto* column = ui::CreateUiElement<ui::VerticalLayoutGroup>(scene, "Column", canvas->Root());
    column->GetNode().GetComponent<ui::RectTransform>()->Set({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    column->padding = {20, 20, 40, 40};
    column->spacing = 8;
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = true;
    for (int r = 0; r < 20; ++r) {
        auto* row = ui::CreateUiElement<ui::HorizontalLayoutGroup>(
            scene, "Row", column->GetNode().GetComponent<ui::RectTransform>());
        row->spacing = 4;
        row->childAlignment = ui::Alignment::MiddleCenter;
        row->childControlWidth = row->childControlHeight = true;
        for (int k = 0; k < 24; ++k) {
            auto* image = ui::CreateUiElement<ui::Image>(scene, "Cell",
                                                         row->GetNode().GetComponent<ui::RectTransform>());
            image->color = Shade(r * 24 + k);
            auto* element = image->GetNode().AddComponent<ui::LayoutElement>();
            // At preferred size a row needs 24 * 38 + 23 * 4 = 1004 units of the canvas width of
            // 1080, and the rows need 20 * 80 + 19 * 8 = 1752 of its height of 1920.
            element->minWidth = 30;
            element->preferredWidth = 38;
            element->minHeight = element->preferredHeight = 80;
        }
    }
    return column;
}

void BM_LayoutScreenOf500(benchmark::State& state) {
    engine::Scene scene;
    ui::VerticalLayoutGroup* column = BuildScreen(scene, MakeCanvas(scene));
    // One untimed step settles the new nodes, so the loop measures repeated layouts and not the
    // first. ForceLayout is then called directly, which leaves out the rest of a frame.
    scene.Step(1.0 / 60);
    for (auto _ : state) column->ForceLayout();
    state.counters["elements"] = 500;
}
BENCHMARK(BM_LayoutScreenOf500)->Unit(benchmark::kMicrosecond);

void BM_UnchangedScreenOf500(benchmark::State& state) {
    // A frame where nothing moved: the groups only compare what they saw last time.
    engine::Scene scene;
    BuildScreen(scene, MakeCanvas(scene));
    scene.Step(1.0 / 60);
    for (auto _ : state) scene.Step(1.0 / 60);
    state.counters["elements"] = 500;
}
BENCHMARK(BM_UnchangedScreenOf500)->Unit(benchmark::kMicrosecond);

void BM_DrawScreenOf500(benchmark::State& state) {
    // Declared before the scene, so that the scene is destroyed first, while SDL is still running.
    SurfaceTarget target;
    if (!target.Ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::Scene scene;
    target.canvas = MakeCanvas(scene);
    BuildScreen(scene, target.canvas);
    scene.Step(1.0 / 60);
    // The target is not the scene's host here: Draw is called directly on the layout left by the
    // step above, and no step is timed.
    for (auto _ : state) target.Draw();
    state.counters["elements"] = 500;
}
BENCHMARK(BM_DrawScreenOf500)->Unit(benchmark::kMicrosecond);

void BM_LayoutAndDrawScreenOf500(benchmark::State& state) {
    SurfaceTarget target;
    if (!target.Ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    engine::Scene scene;
    // As host, the target gets its Render call from scene.Step, so one step covers both layout and
    // drawing.
    scene.SetHost(&target);
    target.canvas = MakeCanvas(scene);
    ui::VerticalLayoutGroup* column = BuildScreen(scene, target.canvas);
    scene.Step(1.0 / 60);
    for (auto _ : state) {
        column->SetDirty();  // a whole relayout every frame, the worst case
        scene.Step(1.0 / 60);
    }
    // Detached before the locals are destroyed, so the scene holds no host pointer during its
    // teardown.
    scene.SetHost(nullptr);
    state.counters["elements"] = 500;
}
BENCHMARK(BM_LayoutAndDrawScreenOf500)->Unit(benchmark::kMicrosecond);

// --- The list --------------------------------------------------------------------------------

class Row : public ui::CellView {
  public:
    ui::Image* background = nullptr;
    ui::Image* icon = nullptr;
};

class Rows : public ui::RecyclingListViewDelegate {
  public:
    int GetNumberOfCells() override { return 10000; }
    float GetCellSize(int) override { return 100; }
    // A recycled view may have shown another index before, so both colours are set on each fill.
    // The unchecked cast relies on the cell template in ListScreen giving its cells a Row.
    void SetCellView(int index, ui::CellView& view) override {
        auto& row = static_cast<Row&>(view);
        row.background->color = Shade(index);
        // 3 is a multiple of neither 7 nor 5, so the icon differs from its background in both red
        // and blue.
        row.icon->color = Shade(index + 3);
        ++filled;
    }
    long filled = 0;
};

// The list gets the address of rows and the template captures this, so the object has to stay
// where it was built and must not be copied or moved.
struct ListScreen {
    engine::Scene scene;
    ui::Canvas* canvas;
    ui::ScrollRect* scroll;
    ui::RecyclingListView* list;
    Rows rows;

    ListScreen() {
        canvas = MakeCanvas(scene);
        scroll = ui::CreateScrollView(scene, "List", canvas->Root());
        scroll->GetNode().GetComponent<ui::RectTransform>()->Set({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
        list = scroll->GetNode().AddComponent<ui::RecyclingListView>();
        list->spacing = 10;
        list->padding = {40, 40, 20, 20};
        list->SetDelegate(&rows);
        list->SetCellTemplate([this](ui::RectTransform& content) {
            auto* background = ui::CreateUiElement<ui::Image>(scene, "Cell", &content);
            auto* icon = ui::CreateUiElement<ui::Image>(scene, "Icon", background->GetRectTransform());
            icon->GetRectTransform()->Set({0, .5f}, {0, .5f}, {0, .5f}, {20, 0}, {80, 80});
            auto* row = background->GetNode().AddComponent<Row>();
            row->background = background;
            row->icon = icon;
            return row;
        });
        // Spacing, delegate and template are in place before the reload, and the step after it
        // keeps the first fill out of the timed loop.
        list->ReloadData();
        scene.Step(1.0 / 60);
    }

    // One screen further down each call, back to the top after the end.
    void ScrollOneScreen(float& position) {
        // The position is a fraction of the hidden length, 1 at the top and 0 at the end. Rows and
        // gaps alone make 10000 * 100 + 9999 * 10 = 1,099,990 units, so with a view of 1920 a step
        // is about 0.00175 and one pass takes some 570 frames.
        const float hidden = list->ContentSize() - scroll->ViewBounds().height;
        position -= scroll->ViewBounds().height / hidden;
        if (position < 0)
            position = 1;
        scroll->SetNormalizedPosition({0, position});
    }
};

void BM_ScrollListOneScreenAFrame(benchmark::State& state) {
    ListScreen screen;
    float position = 1;
    size_t most = 0;
    for (auto _ : state) {
        screen.ScrollOneScreen(position);
        screen.scene.Step(1.0 / 60);
        most = std::max(most, screen.list->CellViewCount());
    }
    state.counters["cell_views"] = static_cast<double>(screen.list->CellViewCount());
    state.counters["cell_views_max"] = static_cast<double>(most);
    state.counters["fills_per_frame"] =
        benchmark::Counter(static_cast<double>(screen.rows.filled), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScrollListOneScreenAFrame)->Unit(benchmark::kMicrosecond);

void BM_ScrollListOneScreenAFrameDrawn(benchmark::State& state) {
    SurfaceTarget target;
    if (!target.Ok()) {
        state.SkipWithError("no software renderer");
        return;
    }
    ListScreen screen;
    screen.scene.SetHost(&target);
    // Render draws through this pointer, so it is set before the first step with the host
    // attached.
    target.canvas = screen.canvas;
    float position = 1;
    size_t most = 0;
    for (auto _ : state) {
        screen.ScrollOneScreen(position);
        screen.scene.Step(1.0 / 60);
        most = std::max(most, screen.list->CellViewCount());
    }
    screen.scene.SetHost(nullptr);
    state.counters["cell_views"] = static_cast<double>(screen.list->CellViewCount());
    state.counters["cell_views_max"] = static_cast<double>(most);
}
BENCHMARK(BM_ScrollListOneScreenAFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
