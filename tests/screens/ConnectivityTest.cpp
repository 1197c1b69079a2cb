#include <gtest/gtest.h>

#include "screens/settings/NoInternetPopupController.h"
#include "tests/screens/SettingsWorld.h"
#include "ui/Button.h"
#include "ui/Text.h"

using settingstest::RecordingNetworkOpener;
using settingstest::SettingsWorld;

namespace {

engine::Node& Popup(SettingsWorld& w) {
    return *w.check->_internetDailog;
}

}  // namespace

// Offline: shown within a frame; closed while still offline: back the frame after it has gone;
// online again: hidden within a frame.
TEST(Connectivity, NoInternetPopupFollowsTheConnection) {
    SettingsWorld w;
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    ASSERT_EQ(SystemCheck::Instance(), w.check);
    engine::Node& popup = Popup(w);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_TRUE(w.check->IsConnectInternet());

    w.game.Reachability().SetReachable(false);
    w.game.StepFrames(1);
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_FALSE(w.check->IsConnectInternet());
    EXPECT_TRUE(w.check->IsShowInternetDailog());
    w.game.StepSeconds(0.3);
    EXPECT_FALSE(w.BattleButtonTakesATap()) << "the notice covers the game";

    // Closed while offline: it zooms out, and opens again as soon as it has gone.
    engine::Node* content = popup.GetComponent<CoreUI::NoInternetPopupController>()->content.Get();
    ASSERT_TRUE(w.game.Tap("NoInternetPopupCloseBtn"));
    w.game.StepSeconds(0.1);
    EXPECT_LT(content->LocalScale().x, 1) << "closing";
    w.game.StepSeconds(0.5);
    EXPECT_TRUE(popup.ActiveSelf()) << "still offline";
    EXPECT_FLOAT_EQ(content->LocalScale().x, 1) << "opened again as a popup opens";

    w.game.Reachability().SetReachable(true);
    w.game.StepFrames(1);
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_TRUE(w.check->IsConnectInternet());
    EXPECT_FALSE(w.check->IsShowInternetDailog());
    EXPECT_TRUE(w.BattleButtonTakesATap());
}

// However the settings fail to open, a double tap opens them once and the button is usable again
// 0.5 s later.
TEST(Connectivity, ConnectButtonOpensWifiSettingsOncePerHalfSecond) {
    for (const auto outcome : {RecordingNetworkOpener::Outcome::Opens, RecordingNetworkOpener::Outcome::Fails,
                               RecordingNetworkOpener::Outcome::Throws}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        SettingsWorld w;
        ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
        w.wifi.outcome = outcome;
        w.game.Reachability().SetReachable(false);
        w.game.StepSeconds(0.3);
        ui::Button* connect = Popup(w).GetComponent<CoreUI::NoInternetPopupController>()->connectBtn.Get();

        ASSERT_TRUE(w.game.Tap("NoInternetConnectBtn"));
        EXPECT_EQ(w.wifi.calls, 1);
        EXPECT_FALSE(connect->Interactable());
        w.game.Tap("NoInternetConnectBtn");
        EXPECT_EQ(w.wifi.calls, 1);
        w.game.StepSeconds(0.4);
        EXPECT_FALSE(connect->Interactable());
        w.game.StepSeconds(0.2);
        EXPECT_TRUE(connect->Interactable());
        ASSERT_TRUE(w.game.Tap("NoInternetConnectBtn"));
        EXPECT_EQ(w.wifi.calls, 2);
    }
}

// Showing again makes the button usable at once, even inside the half second.
TEST(Connectivity, EachShowingStartsWithTheConnectButtonUsable) {
    SettingsWorld w;
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    w.game.Reachability().SetReachable(false);
    w.game.StepSeconds(0.3);
    ui::Button* connect = Popup(w).GetComponent<CoreUI::NoInternetPopupController>()->connectBtn.Get();
    ASSERT_TRUE(w.game.Tap("NoInternetConnectBtn"));
    ASSERT_FALSE(connect->Interactable());
    w.game.Reachability().SetReachable(true);
    w.game.StepFrames(1);
    w.game.Reachability().SetReachable(false);
    w.game.StepFrames(1);
    EXPECT_TRUE(Popup(w).ActiveSelf());
    EXPECT_TRUE(connect->Interactable());
}

TEST(Connectivity, WithoutAPopupOnlyTheFlagsFollow) {
    SettingsWorld w;
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    engine::Node& popup = Popup(w);
    w.check->_internetDailog.Reset();
    w.game.Reachability().SetReachable(false);
    w.game.StepFrames(1);
    EXPECT_FALSE(w.check->IsConnectInternet());
    EXPECT_TRUE(w.check->IsShowInternetDailog());
    EXPECT_FALSE(popup.ActiveSelf());
    EXPECT_TRUE(w.BattleButtonTakesATap());
}

// The developer label: hidden and empty unless asked for; then one sample a second, frames over
// real seconds on the fixed 60 Hz clock.
TEST(Connectivity, FrameRateLabelSamplesOnlyWhileShown) {
    SettingsWorld w;
    ASSERT_TRUE(w.ReachSettledHome()) << w.game.Error();
    ui::Text* label = w.check->fpsLabel.Get();
    EXPECT_FALSE(label->GetNode().ActiveSelf());
    EXPECT_TRUE(w.check->_fps.empty());

    w.check->_showFPS = true;
    w.game.StepFrames(1);
    EXPECT_TRUE(label->GetNode().ActiveSelf());
    w.game.StepSeconds(1.1);
    EXPECT_EQ(w.check->_fps, "FPS: 60");
    EXPECT_EQ(label->text, "FPS: 60");

    w.check->_showFPS = false;
    w.game.StepFrames(1);
    EXPECT_FALSE(label->GetNode().ActiveSelf());
}
