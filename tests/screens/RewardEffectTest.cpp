// The flying reward on the result screen's own controllers: the spiral of scatter points, the icons'
// times, when the counter and the completion run, and how many icons fly.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Node.h"
#include "foundation/Extensions.h"
#include "screens/battle/PKCompletedScreen.h"
#include "screens/battle/RewardEffectController.h"
#include "screens/battle/RewardEffectItem.h"
#include "tests/screens/ArchivesWorld.h"
#include "ui/RectTransform.h"

namespace {

using CoreUI::PKCompletedScreen;
using CoreUI::RewardEffectController;
using CoreUI::RewardEffectItem;
using engine::Vec2;

// Length of one clock step in seconds. Actions can only be seen on a step, so the timing checks
// below allow about a frame and a half.
constexpr double kFrame = 1.0 / 60;

// Brings the game to the result screen and exposes its heart effect. The constructor cannot use
// fatal assertions, so it reports failure through `ready`; tests must assert that first, because
// Effect() and From() dereference `screen` unchecked.
struct EffectWorld : savelook::World {
    PKCompletedScreen* screen = nullptr;
    bool ready = false;

    EffectWorld() {
        if (!ReachHome())
            return;
        Hub().SpawnPKCompletedScreen(true);
        ready = game.StepUntil([this] { return Live(Hub().pkCompletedScr.Get()); }, 1);
        screen = dynamic_cast<PKCompletedScreen*>(Hub().pkCompletedScr.Get());
        // Also demands that the cast worked, so a live screen of another type leaves the world not
        // ready.
        ready = ready && screen;
    }
    RewardEffectController& Effect() { return *screen->rewardHeart; }
    ui::RectTransform* From() { return screen->rewardGO->GetComponent<ui::RectTransform>(); }
    // Starts the hearts' flight with recording actions.
    void Start(int current, int target, int amount, std::vector<double>* countAt = nullptr,
               float* countTime = nullptr, std::vector<double>* doneAt = nullptr) {
        // The actions run later, while the game steps, and hold the callers' pointers. The vectors
        // and the float passed in must therefore outlive the flight or the last step of the test.
        // The from and to checks happen only if the count action really runs, so a test that
        // depends on them must also check that it ran.
        Effect().StartEffect(
            current, target, From(), screen->heartTrans.Get(), amount,
            [this, countAt, countTime, current, target](float time, int from, int to) {
                EXPECT_EQ(from, current);
                EXPECT_EQ(to, target);
                if (countAt)
                    countAt->push_back(game.Time());
                if (countTime)
                    *countTime = time;
            },
            [this, doneAt] {
                if (doneAt)
                    doneAt->push_back(game.Time());
            });
    }
    // Looks only at icons still in lstItem; one that was removed from the list is not counted even
    // if its node is active.
    int Flying() {
        int n = 0;
        for (const auto& item : Effect().lstItem) n += item->GetNode().ActiveSelf() ? 1 : 0;
        return n;
    }
};

// The result lies between -180 and 180, so the difference of two angles can jump by a full turn
// and must be wrapped before it is compared.
float Degrees(Vec2 p) {
    return std::atan2(p.y, p.x) * 180 / std::numbers::pi_v<float>;
}

TEST(RewardEffect, IconsStepAroundASpiralOfRingsAtLeast120Apart) {
    EffectWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    ASSERT_EQ(w.Effect().lstItem.size(), 25u);
    // The scatter is random, so the limits are checked over many seeds. The trace names the
    // failing seed, which is enough to replay that layout.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        Extensions::Rng().seed(seed);
        // Each start replaces the flight before it without stepping the clock; the scatter points
        // and times are already set when StartEffect returns.
        w.Start(0, 100, 25);
        ASSERT_EQ(w.Flying(), 25);
        float previousR = -1, previousA = 0;
        for (size_t i = 0; i < 25; ++i) {
            const RewardEffectItem& item = *w.Effect().lstItem[i];
            const float r = item.pos1.Length();
            const float a = Degrees(item.pos1);
            // The radius is recovered from x and y, so the limits are widened slightly for float
            // rounding.
            ASSERT_GE(r, RewardEffectController::MIN_DIS - 1e-3f) << i;
            ASSERT_LE(r, RewardEffectController::MAX_DIS + 1e-3f) << i;
            if (i == 0) {
                // The first angle is a whole degree of the upper half.
                ASSERT_GE(a, -0.01f);
                ASSERT_LE(a, 179.01f);
                ASSERT_NEAR(a, std::round(a), 0.01f);
            } else {
                // The absolute value lets the next ring lie inside or outside the previous one, as
                // long as the two radii differ enough.
                ASSERT_GE(std::fabs(r - previousR), RewardEffectController::R_DIS - 1e-3f) << i;
                // Adding 720 keeps the value positive before the remainder is taken. From 170 to
                // -165 degrees the difference is -335, which becomes 385 and then a step of 25.
                const float step = std::fmod(a - previousA + 720.0f, 360.0f);
                ASSERT_GE(step, 20 - 0.01f) << i;
                ASSERT_LE(step, 28 + 0.01f) << i;
            }
            // Every icon flies to the same counter, paced by its two distances.
            ASSERT_EQ(item.pos2, w.Effect().lstItem[0]->pos2);
            ASSERT_GE(item.delayTime, 0.05f);
            ASSERT_LE(item.delayTime, 0.12f);
            // The flight home takes 0.45 ms per unit, so a scatter point 1000 units from the
            // counter gives 0.45 s.
            ASSERT_NEAR(item.time2, (item.pos2 - item.pos1).Length() * 0.45f / 1000, 1e-5f);
            previousR = r;
            previousA = a;
        }
    }
}

TEST(RewardEffect, IconsStartAtTheRewardAndEndOnTheCounterInTheControllersSpace) {
    EffectWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    // No step follows before the first checks, so the icon is still at its starting place.
    w.Start(0, 100, 25);
    const RewardEffectItem& item = *w.Effect().lstItem[0];
    const engine::Vec3 startWorld = w.From()->GetNode().Position();
    const engine::Vec3 endWorld = w.screen->heartTrans->GetNode().Position();
    const engine::Vec3 own = w.Effect().GetNode().Position();
    // The controller is unscaled under the canvas, as are the reward and the counter.
    const float scale = w.Effect().GetNode().LossyScale().x;
    // Dividing the world offset by the scale turns it into the controller's local units. The x
    // scale serves both axes, which assumes uniform scaling.
    EXPECT_NEAR(item.GetNode().LocalPosition().x, (startWorld.x - own.x) / scale, 0.5f);
    EXPECT_NEAR(item.GetNode().LocalPosition().y, (startWorld.y - own.y) / scale, 0.5f);
    EXPECT_NEAR(item.pos2.x, (endWorld.x - own.x) / scale, 0.5f);
    EXPECT_NEAR(item.pos2.y, (endWorld.y - own.y) / scale, 0.5f);
    // The way out takes 2.5 ms per unit: 200 units from the start to the scatter point last 0.5 s.
    EXPECT_NEAR(
        item.time1,
        (item.pos1 - Vec2{item.GetNode().LocalPosition().x, item.GetNode().LocalPosition().y}).Length() *
            2.5f / 1000,
        1e-4f);
    // Icons start at scale 0 and reach full size on the way to the scatter point.
    EXPECT_FLOAT_EQ(item.GetNode().LocalScale().x, 0);
    // Out at the scatter point at full size after its delay and first time, then home.
    w.game.StepSeconds(item.delayTime + item.time1 + 2 * kFrame);
    EXPECT_NEAR(item.GetNode().LocalPosition().x, item.pos1.x, 0.5f);
    EXPECT_NEAR(item.GetNode().LocalPosition().y, item.pos1.y, 0.5f);
    EXPECT_FLOAT_EQ(item.GetNode().LocalScale().x, 1);
}

TEST(RewardEffect, TheCounterRunsFromTheFirstArrivalToTheLastThenTheEffectCompletes) {
    EffectWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    for (unsigned seed : {3u, 11u, 42u}) {
        SCOPED_TRACE(seed);
        Extensions::Rng().seed(seed);
        std::vector<double> countAt, doneAt;
        float countTime = -1;
        const double begin = w.game.Time();
        w.Start(500, 600, 25, &countAt, &countTime, &doneAt);
        // An icon arrives after its delay and both legs. The earliest and latest arrivals are
        // worked out here independently, then compared with what the controller reports.
        float minT = 9999, maxT = 0;
        for (const auto& item : w.Effect().lstItem) {
            const float t = item->GetDelayTime() + item->GetTime1() + item->GetTime2();
            minT = std::min(minT, t);
            maxT = std::max(maxT, t);
        }
        EXPECT_FLOAT_EQ(w.Effect().MinTime(), minT);
        EXPECT_FLOAT_EQ(w.Effect().MaxTime(), maxT);
        ASSERT_TRUE(w.game.StepUntil([&] { return !doneAt.empty(); }, maxT + 0.5));
        ASSERT_EQ(countAt.size(), 1u);
        ASSERT_EQ(doneAt.size(), 1u);
        // The count action runs at the first arrival and is told how long is left until the last.
        // With arrivals at 0.9 s and 1.4 s it runs at 0.9 with a time of 0.5, so a counter using
        // that time ends with the last icon.
        EXPECT_NEAR(countAt[0] - begin, minT, 1.5 * kFrame);
        EXPECT_NEAR(countTime, maxT - minT, 1e-4);
        EXPECT_NEAR(doneAt[0] - begin, maxT, 1.5 * kFrame);
        EXPECT_FALSE(w.Effect().GetNode().ActiveSelf());
        // Keeps the clock running to show that completion is not reported a second time.
        w.game.StepSeconds(1);
        EXPECT_EQ(doneAt.size(), 1u);
    }
}

TEST(RewardEffect, OnlyTheIconsAskedForAndInTheListFly) {
    struct Case {
        size_t listed;
        int amount;
        int flying;
    };
    // The number flying is the smaller of the two: 25 listed with 10 asked for gives 10, while 8
    // listed with 25 asked for gives 8.
    for (const Case& c : {Case{25, 25, 25}, Case{25, 10, 10}, Case{8, 25, 8}, Case{25, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.listed << " listed, " << c.amount << " asked for");
        EffectWorld w;
        ASSERT_TRUE(w.ready) << w.game.Error();
        // Every icon flying first, so the ones left out must be hidden, not merely left alone.
        w.Start(0, 100, 25);
        ASSERT_EQ(w.Flying(), 25);
        // A reference to the controller's own list, so the resize below changes what the next
        // start has to work with.
        std::vector<engine::Ref<RewardEffectItem>>& list = w.Effect().lstItem;
        // The first flight left these icons active. They are hidden while the list still reaches
        // them, before the resize drops them.
        for (size_t i = c.listed; i < list.size(); ++i) list[i]->GetNode().SetActive(false);
        list.resize(c.listed);
        std::vector<double> doneAt;
        w.Start(0, 100, c.amount, nullptr, nullptr, &doneAt);
        EXPECT_EQ(w.Flying(), c.flying);
        for (size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i]->GetNode().ActiveSelf(), static_cast<int>(i) < c.amount) << i;
        EXPECT_TRUE(w.game.StepUntil([&] { return !doneAt.empty(); }, 3));
    }
}

TEST(RewardEffect, NothingToAddHidesTheEffectAndRunsNeitherAction) {
    // Covers a current value equal to the target of 100 and one already above it.
    for (int current : {100, 130}) {
        SCOPED_TRACE(current);
        EffectWorld w;
        ASSERT_TRUE(w.ready) << w.game.Error();
        std::vector<double> countAt, doneAt, staleDone;
        w.Start(0, 100, 25, nullptr, nullptr, &staleDone);  // a flight under way is stopped too
        // Two frames are about 0.033 s, less than the shortest delay of 0.05 s, so the first
        // flight is still pending when the second start replaces it.
        w.game.StepFrames(2);
        w.Start(current, 100, 25, &countAt, nullptr, &doneAt);
        EXPECT_FALSE(w.Effect().GetNode().ActiveSelf());
        // Long enough for the replaced flight to have finished, so a leftover action would show up
        // in one of the lists.
        w.game.StepSeconds(3);
        EXPECT_TRUE(countAt.empty());
        EXPECT_TRUE(doneAt.empty());
        EXPECT_TRUE(staleDone.empty());
    }
}

TEST(RewardEffect, DelayedActionsRunAfterTheirSecondsOrFrames) {
    EffectWorld w;
    ASSERT_TRUE(w.ready) << w.game.Error();
    // StartEffect is not called in this test, so the node is made active by hand before anything
    // is scheduled on it.
    w.Effect().GetNode().SetActive(true);
    double secondsAt = -1;
    int framesAt = -1;
    const double begin = w.game.Time();
    // Turns the clock into a frame number. Rounding matters because the division can land just
    // under a whole number, and plain truncation would then lose a frame.
    const int frame0 = static_cast<int>(std::lround(begin / kFrame));
    w.Effect().StartDelayAction(0.5f, [&] { secondsAt = w.game.Time(); });
    // The argument's type picks the meaning: the float 0.5f above is seconds, while the int 3 here
    // is frames. Writing 3.0f would wait three seconds.
    w.Effect().StartDelayAction(3, [&] { framesAt = static_cast<int>(std::lround(w.game.Time() / kFrame)); });
    w.game.StepSeconds(1);
    EXPECT_NEAR(secondsAt - begin, 0.5, 1.5 * kFrame);
    EXPECT_EQ(framesAt - frame0, 3);
}

}  // namespace
