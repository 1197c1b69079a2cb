#include "screens/ScreenTemplates.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "screens/archives/ArchivesScreen.h"
#include "screens/archives/BGSelectionScreen.h"
#include "screens/archives/ConfirmPopup.h"
#include "screens/battle/HintPopup.h"
#include "screens/battle/PKCompletedScreen.h"
#include "screens/battle/PKScreen.h"
#include "screens/battle/RandomThemeScreen.h"
#include "screens/battle/ScoringScreen.h"
#include "screens/dailybonus/DailyBonusPopupController.h"
#include "screens/dressup/BuyItemPopup.h"
#include "screens/dressup/GameScreen.h"
#include "screens/home/HomeScreen.h"
#include "screens/profile/AvatarsPopup.h"
#include "screens/ranking/RankingPopupController.h"
#include "screens/settings/RateView.h"
#include "screens/settings/SettingsPopupController.h"
#include "screens/settings/SystemCheck.h"
#include "shell/SpawnManager.h"
#include "ui/Canvas.h"

namespace CoreUI {

namespace {

// A builder returning the screen's component, as the spawner's template returning its node.
template <auto Build>
engine::Node* Instantiate(engine::Node* parent) {
    auto* screen = Build(parent);
    return screen ? &screen->GetNode() : nullptr;
}

}  // namespace

void RegisterScreenTemplates() {
    SpawnManager* spawner = SpawnManager::Instance();
    if (!spawner)
        return;
    spawner->SetTemplate(SpawnKind::Home, Instantiate<BuildHomeScreen>);
    spawner->SetTemplate(SpawnKind::Game, Instantiate<BuildGameScreen>);
    spawner->SetTemplate(SpawnKind::BuyItem, Instantiate<BuildBuyItemPopup>);
    spawner->SetTemplate(SpawnKind::Settings, Instantiate<BuildSettingsPopup>);
    spawner->SetTemplate(SpawnKind::RateView, Instantiate<BuildRateView>);
    spawner->SetTemplate(SpawnKind::LeaderBoard, Instantiate<BuildLeaderBoardPopup>);
    spawner->SetTemplate(SpawnKind::Avatars, Instantiate<BuildAvatarsPopup>);
    spawner->SetTemplate(SpawnKind::RandomTheme, Instantiate<BuildRandomThemeScreen>);
    spawner->SetTemplate(SpawnKind::Hint, Instantiate<BuildHintPopup>);
    spawner->SetTemplate(SpawnKind::PK, Instantiate<BuildPKScreen>);
    spawner->SetTemplate(SpawnKind::Scoring, Instantiate<BuildScoringScreen>);
    spawner->SetTemplate(SpawnKind::PKCompleted, Instantiate<BuildPKCompletedScreen>);
    // Saving looks: background selection, the archives and their confirmation; the daily bonus.
    spawner->SetTemplate(SpawnKind::BGSelection, Instantiate<BuildBGSelectionScreen>);
    spawner->SetTemplate(SpawnKind::Archives, Instantiate<BuildArchivesScreen>);
    spawner->SetTemplate(SpawnKind::Confirm, Instantiate<BuildConfirmPopup>);
    spawner->SetTemplate(SpawnKind::DailyBonus, Instantiate<BuildDailyBonusPopup>);

    // The connectivity watch and its no-internet popup live for the whole run, above every screen
    // (the hub is not active yet here, so its canvas is found by name).
    engine::Scene* scene = engine::Scene::Current();
    engine::Node* highest = scene ? scene->FindNode("HighestCanvas") : nullptr;
    if (ui::Canvas* canvas = highest ? highest->GetComponent<ui::Canvas>() : nullptr)
        BuildSystemCheck(*canvas->Root());
}

}  // namespace CoreUI
