#pragma once
// Instantiates screens, popups and the opponent doll from their templates on demand, keeps the
// handles of what it made and releases whole groups at once.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "foundation/Singleton.h"
#include "shell/SpawnRegistry.h"

namespace engine {
class Node;
}

namespace CoreUI {

// A template: builds a new instance under `parent` and returns its root (null on failure).
using TemplateFn = std::function<engine::Node*(engine::Node* parent)>;

// What the spawner holds per kind: the template, and whether it is still loading (templates built
// by code are ready at once; the flag lets a loader that streams them keep the spawner waiting).
struct AssetReference {
    SpawnKind kind = SpawnKind::Home;
    TemplateFn build;
    bool loading = false;

    bool HasTemplate() const { return static_cast<bool>(build); }
};

// A live instance made by the spawner; invalid once the instance is gone.
struct LoaderHandle {
    engine::Ref<engine::Node> instance;
    bool IsValid() const { return static_cast<bool>(instance); }
};

class SpawnManager : public TSingleton<SpawnManager> {
  public:
    using Action = std::function<void()>;

    // Containers (set on the scene).
    engine::Ref<engine::Node> screenTrans, popupTrans, assetTrans;

    // One template per kind, in SpawnKind order.
    std::array<AssetReference, kSpawnKindCount> references;
    AssetReference& Reference(SpawnKind kind) { return references[static_cast<size_t>(kind)]; }
    void SetTemplate(SpawnKind kind, TemplateFn build);

    engine::Ref<engine::Node> currentScreen, currentPopup, currentAsset;
    const std::vector<LoaderHandle>& lstLoadedScreen() const { return lstLoadedScreen_; }
    const std::vector<LoaderHandle>& lstLoadedPopup() const { return lstLoadedPopup_; }
    const std::vector<LoaderHandle>& lstLoadedAsset() const { return lstLoadedAsset_; }

    SpawnManager();
    void Awake() override;

    // Makes sure the kind's instance exists, then runs act (absent allowed): at once when the kind
    // is live, otherwise once its new instance is bound at the end of the frame. The kind's row in
    // the table (SpawnRules) says how.
    void Spawn(SpawnKind kind, Action act);

    void SpawnHomeScreen(Action act) { Spawn(SpawnKind::Home, std::move(act)); }
    void SpawnGameScreen(Action act) { Spawn(SpawnKind::Game, std::move(act)); }
    void SpawnSettingsPopup(Action act) { Spawn(SpawnKind::Settings, std::move(act)); }
    void SpawnBGSelectionScreen(Action act) { Spawn(SpawnKind::BGSelection, std::move(act)); }
    void SpawnArchivesScreen(Action act) { Spawn(SpawnKind::Archives, std::move(act)); }
    void SpawnPKScreen(Action act) { Spawn(SpawnKind::PK, std::move(act)); }
    void SpawnRandomThemeScreen(Action act) { Spawn(SpawnKind::RandomTheme, std::move(act)); }
    void SpawnHintPopup(Action act) { Spawn(SpawnKind::Hint, std::move(act)); }
    void SpawnDailyBonusPopup(Action act) { Spawn(SpawnKind::DailyBonus, std::move(act)); }
    void SpawnLeaderBoardPopup(Action act) { Spawn(SpawnKind::LeaderBoard, std::move(act)); }
    void SpawnPKCompletedScreen(Action act) { Spawn(SpawnKind::PKCompleted, std::move(act)); }
    void SpawnScoringScreen(Action act) { Spawn(SpawnKind::Scoring, std::move(act)); }
    void SpawnAvatarsPopup(Action act) { Spawn(SpawnKind::Avatars, std::move(act)); }
    void SpawnConfirmPopup(Action act) { Spawn(SpawnKind::Confirm, std::move(act)); }
    void SpawnRateView(Action act) { Spawn(SpawnKind::RateView, std::move(act)); }
    void SpawnBuyItemPopup(Action act) { Spawn(SpawnKind::BuyItem, std::move(act)); }
    void SpawnOpponent(Action act) { Spawn(SpawnKind::Opponent, std::move(act)); }

    void ReleaseAllScreen();
    void ReleaseAllPopup();
    void ReleaseAllAsset();
    void ReleaseMemory();

  private:
    engine::Routine SpawnNew(SpawnKind kind, Action act);
    engine::Node* Container(SpawnGroup group) const;
    void Release(std::vector<LoaderHandle>& handles);

    std::vector<LoaderHandle> lstLoadedScreen_, lstLoadedPopup_, lstLoadedAsset_;
};

}  // namespace CoreUI
