/*
 * Exercises the home screen inside the fully booted game: tutorial hints, start events, the doll's
 * voice, the pose list, the pulsing buttons and the return from another screen. The tests bring a
 * fresh HomeWorld up with ReachHome, which stops at the moment home becomes active, so the times
 * stepped afterwards count from the reveal. They then press buttons through Click() and read the
 * result from the screen's fields, the database, the queued analytics events or the sound pool.
 * Stored values that the entrance depends on, such as the tutorial step, go in through the
 * HomeWorld constructor before home appears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "doll/CharacterController.h"
#include "doll/DollAnimations.h"
#include "engine/Node.h"
#include "foundation/SoundManager.h"
#include "screens/dressup/PoseTab.h"
#include "screens/dressup/UIGuideController.h"
#include "skeleton/SkeletonRenderer.h"
#include "tests/screens/HomeWorld.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using CoreUI::HomeScreen;
using hometest::HomeWorld;

namespace {

ui::RectTransform* RectOf(const engine::Ref<ui::Button>& b) {
    return b->GetNode().GetComponent<ui::RectTransform>();
}

// Ids of the sounds playing now whose id starts with `prefix`.
std::vector<std::string> Playing(const std::string& prefix) {
    std::vector<std::string> ids;
    engine::Node* pool = CoreSound::SoundManager::Instance()->poolTrans;
    for (size_t i = 0; i < pool->ChildCount(); ++i) {
        const engine::Node* c = pool->Child(i);
        // An inactive pool child counts as not playing. The search is anchored at position 0, so
        // "BGM" matches only ids that begin with it and "BattleBGM" is left out, which the music
        // checks in HomeShow rely on.
        if (c->ActiveSelf() && c->Name().rfind(prefix, 0) == 0)
            ids.push_back(c->Name());
    }
    return ids;
}

}  // namespace

TEST(HomeTutorial, EachStepGetsItsHintHalfASecondAfterTheReveal) {
    struct Case {
        int step;
        const char* target;  // empty: no hint
        bool dark;
    };
    for (const Case c :
         {Case{0, "HomeAvatarBtn", true}, Case{1, "HomeBattleBtn", false}, Case{2, "", false}}) {
        SCOPED_TRACE(c.step);
        // The hint is chosen for the step stored when home is revealed, so each case needs its own
        // world.
        HomeWorld w(c.step);
        ASSERT_TRUE(w.ReachHome()) << w.game.Error();
        CoreUI::UIGuideController* guide = w.Home()->guide.Get();
        // 0.4 s and then 0.2 s more bracket the half second: at 0.4 the hint must still be hidden,
        // at 0.6 it must be up.
        w.game.StepSeconds(0.4);
        EXPECT_FALSE(guide->GetNode().ActiveSelf());  // the buttons are still sliding in
        w.game.StepSeconds(0.2);
        // The first character of an empty target is the terminating zero, so this expects a
        // visible guide only for steps that name a button.
        EXPECT_EQ(guide->GetNode().ActiveSelf(), *c.target != 0);
        if (*c.target == 0) {
            // Two more seconds make sure that a step without a hint does not get one late.
            w.game.StepSeconds(2);
            EXPECT_FALSE(guide->GetNode().ActiveSelf());
            continue;
        }
        EXPECT_EQ(guide->Target()->GetNode().Name(), c.target);
        // The guide takes the real button as its own child while the hint is up. HomeShow checks
        // that the button is handed back to the home node.
        EXPECT_EQ(guide->Target()->GetNode().Parent(), &guide->GetNode());
        EXPECT_EQ(guide->darkImg->Enabled(), c.dark);
        w.game.StepSeconds(0.5);
        EXPECT_TRUE(guide->handRect->GetNode().ActiveSelf());
        EXPECT_FLOAT_EQ(guide->darkImg->color.a, CoreUI::UIGuideController::kDarkAlpha);
        // Step 2 has left the loop by now, so 45 degrees belongs to step 0 and 135 to step 1.
        EXPECT_FLOAT_EQ(guide->handRect->GetNode().LocalEulerAngles().z, c.step == 0 ? 45 : 135);
        // The highlighted button still takes a tap over the backdrop.
        EXPECT_TRUE(w.game.CanTap(c.target));
    }
}

namespace {

struct TapCase {
    int step;
    const char* button;
    int after;
};

// The case's test name, also what a failure prints.
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << "Step" << c.step << (std::string(c.button) == "battle" ? "Battle" : "Free");
}

// Step 0 moves on only with the free button and step 1 only with battle. The rows for steps 2 and
// 3 show that a finished tutorial stays where it is.
const TapCase kTutorialTaps[] = {
    {0, "battle", 0}, {0, "free", 1}, {1, "free", 1}, {1, "battle", 2}, {2, "battle", 2}, {3, "free", 3},
};

// The parameterized cases run as "Taps/HomeTutorial", so they can share the name with the plain
// HomeTutorial test above.
class HomeTutorial : public testing::TestWithParam<TapCase> {};

}  // namespace

TEST_P(HomeTutorial, OnlyTheDueButtonAdvancesTheStep) {
    const TapCase& c = GetParam();
    HomeWorld w(c.step);
    ASSERT_TRUE(w.ReachHome()) << w.game.Error();
    HomeScreen* home = w.Home();
    (std::string(c.button) == "battle" ? home->battleBtn : home->avatarBtn)->Click();
    // No frame is stepped after the click, so the new step has to be stored within the click
    // itself.
    EXPECT_EQ(w.Db().GetTutId(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Taps, HomeTutorial, testing::ValuesIn(kTutorialTaps),
                         testing::PrintToStringParamName());

namespace {

struct StartCase {
    const char* button;
    int stored;
    const char* event;  // empty: none
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << (std::string(c.button) == "battle" ? "Battle" : "Free") << c.stored << "Stored";
}

// The limit is inclusive: with 10 stored the event is still sent and the count becomes 11, and
// from 11 on neither the event nor the count moves. Both buttons feed the same counter.
const StartCase kStarts[] = {
    {"battle", 0, "start_doll_0"},
    {"free", 3, "start_doll_3"},
    {"battle", 10, "start_doll_10"},
    {"free", 11, ""},
    {"battle", 25, ""},
};

class HomeAnalytics : public testing::TestWithParam<StartCase> {};

}  // namespace

TEST_P(HomeAnalytics, StartsOfDressingAreCountedUpToTen) {
    const StartCase& c = GetParam();
    HomeWorld w;
    ASSERT_TRUE(w.ReachHome()) << w.game.Error();
    w.Db().SetAmountStartCreateDoll(c.stored);
    // Booting and reaching home may have queued events already, so only what lies past this index
    // belongs to the click.
    const size_t before = w.Events().size();
    HomeScreen* home = w.Home();
    (std::string(c.button) == "battle" ? home->battleBtn : home->avatarBtn)->Click();
    const std::vector<std::string> sent(w.Events().begin() + static_cast<long>(before), w.Events().end());
    if (*c.event) {
        // Comparing the whole list also fails if the click sends a second event.
        EXPECT_EQ(sent, std::vector<std::string>{c.event});
        EXPECT_EQ(w.Db().GetAmountStartCreateDoll(), c.stored + 1);
    } else {
        // Past the limit other events are allowed; only the start_doll_ ones must be missing.
        EXPECT_TRUE(std::none_of(sent.begin(), sent.end(),
                                 [](const std::string& e) { return e.rfind("start_doll_", 0) == 0; }));
        EXPECT_EQ(w.Db().GetAmountStartCreateDoll(), c.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, HomeAnalytics, testing::ValuesIn(kStarts),
                         testing::PrintToStringParamName());

TEST(HomeVoice, ATapOnTheDollStopsTheRunningLineBeforeTheNext) {
    HomeWorld w;
    ASSERT_TRUE(w.ReachHome()) << w.game.Error();
    w.game.StepSeconds(1.5);
    HomeScreen* home = w.Home();
    std::vector<std::string> heard;
    // The taps come two frames apart. A line that was not stopped would still be in the pool
    // beside the next one, and the count of one would fail.
    for (int tap = 0; tap < 6; ++tap) {
        home->characterAreaBtn->Click();
        w.game.StepFrames(2);
        heard.push_back(home->currentVoicce);
        const std::vector<std::string> voices = Playing("Voice");
        ASSERT_EQ(voices.size(), 1u) << "tap " << tap;
        EXPECT_EQ(voices[0], home->currentVoicce);
    }
    for (const std::string& id : heard) {
        // The number follows the five letters of "Voice", so "Voice7" gives 7; ids from 1 to 11
        // are accepted.
        const int n = std::stoi(id.substr(5));
        EXPECT_TRUE(id.rfind("Voice", 0) == 0 && n >= 1 && n <= 11) << id;
    }
}

TEST(HomeVoice, WithSoundOffThePosePlaysWithoutAVoice) {
    HomeWorld w;
    ASSERT_TRUE(w.ReachHome()) << w.game.Error();
    w.game.StepSeconds(1.5);
    w.Db().SetSoundStatus(0);
    HomeScreen* home = w.Home();
    // Fixing the pose makes the expected animation known.
    home->poseTab->currentPoseId = 2;
    home->characterAreaBtn->Click();
    w.game.StepFrames(1);
    EXPECT_TRUE(Playing("Voice").empty());
    EXPECT_TRUE(home->currentVoicce.empty());
    // The pose plays on track 0. The animation list is read at the pose id plus 3, so pose 2 is
    // entry 5.
    const auto* track = w.Hub().player->Renderer()->GetAnimationState().GetCurrent(0);
    ASSERT_NE(track, nullptr);
    // Pose 2, returning to idle afterwards.
    EXPECT_EQ(track->GetAnimation().name, SimpleDoll::Tool::DollAnimationTracks()[2 + 3]);
}

TEST(HomePoseTab, TheOtherButtonsCloseItThePoseButtonToggles) {
    HomeWorld w;
    ASSERT_TRUE(w.ReachHome()) << w.game.Error();
    w.game.StepSeconds(1.5);
    HomeScreen* home = w.Home();
    CoreUI::PoseTab* tab = home->poseTab.Get();
    // Pointers to members let one loop press different buttons of the same screen and name the
    // failing one.
    for (auto HomeScreen::*button :
         {&HomeScreen::settingBtn, &HomeScreen::leaderboardBtn, &HomeScreen::dailyBtn,
          &HomeScreen::changeAvatarBtn, &HomeScreen::bgBtn}) {
        // The pose button toggles, so each round has to start with the list closed. If the button
        // before had left it open, this click would close it and the assertion below would stop
        // the test.
        home->poseBtn->Click();
        w.game.StepSeconds(0.5);
        ASSERT_TRUE(tab->IsOpen());
        (home->*button)->Click();
        w.game.StepSeconds(0.5);
        EXPECT_FALSE(tab->IsOpen()) << (home->*button)->GetNode().Name();
    }
    home->poseBtn->Click();
    w.game.StepSeconds(0.5);
    home->poseBtn->Click();
    w.game.StepSeconds(0.5);
    EXPECT_FALSE(tab->IsOpen());
}

TEST(HomePulse, TheMainButtonsPulseInTurnBattleFirst) {
    HomeWorld w;
    ASSERT_TRUE(w.ReachHome()) << w.game.Error();
    HomeScreen* home = w.Home();
    // When each button grows past 1.1, in frames since the reveal.
    std::vector<std::pair<std::string, int>> peaks;
    // Remembers whether each button was above 1.1 in the previous frame, so a pulse that stays
    // large for many frames is recorded once, when it crosses the limit.
    bool big[2] = {false, false};
    // Six seconds at 60 frames each leave room for at least three peaks: one at frame 42 would be
    // followed by 138 and 234.
    for (int frame = 1; frame <= 60 * 6; ++frame) {
        w.game.StepFrames(1);
        const engine::Ref<ui::Button>* buttons[2] = {&home->battleBtn, &home->avatarBtn};
        for (int b = 0; b < 2; ++b) {
            const bool now = RectOf(*buttons[b])->GetNode().LocalScale().x > 1.1f;
            if (now && !big[b])
                peaks.emplace_back(b == 0 ? "battle" : "free", frame);
            big[b] = now;
        }
    }
    ASSERT_GE(peaks.size(), 3u);
    EXPECT_EQ(peaks[0].first, "battle");
    EXPECT_GE(peaks[0].second, 42);  // 0.7 s after the entrance began
    for (size_t i = 1; i < peaks.size(); ++i) {
        EXPECT_NE(peaks[i].first, peaks[i - 1].first);
        // 1.6 s is 96 frames, with one frame allowed for rounding. As the buttons alternate, the
        // same one pulses every 192 frames.
        EXPECT_NEAR(peaks[i].second - peaks[i - 1].second, 96, 1);  // 1.6 s apart
    }
}

TEST(HomeShow, PreparesAtOnceAndRevealsOnlyUnderTheCover) {
    // Step 0 brings the guide up with the avatar button inside it, which gives Show something to
    // undo.
    HomeWorld w(0);
    ASSERT_TRUE(w.ReachHome()) << w.game.Error();
    w.game.StepSeconds(2);
    HomeScreen* home = w.Home();
    ASSERT_TRUE(home->guide->GetNode().ActiveSelf());
    home->poseBtn->Click();
    // Pose 3, the open list and the new heart count all differ from what Show must leave behind,
    // so a skipped reset is noticed.
    home->poseTab->currentPoseId = 3;
    w.Db().SetUserHeart(1234);

    // Leave as the battle screens do, then come back while the cover is on its way in.
    w.Hub().ShowTransition(
        nullptr, [home] { home->GetNode().SetActive(false); }, 0.75f);
    w.game.StepFrames(2);
    home->Show();
    // Prepared at once: overlay hidden with the button back in place, hearts, pose list closed.
    EXPECT_FALSE(home->guide->GetNode().ActiveSelf());
    EXPECT_EQ(home->avatarBtn->GetNode().Parent(), &home->GetNode());
    EXPECT_EQ(home->heartTxt->text, "1234");
    EXPECT_FALSE(home->poseTab->IsOpen());
    EXPECT_EQ(home->poseTab->currentPoseId, 1);
    // Battle music starts after Show has returned, so its absence later proves that the reveal
    // brought the home music back, not the call.
    CoreSound::SoundManager::Instance()->PlayBattleBGM();

    // Revealed once the cover is in: active, buttons sliding from their start, home music back.
    EXPECT_EQ(RectOf(home->battleBtn)->AnchoredPosition().x, -268);  // nothing moved yet
    // The button rests at -268, so a position left of -600 can only come from the entrance having
    // put it at its start.
    ASSERT_TRUE(w.game.StepUntil([&] { return RectOf(home->battleBtn)->AnchoredPosition().x < -600; }, 3));
    EXPECT_TRUE(home->GetNode().ActiveSelf());
    EXPECT_TRUE(Playing("BattleBGM").empty());
    EXPECT_EQ(Playing("BGM").size(), 1u);
    EXPECT_EQ(w.Hub().gameBG->sprite.texture, w.Hub().homeBgSp.texture);
    // 0.6 s covers both the slide back to the resting place and the half second before the hint.
    w.game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(RectOf(home->battleBtn)->AnchoredPosition().x, -268);
    EXPECT_TRUE(home->guide->GetNode().ActiveSelf());  // step 0 again
}
