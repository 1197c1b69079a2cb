/*
 * Drives a guide overlay frame by frame through starting, cancelling and hiding, and checks who
 * parents the highlighted node at each stage. Starting moves the target from the root into the
 * overlay, and both ways of ending must return it. Each test builds its own world, so no overlay
 * state carries over, and advances time only by stepping frames, which makes the fade and hand
 * timings countable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Node.h"
#include "screens/dressup/UIGuideController.h"
#include "tests/screens/HomeFixture.h"
#include "ui/Button.h"
#include "ui/Image.h"

using CoreUI::UIGuideController;

namespace {

struct GuideWorld : hometest::PartsWorld {
    ui::RectTransform* target = nullptr;
    // Keeps the target from being the last child, so putting it back by merely appending it would
    // give the wrong sibling index.
    ui::RectTransform* after = nullptr;  // a sibling after the target
    UIGuideController* guide = nullptr;

    GuideWorld() {
        target = ui::CreateUiNode(scene, "Target", root);
        target->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {268, 200}, {460, 190});
        after = ui::CreateUiNode(scene, "After", root);
        guide = CoreUI::BuildUIGuide(*root, "Test");
    }
    ui::RectTransform& Hand() { return *guide->handRect.Get(); }
    bool HandShown() { return Hand().GetNode().ActiveSelf(); }
    float DarkAlpha() { return guide->darkImg->color.a; }
    bool Near(engine::Vec2 a, engine::Vec2 b) {
        return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f;
    }
    // Frames stepped until the hand stands at `p` (one frame past it, so the next leg has begun).
    int FramesUntilHandAt(engine::Vec2 p, int most) {
        // The extra step on a match is not counted in the result. If the hand never arrives, the
        // result is most + 1: with a limit of 30 that is 31, which fails the caller's upper bound
        // of 20.
        for (int n = 1; n <= most; ++n) {
            Steps(1);
            if (Near(Hand().AnchoredPosition(), p)) {
                Steps(1);
                return n;
            }
        }
        return most + 1;
    }
};

}  // namespace

TEST(GuideOverlay, LiftsTheTargetAndLoopsTheHandAfterTheFade) {
    struct Case {
        const char* name;
        bool dark;
    };
    for (const Case c : {Case{"with backdrop", true}, Case{"without backdrop", false}}) {
        SCOPED_TRACE(c.name);
        GuideWorld w;
        const engine::Vec2 placed = w.target->AnchoredPosition();
        w.guide->StartGuiding(w.target, {115, 0}, {220, 105}, 45, 0.3f, c.dark);

        EXPECT_TRUE(w.guide->GetNode().ActiveSelf());
        // The child count is read after the start, when the target has already left the root, so
        // the last index is that of the reduced list.
        EXPECT_EQ(w.guide->GetNode().SiblingIndex(), static_cast<int>(w.root->GetNode().ChildCount()) - 1);
        EXPECT_EQ(w.target->GetNode().Parent(), &w.guide->GetNode());
        EXPECT_TRUE(w.Near(w.target->AnchoredPosition(), placed));  // the overlay fills the same space
        const engine::Node& overlay = w.guide->GetNode();
        EXPECT_EQ(overlay.Child(overlay.ChildCount() - 1), &w.Hand().GetNode());  // hand above the target
        EXPECT_TRUE(w.Near(w.Hand().AnchorMin(), {0.5f, 0}));
        EXPECT_TRUE(w.Near(w.Hand().AnchorMax(), {0.5f, 0}));
        EXPECT_FLOAT_EQ(w.Hand().GetNode().LocalEulerAngles().z, 45);
        EXPECT_EQ(w.guide->darkImg->Enabled(), c.dark);
        EXPECT_FALSE(w.HandShown());

        // At 60 frames a second the fade takes 15 frames, so 16 leaves one to spare.
        w.Steps(16);  // the backdrop's 0.25 s fade, then the hand
        EXPECT_FLOAT_EQ(w.DarkAlpha(), UIGuideController::kDarkAlpha);
        EXPECT_TRUE(w.HandShown());
        // Each leg takes 0.3 s (18 frames), back and forth.
        for (const engine::Vec2 turn :
             {engine::Vec2{220, 105}, engine::Vec2{115, 0}, engine::Vec2{220, 105}}) {
            const int frames = w.FramesUntilHandAt(turn, 30);
            EXPECT_GE(frames, 16);
            EXPECT_LE(frames, 20);
        }
    }
}

TEST(GuideOverlay, CancelFadesOutAndPutsTheTargetBack) {
    GuideWorld w;
    // Must be read before the start, which reparents the target and loses its place under the
    // root.
    const int sibling = w.target->GetNode().SiblingIndex();
    w.guide->StartGuiding(w.target, {115, 0}, {220, 105}, 45, 0.3f, true);
    w.Seconds(0.5);
    // A tap on the backdrop raises the overlay's cancel event.
    w.guide->darkImg->GetNode().GetComponent<ui::Button>()->Click();
    // Cancelling hides the hand at once, but the overlay stays active until its backdrop has faded
    // out.
    EXPECT_FALSE(w.HandShown());
    EXPECT_TRUE(w.guide->GetNode().ActiveSelf());
    w.Steps(16);
    EXPECT_FLOAT_EQ(w.DarkAlpha(), 0);
    EXPECT_FALSE(w.guide->GetNode().ActiveSelf());
    EXPECT_EQ(w.target->GetNode().Parent(), &w.root->GetNode());
    EXPECT_EQ(w.target->GetNode().SiblingIndex(), sibling);
    EXPECT_TRUE(w.target->GetNode().ActiveInHierarchy());
}

TEST(GuideOverlay, HideIsImmediateAndAllowsANewStart) {
    GuideWorld w;
    w.guide->StartGuiding(w.target, {115, 0}, {220, 105}, 45, 0.3f, true);
    // Past the 0.25 s fade and about 0.15 s into the first 0.3 s leg, so the hide interrupts a
    // moving hand.
    w.Seconds(0.4);
    w.guide->Hide();
    EXPECT_FALSE(w.guide->GetNode().ActiveSelf());
    EXPECT_EQ(w.target->GetNode().Parent(), &w.root->GetNode());
    w.Seconds(1);  // nothing of the old loop comes back
    EXPECT_FALSE(w.guide->GetNode().ActiveSelf());

    // A different target and angle show that the second run uses its own arguments, while the
    // first target stays under the root.
    w.guide->StartGuiding(w.after, {-75, 0}, {-192, 117}, 135, 0.3f, false);
    EXPECT_EQ(w.after->GetNode().Parent(), &w.guide->GetNode());
    EXPECT_EQ(w.target->GetNode().Parent(), &w.root->GetNode());
    EXPECT_FLOAT_EQ(w.Hand().GetNode().LocalEulerAngles().z, 135);
}
