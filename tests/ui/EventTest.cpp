/*
 * Plays scripted pointer input through a real scene and checks which button's click listener ran.
 * Each test adds buttons that count their clicks, queues presses and taps on the host, then lets
 * Run step the scene through them, so the counters mean something only after Run. A test may queue
 * and run again on the same fixture, and its counters then carry on from their earlier values.
 */
#include <gtest/gtest.h>

#include "tests/support/ScriptedHost.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/UiNode.h"

using namespace ui;
using engine::Vec2;
using testsupport::ScriptedHost;

namespace {

struct Fixture {
    engine::Scene scene;
    ScriptedHost host;
    Canvas* canvas;

    Fixture() {
        scene.SetHost(&host);
        canvas = scene.CreateNode("Canvas")->AddComponent<Canvas>();
        canvas->SetScreenSize(1080, 1920);  // one pixel is one canvas unit
    }
    // Members are destroyed in reverse order, host before scene, so the scene must let go of the
    // host's pointer first.
    ~Fixture() { scene.SetHost(nullptr); }

    // A button centred at canvas position p; pixel (540 + x, 960 - y).
    Button* AddButton(const char* name, Vec2 p, Vec2 size, int* clicks, RectTransform* parent = nullptr) {
        Image* img = CreateUiElement<Image>(scene, name, parent ? parent : canvas->Root());
        img->GetRectTransform()->SetSizeDelta(size);
        img->GetRectTransform()->SetAnchoredPosition(p);
        auto* b = img->GetNode().AddComponent<Button>();
        // The listener keeps the caller's pointer, so the counter must outlive any click.
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    void Run() { testsupport::RunScript(scene, host, 1); }
};

// The canvas origin is the middle of the 1080 x 1920 screen and y points up, while pixel y points
// down: canvas (-195, 3) is pixel (345, 957).
Vec2 Px(Vec2 canvas) {
    return {540 + canvas.x, 960 - canvas.y};
}

}  // namespace

TEST(Events, TopmostElementTakesTheTap) {
    Fixture f;
    int under = 0, over = 0;
    f.AddButton("under", {0, 0}, {300, 300}, &under);
    f.AddButton("over", {50, 0}, {100, 100}, &over);
    // "over" spans x 0 to 100 and "under" -150 to 150, so 50 hits both and -100 only "under". A
    // tap passing through would leave "under" at 2.
    f.host.Tap(Px({50, 0}));
    f.host.Tap(Px({-100, 0}));
    f.Run();
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
}

TEST(Events, HigherCanvasSortingOrderIsHitFirst) {
    Fixture f;
    int back = 0, front = 0;
    f.canvas->sortingOrder = 10;
    f.AddButton("back", {0, 0}, {300, 300}, &back);
    Canvas* popup = f.scene.CreateNode("Popup")->AddComponent<Canvas>();
    popup->SetScreenSize(1080, 1920);
    popup->sortingOrder = 20;
    f.AddButton("front", {0, 0}, {100, 100}, &front, popup->Root());
    f.host.Tap(Px({0, 0}));
    f.Run();
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
}

TEST(Events, ClickNeedsPressAndReleaseOverTheSameButton) {
    Fixture f;
    int a = 0, b = 0;
    f.AddButton("a", {-200, 0}, {100, 100}, &a);
    f.AddButton("b", {200, 0}, {100, 100}, &b);
    using K = ScriptedHost::Kind;
    // Pressing on "a" and releasing on "b" clicks neither. The second press moves a few pixels but
    // ends inside "a", which spans x -250 to -150, so it counts.
    f.host.Queue({{K::Down, Px({-200, 0})}});
    f.host.Queue({{K::Move, Px({200, 0})}});
    f.host.Queue({{K::Up, Px({200, 0})}});
    f.host.Queue({{K::Down, Px({-200, 0})}});
    f.host.Queue({{K::Up, Px({-195, 3})}});
    f.Run();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST(Events, NonInteractableButtonsAndGroupsIgnoreTaps) {
    Fixture f;
    int clicks = 0;
    Button* b = f.AddButton("b", {0, 0}, {100, 100}, &clicks);
    b->SetInteractable(false);
    f.host.Tap(Px({0, 0}));
    f.Run();
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(b->targetGraphic->tint.a, 1) << "the disabled tint shows";

    b->SetInteractable(true);
    // The button itself is interactable again, so only the group on its parent canvas can stop
    // this tap.
    auto* group = f.canvas->GetNode().AddComponent<CanvasGroup>();
    group->interactable = false;
    f.host.Tap(Px({0, 0}));
    f.Run();
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    f.host.Tap(Px({0, 0}));
    f.Run();
    EXPECT_EQ(clicks, 1);
}

TEST(Events, AGroupThatDoesNotBlockLetsTapsThroughToWhatIsBelow) {
    Fixture f;
    int below = 0, above = 0;
    f.AddButton("below", {0, 0}, {300, 300}, &below);
    RectTransform* overlay = CreateUiNode(f.scene, "overlay", f.canvas->Root());
    // Stretched over the whole canvas, the overlay keeps "above" centred on "below", so one tap
    // point tests both.
    overlay->Set({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
    auto* group = overlay->GetNode().AddComponent<CanvasGroup>();
    f.AddButton("above", {0, 0}, {100, 100}, &above, overlay);
    group->blocksRaycasts = false;
    f.host.Tap(Px({0, 0}));
    f.Run();
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 0);
    group->blocksRaycasts = true;
    f.host.Tap(Px({0, 0}));
    f.Run();
    EXPECT_EQ(above, 1);
}

TEST(Events, ListenersCanBeRemovedAndAButtonMayDestroyItselfWhenClicked) {
    Fixture f;
    int clicks = 0;
    Button* b = f.AddButton("b", {0, 0}, {100, 100}, &clicks);
    // Drops the fixture's counting listener, or one click would count twice.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([&] {
        ++clicks;
        f.scene.Destroy(&b->GetNode());
    });
    // Both taps are queued up front; the second lands where the destroyed button was and must find
    // nothing.
    f.host.Tap(Px({0, 0}));
    f.host.Tap(Px({0, 0}));
    f.Run();
    EXPECT_EQ(clicks, 1);
}
