/*
 * Drives the shell's animated widgets through a scene stepped at 60 frames a second and checks
 * what ends up on screen: the numbers a counter shows, restarted particle effects, placement under
 * a new parent and rotation angles. The fixture publishes its own preferences, reachability and
 * scene through global state before a test body runs and resets that state afterwards. Counter
 * tests store an amount, start the count, then let Run step the scene and collect the numbers
 * shown. Times are read from the scene's clock, so results don't depend on how fast the machine
 * is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/GlobalState.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "foundation/DataBaseManager.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Reachability.h"
#include "shell/AutoRotateAngle.h"
#include "shell/DoubleVFXController.h"
#include "shell/HeartUIController.h"
#include "shell/MoneyUIController.h"
#include "shell/RotatingHighlight.h"
#include "shell/SingleVFXController.h"
#include "shell/TripleVFXController.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Member order matters: destruction runs in reverse, so the scene goes before the preferences and
// the reachability object that Services() points to.
struct WidgetsFixture : ::testing::Test {
    platform::MemoryPreferenceStore prefs;
    platform::FixedReachability online{true};
    engine::Scene scene;
    ui::Canvas* canvas = nullptr;

    void SetUp() override {
        // Services() is given plain pointers to fixture members, so they are set before the first
        // node and its components are created.
        Services().prefs = &prefs;
        Services().reachability = &online;
        engine::Scene::SetCurrent(&scene);
        canvas = scene.CreateNode("Canvas")->AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        // Runs while prefs, online and scene still exist. Without it the global pointers would
        // outlive the fixture they point into.
        ResetGlobalState();
    }
    DataCore::DataBaseManager& Db() { return *DataCore::DataBaseManager::Instance(); }
    double Now() const { return scene.GetTime().time; }

    // Every number the text shows at a frame end, once each time it changes, with the game time.
    struct Shown {
        std::vector<int> values;
        std::vector<double> at;
    };
    // A number held over several frames gives one entry, while a number that comes back after
    // another gives a new one. The text has to begin with a number by now, because std::stoi
    // throws otherwise.
    void Record(Shown& shown, const ui::Text& text) const {
        const int value = std::stoi(text.text);
        if (shown.values.empty() || shown.values.back() != value) {
            shown.values.push_back(value);
            shown.at.push_back(Now());
        }
    }
    Shown Run(const ui::Text& text, double seconds) {
        Shown shown;
        // Reads the text before the first step as well, so the value written by the start call
        // itself is caught. A count meant to finish at once therefore fails if its old number is
        // still showing here.
        Record(shown, text);
        for (double t = 0; t < seconds; t += kFrame) {
            scene.Step(kFrame);
            Record(shown, text);
        }
        return shown;
    }
    template <class Counter>
    std::pair<Counter*, ui::Text*> MakeCounter() {
        // Text and counter share one node, so deactivating the text's node also deactivates the
        // counter. The caller still has to hand the text to the counter's own field before
        // starting a count.
        auto* text = ui::CreateUiElement<ui::Text>(scene, "Count", canvas->Root());
        auto* counter = text->GetNode().template AddComponent<Counter>();
        return {counter, text};
    }
};

// Counts in either direction, with the end included when a step lands on it: Range(500, 484, -2)
// gives the nine numbers 500, 498 and so on to 484. The sign of step picks the comparison, so step
// must not be zero and must point from from towards to.
std::vector<int> Range(int from, int to, int step) {
    std::vector<int> out;
    for (int v = from; step > 0 ? v <= to : v >= to; v += step) out.push_back(v);
    return out;
}

std::vector<int> Then(std::vector<int> a, int last) {
    a.push_back(last);
    return a;
}

TEST_F(WidgetsFixture, CountingShowsAboutTenStepsThenTheStoredAmount) {
    struct Case {
        float time;
        int from, to, stored;
        std::vector<int> shown;
    };
    // The step is a tenth of the distance: 500 to 480 moves by 2, 0 to 30 by 3. The ninth step is
    // never seen at a frame end, as the stored amount replaces it at once, so Range leaves it out:
    // 0 to 100 shows 80, skips 90 and ends on 100.
    const Case cases[] = {
        {1.25f, 500, 480, 480, Then(Range(500, 484, -2), 480)},  // 482 is replaced within its frame
        {1, 100, 105, 105, {105}},                               // close enough: stored at once
        {1, 105, 100, 42, {42}},
        {1, 0, 100, 100, Then(Range(0, 80, 10), 100)},
        {1, 0, 10, 10, Then(Range(0, 8, 1), 10)},  // ten apart: steps of one
        {1, 0, 30, 7, Then(Range(0, 24, 3), 7)},   // ends on what is stored, not on endValue
        {0, 50, 0, 0, {0}},                        // no time: straight through in the same frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // The amount is stored before the count starts, because a short or timeless count shows it
        // during the start call.
        Db().SetMoney(c.stored);
        auto [money, text] = MakeCounter<CoreUI::MoneyUIController>();
        money->moneyTxt = text;
        money->StartChangingMoney(c.time, c.from, c.to);
        // The extra half second covers waits that overrun to the next frame, and would also reveal
        // a number shown after the final one.
        EXPECT_EQ(Run(*text, c.time + 0.5).values, c.shown);
        // The counters of earlier cases stay in the scene, so a finished one is switched off
        // before the next is built.
        text->GetNode().SetActive(false);
    }
}

TEST_F(WidgetsFixture, CountStepsArePacedOverTheGivenTime) {
    Db().SetMoney(480);
    auto [money, text] = MakeCounter<CoreUI::MoneyUIController>();
    money->moneyTxt = text;
    const double start = Now();
    money->StartChangingMoney(1.25f, 500, 480);
    const Shown shown = Run(*text, 2);
    // Nine numbers from 500 down to 484 and then 480. The count is asserted first because the
    // bounds below are only meaningful for this sequence.
    ASSERT_EQ(shown.values.size(), 10u);
    // Each wait of 0.125 s ends on the first frame at or past it.
    for (size_t i = 1; i < shown.at.size(); ++i) {
        // The lower bound is i full waits. The upper one allows each wait to overrun by up to a
        // frame, and the overruns add up: the ninth change may come between 1.125 s and 1.275 s.
        // The 1e-9 absorbs rounding in the summed time.
        EXPECT_GE(shown.at[i] - start, 0.125 * static_cast<double>(i) - 1e-9) << i;
        EXPECT_LE(shown.at[i] - start, (0.125 + kFrame) * static_cast<double>(i) + 1e-9) << i;
    }
    EXPECT_GE(shown.at.back() - start, 1.125 - 1e-9) << "the stored amount after nine waits";
}

TEST_F(WidgetsFixture, ASecondCountStopsTheFirstWhereItIs) {
    Db().SetUserHeart(900);
    auto [heart, text] = MakeCounter<CoreUI::HeartUIController>();
    heart->heartTxt = text;
    heart->StartChangingHeart(1.25f, 500, 480);
    const Shown first = Run(*text, 0.3);
    // A 0.125 s wait takes 7.5 frames and so ends on the eighth. Changes fall near 0.133 s and
    // 0.267 s, and 0.3 s is too early for a third.
    EXPECT_EQ(first.values, (std::vector<int>{500, 498, 496}));
    heart->StartChangingHeart(1, 1000, 900);
    const Shown second = Run(*text, 1.5);
    // If the first count were still running, its 494 and lower numbers would be mixed in with
    // these.
    EXPECT_EQ(second.values, Then(Range(1000, 920, -10), 900));

    heart->Show();
    EXPECT_EQ(text->text, "900");
    Db().SetUserHeart(1234567);
    heart->Show();
    EXPECT_EQ(text->text, "1234567") << "no grouping";
}

TEST_F(WidgetsFixture, DeactivatingACounterStopsItsCount) {
    Db().SetMoney(0);
    auto [money, text] = MakeCounter<CoreUI::MoneyUIController>();
    money->moneyTxt = text;
    money->StartChangingMoney(1, 100, 0);
    text->GetNode().SetActive(false);
    Run(*text, 1.5);
    // The start call writes 100 straight away; ten-point steps would follow if the count survived
    // the deactivation.
    EXPECT_EQ(text->text, "100");
}

TEST_F(WidgetsFixture, PlayRestartsEveryEffectFromItsBeginning) {
    ui::RectTransform* root = canvas->Root();
    CoreUI::DoubleVFXController* touch = CoreUI::BuildTouchFeedback(*root);
    CoreUI::SingleVFXController* snow = CoreUI::BuildSnow(*root);
    EXPECT_FALSE(touch->GetNode().ActiveSelf()) << "built hidden";
    EXPECT_FALSE(snow->GetNode().ActiveSelf());

    auto* tripleNode = scene.CreateNode("Triple");
    auto* triple = tripleNode->AddComponent<TripleVFXController>();
    for (auto* slot : {&triple->ps1, &triple->ps2, &triple->ps3}) {
        auto* ps = scene.CreateNode("ps", tripleNode)->AddComponent<engine::ParticleSystem>();
        // Keeps the system from starting by itself, so a running cycle below can be credited to
        // Play.
        ps->playOnAwake = false;
        *slot = ps;
    }

    // The cast gives the null a type, as Play is also called with a RectTransform. A null parent
    // means the effect stays where it is, and the flags set looping for each system in order.
    touch->Play(static_cast<engine::Node*>(nullptr), false, true);
    snow->Play(static_cast<engine::Node*>(nullptr), true);
    triple->Play(static_cast<engine::Node*>(nullptr), true, false, true);
    for (int i = 0; i < 20; ++i) scene.Step(kFrame);

    std::vector<engine::ParticleSystem*> all = {touch->ps1.Get(),  touch->ps2.Get(),  snow->ps.Get(),
                                                triple->ps1.Get(), triple->ps2.Get(), triple->ps3.Get()};
    // A third of a second has passed. The cycle times must be above zero here, or the check for
    // zero after the second Play would prove nothing.
    for (auto* ps : all) EXPECT_GT(ps->CycleTime(), 0);
    EXPECT_GT(touch->ps1->ParticleCount(), 0) << "a touch bursts at once";
    EXPECT_FALSE(touch->ps1->loop);
    EXPECT_TRUE(touch->ps2->loop);
    EXPECT_FALSE(triple->ps2->loop);

    // Again while playing, in place: each system starts over.
    touch->Play(static_cast<engine::Node*>(nullptr), false, false);
    snow->Play(static_cast<engine::Node*>(nullptr), true);
    triple->Play(static_cast<engine::Node*>(nullptr), false, false, false);
    for (auto* ps : all) {
        // No step runs between Play and this check, so a restarted system reads exactly zero.
        EXPECT_EQ(ps->CycleTime(), 0);
        EXPECT_TRUE(ps->IsPlaying());
    }
    // Playing with a null parent must not have moved the effect away from the canvas root.
    EXPECT_EQ(&touch->GetNode().Parent()->GetComponent<ui::RectTransform>()->GetNode(), &root->GetNode());

    touch->Stop();
    triple->Stop();
    EXPECT_FALSE(touch->GetNode().ActiveSelf());
    EXPECT_FALSE(tripleNode->ActiveSelf());
    for (auto* ps : {touch->ps1.Get(), touch->ps2.Get(), triple->ps1.Get()}) EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(WidgetsFixture, PlayUnderANewParentSitsAtItsOriginAtScaleOne) {
    ui::RectTransform* root = canvas->Root();
    auto* target = ui::CreateUiNode(scene, "Target", root);
    target->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 200}, {50, 50});
    CoreUI::DoubleVFXController* touch = CoreUI::BuildTouchFeedback(*root);
    auto* rect = touch->GetNode().GetComponent<ui::RectTransform>();
    // Offset and scale are set to values Play has to overwrite; with the defaults the checks below
    // would pass even if it did nothing.
    rect->SetAnchoredPosition({-40, 70});
    touch->GetNode().SetLocalScale({3, 3, 1});

    touch->Play(target, false, false);
    EXPECT_EQ(touch->GetNode().Parent(), &target->GetNode());
    EXPECT_EQ(rect->AnchoredPosition().x, 0);
    EXPECT_EQ(rect->AnchoredPosition().y, 0);
    EXPECT_EQ(touch->GetNode().LocalScale().x, 1);
    EXPECT_TRUE(touch->GetNode().ActiveInHierarchy());

    // A plain node keeps its depth.
    auto* holder = scene.CreateNode("Holder");
    auto* effect = scene.CreateNode("Effect");
    effect->SetLocalPosition({5, 6, 2});
    auto* single = effect->AddComponent<CoreUI::SingleVFXController>();
    single->Play(holder, false);  // no system set: nothing to play, still placed and shown
    EXPECT_EQ(effect->Parent(), holder);
    EXPECT_EQ(effect->LocalPosition().x, 0);
    EXPECT_EQ(effect->LocalPosition().z, 2);
}

// Brings an angle into the range above -180 up to and including 180, so that 350 reads as -10 and
// can be compared with a signed limit. std::fmod keeps the sign, which is why both ends need
// correcting.
float Wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    return d;
}

TEST_F(WidgetsFixture, RotatingHighlightTurnsBySpeedEachFixedStep) {
    auto* node = scene.CreateNode("Ray");
    auto* spin = node->AddComponent<CoreUI::RotatingHighlight>();
    spin->speed = 2;
    for (int i = 0; i < 60; ++i) scene.Step(kFrame);
    // Sixty frames make one second, which holds 1 / kPhysicsStep fixed steps of 2 degrees each,
    // turning negative. The frame rate itself does not enter the result.
    EXPECT_NEAR(node->LocalEulerAngles().z, -2.0 / CoreUI::RotatingHighlight::kPhysicsStep, 1e-3)
        << "clockwise, one turn of speed per step";

    spin->isRotating = false;
    const float held = node->LocalEulerAngles().z;
    for (int i = 0; i < 30; ++i) scene.Step(kFrame);
    // Exact equality is intended: a paused highlight must not write the angle at all.
    EXPECT_EQ(node->LocalEulerAngles().z, held);
    spin->isRotating = true;
    node->SetActive(false);
    for (int i = 0; i < 30; ++i) scene.Step(kFrame);
    EXPECT_EQ(node->LocalEulerAngles().z, held) << "inactive: no spin";
}

TEST_F(WidgetsFixture, AutoRotateAngleWithoutDurationSwingsOutInHalfASecondAndBackInPointThree) {
    auto* rect = ui::CreateUiNode(scene, "Swing", canvas->Root());
    // The node is inactive while the component is added and filled in, so activation below is the
    // moment it first sees these values.
    rect->GetNode().SetActive(false);
    auto* swing = rect->GetNode().AddComponent<CoreUI::AutoRotateAngle>();
    swing->myRect = rect;
    swing->startVt = {0, 0, -10};
    swing->finishVt = {0, 0, 10};
    swing->duration = 0;
    // An angle outside the swing shows that activation itself puts the node at startVt, before any
    // frame is stepped.
    rect->GetNode().SetLocalEulerAngles({0, 0, 45});
    const double start = Now();
    rect->GetNode().SetActive(true);
    EXPECT_EQ(swing->duration, 0.5f);
    EXPECT_NEAR(Wrapped(rect->GetNode().LocalEulerAngles().z), -10, 1e-4);

    // Minus one marks a moment not seen yet, so each variable keeps the first crossing only. The
    // return is looked for after the far end was reached, since the swing also begins at -10.
    double leftStart = -1, reachedEnd = -1, backAtStart = -1;
    for (int i = 0; i < 150; ++i) {
        scene.Step(kFrame);
        const double t = Now() - start;
        const float z = Wrapped(rect->GetNode().LocalEulerAngles().z);
        if (leftStart < 0 && z > -10 + 1e-3)
            leftStart = t;
        if (reachedEnd < 0 && z > 10 - 1e-3)
            reachedEnd = t;
        if (reachedEnd > 0 && backAtStart < 0 && z < -10 + 1e-3)
            backAtStart = t;
    }
    const double slack = 3 * kFrame;
    EXPECT_NEAR(leftStart, 0.5, slack) << "waits half a second first";
    EXPECT_NEAR(reachedEnd, 1.0, slack);
    EXPECT_NEAR(backAtStart - reachedEnd, 0.3, slack) << "back in 0.6 of the duration, no delay";
}

}  // namespace
