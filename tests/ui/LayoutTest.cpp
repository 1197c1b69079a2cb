/*
 * Checks the coordinate rules the rest of the UI relies on: how a window size becomes a canvas
 * size, and how anchors, pivot, position and size become a rectangle in canvas space. The tests
 * build a small scene, set a rectangle and read its world rectangle straight away, without
 * stepping a frame, so the geometry must be current on each read. Canvas space has its origin at
 * the centre with y up; a 1080 x 1920 canvas therefore spans -540 to 540 and -960 to 960.
 * Reparenting, sibling order and the drawn area of an image are covered at the end.
 */
#include <gtest/gtest.h>

#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/UiNode.h"

using namespace ui;
using engine::Rect;
using engine::Vec2;

// The canvas never gets smaller than 1080 x 1920 on either axis; the axis with room to spare
// grows. For 1600 x 2560 the ratios are 1.481 and 1.333, and dividing by the smaller gives 1200 x
// 1920. For 720 x 1600 the width ratio of 0.667 is smaller, which gives 1080 x 2400.
TEST(Canvas, ExpandRule) {
    struct Case {
        float w, h;
        Vec2 expected;
    };
    const Case cases[] = {
        {1080, 1920, {1080, 1920}}, {540, 960, {1080, 1920}},         {1080, 2400, {1080, 2400}},
        {1600, 2560, {1200, 1920}}, {1920, 1080, {3413.3333f, 1920}}, {720, 1600, {1080, 2400}},
    };
    for (const auto& c : cases) {
        const Vec2 s = Canvas::ExpandSize(c.w, c.h);
        EXPECT_NEAR(s.x, c.expected.x, 1e-2) << c.w << "x" << c.h;
        EXPECT_NEAR(s.y, c.expected.y, 1e-2) << c.w << "x" << c.h;
    }
}

// Where an element lands in canvas space (origin at the centre, y up) for the anchor and pivot
// combinations the screens use.
struct AnchorCase {
    const char* name;
    // Size is added to the span between the anchors. Where both anchors coincide it is the plain
    // size; on a stretched axis it is a difference, so -100 on a 1080-wide canvas gives a width of
    // 980.
    Vec2 anchorMin, anchorMax, pivot, position, size;
    // Given as the lower-left corner plus width and height. For "top left" the anchor is (-540,
    // 960), the offset (40, -60) puts the upper-left pivot at (-500, 900), and the lower edge is
    // 100 below that, at 800.
    Rect at1920;  // world rect on a 1080 x 1920 canvas
    Rect at2400;  // and on 1080 x 2400
};

class AnchoredLayout : public ::testing::TestWithParam<AnchorCase> {};

// Each case runs on both canvas heights in a new scene. Only the canvas edges move, by 240 each
// way, so top-anchored rectangles rise by 240, bottom-anchored ones drop by 240 and centred ones
// stay.
TEST_P(AnchoredLayout, LandsWhereTheAnchorsPutIt) {
    const AnchorCase& c = GetParam();
    for (int height : {1920, 2400}) {
        engine::Scene scene;
        Canvas* canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
        canvas->SetScreenSize(1080, height);
        RectTransform* rt = CreateUiNode(scene, "e", canvas->Root());
        rt->Set(c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        const Rect expected = height == 1920 ? c.at1920 : c.at2400;
        const Rect got = rt->WorldRect();
        EXPECT_NEAR(got.x, expected.x, 1e-3) << c.name << " @" << height;
        EXPECT_NEAR(got.y, expected.y, 1e-3) << c.name << " @" << height;
        EXPECT_NEAR(got.width, expected.width, 1e-3) << c.name << " @" << height;
        EXPECT_NEAR(got.height, expected.height, 1e-3) << c.name << " @" << height;
        // The anchored position must read back as it was set, whatever the canvas height, because
        // it is relative to the anchors.
        EXPECT_EQ(rt->AnchoredPosition(), c.position) << c.name;
    }
}

// With stretched anchors the pivot still decides which point the offset moves. In "top edge
// stretched" the pivot is on the upper edge, so -50 puts that edge at 960 - 50 = 910, and a height
// of 200 gives y = 710.
INSTANTIATE_TEST_SUITE_P(Screens, AnchoredLayout,
                         ::testing::Values(AnchorCase{"centre",
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {10, 20},
                                                      {200, 100},
                                                      {-90, -30, 200, 100},
                                                      {-90, -30, 200, 100}},
                                           AnchorCase{"top left",
                                                      {0, 1},
                                                      {0, 1},
                                                      {0, 1},
                                                      {40, -60},
                                                      {200, 100},
                                                      {-500, 800, 200, 100},
                                                      {-500, 1040, 200, 100}},
                                           AnchorCase{"top right",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {-40, -60},
                                                      {200, 100},
                                                      {300, 800, 200, 100},
                                                      {300, 1040, 200, 100}},
                                           AnchorCase{"bottom left",
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {40, 60},
                                                      {200, 100},
                                                      {-500, -900, 200, 100},
                                                      {-500, -1140, 200, 100}},
                                           AnchorCase{"bottom right centred pivot",
                                                      {1, 0},
                                                      {1, 0},
                                                      {.5f, .5f},
                                                      {-120, 250},
                                                      {100, 100},
                                                      {370, -760, 100, 100},
                                                      {370, -1000, 100, 100}},
                                           AnchorCase{"bottom edge stretched",
                                                      {0, 0},
                                                      {1, 0},
                                                      {.5f, 0},
                                                      {0, 0},
                                                      {0, 490},
                                                      {-540, -960, 1080, 490},
                                                      {-540, -1200, 1080, 490}},
                                           AnchorCase{"top edge stretched",
                                                      {0, 1},
                                                      {1, 1},
                                                      {.5f, 1},
                                                      {0, -50},
                                                      {-100, 200},
                                                      {-490, 710, 980, 200},
                                                      {-490, 950, 980, 200}},
                                           AnchorCase{"full stretch with margins",
                                                      {0, 0},
                                                      {1, 1},
                                                      {.5f, .5f},
                                                      {0, 0},
                                                      {-40, -80},
                                                      {-520, -920, 1040, 1840},
                                                      {-520, -1160, 1040, 2320}}),
                         [](const ::testing::TestParamInfo<AnchorCase>& p) {
                             // Test names may hold only letters, digits and underscores, so "top
                             // left" becomes "top_left". The results must stay distinct, since
                             // GoogleTest requires unique names within a suite.
                             std::string n = p.param.name;
                             for (char& ch : n) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             }
                             return n;
                         });

// Moves the canvas edge and then the panel's size under two children that are never touched again,
// so their rectangles must follow from the parent's alone.
TEST(RectTransform, ChildrenKeepTheirAnchoredPlaceWhenTheParentResizes) {
    engine::Scene scene;
    Canvas* canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
    canvas->SetScreenSize(1080, 1920);
    RectTransform* panel = CreateUiNode(scene, "panel", canvas->Root());
    // Stretched across the bottom with the pivot on the lower edge, so the panel grows upward when
    // its height changes.
    panel->Set({0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 400});
    RectTransform* corner = CreateUiNode(scene, "corner", panel);
    corner->Set({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    RectTransform* fill = CreateUiNode(scene, "fill", panel);
    fill->Set({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});

    canvas->SetScreenSize(1080, 2400);  // taller window: the panel stays at the bottom edge
    EXPECT_EQ(corner->AnchoredPosition(), (Vec2{-10, -10}));
    const Rect c = corner->WorldRect();
    EXPECT_NEAR(c.xMax(), 530, 1e-3);
    // The canvas bottom is now at -1200, the panel's top is 400 above it, and the corner sits 10
    // below that.
    EXPECT_NEAR(c.yMax(), -1200 + 390, 1e-3);
    panel->SetSizeDelta({0, 600});
    EXPECT_NEAR(corner->WorldRect().yMax(), -1200 + 590, 1e-3);
    // Zero size on stretched anchors means the same extent as the parent.
    EXPECT_NEAR(fill->WorldRect().height, 600, 1e-3);
}

TEST(RectTransform, ReparentingKeepsTheWorldPlaceAndSiblingOrderMoves) {
    engine::Scene scene;
    Canvas* canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
    canvas->SetScreenSize(1080, 1920);
    RectTransform* a = CreateUiNode(scene, "a", canvas->Root());
    a->Set({0, 1}, {0, 1}, {0, 1}, {100, -100}, {300, 300});
    RectTransform* item = CreateUiNode(scene, "item", a);
    item->Set({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {20, 0}, {50, 50});
    // Must be taken before the move, as the old parent's place is what the new position has to
    // reproduce. The item's centre is at (-270, 710), so its corner is at (-295, 685).
    const Rect before = item->WorldRect();
    // The second argument asks for the world place to be kept; the anchored position has to change
    // to make up for the different parent.
    item->SetParent(canvas->Root(), true);
    const Rect after = item->WorldRect();
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.y, before.y, 1e-3);

    // Created last, so `a` is no longer at the end and the next call has something to do.
    RectTransform* b = CreateUiNode(scene, "b", canvas->Root());
    a->SetAsLastSibling();
    EXPECT_EQ(canvas->GetNode().Child(canvas->GetNode().ChildCount() - 1), &a->GetNode());
    b->SetAsFirstSibling();
    EXPECT_EQ(canvas->GetNode().Child(0), &b->GetNode());
}

// A square sprite in a 400 x 200 rectangle is limited by the height, so it is drawn 200 x 200 and
// centred, from -100 to 100 on both axes.
TEST(Image, PreserveAspectFitsInsideTheRect) {
    engine::Scene scene;
    Canvas* canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
    Image* img = CreateUiElement<Image>(scene, "img", canvas->Root());
    img->GetRectTransform()->SetSizeDelta({400, 200});
    img->sprite.rect = {0, 0, 100, 100};
    img->preserveAspect = true;
    const Rect r = img->DrawnRect();
    EXPECT_EQ(r, (Rect{-100, -100, 200, 200}));
    img->type = Image::Type::Filled;
    img->fillAmount = 0.25f;
    // The aspect flag is still on, but the fill is cut from the whole rectangle: 400 * 0.25 = 100.
    // Taken from the fitted 200 it would be 50.
    EXPECT_FLOAT_EQ(img->DrawnRect().width, 100);
}
