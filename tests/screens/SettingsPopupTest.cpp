/*
 * Drives the settings popup inside the whole headless game. The tests build a fresh SettingsWorld,
 * reach the settled home, open the popup by a tap, then check the switches' look, the statuses
 * stored in Db() and what SoundManager plays. LookOf and ExpectSettled reduce a switch to three
 * comparable values, so a test states only on or off. Statuses a test wants to start from must be
 * written before the popup opens, because opening sets the switches up. The layout suite walks the
 * same path on each phone shape and goes on to the rating and no-internet popups.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "foundation/GamePorts.h"
#include "foundation/SoundManager.h"
#include "screens/settings/SwitchUIButtonController.h"
#include "tests/screens/SettingsWorld.h"
#include "tests/support/PhoneShapes.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"

using CoreUI::SwitchUIButtonController;
using settingstest::SettingsWorld;

namespace {

// The three visible parts of a switch, read at one moment. During a slide they disagree: the
// picture changes at once while knob and fill are still travelling.
struct Look {
    engine::Vec2 knob;
    float fill;
    bool onPicture;
};

Look LookOf(const SwitchUIButtonController& s) {
    return {s.switchRect->AnchoredPosition(), s.slider->Value(),
            s.switchImg->sprite.texture == s.onSwitch.texture};
}

// Holds only for a switch at rest, so step past the longer of the knob and fill slides first. The
// stored status is not checked here; tests read it from Db().
void ExpectSettled(const SwitchUIButtonController& s, bool on) {
    const Look look = LookOf(s);
    EXPECT_EQ(s.isOn, on);
    EXPECT_NEAR(look.knob.x, (on ? s.turnOnPos : s.turnOffPos).x, 1e-3);
    EXPECT_FLOAT_EQ(look.fill, on ? 1 : 0);
    EXPECT_EQ(look.onPicture, on);
}

// The hub's battle test, replaced for one test.
struct BattleContext {
    // The member initialiser runs before the constructor body, so this keeps the previous function
    // and not the replacement.
    std::function<bool()> saved = Ports().isBattleContext;
    explicit BattleContext(bool battle) {
        // Captured by value, because the function is called long after the constructor's parameter
        // is gone.
        Ports().isBattleContext = [battle] { return battle; };
    }
    ~BattleContext() { Ports().isBattleContext = saved; }
};

struct StoredSwitches {
    int sound, music;
};

// The case's test name, also what a failure prints.
void PrintTo(const StoredSwitches& c, std::ostream* os) {
    *os << "Sound" << c.sound << "Music" << c.music;
}

// All four combinations, so a switch that reads the other one's status fails in the two mixed
// cases.
const StoredSwitches kStoredSwitches[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};

// The parameterised cases run under the name Stored/SettingsPopup, so the plain TESTs below can
// share the suite name without needing this fixture.
class SettingsPopup : public testing::TestWithParam<StoredSwitches> {};

}  // namespace

// Each stored combination shows at once, knob, fill and picture, with nothing left to animate.
TEST_P(SettingsPopup, OpensFromHomeShowingTheStoredSwitchesWithoutAnimation) {
    const StoredSwitches c = GetParam();
    SettingsWorld w;
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    w.Db().SetSoundStatus(c.sound);
    w.Db().SetMusicStatus(c.music);
    // A bare tap instead of OpenSettings, which waits 0.3 s: a slide started by the opening would
    // still be under way at the first check.
    ASSERT_TRUE(w.game.Tap("HomeSettingBtn"));
    auto* popup = dynamic_cast<CoreUI::SettingsPopupController*>(w.Hub().settingsPop.Get());
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->GetNode().ActiveSelf());
    ExpectSettled(*popup->soundSwitch, c.sound == 1);
    ExpectSettled(*popup->musicSwitch, c.music == 1);
    // The same look after 0.3 s shows that no slide began late either.
    w.game.StepSeconds(0.3);
    ExpectSettled(*popup->soundSwitch, c.sound == 1);
    ExpectSettled(*popup->musicSwitch, c.music == 1);
}

// The test names come from PrintTo, for example Sound0Music1. They must be unique and made of
// letters, digits and underscores, so PrintTo writes no separators.
INSTANTIATE_TEST_SUITE_P(Stored, SettingsPopup, testing::ValuesIn(kStoredSwitches),
                         testing::PrintToStringParamName());

TEST(SettingsPopup, SoundSwitchStoresEachFlipAndTapsOnlyWhenSwitchedOn) {
    SettingsWorld w;
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    // Starts from off, so the first tap switches on and the second switches off.
    w.Db().SetSoundStatus(0);
    ASSERT_NE(w.OpenSettings(), nullptr);
    ASSERT_TRUE(w.Playing("BGM"));

    ASSERT_TRUE(w.game.Tap("SettingsSoundSwitch"));
    EXPECT_EQ(w.Db().GetSoundStatus(), 1);
    EXPECT_TRUE(w.Playing("Tap")) << "stored before the tap plays, so it is heard";

    w.game.StepSeconds(0.5);
    CoreSound::SoundManager::Instance()->PlaySound("Collect", true, 1, -1);
    ASSERT_TRUE(w.game.Tap("SettingsSoundSwitch"));
    EXPECT_EQ(w.Db().GetSoundStatus(), 0);
    EXPECT_TRUE(w.Playing("Collect")) << "switching sound off leaves what plays";
    EXPECT_TRUE(w.Playing("BGM"));
    EXPECT_EQ(w.Db().GetMusicStatus(), 1);
}

TEST(SettingsPopup, MusicOffStopsEverySoundAndOnStartsTheScreensMusic) {
    // The music that must start when the switch goes back on, and the one that must stay silent.
    struct Case {
        bool battle;
        const char* music;
        const char* other;
    };
    for (const Case c : {Case{false, "BGM", "BattleBGM"}, Case{true, "BattleBGM", "BGM"}}) {
        SCOPED_TRACE(c.music);
        SettingsWorld w;
        ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
        ASSERT_NE(w.OpenSettings(), nullptr);
        // An effect next to the music, to show that music off silences more than the music itself.
        CoreSound::SoundManager::Instance()->PlaySound("Collect", true, 1, -1);
        ASSERT_TRUE(w.Playing("BGM"));

        ASSERT_TRUE(w.game.Tap("SettingsMusicSwitch"));
        EXPECT_EQ(w.Db().GetMusicStatus(), 0);
        EXPECT_FALSE(w.Playing("BGM"));
        EXPECT_FALSE(w.Playing("Collect"));

        // Replaced only after the music is off, so both cases open from home with BGM playing and
        // differ just in what switching on starts. Declared after the world, it is also restored
        // before the world is destroyed.
        BattleContext context(c.battle);
        w.game.StepSeconds(0.5);
        ASSERT_TRUE(w.game.Tap("SettingsMusicSwitch"));
        EXPECT_EQ(w.Db().GetMusicStatus(), 1);
        EXPECT_TRUE(w.Playing(c.music));
        EXPECT_FALSE(w.Playing(c.other));
    }
}

// Knob and fill travel 100 units per 0.12 s each, so they arrive at different moments; flipped back
// mid-way, the knob turns from where it is and takes only the way back.
TEST(SettingsPopup, SwitchSlidesAtOneSpeedAndTurnsBackFromWhereItIs) {
    SettingsWorld w;
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    w.Db().SetMusicStatus(0);
    CoreUI::SettingsPopupController* popup = w.OpenSettings();
    ASSERT_NE(popup, nullptr);
    SwitchUIButtonController& s = *popup->musicSwitch;
    const float travel = s.turnOnPos.x - s.turnOffPos.x;
    // Time follows distance: a travel of 50 units would take 50 / 100 * 0.12 = 0.06 s.
    const double knobTime = travel / 100 * 0.12;
    const double fillTime = s.sliderWid / 100 * 0.12;
    ASSERT_GT(travel, 0);
    // The tap already steps 2 frames, so after a further knobTime the fill must still be short of
    // its end. Without this margin the check that the fill is below 1 could fail on timing alone.
    ASSERT_GT(fillTime, knobTime + 2.0 / 60) << "the fill is the longer way";

    ASSERT_TRUE(w.game.Tap("SettingsMusicSwitch"));  // steps 2 frames
    EXPECT_TRUE(s.isOn);
    EXPECT_TRUE(LookOf(s).onPicture) << "the knob shows its state at once";
    EXPECT_GT(LookOf(s).knob.x, s.turnOffPos.x);
    EXPECT_LT(LookOf(s).knob.x, s.turnOnPos.x);
    w.game.StepSeconds(knobTime);  // knob there; fill still growing
    EXPECT_NEAR(LookOf(s).knob.x, s.turnOnPos.x, 1e-3);
    EXPECT_LT(LookOf(s).fill, 1);
    w.game.StepSeconds(fillTime - knobTime);
    ExpectSettled(s, true);

    // Back, and forth again half-way: the second move starts where the first one left the knob.
    ASSERT_TRUE(w.game.Tap("SettingsMusicSwitch"));
    // Read before the next tap, while the knob is on its way back. It must not have reached the
    // off end, or the next flip would cover the full travel and prove nothing about turning
    // mid-way.
    const engine::Vec2 turnedAt = LookOf(s).knob;
    ASSERT_GT(turnedAt.x, s.turnOffPos.x);
    ASSERT_TRUE(w.game.Tap("SettingsMusicSwitch"));
    EXPECT_TRUE(s.isOn);
    EXPECT_EQ(w.Db().GetMusicStatus(), 1);
    // Measured after the tap, whose frames already moved the knob: 10 units left would take 0.012
    // s.
    const double backTime = (s.turnOnPos.x - LookOf(s).knob.x) / 100 * 0.12;
    ASSERT_LT(backTime, knobTime);
    // One extra frame covers the rounding of the time to whole frames.
    w.game.StepSeconds(backTime + 1.0 / 60);
    EXPECT_NEAR(LookOf(s).knob.x, s.turnOnPos.x, 1e-3);
    // A whole fillTime is enough wherever the fill turned round.
    w.game.StepSeconds(fillTime);
    ExpectSettled(s, true);
}

// Every opening sets the switches up again; the actions of earlier openings are gone, so a flip
// acts once.
TEST(SettingsPopup, ReopenedPopupFlipsActOnce) {
    SettingsWorld w;
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    w.Db().SetSoundStatus(0);
    CoreUI::SettingsPopupController* popup = w.OpenSettings();
    ASSERT_NE(popup, nullptr);
    // With the first opening this makes three, so actions left over from earlier openings would
    // act up to three times on one flip.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(w.game.Tap("SettingsPopupCloseBtn"));
        w.game.StepSeconds(0.3);
        EXPECT_FALSE(popup->GetNode().ActiveSelf());
        ASSERT_EQ(w.OpenSettings(), popup) << "the live popup is shown again";
    }
    ExpectSettled(*popup->soundSwitch, false);
    ASSERT_TRUE(w.game.Tap("SettingsSoundSwitch"));
    EXPECT_EQ(w.Db().GetSoundStatus(), 1);
    int taps = 0;
    // Playing() tells only whether a sound plays, not how often, so the active pool nodes named
    // Tap are counted; each adds 1.
    engine::Node* pool = CoreSound::SoundManager::Instance()->poolTrans;
    for (size_t i = 0; i < pool->ChildCount(); ++i)
        taps += pool->Child(i)->ActiveSelf() && pool->Child(i)->Name() == "Tap";
    EXPECT_EQ(taps, 1);
}

namespace {

class SettingsLayout : public testing::TestWithParam<testsupport::PhoneShape> {};

}  // namespace

// The popups on the three reference phones, scaled down: each control on screen and tappable.
TEST_P(SettingsLayout, PopupsFitEachPhoneShape) {
    const testsupport::PhoneShape& c = GetParam();
    SettingsWorld w({c.width, c.height});
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    ASSERT_NE(w.OpenSettings(), nullptr);
    for (const char* name : {"SettingsSoundSwitch", "SettingsMusicSwitch", "SettingsPopupCloseBtn"})
        EXPECT_TRUE(w.game.CanTap(name)) << name;
    EXPECT_TRUE(w.game.Screenshot(w.Shot(std::string("settings-") + c.name)));
    // A tap that got through would start the cover, so this also guards the steps that follow.
    EXPECT_FALSE(w.BattleButtonTakesATap()) << "the backdrop takes taps beside the panel";
    ASSERT_TRUE(w.game.Tap("SettingsSoundSwitch"));
    w.game.StepSeconds(0.3);
    EXPECT_TRUE(w.game.Screenshot(w.Shot(std::string("settings-sound-off-") + c.name)));
    ASSERT_TRUE(w.game.Tap("SettingsPopupCloseBtn"));
    w.game.StepSeconds(0.3);

    RateView* rate = w.OpenRateView();
    ASSERT_NE(rate, nullptr);
    for (const char* name : {"RateStar1", "RateStar5", "RateViewCloseBtn"})
        EXPECT_TRUE(w.game.CanTap(name)) << name;
    EXPECT_TRUE(w.game.Screenshot(w.Shot(std::string("rate-") + c.name)));
    // The index counts from zero: 2 lights three stars, as the screenshot's name says.
    rate->UpdateStars(2);
    EXPECT_TRUE(w.game.Screenshot(w.Shot(std::string("rate-three-") + c.name)));
    ASSERT_TRUE(w.game.Tap("RateStar4"));
    w.game.StepSeconds(0.3);

    // No tap opens the next popup; the connectivity watch raises it once the connection is gone.
    w.game.Reachability().SetReachable(false);
    w.game.StepSeconds(0.3);
    for (const char* name : {"NoInternetConnectBtn", "NoInternetPopupCloseBtn"})
        EXPECT_TRUE(w.game.CanTap(name)) << name;
    EXPECT_TRUE(w.game.Screenshot(w.Shot(std::string("nointernet-") + c.name)));
}

INSTANTIATE_TEST_SUITE_P(Phones, SettingsLayout, testing::ValuesIn(testsupport::kPhoneShapes),
                         testing::PrintToStringParamName());
