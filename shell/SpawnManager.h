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

namespace engine {
class Node;
}

namespace CoreUI {

enum class SpawnKind {
    Home,
    Game,
    Settings,
    BGSelection,
    Archives,
    PK,
    RandomTheme,
    Hint,
    DailyBonus,
    LeaderBoard,
    PKCompleted,
    Scoring,
    Avatars,
    Confirm,
    RateView,
    BuyItem,
    Opponent,
};
inline constexpr int kSpawnKindCount = 17;
std::string_view SpawnKindName(SpawnKind kind);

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

    void SpawnHomeScreen(Action act);
    void SpawnGameScreen(Action act);
    void SpawnSettingsPopup(Action act);
    void SpawnBGSelectionScreen(Action act);
    void SpawnArchivesScreen(Action act);
    void SpawnPKScreen(Action act);
    void SpawnRandomThemeScreen(Action act);
    void SpawnHintPopup(Action act);
    void SpawnDailyBonusPopup(Action act);
    void SpawnLeaderBoardPopup(Action act);
    void SpawnPKCompletedScreen(Action act);
    void SpawnScoringScreen(Action act);
    void SpawnAvatarsPopup(Action act);
    void SpawnConfirmPopup(Action act);
    void SpawnRateView(Action act);
    void SpawnBuyItemPopup(Action act);
    void SpawnOpponent(Action act);

    void ReleaseAllScreen();
    void ReleaseAllPopup();
    void ReleaseAllAsset();
    void ReleaseMemory();

  private:
    enum class Group { Screen, Popup, Asset };
    // The post-spawn action: binds the hub's field to the new instance (false: the template lacks
    // the component the kind needs), then runs the caller's act.
    using Bind = std::function<bool(engine::Node* instance)>;

    void Spawn(SpawnKind kind, Group group, bool needReleaseAll, Bind bind, Action act);
    engine::Routine SpawnNew(SpawnKind kind, Group group, bool needReleaseAll, Bind bind, Action act);
    template <class T>
    void SpawnStoringIfMade(engine::Ref<T>& field, SpawnKind kind, Action act);
    void Release(std::vector<LoaderHandle>& handles);
    static bool IsLive(SpawnKind kind);

    std::vector<LoaderHandle> lstLoadedScreen_, lstLoadedPopup_, lstLoadedAsset_;
};

}  // namespace CoreUI
