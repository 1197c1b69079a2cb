#include <gtest/gtest.h>

#include <string>

#include "tests/screens/HomeWorld.h"
#include "tests/support/PhoneShapes.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

using hometest::HomeWorld;

namespace {

class HomeLayout : public testing::TestWithParam<testsupport::PhoneShape> {};

}  // namespace

// The home screen on the three reference phones, scaled down; pictures under test-output/ to look at,
// and every button on screen and tappable once the entrance has settled.
TEST_P(HomeLayout, EveryButtonIsOnScreenOnEachPhoneShape) {
    const testsupport::PhoneShape& c = GetParam();
    HomeWorld w(2, {c.width, c.height});
    ASSERT_TRUE(w.booted) << w.game.Error();
    ASSERT_TRUE(w.ReachHome());
    // The stage picture covers the whole canvas, whatever its shape.
    const engine::Rect bg = w.Hub().gameBG->GetNode().GetComponent<ui::RectTransform>()->LocalRect();
    EXPECT_GE(bg.width, w.Hub().UI_Width);
    EXPECT_GE(bg.height, w.Hub().UI_Height);
    w.game.StepSeconds(4);  // the cover leaves, the buttons arrive
    for (const char* name :
         {"HomeBattleBtn", "HomeAvatarBtn", "HomeSettingBtn", "HomeLeaderboardBtn", "HomeDailyBtn",
          "HomeCharacterBtn", "HomePoseBtn", "HomeChangeAvatarBtn", "HomeCharacterAreaBtn"})
        EXPECT_TRUE(w.game.CanTap(name)) << name;
    EXPECT_TRUE(w.game.Screenshot(testsupport::GameHarness::BuildDir() / "test-output" /
                                  (std::string("home-") + c.name + ".png")));
    ASSERT_TRUE(w.game.Tap("HomePoseBtn"));
    w.game.StepSeconds(0.5);
    EXPECT_TRUE(w.game.CanTap("HomePoseItem3"));
    EXPECT_TRUE(w.game.Screenshot(testsupport::GameHarness::BuildDir() / "test-output" /
                                  (std::string("home-poses-") + c.name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Phones, HomeLayout, testing::ValuesIn(testsupport::kPhoneShapes),
                         testing::PrintToStringParamName());
