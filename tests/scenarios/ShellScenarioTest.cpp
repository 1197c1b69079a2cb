// The shell on the real scene: the SDK layer at start-up, the transition cover, a popup, and the
// home screen made again after its release.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GameServices.h"
#include "shell/ScreenContracts.h"
#include "shell/SpawnManager.h"
#include "shell/TransitionUI.h"
#include "shell/UIManager.h"
#include "tests/support/harness/GameHarness.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/UiNode.h"

namespace {

using testsupport::GameHarness;
using testsupport::HarnessOptions;

// The checks run in this order because homeScr is empty until the screen is spawned, and is then
// set while the screen still waits inactive behind the loading. Only all three together mean that
// the player sees home.
bool HomeShown(GameHarness& game) {
    CoreUI::UIManager& hub = game.Hub();
    return !hub.isFirstLoading && hub.homeScr && hub.homeScr->GetNode().ActiveInHierarchy();
}

// A returning player: the tutorial is done and today's bonus was seen.
void ReturningPlayer() {
    DataCore::DataBaseManager::Instance()->SetTutId(2);
    DataCore::DataBaseManager::Instance()->SetShowedDailyBosnus(Services().Today());
}

// Home entered and its entrance settled, so its buttons take taps.
bool ReachSettledHome(GameHarness& game) {
    // Written before the first frame is stepped, so the saved state is already in place when home
    // is entered.
    ReturningPlayer();
    // Without an ad, home comes at about 5 s (4 s of loading and 1 s of cover), so 8 s leaves a
    // margin and still ends a run that hangs.
    if (!game.StepUntil([&] { return HomeShown(game); }, 8))
        return false;
    // Home is already active while the cover is still over it, so the cover has to go first. The
    // button's own wait then allows for its slide into place.
    return game.StepUntil([&] { return !game.Hub().transitionUI->IsLoading(); }, 3) &&
           game.StepUntil([&] { return game.CanTap("HomeSettingBtn"); }, 3);
}

TEST(ShellScenario, TheLocalAppOpenAdOpensAfterASecondAndEndsTheLoadingEarly) {
    HarnessOptions options;
    options.sdk = true;
    options.adNetworkJson = R"({"seed": 7, "auto_close": true, "app_open": {"seconds": 2}})";
    GameHarness game(options);
    ASSERT_TRUE(game.Boot()) << game.Error();
    ReturningPlayer();
    // The ad fills 1 s after the start and opens: the loading ends and the cover brings home 1 s later.
    EXPECT_FALSE(game.StepUntil([&] { return HomeShown(game); }, 1.9));
    // The window runs from 1.9 s to about 2.3 s around the expected 2 s. The plain countdown would
    // bring home only at about 5 s, so passing here shows that the ad cut it short.
    EXPECT_TRUE(game.StepUntil([&] { return HomeShown(game); }, 0.4)) << "at " << game.Time() << " s";

    game.StepSeconds(3);  // the ad closes itself
    // Read while the game is still running, so the event must have reached the file by now and not
    // only at shutdown.
    std::ifstream analytics(game.DataDir() / "analytics.jsonl");
    std::string lines, line;
    while (std::getline(analytics, line)) lines += line + "\n";
    EXPECT_NE(lines.find(R"("ad_format":"Open Ads")"), std::string::npos) << lines;
}

// The timeline: the first slide starts at 0 s and would cover at 0.75 s. The second replaces it at
// 0.4 s and so covers at 1.15 s, and the hide asked for at 0.4 s has to wait until then.
TEST(ShellScenario, ASecondTransitionRestartsTheSlideAndAHideWhileSlidingWaitsForTheCover) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    ASSERT_TRUE(ReachSettledHome(game));
    CoreUI::UIManager& hub = game.Hub();
    std::vector<std::string> ran;
    // The label is captured by value because the returned callback outlives this call; the list is
    // shared by reference so that all callbacks record into one order.
    auto note = [&ran](const char* what) { return [&ran, what] { ran.push_back(what); }; };

    hub.ShowTransition(note("first 1"), note("covered 1"), 0.75f);
    game.StepSeconds(0.4);
    hub.ShowTransition(note("first 2"), note("covered 2"), 0.75f);
    hub.HideTransition(note("reveal"));
    // No frame has been stepped since the second call, so each transition's first action runs
    // inside ShowTransition itself, while the hide has run nothing yet.
    EXPECT_EQ(ran, (std::vector<std::string>{"first 1", "first 2"}));
    // The second slide takes its whole 0.75 s from the right, then the reveal runs under the cover.
    game.StepSeconds(0.7);
    // This is 1.1 s after the first call, past its 0.75 s. Still two entries means that the first
    // slide's covered action was dropped and the second is not finished.
    EXPECT_EQ(ran.size(), 2u);
    game.StepSeconds(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first 1", "first 2", "covered 2", "reveal"}));
    EXPECT_TRUE(hub.transitionUI->IsLoading());
    EXPECT_TRUE(game.StepUntil([&] { return !hub.transitionUI->IsLoading(); }, 1.1));
    EXPECT_EQ(ran.size(), 4u) << "the first covered action is lost";
}

TEST(ShellScenario, AnElementSlidOffTheCanvasCannotBeTapped) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    ASSERT_TRUE(ReachSettledHome(game));
    auto* rect = game.Scene().FindNode("HomeSettingBtn")->GetComponent<ui::RectTransform>();
    // ReachSettledHome has just seen this button take taps, so the shift in x is the only thing
    // that can make the check below fail to find it.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vec2{3000, 0});
    game.StepFrames(1);
    EXPECT_FALSE(game.CanTap("HomeSettingBtn"));
}

// The popup base on the real scene, with a probe popup in place of a real one.
class ProbePopup : public CoreUI::SettingsPopupBase {};

// Template for SpawnManager: builds the popup under the given parent and returns its root node.
// The panel and the close button hang under the content node, so they scale with it during the
// zoom, while the shadow sits beside it and keeps its full size.
engine::Node* BuildProbePopup(engine::Node* parent) {
    engine::Scene& scene = parent->GetScene();
    ui::RectTransform* root =
        ui::CreateUiNode(scene, "ProbePopup", parent->GetComponent<ui::RectTransform>());
    root->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* popup = root->GetNode().AddComponent<ProbePopup>();
    auto* shadow = ui::CreateUiElement<ui::Image>(scene, "ProbeShadow", root);
    shadow->GetNode().GetComponent<ui::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    ui::RectTransform* content = ui::CreateUiNode(scene, "ProbeContent", root);
    content->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 800});
    ui::CreateUiElement<ui::Image>(scene, "ProbePanel", content)
        ->GetNode()
        .GetComponent<ui::RectTransform>()
        ->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* close = ui::CreateUiElement<ui::Image>(scene, "ProbeCloseBtn", content);
    close->GetNode().GetComponent<ui::RectTransform>()->Set({1, 1}, {1, 1}, {1, 1}, {0, 0}, {160, 160});
    // The popup gets its parts by hand here; the test below reads content back through the hub's
    // settingsPop.
    popup->content = engine::Ref<engine::Node>(&content->GetNode());
    popup->shadowImg = engine::Ref<ui::Image>(shadow);
    popup->closeBtn = engine::Ref<ui::Button>(close->GetNode().AddComponent<ui::Button>());
    return &root->GetNode();
}

TEST(ShellScenario, APopupIgnoresItsCloseButtonWhileZoomingAndStaysOpenWhenReopenedQuickly) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    // Set before anything opens the settings, so the first spawn already builds the probe.
    CoreUI::SpawnManager::Instance()->SetTemplate(CoreUI::SpawnKind::Settings, BuildProbePopup);
    ASSERT_TRUE(ReachSettledHome(game));
    CoreUI::UIManager& hub = game.Hub();

    ASSERT_TRUE(game.Tap("HomeSettingBtn"));
    ASSERT_TRUE(hub.settingsPop);
    // Both references are kept to the end of the test. That works because closing only deactivates
    // the popup, and it lets the reopened one be compared by address.
    engine::Node& popup = hub.settingsPop->GetNode();
    engine::Node& content = *hub.settingsPop->content;
    game.StepSeconds(0.05);
    ASSERT_TRUE(hub.settingsPop->IsScaling());
    EXPECT_FALSE(game.CanTap("HomeSettingBtn")) << "the popup's backdrop covers home";
    // A true result only says that the tap landed on the button; whether the popup acted on it is
    // checked after the zoom has had time to end.
    ASSERT_TRUE(game.Tap("ProbeCloseBtn")) << "the button is on screen while the popup grows";
    game.StepSeconds(0.3);
    EXPECT_TRUE(popup.ActiveSelf()) << "the tap during the zoom was ignored";
    EXPECT_FLOAT_EQ(content.LocalScale().x, 1);

    ASSERT_TRUE(game.Tap("ProbeCloseBtn"));
    game.StepSeconds(0.1);
    ASSERT_TRUE(popup.ActiveSelf());
    hub.SpawnSettingsPopup();  // again, before the zoom-out ends
    // Longer than the 0.3 s that a full close is given below, so a zoom-out left running would
    // have hidden the popup by now.
    game.StepSeconds(0.5);
    EXPECT_TRUE(popup.ActiveSelf());
    EXPECT_FLOAT_EQ(content.LocalScale().x, 1);
    EXPECT_EQ(&hub.settingsPop->GetNode(), &popup) << "the live popup was shown again, not made anew";

    // With no zoom running the same button does close the popup, so the ignored tap above was not
    // just a dead button.
    ASSERT_TRUE(game.Tap("ProbeCloseBtn"));
    game.StepSeconds(0.3);
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST(ShellScenario, AReleasedHomeScreenIsMadeAgainAndWorks) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    ASSERT_TRUE(ReachSettledHome(game));
    CoreUI::UIManager& hub = game.Hub();
    // A Ref turns false once its node is destroyed, so it can be tested after the release, where a
    // plain pointer would dangle.
    const engine::Ref<engine::Node> first(&hub.homeScr->GetNode());

    CoreUI::SpawnManager::Instance()->ReleaseAllScreen();
    EXPECT_FALSE(hub.homeScr) << "the hub forgets a released screen at once";
    game.StepFrames(1);
    EXPECT_FALSE(first) << "and the screen is gone at the frame's end";

    hub.SpawnHomeScreen();
    ASSERT_TRUE(game.StepUntil([&] { return HomeShown(game); }, 1));
    // Its buttons slide in again.
    EXPECT_TRUE(
        game.StepUntil([&] { return game.CanTap("HomeSettingBtn") && game.CanTap("HomePoseBtn"); }, 3));
    ASSERT_TRUE(game.Tap("HomePoseBtn"));
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("HomePoseItem3"); }, 1))
        << "the new home's pose tab opens";
}

// The dress-up screen's part in a save; its real screen comes later.
class ProbeDressUp : public CoreUI::GameScreenBase {
  public:
    // Counts the calls, so a favourite logged twice for one save would show as well as one never
    // logged.
    int favouritesLogged = 0;
    void Show() override {}
    void TrackingFavouriteItem() override { ++favouritesLogged; }
};

TEST(ShellScenario, SavingALookSnapsTheDollWritesItsThumbnailAndLogsTheFavouriteAtOnce) {
    GameHarness game;
    ASSERT_TRUE(game.Boot()) << game.Error();
    ASSERT_TRUE(ReachSettledHome(game));
    CoreUI::UIManager& hub = game.Hub();
    auto* dressUp = game.Scene().CreateNode("ProbeDressUp")->AddComponent<ProbeDressUp>();
    // Put into the hub directly, without the spawner, so that the save finds a dress-up screen to
    // call.
    hub.gameScr = engine::Ref<CoreUI::GameScreenBase>(dressUp);

    std::vector<bool> answers;
    hub.SaveToArchives([&](bool ok) { answers.push_back(ok); }, 3);
    // No frame has run since the request, so the call must come from within SaveToArchives.
    EXPECT_EQ(dressUp->favouritesLogged, 1) << "as the look is asked for, before its picture";
    ASSERT_TRUE(game.StepUntil([&] { return !answers.empty(); }, 2));
    // Comparing the whole list also catches a second answer, not only a failed one.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(std::filesystem::exists(hub.GetThumbnailPath(1))) << hub.GetThumbnailPath(1);
    // The first look saved gets id 1, and the 3 passed to SaveToArchives is stored as its
    // background.
    EXPECT_EQ(DataCore::DataBaseManager::Instance()->GetArchivesBackgroundId(1), 3);
}

}  // namespace
