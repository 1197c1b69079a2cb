// Escape and Enter in the whole game: Escape closes the popup in front or presses the screen's back
// button, Enter presses the popup's main button; neither acts where there is no such button, while
// a popup zooms or behind the transition cover.
#include <gtest/gtest.h>

#include "screens/dailybonus/DailyBonusPopupController.h"
#include "tests/screens/ArchivesWorld.h"

namespace {

using engine::Key;
using savelook::World;

// The state in which a popup answers keys: it is showing and its zoom is over. Tests wait for it
// before a key that should work, and check it again after a key that should have done nothing.
bool Settled(World& w, const CoreUI::BasePopupController* popup) {
    return w.Live(popup) && !popup->isScaling;
}

}  // namespace

TEST(BackKey, ClosesThePopupInFrontElseGoesBackFromTheScreenElseDoesNothing) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    ASSERT_TRUE(w.ReachHome());
    CoreUI::HomeScreenBase* home = w.Hub().homeScr.Get();

    w.game.PressKey(Key::Escape);
    w.game.StepSeconds(1);
    EXPECT_TRUE(w.Live(home) && !w.Covered()) << "home has no back button";

    ASSERT_TRUE(w.game.Tap("HomeSettingBtn"));
    // Two frames after the tap the panel is still growing, which the assertion on isScaling
    // confirms before the key is pressed.
    w.game.StepFrames(2);
    CoreUI::BasePopupController* settings = w.Hub().settingsPop.Get();
    ASSERT_TRUE(settings && settings->isScaling);
    w.game.PressKey(Key::Escape);
    w.game.StepSeconds(0.5);
    ASSERT_TRUE(Settled(w, settings)) << "ignored while the panel grows";

    // Hiding the close button leaves the popup without a way out. Escape must then stop at the
    // popup and not fall through to the screen behind it. The button is shown again afterwards so
    // that the next press can close it.
    settings->closeBtn->GetNode().SetActive(false);
    w.game.PressKey(Key::Escape);
    w.game.StepSeconds(0.5);
    EXPECT_TRUE(Settled(w, settings)) << "no way out, so Escape does nothing";
    EXPECT_TRUE(w.Live(home));
    settings->closeBtn->GetNode().SetActive(true);

    w.game.PressKey(Key::Escape);
    w.game.StepSeconds(0.5);
    EXPECT_FALSE(w.Live(settings));
    EXPECT_TRUE(w.Live(home) && !w.Covered()) << "only the popup closed";

    // Into dressing: Escape does nothing while the cover is over.
    ASSERT_TRUE(w.game.Tap("HomeAvatarBtn"));
    ASSERT_TRUE(w.game.StepUntil([&] { return w.Covered(); }, 1));
    // Escape is pressed again and again for as long as the cover is over, with a limit of 600 so
    // that a stuck cover cannot hang the test. A single press that got through would start the way
    // back, and the dressing screen would not be live below.
    for (int frame = 0; frame < 600 && w.Covered(); ++frame) w.game.PressKey(Key::Escape);
    w.game.StepSeconds(1);
    ASSERT_TRUE(w.Live(w.Hub().gameScr.Get()));
    EXPECT_FALSE(w.Covered());

    // Then it is the back button: through the cover to home.
    w.game.PressKey(Key::Escape);
    // The cover has to be up as soon as the press returns, before any further step.
    EXPECT_TRUE(w.Covered());
    ASSERT_TRUE(w.game.StepUntil([&] { return w.Live(w.Hub().homeScr.Get()) && !w.Covered(); }, 6));
    EXPECT_FALSE(w.Live(w.Hub().gameScr.Get()));
}

// One press goes back one level: the first closes the confirmation and leaves the archives open
// without a cover, the second takes the archives back to home.
TEST(BackKey, APopupOverAScreenClosesFirstThenTheScreenGoesBack) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.SeedLooks(3);
    ASSERT_TRUE(w.OpenArchivesFromHome());
    ASSERT_TRUE(w.game.Tap("Cell 0/ArchivesRight/ArchivesDeleteBtn"));
    w.game.StepSeconds(0.5);
    ASSERT_TRUE(Settled(w, w.Confirm()));

    w.game.PressKey(Key::Escape);
    w.game.StepSeconds(0.5);
    EXPECT_FALSE(w.Live(w.Confirm()));
    EXPECT_TRUE(w.Live(w.Archives()) && !w.Covered());
    // A look deleted by the key would change these rows, so equality shows that closing the
    // confirmation is not taken as a yes.
    EXPECT_EQ(w.Rows(), (std::vector<std::pair<int, int>>{{3, 2}, {1, 0}})) << "closed as No would";

    w.game.PressKey(Key::Escape);
    ASSERT_TRUE(w.game.StepUntil([&] { return w.Live(w.Hub().homeScr.Get()) && !w.Covered(); }, 6));
    EXPECT_FALSE(w.Live(w.Archives()));
}

// Walks through four places in one game: a screen, the delete confirmation and the settings, where
// Enter must change nothing, and the daily bonus, where it claims.
TEST(MainKey, EnterPressesThePopupsMainButtonAndNothingWhereThereIsNone) {
    World w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.SeedLooks(3);
    ASSERT_TRUE(w.OpenArchivesFromHome());

    w.game.PressKey(Key::Return);
    w.game.StepSeconds(1);
    EXPECT_TRUE(w.Live(w.Archives()) && !w.Covered()) << "a screen has no main button";

    ASSERT_TRUE(w.game.Tap("Cell 0/ArchivesRight/ArchivesDeleteBtn"));
    w.game.StepSeconds(0.5);
    ASSERT_TRUE(Settled(w, w.Confirm()));
    w.game.PressKey(Key::Return);
    w.game.StepSeconds(0.5);
    EXPECT_TRUE(Settled(w, w.Confirm())) << "Enter deletes nothing";
    EXPECT_EQ(w.Rows(), (std::vector<std::pair<int, int>>{{3, 2}, {1, 0}}));
    // The confirmation is still open after Enter and has to be closed before the archives' back
    // button can be tapped.
    w.game.PressKey(Key::Escape);
    w.game.StepSeconds(0.5);
    EXPECT_FALSE(w.Live(w.Confirm()));

    ASSERT_TRUE(w.game.Tap("ArchivesBackBtn"));
    ASSERT_TRUE(w.ReachHome());
    ASSERT_TRUE(w.game.Tap("HomeSettingBtn"));
    w.game.StepSeconds(0.5);
    CoreUI::BasePopupController* settings = w.Hub().settingsPop.Get();
    ASSERT_TRUE(Settled(w, settings));
    w.game.PressKey(Key::Return);
    w.game.StepSeconds(0.5);
    EXPECT_TRUE(Settled(w, settings)) << "settings has no main button";
    w.game.PressKey(Key::Escape);
    w.game.StepSeconds(0.5);

    ASSERT_TRUE(w.game.Tap("HomeDailyBtn"));
    w.game.StepSeconds(0.5);
    auto* daily = dynamic_cast<CoreUI::DailyBonusPopupController*>(w.Hub().dailyPop.Get());
    ASSERT_TRUE(Settled(w, daily));
    // Unlike the other popups here, this one has a main button, so the key acts as a tap on it and
    // the claim for day 1 is stored within three frames.
    w.game.PressKey(Key::Return);
    w.game.StepFrames(3);
    EXPECT_EQ(w.Db().GetDailyBonusReceived(1), 1) << "Enter claims the day";
}
