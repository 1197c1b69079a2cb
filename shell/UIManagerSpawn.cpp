// The hub's Spawn… operations: each makes sure the kind's instance exists (SpawnManager), then
// hands the caller's arguments to its Show.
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

SpawnManager* Spawner() {
    return SpawnManager::Instance();
}

}  // namespace

void UIManager::SpawnHomeScreen() {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnHomeScreen([this] {
            // During the first loading the loading screen's end shows home itself.
            if (!loadingScr || !loadingScr->GetNode().ActiveInHierarchy())
                OnShowHomeScreen();
        });
}

void UIManager::SpawnGameScreen(int _editArchiveId) {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnGameScreen([this, _editArchiveId] {
            editArchiveId = _editArchiveId;
            if (gameScr) {
                gameScr->GetNode().SetAsLastSibling();
                gameScr->Show();
            }
            if (themeId <= 0)
                PlayEffect(EFFECT_CHARACTER::APPEARANCE);
        });
}

void UIManager::SpawnSettingsPopup() {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnSettingsPopup([this] {
            if (settingsPop)
                settingsPop->Show();
        });
}

void UIManager::SpawnBGSelectionScreen() {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnBGSelectionScreen([this] {
            if (bgSelectionScr) {
                bgSelectionScr->GetNode().SetAsLastSibling();
                bgSelectionScr->Show();
            }
        });
}

void UIManager::SpawnArchivesScreen() {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnArchivesScreen([this] {
            if (archivesScr)
                archivesScr->Show();
        });
}

void UIManager::SpawnPKScreen() {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnPKScreen([this] {
            if (pkScr)
                pkScr->Show();
        });
}

void UIManager::SpawnRandomThemeScreen() {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnRandomThemeScreen([this] {
            if (randThemeScr)
                randThemeScr->ShowVer2();
        });
}

void UIManager::SpawnHintPopup(int theme) {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnHintPopup([this, theme] {
            if (hintPop)
                hintPop->Show(theme);
        });
}

void UIManager::SpawnDailyBonusPopup() {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnDailyBonusPopup([this] {
            if (dailyPop)
                dailyPop->Show();
            // Recorded even when the popup failed to appear, so it is not asked for again today.
            DataCore::DataBaseManager::Instance()->SetShowedDailyBosnus(Services().Today());
        });
}

void UIManager::SpawnLeaderBoardPopup() {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnLeaderBoardPopup([this] {
            if (leaderboardPop)
                leaderboardPop->Show();
        });
}

void UIManager::SpawnPKCompletedScreen(bool isWin) {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnPKCompletedScreen([this, isWin] {
            if (pkCompletedScr)
                pkCompletedScr->Show(isWin);
            PlayEffect(EFFECT_CHARACTER::APPEARANCE);
        });
}

void UIManager::SpawnScoringScreen(int bonusPoint) {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnScoringScreen([this, bonusPoint] {
            if (scoringScr)
                scoringScr->Show(bonusPoint);
        });
}

void UIManager::SpawnAvatarsPopup() {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnAvatarsPopup([this] {
            if (avatarsPop)
                avatarsPop->Show();
        });
}

void UIManager::SpawnConfirmPopup(int deleteId) {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnConfirmPopup([this, deleteId] {
            if (confirmPop)
                confirmPop->Show(deleteId);
        });
}

void UIManager::SpawnRateView() {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnRateView([this] {
            if (rateView)
                rateView->Show();
        });
}

void UIManager::SpawnBuyItemPopup(int _cost, Action _completedAct) {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnBuyItemPopup([this, _cost, _completedAct] {
            if (buyItemPop)
                buyItemPop->Show(_cost, _completedAct);
        });
}

void UIManager::SpawnOpponent() {
    if (SpawnManager* spawner = Spawner())
        spawner->SpawnOpponent([this] {
            SimpleDoll::CharacterController* doll = opponent.Get();
            if (!doll)
                return;
            engine::Node& node = doll->GetNode();
            node.SetActive(true);
            node.SetLocalPosition({12, -4.25f, 0});
            node.SetLocalScale({0.7f, 0.7f, 0.7f});
            node.SetLayerRecursively(engine::LayerFromName("UI"));
            node.SetActive(true);
            StartDelayAction(2, [this] {
                if (opponent)
                    opponent->RandomAllItem();
            });
        });
}

void UIManager::ForgetInstance(const engine::Node* instance) {
    auto forget = [instance](auto& field) {
        if (field && &field->GetNode() == instance)
            field.Reset();
    };
    forget(homeScr);
    forget(gameScr);
    forget(settingsPop);
    forget(bgSelectionScr);
    forget(archivesScr);
    forget(pkScr);
    forget(randThemeScr);
    forget(hintPop);
    forget(dailyPop);
    forget(leaderboardPop);
    forget(pkCompletedScr);
    forget(scoringScr);
    forget(avatarsPop);
    forget(confirmPop);
    forget(rateView);
    forget(buyItemPop);
    forget(opponent);
}

}  // namespace CoreUI
