#include "shell/SpawnManager.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "doll/CharacterController.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"

namespace CoreUI {

namespace {

constexpr std::array<std::string_view, kSpawnKindCount> kKindNames = {
    "homeScr",      "gameScr",    "settingsPop", "bgSelectionScr", "archivesScr",    "pkScr",
    "randThemeScr", "hintPop",    "dailyPop",    "leaderboardPop", "pkCompletedScr", "scoringScr",
    "avatarsPop",   "confirmPop", "rateView",    "buyItemPop",     "opponent"};

// The hub's field of a kind, bound to the component on a new instance.
template <class T>
std::function<bool(engine::Node*)> BindTo(engine::Ref<T>& field) {
    return [&field](engine::Node* instance) {
        T* component = instance ? instance->GetComponent<T>() : nullptr;
        if (!component)
            return false;
        field = engine::Ref<T>(component);
        return true;
    };
}

}  // namespace

std::string_view SpawnKindName(SpawnKind kind) {
    return kKindNames[static_cast<size_t>(kind)];
}

SpawnManager::SpawnManager() {
    for (int i = 0; i < kSpawnKindCount; ++i)
        references[static_cast<size_t>(i)].kind = static_cast<SpawnKind>(i);
}

void SpawnManager::Awake() {
    TSingleton<SpawnManager>::Awake();
}

void SpawnManager::SetTemplate(SpawnKind kind, TemplateFn build) {
    Reference(kind).build = std::move(build);
}

void SpawnManager::Spawn(SpawnKind kind, Group group, bool needReleaseAll, Bind bind, Action act) {
    StartRoutine(SpawnNew(kind, group, needReleaseAll, std::move(bind), std::move(act)));
}

engine::Routine SpawnManager::SpawnNew(SpawnKind kind, Group group, bool needReleaseAll, Bind bind,
                                       Action act) {
    while (Reference(kind).loading) co_await engine::NextFrame();

    engine::Node* parent = group == Group::Screen  ? screenTrans.Get()
                           : group == Group::Popup ? popupTrans.Get()
                                                   : assetTrans.Get();
    engine::Node* instance = nullptr;
    if (!Reference(kind).HasTemplate()) {
        // Screens of later versions: nothing is released or made, and the kind falls back below.
        spdlog::error("spawn: no template for {}", SpawnKindName(kind));
    } else {
        if (needReleaseAll) {
            if (group == Group::Screen) {
                ReleaseAllScreen();
                ReleaseAllPopup();
            } else if (group == Group::Popup) {
                ReleaseAllPopup();
            } else {
                ReleaseAllAsset();
            }
        }
        instance = Reference(kind).build(parent);
        if (!instance)
            spdlog::error("spawn: the template of {} made nothing", SpawnKindName(kind));
    }
    if (instance) {
        (group == Group::Screen  ? currentScreen
         : group == Group::Popup ? currentPopup
                                 : currentAsset) = instance;
        instance->SetActive(false);
        if (group != Group::Asset) {
            instance->SetAsLastSibling();
            instance->SetLocalScale({1, 1, 1});
            instance->SetLocalEulerAngles({0, 0, 0});
        }
        (group == Group::Screen  ? lstLoadedScreen_
         : group == Group::Popup ? lstLoadedPopup_
                                 : lstLoadedAsset_)
            .push_back(LoaderHandle{engine::Ref<engine::Node>(instance)});
    }
    // Held weakly across the wait: a later spawn in the same pass may release it first.
    const engine::Ref<engine::Node> made(instance);
    co_await engine::WaitEndOfFrame();
    if (instance && !made) {
        spdlog::info("spawn: {} was released before it was shown", SpawnKindName(kind));
        co_return;
    }

    bool failed = false;
    try {
        failed = !bind(made.Get());
        if (!failed && act)
            act();
    } catch (const std::exception& e) {
        spdlog::error("spawn: {} failed after spawning: {}", SpawnKindName(kind), e.what());
        failed = true;
    }
    if (failed && kind != SpawnKind::Home) {
        spdlog::warn("spawn: {} is not available; going home", SpawnKindName(kind));
        if (UIManager* hub = UIManager::Instance())
            hub->SpawnHomeScreen();
    }
}

void SpawnManager::Release(std::vector<LoaderHandle>& handles) {
    UIManager* hub = UIManager::Instance();
    while (!handles.empty()) {
        LoaderHandle handle = handles.front();
        handles.erase(handles.begin());
        if (!handle.IsValid())
            continue;
        engine::Node* node = handle.instance.Get();
        if (hub)
            hub->ForgetInstance(node);
        node->SetActive(false);
        node->GetScene().Destroy(node);
    }
    ReleaseMemory();
}

void SpawnManager::ReleaseAllScreen() {
    Release(lstLoadedScreen_);
}
void SpawnManager::ReleaseAllPopup() {
    Release(lstLoadedPopup_);
}
void SpawnManager::ReleaseAllAsset() {
    Release(lstLoadedAsset_);
}

void SpawnManager::ReleaseMemory() {
    // Pictures only the released instances held. The released nodes themselves go at the end of
    // the frame, so their pictures are freed by the next release.
    const size_t freed = GameResources::UnloadUnused();
    if (freed > 0)
        spdlog::debug("spawn: freed {} pictures", freed);
}

// Spawn of one kind: a live instance runs act at once; otherwise the group's routine makes one.
#define VELMORA_SPAWN(Method, Field, Kind, GroupName, Release)                                 \
    void SpawnManager::Method(Action act) {                                                    \
        UIManager* hub = UIManager::Instance();                                                \
        if (!hub)                                                                              \
            return;                                                                            \
        if (hub->Field) {                                                                      \
            if (act)                                                                           \
                act();                                                                         \
            return;                                                                            \
        }                                                                                      \
        Spawn(SpawnKind::Kind, Group::GroupName, Release, BindTo(hub->Field), std::move(act)); \
    }

VELMORA_SPAWN(SpawnHomeScreen, homeScr, Home, Screen, true)
VELMORA_SPAWN(SpawnGameScreen, gameScr, Game, Screen, false)
VELMORA_SPAWN(SpawnSettingsPopup, settingsPop, Settings, Popup, true)
VELMORA_SPAWN(SpawnBGSelectionScreen, bgSelectionScr, BGSelection, Screen, false)
VELMORA_SPAWN(SpawnArchivesScreen, archivesScr, Archives, Screen, true)
VELMORA_SPAWN(SpawnPKScreen, pkScr, PK, Screen, false)
VELMORA_SPAWN(SpawnRandomThemeScreen, randThemeScr, RandomTheme, Screen, true)
VELMORA_SPAWN(SpawnHintPopup, hintPop, Hint, Popup, true)
VELMORA_SPAWN(SpawnPKCompletedScreen, pkCompletedScr, PKCompleted, Screen, true)
VELMORA_SPAWN(SpawnScoringScreen, scoringScr, Scoring, Screen, false)
VELMORA_SPAWN(SpawnConfirmPopup, confirmPop, Confirm, Popup, true)
VELMORA_SPAWN(SpawnRateView, rateView, RateView, Popup, true)
VELMORA_SPAWN(SpawnBuyItemPopup, buyItemPop, BuyItem, Popup, true)
VELMORA_SPAWN(SpawnOpponent, opponent, Opponent, Asset, true)
#undef VELMORA_SPAWN

// The leaderboard and the daily bonus store their component only when an instance was made, and
// run act in any case (the daily bonus records that it was shown even when it failed to appear).
template <class T>
void SpawnManager::SpawnStoringIfMade(engine::Ref<T>& field, SpawnKind kind, Action act) {
    if (field) {
        if (act)
            act();
        return;
    }
    Spawn(
        kind, Group::Popup, true,
        [&field](engine::Node* instance) {
            if (instance)
                BindTo(field)(instance);
            return true;
        },
        std::move(act));
}

void SpawnManager::SpawnLeaderBoardPopup(Action act) {
    if (UIManager* hub = UIManager::Instance())
        SpawnStoringIfMade(hub->leaderboardPop, SpawnKind::LeaderBoard, std::move(act));
}

void SpawnManager::SpawnDailyBonusPopup(Action act) {
    if (UIManager* hub = UIManager::Instance())
        SpawnStoringIfMade(hub->dailyPop, SpawnKind::DailyBonus, std::move(act));
}

// Without an instance the avatars popup stores nothing and act does not run (no fall-back either).
void SpawnManager::SpawnAvatarsPopup(Action act) {
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    if (hub->avatarsPop) {
        if (act)
            act();
        return;
    }
    Spawn(
        SpawnKind::Avatars, Group::Popup, true,
        [hub, act](engine::Node* instance) {
            if (instance && BindTo(hub->avatarsPop)(instance) && act)
                act();
            return true;
        },
        nullptr);
}

}  // namespace CoreUI
