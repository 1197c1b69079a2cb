/*
 * Checks that a list of thousands of cells keeps views only for the cells in sight plus one at
 * each end, and that those views are reused while scrolling. A recording delegate supplies counts
 * and sizes and notes which cells it was asked to fill; a row view remembers what it was told to
 * show. The fixture works out by brute force which cells should have views, and the tests compare
 * that with the list's active views after reloads, jumps, drags and size changes. The delegate and
 * the cell template are set before the first reload, which needs both.
 */
#include "ui/RecyclingListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "tests/support/ScriptedHost.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UiNode.h"

using namespace ui;
using engine::Rect;
using engine::Vec2;
using testsupport::ScriptedHost;

namespace {

// A row view that remembers what it was last told to show.
class RowView : public CellView {
  public:
    // Stays -1 until the delegate fills the view, so a view that was never filled cannot pass for
    // cell 0.
    int shown = -1;
    int recycled = 0;
    void OnWillRecycle() override { ++recycled; }
};

class Rows : public RecyclingListViewDelegate {
  public:
    int count = 10000;
    // Replaceable by each test. The fixture's checks call it too, so it must return the same size
    // for the same index while a list is loaded.
    std::function<float(int)> size = [](int) { return 100.0f; };
    std::vector<int> asked;  // indices SetCellView was called with, in order

    int GetNumberOfCells() override { return count; }
    float GetCellSize(int index) override { return size(index); }
    void SetCellView(int index, CellView& view) override {
        asked.push_back(index);
        // Valid because the fixture's cell template builds RowView objects and nothing else.
        static_cast<RowView&>(view).shown = index;
    }
};

// A list over a 600 x 1000 viewport in a 1080 x 1920 canvas.
struct ListFixture {
    engine::Scene scene;
    ScriptedHost host;
    Canvas* canvas;
    ScrollRect* scroll;
    RecyclingListView* list;
    Rows rows;
    // Counts calls to the cell template, which shows whether views are reused or built anew.
    int built = 0;

    explicit ListFixture(bool vertical = true) {
        scene.SetHost(&host);
        canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
        canvas->SetScreenSize(1080, 1920);
        scroll = CreateScrollView(scene, "List", canvas->Root(), vertical);
        scroll->GetNode().GetComponent<RectTransform>()->Set({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0},
                                                             vertical ? Vec2{600, 1000} : Vec2{1000, 600});
        list = scroll->GetNode().AddComponent<RecyclingListView>();
        list->orientation =
            vertical ? RecyclingListView::Orientation::Vertical : RecyclingListView::Orientation::Horizontal;
        list->SetDelegate(&rows);
        // The lambda keeps a pointer to this fixture, so the fixture must stay where it was built.
        list->SetCellTemplate([this](RectTransform& content) {
            ++built;
            Image* image = CreateUiElement<Image>(scene, "Cell", &content);
            return image->GetNode().AddComponent<RowView>();
        });
    }
    // Members are destroyed in reverse order, so the host goes before the scene. Detaching it
    // first keeps the scene from holding a dead pointer during its own destruction.
    ~ListFixture() { scene.SetHost(nullptr); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(1.0 / 60);
    }
    // Keeps the list's own order. Comparing it with Expected() therefore also demands ascending
    // indices without gaps.
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (CellView* v : list->ActiveCellViews()) out.push_back(v->DataIndex());
        return out;
    }
    // The cells a view must exist for: those overlapping the viewport and one more at each end.
    std::vector<int> Expected() const {
        const Rect view = scroll->ViewBounds();
        const Rect content = scroll->ContentBounds();
        const bool vertical = list->orientation == RecyclingListView::Orientation::Vertical;
        // How far the viewport's start lies past the content's start. It is measured from the
        // upper edges for a vertical list, because y grows upward while indices run down.
        const float lo = vertical ? content.yMax() - view.yMax() : view.x - content.x;
        const float hi = lo + (vertical ? view.height : view.width);
        int first = -1, last = -1;
        for (int i = 0; i < list->NumberOfCells(); ++i) {
            const float start = list->CellPosition(i);
            const float end = start + rows.size(i);
            // Both comparisons are strict, so a cell that only touches the edge does not count. At
            // the top of 100-unit rows the window is 0 to 1000: row 9 overlaps, row 10 starts at
            // 1000 and comes in only as the extra one.
            if (end > lo && start < hi) {
                if (first < 0)
                    first = i;
                last = i;
            }
        }
        std::vector<int> out;
        if (first < 0)
            return out;
        // The extra cell at each end is clamped to the list, so the first and last positions have
        // one view fewer.
        for (int i = std::max(0, first - 1); i <= std::min(list->NumberOfCells() - 1, last + 1); ++i)
            out.push_back(i);
        return out;
    }
    // Every active view shows its own cell, once, where that cell is.
    void ExpectConsistent(const char* when) const {
        std::set<int> seen;
        const bool vertical = list->orientation == RecyclingListView::Orientation::Vertical;
        for (CellView* v : list->ActiveCellViews()) {
            const int i = v->DataIndex();
            // The insert reports false for an index already in the set, which means two views hold
            // the same cell.
            EXPECT_TRUE(seen.insert(i).second) << when << ": cell " << i << " shown twice";
            EXPECT_EQ(static_cast<RowView*>(v)->shown, i) << when << ": the delegate filled another cell";
            EXPECT_TRUE(v->GetNode().ActiveSelf()) << when;
            // Cell rectangle in the viewport's space, against where the prefix sum puts it.
            const Rect r = v->GetNode().GetComponent<RectTransform>()->WorldRect();
            const Rect content = scroll->content->WorldRect();
            const float at = vertical ? content.yMax() - r.yMax() : r.x - content.x;
            // Positions run into the hundreds of thousands. Around 300,000 neighbouring floats are
            // 0.03125 apart, so the 1e-3 used for sizes would demand exact equality here.
            EXPECT_NEAR(at, list->CellPosition(i), 0.05f) << when << ": cell " << i;
            EXPECT_NEAR(vertical ? r.height : r.width, rows.size(i), 1e-3) << when << ": cell " << i;
        }
    }
};

}  // namespace

TEST(RecyclingListView, TenThousandRowsNeedOnlyTheViewsThatFit) {
    ListFixture f;
    f.list->ReloadData();
    f.Step();
    EXPECT_EQ(f.Shown(), f.Expected());
    EXPECT_LE(f.list->CellViewCount(), 14u);
    EXPECT_EQ(f.Shown().front(), 0);
    // Equal lists mean one request for each visible cell, in order, and no repeats.
    EXPECT_EQ(f.rows.asked, f.Shown()) << "the delegate was asked for the visible rows only";
    EXPECT_NEAR(f.list->ContentSize(), 10000 * 100, 1e-3);
    f.ExpectConsistent("at the top");
}

TEST(RecyclingListView, ScrollingToTheEndRecyclesAFlatNumberOfViews) {
    ListFixture f;
    f.list->ReloadData();
    f.Step();
    // Ten rows fit; scrolled between rows, eleven show in part, plus one beyond each edge.
    const size_t views = 13;
    // Two rows a frame, then two screens a frame.
    for (const float step : {0.0002f, 0.0021f}) {
        // Goes back to the top without rebuilding the list object, so the views made in the first
        // pass must also serve the second.
        f.list->ReloadData(1);
        int frame = 0;
        // The scrollable length is 1,000,000 - 1000 = 999,000, so 0.0002 moves about 200 units and
        // 0.0021 about 2100.
        for (float v = 1; v > 0; v -= step, ++frame) {
            // Cleared for each frame, so the check below sees only the cells asked for in this
            // one.
            f.rows.asked.clear();
            f.scroll->SetNormalizedPosition({0, v});
            f.Step();
            const std::vector<int> shown = f.Shown();
            ASSERT_FALSE(shown.empty());
            ASSERT_EQ(shown.back() - shown.front() + 1, static_cast<int>(shown.size())) << "a gap at " << v;
            // Expected() walks all 10,000 cells, so the slow pass of some 5000 frames calls it on
            // one frame in 25; the gap check above runs on each.
            if (step > 0.001f || frame % 25 == 0) {
                ASSERT_EQ(shown, f.Expected()) << "at " << v;
            }
            for (int i : f.rows.asked)
                ASSERT_TRUE(std::find(shown.begin(), shown.end(), i) != shown.end())
                    << "asked for hidden " << i;
            if (step > 0.001f) {
                f.ExpectConsistent("scrolling");
            }
            ASSERT_LE(f.list->CellViewCount(), views) << "at " << v;
        }
    }
    // The loop stops before reaching exactly 0, so the end of the list has to be set by hand.
    f.scroll->SetNormalizedPosition({0, 0});
    f.Step();
    EXPECT_EQ(f.Shown().back(), 9999);
    EXPECT_EQ(f.built, static_cast<int>(views)) << "views were reused, never remade";
    // Only 11 cells need a view at the very end, 9989 to 9999, so the count includes views that
    // are waiting to be reused.
    EXPECT_EQ(f.list->CellViewCount(), views);
    int recycled = 0;
    for (CellView* v : f.list->ActiveCellViews()) recycled += static_cast<RowView*>(v)->recycled;
    EXPECT_GT(recycled, 0) << "the hook heard each recycling";
    f.ExpectConsistent("at the end");
}

TEST(RecyclingListView, DraggingAndGlidingKeepsTheViewsInStep) {
    ListFixture f;
    f.list->ReloadData();
    f.Step();
    using K = ScriptedHost::Kind;
    const Vec2 start = f.canvas->CanvasToPixels().Apply({0, -300});
    f.host.Queue({{K::Down, start}});
    // Ten moves of 60 pixels each drag the content 600 units toward later rows.
    for (int i = 1; i <= 10; ++i) f.host.Queue({{K::Move, start + Vec2{0, -60.0f * static_cast<float>(i)}}});
    f.host.Queue({{K::Up, start + Vec2{0, -600}}});
    // Runs until the scripted input is used up and the glide has come to a full stop, checking the
    // views on each frame of both.
    while (!f.host.Idle() || f.scroll->velocity.y != 0) {
        f.Step();
        ASSERT_EQ(f.Shown(), f.Expected());
        ASSERT_LE(f.list->CellViewCount(), 13u);
    }
    // The drag alone covers six rows, so a front index above 10 takes the glide as well.
    EXPECT_GT(f.Shown().front(), 10) << "the list moved several screens";
    f.ExpectConsistent("after the glide");
}

TEST(RecyclingListView, RefreshAsksTheDelegateForTheVisibleCellsOnly) {
    ListFixture f;
    f.list->ReloadData(0.5f);
    f.Step();
    f.rows.asked.clear();
    const size_t views = f.list->CellViewCount();
    // No frame is stepped afterwards: the delegate must be asked during the call itself, and no
    // view may be added.
    f.list->RefreshActiveCellViews();
    EXPECT_EQ(f.rows.asked, f.Shown());
    EXPECT_EQ(f.list->CellViewCount(), views);
    EXPECT_GT(f.Shown().front(), 4000);
}

TEST(RecyclingListView, ReloadDataScrollsToTheGivenPositionAndForgetsOldRows) {
    struct Case {
        float position;
        int count;
        // Both ends are inclusive; 0 and -1 describe an empty list, since -1 - 0 + 1 = 0.
        int firstShown, lastShown;
    };
    // For 0.50005 the window starts (1 - 0.50005) * 999,000 = 499,450 units down, in the middle of
    // row 4994, and ends in row 5004. With one more at each end that is 4993 to 5005.
    const Case cases[] = {
        {1, 10000, 0, 10},              // top: rows 0-9 fill the view, one more below
        {0, 10000, 9989, 9999},         // bottom
        {0.50005f, 10000, 4993, 5005},  // off a cell boundary
        {0, 3, 0, 2},                   // fewer rows than fit: all of them, at the top
        {1, 0, 0, -1},
    };
    // One list serves all the cases, so each reload also has to clear what the previous one left
    // behind.
    ListFixture f;
    f.list->ReloadData(0.5f);  // start deep in the list, so a smaller reload must drop those rows
    for (const Case& c : cases) {
        f.rows.count = c.count;
        f.rows.asked.clear();
        f.list->ReloadData(c.position);
        const auto shown = f.Shown();
        // Asserted first because the checks on front and back need a list that is not empty.
        ASSERT_EQ(static_cast<int>(shown.size()), c.lastShown - c.firstShown + 1)
            << c.position << "/" << c.count;
        if (!shown.empty()) {
            EXPECT_EQ(shown.front(), c.firstShown) << c.position << "/" << c.count;
            EXPECT_EQ(shown.back(), c.lastShown) << c.position << "/" << c.count;
        }
        EXPECT_EQ(f.rows.asked, shown) << "filled anew at once, without a frame";
        f.Step();
        EXPECT_EQ(f.Shown(), shown) << "and stays there";
        EXPECT_LE(f.list->CellViewCount(), 14u);
        f.ExpectConsistent("reloaded");
    }
}

TEST(RecyclingListView, VariableSizesSpacingAndPaddingPlaceEveryCell) {
    ListFixture f;
    f.rows.count = 2000;
    f.rows.size = [](int i) { return 40.0f + static_cast<float>(i % 5) * 60; };  // 40 to 280
    f.list->spacing = 12;
    f.list->padding = {30, 10, 25, 50};
    f.list->ReloadData();
    // The loop adds a spacing after each of the 2000 rows, but there are only 1999 gaps, so one is
    // taken off in advance. The total is 320,000 + 24,000 + 63 = 344,063.
    float expectedSize = 25 + 50 - 12;
    for (int i = 0; i < 2000; ++i) expectedSize += f.rows.size(i) + 12;
    EXPECT_NEAR(f.list->ContentSize(), expectedSize, 0.5f);
    EXPECT_NEAR(f.scroll->content->Size().y, expectedSize, 0.5f);
    for (const float v : {1.0f, 0.8f, 0.33f, 0.01f, 0.0f}) {
        f.scroll->SetNormalizedPosition({0, v});
        f.Step();
        ASSERT_EQ(f.Shown(), f.Expected()) << v;
        f.ExpectConsistent("variable sizes");
        // Across the list minus the side padding.
        const Rect cell =
            f.list->ActiveCellViews().front()->GetNode().GetComponent<RectTransform>()->WorldRect();
        const Rect content = f.scroll->content->WorldRect();
        EXPECT_NEAR(cell.x - content.x, 30, 1e-3);
        EXPECT_NEAR(cell.width, 600 - 30 - 10, 1e-3);
    }
    EXPECT_EQ(f.Shown().back(), 1999);
    // An upper limit: if all rows had the smallest size of 40, 25 would fill the view.
    EXPECT_LE(f.list->CellViewCount(), 1000 / 40 + 3u);
}

TEST(RecyclingListView, HorizontalListsRunFromTheLeft) {
    ListFixture f(false);
    f.rows.count = 500;
    f.rows.size = [](int i) { return i % 2 ? 150.0f : 90.0f; };
    f.list->padding = {20, 20, 10, 40};
    f.list->spacing = 5;
    // For a horizontal list 0 is the left end, while for a vertical one 1 is the top.
    f.list->ReloadData(0);
    f.Step();
    EXPECT_FALSE(f.scroll->vertical);
    EXPECT_TRUE(f.scroll->horizontal);
    EXPECT_EQ(f.Shown().front(), 0);
    EXPECT_EQ(f.Shown(), f.Expected());
    f.ExpectConsistent("left end");
    const Rect first =
        f.list->ActiveCellViews().front()->GetNode().GetComponent<RectTransform>()->WorldRect();
    const Rect view = f.scroll->ViewRect()->WorldRect();
    EXPECT_NEAR(first.x - view.x, 20, 1e-3);
    EXPECT_NEAR(view.yMax() - first.yMax(), 10, 1e-3);
    // Across the list a cell fills the viewport's height less the top and bottom padding, which
    // gives 550.
    EXPECT_NEAR(first.height, 600 - 10 - 40, 1e-3);

    const size_t views = f.list->CellViewCount();
    for (const float v : {0.2f, 0.5f, 0.99f, 1.0f}) {
        f.scroll->SetNormalizedPosition({v, 0});
        f.Step();
        ASSERT_EQ(f.Shown(), f.Expected()) << v;
        f.ExpectConsistent("scrolled right");
        // At the left end cells 0 to 8 have views, nine in all. Further in, up to nine cells can
        // show in part with one more on each side, which makes 11.
        EXPECT_LE(f.list->CellViewCount(), views + 2);
    }
    EXPECT_EQ(f.Shown().back(), 499);
}
