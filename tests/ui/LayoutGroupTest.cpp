/*
 * Checks where the layout groups put their children, and when they lay out again, by comparing
 * real rectangles after stepping a scene. A fixture builds a fresh scene, canvas and group; a test
 * then sets the group's public fields, adds children and usually runs a frame, since setting a
 * field moves nothing by itself. The results are read as world rectangles, converted to top-down
 * coordinates inside the group and compared within a small tolerance. Most tests walk a table of
 * cases with a new fixture for each case, so no layout state leaks from one case into the next.
 */
#include "ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

using namespace ui;
using engine::Rect;
using engine::Vec2;

namespace {

// A child's rectangle measured from the group's top-left corner: x right, top down.
struct Placed {
    float x, top, width, height;
};

// World y grows upward, so the top is the distance between the two upper edges rather than a
// difference of y values. With the group's upper edge at 500 and the child's at 470, top is 30.
// The group's own position cancels out, which lets the tests place it anywhere.
Placed PlacedIn(const RectTransform* child, const RectTransform* group) {
    const Rect c = child->WorldRect();
    const Rect g = group->WorldRect();
    return {c.x - g.x, g.yMax() - c.yMax(), c.width, c.height};
}

// Uses EXPECT rather than ASSERT, so a wrong rectangle reports all of its wrong numbers in one
// run, each tagged with the case name from `what`.
void ExpectPlaced(const Placed& got, const Placed& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what << " x";
    EXPECT_NEAR(got.top, want.top, 1e-3) << what << " top";
    EXPECT_NEAR(got.width, want.width, 1e-3) << what << " width";
    EXPECT_NEAR(got.height, want.height, 1e-3) << what << " height";
}

struct LayoutFixture {
    engine::Scene scene;
    Canvas* canvas;

    LayoutFixture() {
        canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
        // The canvas keeps this size unscaled (the ExpandRule test maps 1080 x 1920 to itself), so
        // sizes in the tests are plain canvas units.
        canvas->SetScreenSize(1080, 1920);
    }

    // A group of `size` somewhere off-centre, so positions are not accidentally right at the origin.
    template <class G>
    G* Group(Vec2 size, RectTransform* parent = nullptr) {
        // Without a parent the group hangs directly under the canvas root; nested tests pass the
        // outer group's rectangle instead.
        G* g = CreateUiElement<G>(scene, "group", parent ? parent : canvas->Root());
        // The pivot of {.3, .6} is deliberately lopsided: a group that measured from its pivot
        // instead of its edges would show wrong numbers. The `template` keyword is required
        // because the type of g depends on G.
        g->GetNode().template GetComponent<RectTransform>()->Set({.5f, .5f}, {.5f, .5f}, {.3f, .6f},
                                                                 {-70, 45}, size);
        return g;
    }
    // Children are laid out in the order they are created here, unless a test reorders the
    // siblings. The size is the child's own; a group that controls sizes or a grid replaces it.
    RectTransform* Child(LayoutGroup* group, Vec2 size, Vec2 pivot = {.5f, .5f}) {
        RectTransform* rt = CreateUiNode(scene, "child", group->GetNode().GetComponent<RectTransform>());
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        return rt;
    }
    // A value of -1 leaves that size unset. In the controlled-size test the preferred height is
    // -1, and the children come out at their minimum height of 40.
    LayoutElement* Element(RectTransform* rt, float minW, float minH, float prefW = -1, float prefH = -1) {
        auto* e = rt->GetNode().AddComponent<LayoutElement>();
        e->minWidth = minW;
        e->minHeight = minH;
        e->preferredWidth = prefW;
        e->preferredHeight = prefH;
        return e;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Step(1.0 / 60);
    }
};

RectTransform* RectOf(engine::Component* c) {
    return c->GetNode().GetComponent<RectTransform>();
}

}  // namespace

// Padding is given as left, right, top, bottom. The lower-right case shows it: in a 500 x 300
// group with {10, 20, 30, 40}, a 100 x 50 child lands at x = 500 - 20 - 100 = 380 and top = 300 -
// 40 - 50 = 210.
TEST(LayoutGroups, RowsAndColumnsPlaceChildrenByPaddingSpacingAndAlignment) {
    struct Case {
        const char* name;
        bool vertical;
        Vec2 groupSize;
        Padding padding;
        float spacing;
        Alignment alignment;
        bool expandAlong;  // force-expand along the line, sizes not controlled
        Vec2 pivot;        // of the children; the group must place any pivot right
        std::vector<Vec2> sizes;
        // Matched to `sizes` by index, so both lists must have the same length.
        std::vector<Placed> expected;
    };
    // Along the line the children are aligned as one block, and across it one by one. In the
    // middle-center row the block is 100 + 10 + 60 = 170 wide and starts at (500 - 170) / 2 = 165,
    // while the tops differ: (300 - 50) / 2 = 125 and (300 - 80) / 2 = 110. In the force-expanded
    // row the spare 300 is split into two slots of 250, and each child is centred in its own: 75,
    // then 250 + 75 = 325.
    const Case cases[] = {
        {"row upper-left, padding and spacing",
         false,
         {500, 300},
         {10, 20, 30, 40},
         5,
         Alignment::UpperLeft,
         false,
         {.5f, .5f},
         {{100, 50}, {60, 80}},
         {{10, 30, 100, 50}, {115, 30, 60, 80}}},
        {"row middle-center, pivots at a corner",
         false,
         {500, 300},
         {},
         10,
         Alignment::MiddleCenter,
         false,
         {0, 0},
         {{100, 50}, {60, 80}},
         {{165, 125, 100, 50}, {275, 110, 60, 80}}},
        {"row lower-right inside padding",
         false,
         {500, 300},
         {10, 20, 30, 40},
         0,
         Alignment::LowerRight,
         false,
         {1, 1},
         {{100, 50}},
         {{380, 210, 100, 50}}},
        {"row force-expanded spreads the slots",
         false,
         {500, 300},
         {},
         0,
         Alignment::MiddleCenter,
         true,
         {.5f, .5f},
         {{100, 50}, {100, 50}},
         {{75, 125, 100, 50}, {325, 125, 100, 50}}},
        {"column upper-center",
         true,
         {300, 500},
         {0, 0, 10, 0},
         20,
         Alignment::UpperCenter,
         false,
         {.5f, .5f},
         {{100, 50}, {200, 60}},
         {{100, 10, 100, 50}, {50, 80, 200, 60}}},
        {"column lower-left above the bottom padding",
         true,
         {300, 500},
         {5, 0, 0, 15},
         10,
         Alignment::LowerLeft,
         false,
         {.2f, .9f},
         {{100, 50}, {100, 50}},
         {{5, 375, 100, 50}, {5, 435, 100, 50}}},
        {"column middle-right",
         true,
         {300, 500},
         {0, 30, 0, 0},
         0,
         Alignment::MiddleRight,
         false,
         {.5f, .5f},
         {{100, 100}, {50, 100}},
         {{170, 150, 100, 100}, {220, 250, 50, 100}}},
    };
    for (const Case& c : cases) {
        LayoutFixture f;
        // One arm is cast to the shared base because pointers to the two derived groups have no
        // common type that the conditional operator could pick.
        HorizontalOrVerticalLayoutGroup* g =
            c.vertical
                ? static_cast<HorizontalOrVerticalLayoutGroup*>(f.Group<VerticalLayoutGroup>(c.groupSize))
                : f.Group<HorizontalLayoutGroup>(c.groupSize);
        g->padding = c.padding;
        g->spacing = c.spacing;
        g->childAlignment = c.alignment;
        (c.vertical ? g->childForceExpandHeight : g->childForceExpandWidth) = c.expandAlong;
        std::vector<RectTransform*> children;
        // The group exists and is configured before its children arrive, so the single step below
        // has to pick up both the fields and the new children.
        for (Vec2 s : c.sizes) children.push_back(f.Child(g, s, c.pivot));
        f.Step();
        for (size_t i = 0; i < children.size(); ++i)
            ExpectPlaced(PlacedIn(children[i], RectOf(g)), c.expected[i],
                         std::string(c.name) + " #" + std::to_string(i));
    }
}

// Cells fill left to right, then down. With three columns, index 4 is row 1, column 1: x = 5 +
// (100 + 10) = 115 and top = 15 + (80 + 20) = 115.
TEST(LayoutGroups, GridFillsRowsFromTheUpperLeft) {
    struct Case {
        const char* name;
        Vec2 groupSize;
        Padding padding;
        Vec2 cell, spacing;
        GridLayoutGroup::Constraint constraint;
        // Used with FixedColumnCount only; the flexible case passes 0 and takes its count from the
        // width. There three columns need 3 * 100 + 2 * 10 = 320 of 350, and a fourth would need
        // 430.
        int columns;
        Alignment alignment;
        int count;
        std::vector<std::pair<int, Placed>> expected;  // child index, where
    };
    using C = GridLayoutGroup::Constraint;
    // Alignment moves the whole block, not the cells of a short last row. Three 100-unit cells in
    // two columns form a 200 x 200 block at 150 in a 500 group, and the third cell stays at the
    // block's left edge, x = 150, instead of being centred below the other two.
    const Case cases[] = {
        {"three fixed columns with padding and spacing",
         {500, 500},
         {5, 0, 15, 0},
         {100, 80},
         {10, 20},
         C::FixedColumnCount,
         3,
         Alignment::UpperLeft,
         7,
         {{0, {5, 15, 100, 80}}, {2, {225, 15, 100, 80}}, {4, {115, 115, 100, 80}}, {6, {5, 215, 100, 80}}}},
        {"flexible: as many columns as fit the width",
         {350, 500},
         {},
         {100, 100},
         {10, 10},
         C::Flexible,
         0,
         Alignment::UpperLeft,
         5,
         {{2, {220, 0, 100, 100}}, {3, {0, 110, 100, 100}}, {4, {110, 110, 100, 100}}}},
        {"the block of cells centred",
         {500, 500},
         {},
         {100, 100},
         {0, 0},
         C::FixedColumnCount,
         2,
         Alignment::MiddleCenter,
         3,
         {{0, {150, 150, 100, 100}}, {1, {250, 150, 100, 100}}, {2, {150, 250, 100, 100}}}},
        {"the block against the right padding",
         {500, 500},
         {0, 20, 0, 0},
         {100, 100},
         {0, 0},
         C::FixedColumnCount,
         2,
         Alignment::UpperRight,
         3,
         {{0, {280, 0, 100, 100}}, {1, {380, 0, 100, 100}}, {2, {280, 100, 100, 100}}}},
    };
    for (const Case& c : cases) {
        LayoutFixture f;
        auto* g = f.Group<GridLayoutGroup>(c.groupSize);
        g->padding = c.padding;
        g->cellSize = c.cell;
        g->spacing = c.spacing;
        g->constraint = c.constraint;
        g->constraintCount = c.columns;
        g->childAlignment = c.alignment;
        std::vector<RectTransform*> children;
        // The child size of 7 x 9 matches no cell size, so the expected sizes can only come from
        // cellSize.
        for (int i = 0; i < c.count; ++i) children.push_back(f.Child(g, {7, 9}));
        f.Step();
        for (const auto& [index, want] : c.expected)
            ExpectPlaced(PlacedIn(children[index], RectOf(g)), want,
                         std::string(c.name) + " #" + std::to_string(index));
    }
}

// The children have minimum widths of 100 and 50 and preferred widths of 200 and 100. At width 225
// the row is (225 - 150) / (300 - 150) = 0.5 of the way between the totals, which gives 100 + 50 =
// 150 and 50 + 25 = 75. At 400 with expansion, the 100 left over adds 50 to each.
TEST(LayoutGroups, ControlledSizesGoFromMinimumToPreferredAndNeverBelowMinimum) {
    struct Case {
        float width;
        bool expand;
        float first, second;  // expected widths
    };
    const Case cases[] = {
        {400, false, 200, 100},  // room for both preferred sizes
        {400, true, 250, 150},   // and the rest shared out
        {225, false, 150, 75},   // halfway between the minimum and preferred totals
        {100, false, 100, 50},   // too narrow: minimum sizes hold, the row overflows
    };
    for (const Case& c : cases) {
        LayoutFixture f;
        auto* g = f.Group<HorizontalLayoutGroup>({c.width, 100});
        g->childControlWidth = g->childControlHeight = true;
        g->childForceExpandWidth = c.expand;
        RectTransform* a = f.Child(g, {10, 10});
        RectTransform* b = f.Child(g, {10, 10});
        f.Element(a, 100, 40, 200);
        f.Element(b, 50, 40, 100);
        f.Step();
        const std::string what = "width " + std::to_string(c.width) + (c.expand ? " expanded" : "");
        ExpectPlaced(PlacedIn(a, RectOf(g)), {0, 0, c.first, 40}, what + " first");
        // Spacing is left at its default, so the second child starts exactly where the first ends,
        // even when the row overflows the group.
        ExpectPlaced(PlacedIn(b, RectOf(g)), {c.first, 0, c.second, 40}, what + " second");
    }
}

TEST(LayoutGroups, InactiveAndIgnoredChildrenAreSkipped) {
    LayoutFixture f;
    auto* g = f.Group<VerticalLayoutGroup>({300, 600});
    RectTransform* a = f.Child(g, {100, 100});
    RectTransform* hidden = f.Child(g, {100, 100});
    RectTransform* ignored = f.Child(g, {100, 100});
    RectTransform* d = f.Child(g, {100, 100});
    hidden->GetNode().SetActive(false);
    // An ignored child takes no slot and is not moved either; both effects are checked below.
    f.Element(ignored, -1, -1)->ignoreLayout = true;
    ignored->SetAnchoredPosition({33, 44});
    f.Step();
    EXPECT_NEAR(PlacedIn(a, RectOf(g)).top, 0, 1e-3);
    EXPECT_NEAR(PlacedIn(d, RectOf(g)).top, 100, 1e-3);
    // Compared exactly, since a position that is never written cannot pick up rounding.
    EXPECT_EQ(ignored->AnchoredPosition(), (Vec2{33, 44})) << "left where it was put";

    // The reactivated child returns to its sibling place between the first and the last, pushing
    // the last from 100 to 200.
    hidden->GetNode().SetActive(true);
    f.Step();
    EXPECT_NEAR(PlacedIn(hidden, RectOf(g)).top, 100, 1e-3);
    EXPECT_NEAR(PlacedIn(d, RectOf(g)).top, 200, 1e-3);
}

// Each case first settles the layout, proves that an idle frame writes nothing, then makes one
// change and expects a full new pass. The second child starts at top 100, so an expected value
// other than 100 shows that the change was noticed.
TEST(LayoutGroups, LayOutAgainOnlyWhenAnInputChanged) {
    struct Case {
        const char* name;
        std::function<void(LayoutFixture&, VerticalLayoutGroup*, RectTransform* first)> change;
        float secondTop;  // where the second child ends up
        // Frames to run after the change; destroying a child is checked after two.
        int frames = 1;
    };
    const Case cases[] = {
        {"a child added in front",
         [](LayoutFixture& f, VerticalLayoutGroup* g, RectTransform*) {
             // The new child is 30 tall and must move to the front, because a created child goes
             // last: 30 + 100 = 130.
             f.Child(g, {50, 30})->GetNode().SetAsFirstSibling();
         },
         130},
        {"the first child destroyed",
         [](LayoutFixture& f, VerticalLayoutGroup*, RectTransform* first) {
             f.scene.Destroy(&first->GetNode());
         },
         0, 2},
        {"the first child deactivated",
         [](LayoutFixture&, VerticalLayoutGroup*, RectTransform* first) {
             first->GetNode().SetActive(false);
         },
         0},
        {"the first child resized",
         [](LayoutFixture&, VerticalLayoutGroup*, RectTransform* first) {
             first->SetSizeDelta({100, 250});
         },
         250},
        {"the first child told to stay out of the layout",
         [](LayoutFixture& f, VerticalLayoutGroup*, RectTransform* first) {
             f.Element(first, -1, -1)->ignoreLayout = true;
         },
         0},
        {"a minimum height for the first child",
         [](LayoutFixture& f, VerticalLayoutGroup* g, RectTransform* first) {
             auto* e = f.Element(first, -1, -1);
             g->childControlHeight = true;
             // Uses up the layout caused by the new element and the control flag, leaving
             // minHeight as the only change in the checked frame.
             f.Step();
             e->minHeight = 170;
         },
         170},
        {"spacing changed", [](LayoutFixture&, VerticalLayoutGroup* g, RectTransform*) { g->spacing = 15; },
         115},
        {"padding changed",
         [](LayoutFixture&, VerticalLayoutGroup* g, RectTransform*) { g->padding.top = 40; }, 140},
        {"the group resized with the block centred",
         [](LayoutFixture& f, VerticalLayoutGroup* g, RectTransform*) {
             g->childAlignment = Alignment::MiddleLeft;
             // Settles the alignment change first, so the resize alone must trigger the next pass.
             // The 200-tall block then starts at (800 - 200) / 2 = 300, which puts the second
             // child at 400.
             f.Step();
             RectOf(g)->SetSizeDelta({300, 800});
         },
         400},
    };
    for (const Case& c : cases) {
        LayoutFixture f;
        auto* g = f.Group<VerticalLayoutGroup>({300, 600});
        RectTransform* first = f.Child(g, {100, 100});
        RectTransform* second = f.Child(g, {100, 100});
        f.Step();
        ASSERT_NEAR(PlacedIn(second, RectOf(g)).top, 100, 1e-3);

        // Nothing changed: a child moved by hand (a tween, say) stays where it was moved.
        second->SetAnchoredPosition(second->AnchoredPosition() + Vec2{7, 0});
        f.Step();
        EXPECT_NEAR(PlacedIn(second, RectOf(g)).x, 7, 1e-3) << c.name << ": laid out without a change";

        c.change(f, g, first);
        f.Step(c.frames);
        EXPECT_NEAR(PlacedIn(second, RectOf(g)).top, c.secondTop, 1e-3) << c.name;
        // The nudge of 7 must be gone: the second child was placed afresh on both axes.
        EXPECT_NEAR(PlacedIn(second, RectOf(g)).x, 0, 1e-3) << c.name;
    }
}

// No frame is stepped here, so the position must be right as soon as the call returns: 100 + 10 =
// 110.
TEST(LayoutGroups, ForceLayoutPlacesAtOnce) {
    LayoutFixture f;
    auto* g = f.Group<HorizontalLayoutGroup>({500, 100});
    g->spacing = 10;
    f.Child(g, {100, 100});
    RectTransform* b = f.Child(g, {100, 100});
    g->ForceLayout();
    EXPECT_NEAR(PlacedIn(b, RectOf(g)).x, 110, 1e-3);
}

TEST(LayoutGroups, FittedGroupsGrowWithTheirContentThroughNestedGroups) {
    LayoutFixture f;
    // A list of rows, as a scroll view's content: the column fits its height to the rows.
    auto* column = f.Group<VerticalLayoutGroup>({600, 10});
    column->padding = {0, 0, 20, 30};
    column->spacing = 10;
    // Lets the column set each row's height from what the row's content needs; the rows themselves
    // are created with height 0.
    column->childControlHeight = true;
    column->verticalFit = FitMode::PreferredSize;
    std::vector<LayoutElement*> cells;
    std::vector<HorizontalLayoutGroup*> rows;
    for (int r = 0; r < 3; ++r) {
        auto* row = f.Group<HorizontalLayoutGroup>({600, 0}, RectOf(column));
        row->spacing = 5;
        row->childControlWidth = row->childControlHeight = true;
        rows.push_back(row);
        // Cells are stored row by row, so index 2 * r + k finds cell k of row r, and cells[5] is
        // the second cell of the last row.
        for (int k = 0; k < 2; ++k) cells.push_back(f.Element(f.Child(row, {1, 1}), 80, 80 + 20.0f * r));
    }
    f.Step();
    // Rows are as tall as their tallest cell: 80, 100, 120.
    EXPECT_NEAR(RectOf(column)->Size().y, 20 + 80 + 10 + 100 + 10 + 120 + 30, 1e-3);
    EXPECT_NEAR(PlacedIn(RectOf(rows[2]), RectOf(column)).top, 20 + 80 + 10 + 100 + 10, 1e-3);
    ExpectPlaced(PlacedIn(RectOf(cells[5]), RectOf(column)), {85, 220, 80, 120}, "last cell");

    // A cell deep inside grows: the whole tree follows within the frame.
    cells[0]->minHeight = 180;
    // Only cells[0] grew, yet its row takes the larger of 180 and 80, and the column grows with it
    // in this single step.
    f.Step();
    EXPECT_NEAR(RectOf(column)->Size().y, 20 + 180 + 10 + 100 + 10 + 120 + 30, 1e-3);
    EXPECT_NEAR(PlacedIn(RectOf(rows[2]), RectOf(column)).top, 20 + 180 + 10 + 100 + 10, 1e-3);

    // Hiding a row removes its 100 and one spacing of 10, so the column shrinks by 110.
    rows[1]->GetNode().SetActive(false);
    f.Step();
    EXPECT_NEAR(RectOf(column)->Size().y, 20 + 180 + 10 + 120 + 30, 1e-3);

    // The top edge stays put while the height changes (pivot at the top).
    auto* grid = f.Group<GridLayoutGroup>({350, 0});
    RectOf(grid)->SetPivot({0, 1});
    // Read after the pivot change and before any layout, so it is the edge that growth must leave
    // in place.
    const float top = RectOf(grid)->WorldRect().yMax();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 7; ++i) f.Child(grid, {1, 1});
    f.Step();
    EXPECT_NEAR(RectOf(grid)->Size().y, 3 * 100 + 2 * 10, 1e-3) << "3 columns fit, so 3 rows";
    EXPECT_NEAR(RectOf(grid)->WorldRect().yMax(), top, 1e-3);
}
