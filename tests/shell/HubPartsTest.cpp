// The hub's parts on their own: the kinds' table, the stage without a hub, the notices on any host.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Node.h"
#include "shell/LiveScreens.h"
#include "shell/Notices.h"
#include "shell/PictureCache.h"
#include "shell/SpawnRegistry.h"
#include "shell/Stage.h"
#include "tests/shell/StageFixture.h"
#include "ui/Text.h"

namespace {

using CoreUI::SpawnKind;

TEST(SpawnTable, OneRowPerKindEachFillingItsOwnField) {
    std::set<std::string_view> names;
    for (const CoreUI::SpawnRule& rule : CoreUI::SpawnRules()) {
        EXPECT_TRUE(names.insert(rule.name).second) << rule.name;
        EXPECT_EQ(&CoreUI::RuleOf(rule.kind), &rule);
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(CoreUI::kSpawnKindCount));
    // Only the kinds the dress-up screen stays alive under are made without a release.
    std::set<SpawnKind> kept;
    for (const CoreUI::SpawnRule& rule : CoreUI::SpawnRules())
        if (!rule.releaseFirst)
            kept.insert(rule.kind);
    EXPECT_EQ(kept, (std::set{SpawnKind::Game, SpawnKind::BGSelection, SpawnKind::PK, SpawnKind::Scoring}));
}

class SettingsProbe : public CoreUI::SettingsPopupBase {};
class RateProbe : public CoreUI::RateViewBase {};

TEST(SpawnTable, BindingNeedsTheKindsComponentAndForgettingTouchesOnlyTheFieldOfThatInstance) {
    engine::Scene scene;
    engine::Node* settings = scene.CreateNode("Settings");
    settings->AddComponent<SettingsProbe>();
    engine::Node* rate = scene.CreateNode("Rate");
    rate->AddComponent<RateProbe>();

    CoreUI::LiveScreens live;
    const CoreUI::LiveField& settingsField = CoreUI::RuleOf(SpawnKind::Settings).field;
    const CoreUI::LiveField& rateField = CoreUI::RuleOf(SpawnKind::RateView).field;
    EXPECT_FALSE(settingsField.bind(live, rate));  // the wrong component
    EXPECT_FALSE(settingsField.bind(live, nullptr));
    EXPECT_FALSE(settingsField.isLive(live));
    ASSERT_TRUE(settingsField.bind(live, settings));
    ASSERT_TRUE(rateField.bind(live, rate));
    EXPECT_TRUE(settingsField.isLive(live));

    CoreUI::ForgetLiveInstance(live, settings);
    EXPECT_FALSE(live.settingsPop);
    EXPECT_TRUE(live.rateView);
}

using StageAlone = stagetest::StageFixture;

TEST_F(StageAlone, ADollRightOfTheStageEdgeComesBackToStandOthersStayWhereTheyAre) {
    CoreUI::PictureCache pictures(*hub);
    CoreUI::Stage stage(pictures);
    stage.player = doll;
    engine::Node& node = doll->GetNode();

    stage.HidePlayer();
    EXPECT_FLOAT_EQ(node.LocalPosition().x, CoreUI::Stage::kParkedX);
    stage.ShowPlayer(false);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, 0);

    node.SetLocalPosition({CoreUI::Stage::kOffStageX, 1, 0});  // on the edge: still on stage
    stage.ShowPlayer(false);
    EXPECT_FLOAT_EQ(node.LocalPosition().x, CoreUI::Stage::kOffStageX);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, 1);
}

TEST_F(StageAlone, NoticesRunOnTheirHostAndANewToastReplacesTheOldOne) {
    CoreUI::Notices notices(*hub);
    ui::Text* toast =
        ui::CreateUiElement<ui::Text>(scene, "Toast", gameBG->GetNode().GetComponent<ui::RectTransform>());
    notices.notiTxt = toast;
    notices.ShowNotification("first", 0.75f);
    Steps(12);
    notices.ShowNotification("second", 0.75f);
    EXPECT_EQ(toast->text, "second");
    // 0.35 s in, 0.75 + 0.35 s shown, 0.25 s out: gone after about 1.45 s, not before 1.1 s.
    Steps(66);
    EXPECT_TRUE(toast->GetNode().ActiveSelf());
    Steps(30);
    EXPECT_FALSE(toast->GetNode().ActiveSelf());

    notices.ShowSpamAds(3, true);  // no countdown in the scene: nothing to open, nothing breaks
    notices.HideNotification();
    EXPECT_FALSE(notices.showNotiCorou);
}

}  // namespace
