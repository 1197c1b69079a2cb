/*
 * Makes screens, popups and the opponent on request and releases them by group. Spawn runs the
 * action at once when the hub already holds the kind; otherwise the SpawnNew routine releases what
 * the kind's rule asks, builds the template, waits for the end of the frame, binds the instance to
 * its hub field and then runs the action. Each new node goes into its group's list, which Release
 * later empties. The hub must exist for a spawn to start and to finish.
 */
#include "shell/SpawnManager.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "doll/CharacterController.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"

namespace CoreUI {

SpawnManager::SpawnManager() {
    // Entries default to Home, so each is given the kind of its own index; entry 2 becomes
    // Settings.
    for (int i = 0; i < kSpawnKindCount; ++i)
        references[static_cast<size_t>(i)].kind = static_cast<SpawnKind>(i);
}

void SpawnManager::Awake() {
    TSingleton<SpawnManager>::Awake();
}

void SpawnManager::SetTemplate(SpawnKind kind, TemplateFn build) {
    Reference(kind).build = std::move(build);
}

engine::Node* SpawnManager::Container(SpawnGroup group) const {
    switch (group) {
        case SpawnGroup::Screen:
            return screenTrans.Get();
        case SpawnGroup::Popup:
            return popupTrans.Get();
        case SpawnGroup::Asset:
            return assetTrans.Get();
    }
    return nullptr;
}

void SpawnManager::Spawn(SpawnKind kind, Action act) {
    UIManager* hub = UIManager::Instance();
    if (!hub) {
        spdlog::warn("spawn: {} asked for without a hub", SpawnKindName(kind));
        return;
    }
    // For a live kind the action has already run when Spawn returns; for a new one it runs later,
    // from the routine.
    if (RuleOf(kind).field.isLive(*hub)) {
        if (act)
            act();
        return;
    }
    StartRoutine(SpawnNew(kind, std::move(act)));
}

engine::Routine SpawnManager::SpawnNew(SpawnKind kind, Action act) {
    while (Reference(kind).loading) co_await engine::NextFrame();

    // The row lives in a static table, so this reference stays valid across the waits below.
    const SpawnRule& rule = RuleOf(kind);
    engine::Node* instance = nullptr;
    if (!Reference(kind).HasTemplate()) {
        // Kinds this version has no screen for: nothing is released or made, and the kind falls
        // back below.
        spdlog::error("spawn: no template for {}", rule.name);
    } else {
        // Releasing comes before building, so the new node is not yet in a list and survives its
        // own group's release. Game does not release first, so a loaded home screen stays;
        // Archives clears all screens and popups.
        if (rule.releaseFirst) {
            switch (rule.group) {
                case SpawnGroup::Screen:
                    ReleaseAllScreen();
                    ReleaseAllPopup();
                    break;
                case SpawnGroup::Popup:
                    ReleaseAllPopup();
                    break;
                case SpawnGroup::Asset:
                    ReleaseAllAsset();
                    break;
            }
        }
        instance = Reference(kind).build(Container(rule.group));
        if (!instance)
            spdlog::error("spawn: the template of {} made nothing", rule.name);
    }
    if (instance) {
        (rule.group == SpawnGroup::Screen  ? currentScreen
         : rule.group == SpawnGroup::Popup ? currentPopup
                                           : currentAsset) = instance;
        instance->SetActive(false);
        if (rule.group != SpawnGroup::Asset) {
            instance->SetAsLastSibling();
            instance->SetLocalScale({1, 1, 1});
            instance->SetLocalEulerAngles({0, 0, 0});
        }
        (rule.group == SpawnGroup::Screen  ? lstLoadedScreen_
         : rule.group == SpawnGroup::Popup ? lstLoadedPopup_
                                           : lstLoadedAsset_)
            .push_back(LoaderHandle{engine::Ref<engine::Node>(instance)});
    }
    // Held weakly across the wait: a later spawn in the same pass may release it first.
    const engine::Ref<engine::Node> made(instance);
    co_await engine::WaitEndOfFrame();
    // The raw pointer may dangle by now and is only compared with null. Set while the weak one is
    // empty means built and then released, so the action is dropped. If nothing was built, the
    // routine goes on to apply the kind's rule for a missing instance.
    if (instance && !made) {
        spdlog::info("spawn: {} was released before it was shown", rule.name);
        co_return;
    }
    UIManager* hub = UIManager::Instance();
    if (!hub)
        co_return;

    bool failed = false;
    try {
        const bool bound = made && rule.field.bind(*hub, made.Get());
        // With no instance, bound is false: DailyBonus still runs its action, Avatars does
        // nothing, and Settings fails and goes home.
        bool run = bound;
        switch (rule.after) {
            case AfterSpawn::RequireComponent:
                failed = !bound;
                if (made && !bound)
                    spdlog::warn("spawn: the instance of {} lacks its screen component", rule.name);
                break;
            case AfterSpawn::StoreIfMade:
                run = true;
                break;
            case AfterSpawn::OnlyIfMade:
                break;
        }
        if (run && act)
            act();
    } catch (const std::exception& e) {
        spdlog::error("spawn: {} failed after spawning: {}", rule.name, e.what());
        // A throw from the binding or the action counts as failure under all three rules, even
        // where a missing instance would not.
        failed = true;
    }
    // Home is left out because it is the fallback itself, and its failure could otherwise repeat
    // without end.
    if (failed && kind != SpawnKind::Home) {
        spdlog::warn("spawn: {} is not available; going home", rule.name);
        hub->SpawnHomeScreen();
    }
}

void SpawnManager::Release(std::vector<LoaderHandle>& handles) {
    UIManager* hub = UIManager::Instance();
    while (!handles.empty()) {
        // Copied before the erase, which would invalidate a reference into the vector. Oldest
        // instances go first.
        LoaderHandle handle = handles.front();
        handles.erase(handles.begin());
        if (!handle.IsValid())
            continue;
        engine::Node* node = handle.instance.Get();
        // The node is destroyed only at the end of the frame, so a hub field still pointing at it
        // would read as live until then, and Spawn would run its action on a dying instance.
        if (hub)
            hub->ForgetInstance(node);
        node->SetActive(false);
        node->GetScene().Destroy(node);
    }
    // Runs even for an empty list, so pictures of nodes destroyed since the last release can be
    // freed now.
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

}  // namespace CoreUI
