// The hub's Spawn… operations: each makes sure the kind's instance exists (SpawnManager), then
// hands the caller's arguments to its Show.
#include <spdlog/spdlog.h>

#include "doll/CharacterController.h"
#include "engine/Layers.h"
#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GameServices.h"
#include "shell/LoadingScreen.h"
#include "shell/SpawnManager.h"
#include "shell/UIManager.h"

namespace CoreUI {

namespace {

// The opponent waits aside, smaller, until the scoring screen places it.
constexpr engine::Vec3 kOpponentAside{12, -4.25f, 0};
constexpr float kOpponentScale = 0.7f;
// An int on purpose: StartDelayAction accepts whole numbers only and counts them as frame ends, so
// this is two frames, not two seconds.
constexpr int kOpponentDressFrames = 2;

// The spawner makes sure the kind's instance exists; then hands the caller's arguments on.
void SpawnThen(SpawnKind kind, std::function<void()> then) {
    // Without a spawner the callback is dropped, not run, so whatever a Spawn… operation does
    // inside it, such as setting editArchiveId or recording the daily bonus, does not happen
    // either.
    if (SpawnManager* spawner = SpawnManager::Instance())
        spawner->Spawn(kind, std::move(then));
    else
        spdlog::warn("spawn: {} asked for without a spawner", SpawnKindName(kind));
}

}  // namespace

void UIManager::SpawnHomeScreen() {
    // The loading screen is tested when the spawner runs this callback, not when home is asked
    // for.
    SpawnThen(SpawnKind::Home, [this] {
        // During the first loading the loading screen's end shows home itself.
        if (!loadingScr || !loadingScr->GetNode().ActiveInHierarchy())
            OnShowHomeScreen();
    });
}

void UIManager::SpawnGameScreen(int _editArchiveId) {
    SpawnThen(SpawnKind::Game, [this, _editArchiveId] {
        // Set before Show, so the screen already finds the look it is to edit. SavedToArchives
        // later numbers its save from the same field.
        editArchiveId = _editArchiveId;
        if (gameScr) {
            // An instance that already existed may lie behind other screens. FrontScreen searches
            // from the last child, so the move also decides which screen Escape and Enter reach.
            gameScr->GetNode().SetAsLastSibling();
            gameScr->Show();
        }
        // Outside the gameScr test, so the effect does not depend on the screen. A themeId of 0
        // plays it, a themeId of 3 does not.
        if (themeId <= 0)
            PlayEffect(EFFECT_CHARACTER::APPEARANCE);
    });
}

void UIManager::SpawnSettingsPopup() {
    SpawnThen(SpawnKind::Settings, [this] {
        if (settingsPop)
            settingsPop->Show();
    });
}

void UIManager::SpawnBGSelectionScreen() {
    SpawnThen(SpawnKind::BGSelection, [this] {
        if (bgSelectionScr) {
            // Moved to the end for the same reason as the game screen: an instance spawned earlier
            // keeps its old place among its siblings.
            bgSelectionScr->GetNode().SetAsLastSibling();
            bgSelectionScr->Show();
        }
    });
}

void UIManager::SpawnArchivesScreen() {
    SpawnThen(SpawnKind::Archives, [this] {
        if (archivesScr)
            archivesScr->Show();
    });
}

void UIManager::SpawnPKScreen() {
    SpawnThen(SpawnKind::PK, [this] {
        if (pkScr)
            pkScr->Show();
    });
}

void UIManager::SpawnRandomThemeScreen() {
    SpawnThen(SpawnKind::RandomTheme, [this] {
        if (randThemeScr)
            randThemeScr->ShowVer2();
    });
}

// The parameter is called theme because the hub has a themeId field of its own; the popup gets the
// caller's value and that field is left alone.
void UIManager::SpawnHintPopup(int theme) {
    SpawnThen(SpawnKind::Hint, [this, theme] {
        if (hintPop)
            hintPop->Show(theme);
    });
}

void UIManager::SpawnDailyBonusPopup() {
    SpawnThen(SpawnKind::DailyBonus, [this] {
        if (dailyPop)
            dailyPop->Show();
        // Recorded even when the popup failed to appear, so it is not asked for again today.
        DataCore::DataBaseManager::Instance()->SetShowedDailyBosnus(Services().Today());
    });
}

void UIManager::SpawnLeaderBoardPopup() {
    SpawnThen(SpawnKind::LeaderBoard, [this] {
        if (leaderboardPop)
            leaderboardPop->Show();
    });
}

void UIManager::SpawnPKCompletedScreen(bool isWin) {
    SpawnThen(SpawnKind::PKCompleted, [this, isWin] {
        if (pkCompletedScr)
            pkCompletedScr->Show(isWin);
        // Played after Show and whether or not the screen exists; PlayEffect does nothing without
        // a doll.
        PlayEffect(EFFECT_CHARACTER::APPEARANCE);
    });
}

void UIManager::SpawnScoringScreen(int bonusPoint) {
    SpawnThen(SpawnKind::Scoring, [this, bonusPoint] {
        if (scoringScr)
            scoringScr->Show(bonusPoint);
    });
}

void UIManager::SpawnAvatarsPopup() {
    SpawnThen(SpawnKind::Avatars, [this] {
        if (avatarsPop)
            avatarsPop->Show();
    });
}

void UIManager::SpawnConfirmPopup(int deleteId) {
    SpawnThen(SpawnKind::Confirm, [this, deleteId] {
        if (confirmPop)
            confirmPop->Show(deleteId);
    });
}

void UIManager::SpawnRateView() {
    SpawnThen(SpawnKind::RateView, [this] {
        if (rateView)
            rateView->Show();
    });
}

void UIManager::SpawnBuyItemPopup(int _cost, Action _completedAct) {
    // The callback keeps its own copy of the action, so the caller's may go away before the popup
    // appears. If there is no popup, the action is dropped without being called.
    SpawnThen(SpawnKind::BuyItem, [this, _cost, _completedAct] {
        if (buyItemPop)
            buyItemPop->Show(_cost, _completedAct);
    });
}

void UIManager::SpawnOpponent() {
    SpawnThen(SpawnKind::Opponent, [this] {
        SimpleDoll::CharacterController* doll = opponent.Get();
        if (!doll)
            return;
        engine::Node& node = doll->GetNode();
        node.SetActive(true);
        // Position and scale are local, so they count from the opponent's parent node.
        node.SetLocalPosition(kOpponentAside);
        node.SetLocalScale({kOpponentScale, kOpponentScale, kOpponentScale});
        node.SetLayerRecursively(engine::LayerFromName("UI"));
        node.SetActive(true);
        // Dressing waits two frame ends, and opponent is tested again then, because the doll may
        // have been released through ForgetInstance in the meantime.
        StartDelayAction(kOpponentDressFrames, [this] {
            if (opponent)
                opponent->RandomAllItem();
        });
    });
}

// The tests in the callbacks above rely on this: without it, one such as if (hintPop) could still
// pass for a popup released earlier in the same frame, and Show would run on it.
void UIManager::ForgetInstance(const engine::Node* instance) {
    ForgetLiveInstance(*this, instance);
}

}  // namespace CoreUI
