/*
 * Runs tweens on a node by stepping a scene in frames of 1/60 s and checks the values, callbacks
 * and node state they leave behind. Each test builds its own Fixture, starts tweens through the
 * static Tween functions and then calls Steps, so time moves only when a test says so. Expected
 * numbers follow from frames divided by 60. Setters are chained on the new tween before the first
 * step, and callbacks write to the test's local variables.
 */
#include <gtest/gtest.h>

#include "engine/NodeTweens.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

// Sixty of these make one second, so a tween of d seconds ends on frame 60 * d.
constexpr double kFrame = 1.0 / 60;

struct Fixture {
    Scene scene;
    // Has to stay below scene, because members are initialised in declaration order and this one
    // calls it.
    Node* node = scene.CreateNode("n");
    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

}  // namespace

// A 1 s tween from 0 to 100 sampled after whole frames (started before frame 1, so frame k has
// advanced it k/60 s).
struct EaseSample {
    Ease ease;
    int frames;
    float expected;
};

class TweenEaseAtTime : public ::testing::TestWithParam<EaseSample> {};

TEST_P(TweenEaseAtTime, ValueFollowsTheEase) {
    Fixture f;
    const auto& p = GetParam();
    // Matches none of the expected samples, so a setter that never runs fails the test.
    float value = -1;
    Tween::Value(f.node, 0, 100, 1.0, [&](float v) { value = v; }).SetEase(p.ease);
    f.Steps(p.frames);
    EXPECT_NEAR(value, p.expected, 1e-3) << EaseName(p.ease) << " after " << p.frames << " frames";
}

// With t the elapsed share: OutQuad at 0.5 gives 1 - 0.5 * 0.5 = 0.75, InOutQuad at 0.25 gives 2 *
// 0.0625 = 0.125, and InSine at 0.5 gives 1 - cos(45 degrees) = 0.2929. The rows with 60 frames
// check that the end value is reached.
INSTANTIATE_TEST_SUITE_P(
    Samples, TweenEaseAtTime,
    ::testing::Values(EaseSample{Ease::Linear, 15, 25}, EaseSample{Ease::Linear, 30, 50},
                      EaseSample{Ease::OutQuad, 30, 75}, EaseSample{Ease::InQuad, 30, 25},
                      EaseSample{Ease::InCubic, 30, 12.5}, EaseSample{Ease::InOutQuad, 15, 12.5},
                      EaseSample{Ease::OutCubic, 60, 100}, EaseSample{Ease::InBack, 60, 100},
                      EaseSample{Ease::InSine, 30, 29.289322f}));

TEST(Tween, DefaultEaseIsOutQuad) {
    Fixture f;
    float value = 0;
    Tween::Value(f.node, 0, 1, 1.0, [&](float v) { value = v; });
    f.Steps(30);
    // A linear tween would be at 0.5 here, so 0.75 tells the two apart.
    EXPECT_NEAR(value, 0.75f, 1e-4);
}

TEST(Tween, DelayThenCompleteOnceAtTheExactEnd) {
    Fixture f;
    float value = 0;
    int completed = 0;
    Tween::Value(f.node, 0, 10, 0.5, [&](float v) { value = v; })
        .SetEase(Ease::Linear)
        .SetDelay(0.25)
        .OnComplete([&] { ++completed; });
    // 15 frames are the 0.25 s delay, and 15 more are half of the 0.5 s tween.
    f.Steps(15);
    EXPECT_FLOAT_EQ(value, 0) << "still in its delay";
    f.Steps(15);
    EXPECT_NEAR(value, 5, 1e-3);
    f.Steps(14);
    EXPECT_EQ(completed, 0);
    // Frame 45 is 0.75 s, delay plus duration. Rounding in the added-up frame times must not push
    // the end to frame 46.
    f.Steps(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(value, 10);
    f.Steps(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(f.scene.Tweens().ActiveCount(), 0u);
}

TEST(Tween, MoveCapturesItsStartWhenItBegins) {
    Fixture f;
    Tween::Move(f.node, {10, 0, 0}, 1.0).SetEase(Ease::Linear).SetDelay(0.5);
    f.node->SetPosition({2, 0, 0});  // moved during the delay: the tween starts from here
    // One second in, the move has run for 0.5 s: halfway from 2 to 10 is 6. A start captured at
    // creation would give 5.
    f.Steps(60);
    EXPECT_NEAR(f.node->Position().x, 6, 1e-3);
    f.Steps(30);
    EXPECT_FLOAT_EQ(f.node->Position().x, 10);
}

TEST(Tween, KillStopsWithoutCompletingAndKillCompleteJumpsToTheEnd) {
    Fixture f;
    int completed = 0;
    Tween::Scale(f.node, {3, 3, 1}, 1.0).OnComplete([&] { ++completed; });
    f.Steps(10);
    const Vec3 mid = f.node->LocalScale();
    EXPECT_EQ(Tween::KillTweensOf(f.node), 1);
    // Runs past the tween's normal end, so a tween that survived the kill would have completed.
    f.Steps(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(f.node->LocalScale(), mid);

    Tween::Scale(f.node, {3, 3, 1}, 1.0).OnComplete([&] { ++completed; });
    f.Steps(10);
    // With true the tween is finished rather than dropped: the end value is applied and OnComplete
    // runs. The counter was still 0, so the 1 comes from this call.
    Tween::KillTweensOf(f.node, true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(f.node->LocalScale(), (Vec3{3, 3, 1}));
}

TEST(Tween, DiesWithItsTarget) {
    Fixture f;
    int updates = 0, completed = 0;
    Tween::Move(f.node, {5, 5, 0}, 1.0).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completed; });
    f.Steps(5);
    f.scene.Destroy(f.node);
    f.Steps(1);
    // Counted one frame after Destroy, so an update during that frame is allowed but none later.
    const int before = updates;
    f.Steps(100);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(f.scene.Tweens().ActiveCount(), 0u);
}

TEST(Tween, LoopsRestartAndYoyo) {
    Fixture f;
    float restart = 0, yoyo = 0;
    int done = 0;
    Tween::Value(f.node, 0, 1, 0.5, [&](float v) { restart = v; }).SetEase(Ease::Linear).SetLoops(2);
    Tween::Value(f.node, 0, 1, 0.5, [&](float v) { yoyo = v; })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++done; });
    f.Steps(45);  // 0.75 s: a quarter into the second loop
    // 45 frames are 0.25 s into the second 0.5 s pass: restart is at 0.5 on the way up, yoyo at 1
    // - 0.5 on the way down. Only the end values tell them apart.
    EXPECT_NEAR(restart, 0.5f, 1e-3);
    EXPECT_NEAR(yoyo, 0.5f, 1e-3);
    f.Steps(15);
    // OnComplete belongs to the whole tween and not to each loop.
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(restart, 1);
    EXPECT_FLOAT_EQ(yoyo, 0);
}

TEST(Tween, RotateShortestWayOrFull) {
    Fixture f;
    f.node->SetLocalEulerAngles({0, 0, 350});
    Tween::Rotate(f.node, {0, 0, 10}, 1.0).SetEase(Ease::Linear);
    f.Steps(30);
    // The angle is not wrapped while turning, so it reads 360 and not 0.
    EXPECT_NEAR(f.node->LocalEulerAngles().z, 360, 1e-3) << "350 to 10 goes forward through 360";

    Node* spinner = f.scene.CreateNode("spin");
    // 720 is the same direction as 0, so the shortest way would not turn at all; this mode makes
    // both full turns.
    Tween::Rotate(spinner, {0, 0, 720}, 1.0, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    f.Steps(30);
    EXPECT_NEAR(spinner->LocalEulerAngles().z, 360, 1e-3);
    EXPECT_FLOAT_EQ(Tween::ShortestAngleTarget(10, 350), -10);
}

TEST(Tween, PathPassesThroughEveryWaypoint) {
    Fixture f;
    const std::vector<Vec3> points{{1, 2, 0}, {3, -1, 0}, {5, 0, 0}};
    float closest[3] = {1e9f, 1e9f, 1e9f};
    // OnUpdate sees the position already set for the frame, so the smallest distance to each
    // waypoint can be gathered.
    Tween::Path(f.node, points, 1.0).SetEase(Ease::Linear).OnUpdate([&] {
        for (int i = 0; i < 3; ++i)
            closest[i] = std::min(closest[i], (f.node->Position() - points[i]).Length());
    });
    f.Steps(60);
    // The last waypoint must be hit exactly, so its closest distance needs no check.
    EXPECT_EQ(f.node->Position(), points.back());
    EXPECT_LT(closest[0], 0.15f);  // sampled once a frame: within a frame's travel
    EXPECT_LT(closest[1], 0.15f);
}

TEST(Tween, CallbackStartingATweenStepsItFromTheNextFrame) {
    Fixture f;
    float second = -1;
    // Lasts one frame, so the first step completes it and starts the second tween from inside the
    // update.
    Tween::Value(f.node, 0, 1, 1.0 / 60, [](float) {}).OnComplete([&] {
        Tween::Value(f.node, 0, 60, 1.0, [&](float v) { second = v; }).SetEase(Ease::Linear);
    });
    f.Steps(1);
    EXPECT_FLOAT_EQ(second, -1);
    f.Steps(1);
    // 60 units in 60 frames: the value equals the number of frames the second tween has been
    // stepped.
    EXPECT_NEAR(second, 1, 1e-3);
}

TEST(Tween, ThousandTweensReuseSlots) {
    Fixture f;
    int completed = 0;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 1000; ++i) {
            Tween::Value(f.node, 0, 1, 0.1, [](float) {}).OnComplete([&] { ++completed; });
        }
        // 0.1 s is six frames; the seventh is a margin, so each round has finished before the next
        // one starts.
        f.Steps(7);
    }
    EXPECT_EQ(completed, 3000);
    EXPECT_EQ(f.scene.Tweens().ActiveCount(), 0u);
}
