/*
 * Drives the cover strip frame by frame and checks where it stands, when the actions run and when
 * it goes away. A show puts the strip outside the right edge and slides it over the canvas; a hide
 * carries it on past the left edge and then deactivates its node. isGoingMid turns true on arrival
 * and is false again once the slide out has ended, while IsLoading holds from the show to that
 * end. One second is 60 steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TransitionFixture.h"
#include "engine/Ease.h"
#include "shell/TransitionUI.h"
#include "ui/Canvas.h"

namespace transitiontest {
namespace {

struct TransitionCover : TransitionFixture {
    CoreUI::TransitionUI* cover = nullptr;

    void SetUp() override {
        TransitionFixture::SetUp();
        // The base SetUp has to run first, because it creates the canvas that the cover is built
        // on.
        cover = CoreUI::BuildTransitionUI(*canvas->Root());
    }
    float StripX() const { return cover->contentRect->AnchoredPosition().x; }
    bool Active() const { return cover->GetNode().ActiveSelf(); }
};

TEST_F(TransitionCover, CoversTheWholeCanvasOnEveryScreenShape) {
    struct Case {
        int pixelsW, pixelsH;
        float canvasW, canvasH;
    };
    // The canvas is never smaller than 1080 x 1920 units here. 1080 x 2400 pixels keep their size,
    // while 1600 x 2560 is scaled by 2560 / 1920 = 4/3, which leaves 1600 / (4/3) = 1200 units of
    // width.
    for (const Case& c :
         {Case{1080, 1920, 1080, 1920}, Case{1080, 2400, 1080, 2400}, Case{1600, 2560, 1200, 1920}}) {
        SCOPED_TRACE(std::to_string(c.pixelsW) + "x" + std::to_string(c.pixelsH));
        canvas->SetScreenSize(c.pixelsW, c.pixelsH);
        ASSERT_FLOAT_EQ(canvas->Size().x, c.canvasW);
        cover->MultiScreen(canvas->Size().x, canvas->Size().y);
        EXPECT_FALSE(Active());
        EXPECT_FALSE(cover->isLoading);
        // The extra 2101 units are the overhang at rest, 918 on the left plus 1183 on the right. A
        // 1080 x 1920 canvas gives a strip of 3181 x 2880.
        EXPECT_FLOAT_EQ(cover->mySize.x, c.canvasW + 2101);
        EXPECT_FLOAT_EQ(cover->mySize.y, 1.5f * c.canvasH);
        EXPECT_FLOAT_EQ(cover->finishPos.x, -(c.canvasW + 2101));
        const engine::Rect screen = canvas->Root()->WorldRect();
        auto stripAt = [&](engine::Vec2 at) {
            cover->contentRect->SetAnchoredPosition(at);
            return cover->contentRect->WorldRect();
        };
        // Resting: the strip holds the whole canvas with room to spare on both sides.
        const engine::Rect mid = stripAt(cover->midPos);
        EXPECT_NEAR(mid.x, screen.x - 918, 0.01);
        EXPECT_NEAR(mid.x + mid.width, screen.x + screen.width + 1183, 0.01);
        EXPECT_LT(mid.y, screen.y);
        EXPECT_GT(mid.y + mid.height, screen.y + screen.height);
        // Start and finish: just outside the right and left edges.
        EXPECT_NEAR(stripAt(cover->startPos).x, screen.x + screen.width, 0.01);
        const engine::Rect finish = stripAt(cover->finishPos);
        EXPECT_NEAR(finish.x + finish.width, screen.x, 0.01);
    }
}

TEST_F(TransitionCover, SlidesInRunsCoveredThenSlidesOutInOneSecond) {
    struct Case {
        float timeWait;
        int framesToCover;
    };
    for (const Case& c : {Case{0.75f, 45}, Case{1.0f, 60}, Case{0.25f, 15}}) {
        SCOPED_TRACE(c.timeWait);
        events.clear();
        // From the second round on this is where the previous slide out ended, so the first action
        // must still see that old place, before the show moves the strip to the right.
        const float before = StripX();
        cover->ShowTransition(
            [&] {
                // The first action runs before anything moves.
                events.push_back("first");
                EXPECT_TRUE(Active());
                EXPECT_FALSE(cover->isGoingMid);
                EXPECT_FLOAT_EQ(StripX(), before);
            },
            Note("covered"), c.timeWait);
        EXPECT_EQ(events, std::vector<std::string>{"first"});
        EXPECT_TRUE(cover->IsLoading());
        EXPECT_FALSE(cover->isGoingMid);

        EXPECT_FLOAT_EQ(StripX(), cover->startPos.x);
        const int half = c.framesToCover / 2;
        Steps(half);
        // Negative, since the strip moves left; dividing by it turns the distance covered into
        // progress from 0 to 1.
        const float travel = cover->midPos.x - cover->startPos.x;
        EXPECT_NEAR((StripX() - cover->startPos.x) / travel,
                    engine::Evaluate(engine::Ease::OutQuad, static_cast<float>(half) / c.framesToCover),
                    1e-3);
        // Stops one frame short of arrival: 45 - 22 - 1 = 22 more steps make 44.
        Steps(c.framesToCover - c.framesToCover / 2 - 1);
        EXPECT_FALSE(cover->isGoingMid);
        EXPECT_EQ(events.size(), 1u);
        Steps(1);
        EXPECT_TRUE(cover->isGoingMid);
        EXPECT_EQ(events, (std::vector<std::string>{"first", "covered"}));
        EXPECT_FLOAT_EQ(StripX(), cover->midPos.x);

        // Covering: the reveal runs at once and the cover leaves in 1 s whatever timeWait was.
        cover->HideTransition(Note("reveal"));
        EXPECT_EQ(events.back(), "reveal");
        Steps(30);
        // 30 of 60 frames is half the time, where a quadratic ease-out has covered 1 - 0.5 * 0.5 =
        // 0.75 of the way.
        EXPECT_NEAR((StripX() - cover->midPos.x) / (cover->finishPos.x - cover->midPos.x), 0.75f, 1e-3);
        Steps(29);
        EXPECT_TRUE(Active());
        EXPECT_TRUE(cover->IsLoading());
        Steps(1);
        EXPECT_FALSE(Active());
        EXPECT_FALSE(cover->IsLoading());
        EXPECT_FALSE(cover->isGoingMid);
        EXPECT_FLOAT_EQ(StripX(), cover->finishPos.x);
    }
}

TEST_F(TransitionCover, HideWhileSlidingInRevealsAtTheEndOfTheArrivalFrame) {
    cover->ShowTransition(nullptr, Note("covered"), 0.75f);
    Steps(6);  // 0.1 s into the slide
    float stripAtReveal = 0;
    cover->HideTransition([&] {
        events.push_back("reveal");
        stripAtReveal = StripX();
    });
    EXPECT_TRUE(events.empty());
    StepsUntil([&] { return cover->isGoingMid; });
    // The frame in which the cover arrived has ended: the reveal ran after the covered action.
    EXPECT_EQ(Frame(), 45);
    EXPECT_EQ(events, (std::vector<std::string>{"covered", "reveal"}));
    EXPECT_FLOAT_EQ(stripAtReveal, cover->midPos.x);
    EXPECT_TRUE(cover->isGoingMid);

    // The slide out takes its full 60 frames from the arrival, not from the hide call made 39
    // frames before it.
    EXPECT_EQ(StepsUntil([&] { return !Active(); }), 60);
    EXPECT_FALSE(cover->IsLoading());
    EXPECT_FALSE(cover->isGoingMid);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TransitionCover, ASecondShowRestartsFromTheRightAndLosesTheFirstCoveredAction) {
    // Interrupting the slide in, and interrupting the slide out.
    for (bool duringSlideOut : {false, true}) {
        SCOPED_TRACE(duringSlideOut ? "slide out" : "slide in");
        events.clear();
        cover->ShowTransition(nullptr, Note("covered 1"), 0.75f);
        // 45 frames complete the first slide in, so in this round "covered 1" has run before the
        // second show. In the other round the second show comes at frame 20 of 45 and "covered 1"
        // is dropped.
        if (duringSlideOut) {
            Steps(45);
            cover->HideTransition(Note("reveal 1"));
        }
        Steps(20);
        cover->ShowTransition(Note("first 2"), Note("covered 2"), 0.75f);
        EXPECT_FLOAT_EQ(StripX(), cover->startPos.x);
        EXPECT_TRUE(cover->IsLoading());
        EXPECT_FALSE(cover->isGoingMid);

        Steps(44);
        EXPECT_FALSE(cover->isGoingMid);
        Steps(1);
        EXPECT_TRUE(cover->isGoingMid);
        EXPECT_EQ(events.back(), "covered 2");
        EXPECT_EQ(std::count(events.begin(), events.end(), "covered 1"), duringSlideOut ? 1 : 0);
        // The stopped slide-out never finishes: the cover stays up until the next hide.
        Steps(120);
        // The interrupted slide out had 40 frames left, so after 120 a leftover end would already
        // have hidden the cover.
        EXPECT_TRUE(Active());
        EXPECT_TRUE(cover->IsLoading());
        cover->HideTransition(nullptr);
        Steps(60);
        EXPECT_FALSE(Active());
    }
}

TEST_F(TransitionCover, HideWithNothingRunningRevealsAtOnce) {
    cover->HideTransition(Note("reveal"));
    EXPECT_EQ(events, std::vector<std::string>{"reveal"});
    EXPECT_FALSE(Active());
    Steps(90);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(Active());
}

}  // namespace
}  // namespace transitiontest
