// The game from launch to the home screen, on the fixed clock.
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "foundation/SoundManager.h"
#include "shell/DoubleVFXController.h"
#include "shell/LoadingScreen.h"
#include "shell/TransitionUI.h"
#include "shell/UIManager.h"
#include "tests/support/harness/GameHarness.h"

namespace {

using testsupport::GameHarness;

bool HomeShown(GameHarness& game) {
    CoreUI::UIManager& hub = game.Hub();
    return !hub.isFirstLoading && hub.homeScr && hub.homeScr->GetNode().ActiveInHierarchy();
}

TEST(FirstLoading, HomeIsEnteredAfterTheCountdownAndTheCover) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    game.StepFrames(1);
    CoreUI::UIManager& hub = game.Hub();
    EXPECT_TRUE(hub.isFirstLoading);
    ASSERT_TRUE(hub.loadingScr);
    EXPECT_TRUE(hub.loadingScr->GetNode().ActiveInHierarchy());

    // The home screen is spawned in the background a few frames in (after the doll's pictures are
    // up) and waits, inactive.
    ASSERT_TRUE(game.StepUntil([&] { return static_cast<bool>(hub.homeScr); }, 0.25));
    EXPECT_FALSE(hub.homeScr->GetNode().ActiveSelf());

    // 4 s of loading, then 1 s of cover: home at about 5 s.
    EXPECT_FALSE(game.StepUntil([&] { return HomeShown(game); }, 4.9 - game.Time()));
    EXPECT_TRUE(game.StepUntil([&] { return HomeShown(game); }, 0.3)) << "at " << game.Time() << " s";
    EXPECT_FALSE(hub.loadingScr->GetNode().ActiveInHierarchy());
}

TEST(FirstLoading, TheAppOpenAdEndsTheLoadingEarly) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    game.StepSeconds(1);
    game.Hub().EndFirstLoading();  // what the app-open ad layer calls when its ad opens
    EXPECT_FALSE(game.StepUntil([&] { return HomeShown(game); }, 0.9));
    EXPECT_TRUE(game.StepUntil([&] { return HomeShown(game); }, 0.3)) << "at " << game.Time() << " s";
}

TEST(FirstLoading, TapsDuringLoadingPlayTheTapSound) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    game.StepFrames(10);
    game.TapPixel({135, 240});
    game.StepFrames(1);
    CoreUI::UIManager& hub = game.Hub();
    ASSERT_TRUE(hub.touchVfx);
    EXPECT_TRUE(hub.touchVfx->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(CoreSound::SoundManager::Instance()->CheckPlayingSound("Tap"));
}

}  // namespace
