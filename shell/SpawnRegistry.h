#pragma once
// The seventeen kinds the spawner makes and one table row for each: the group it joins, whether it
// releases its group first, the hub field it fills and what its post-spawn step does when the
// instance is missing. Templates come separately (SpawnManager::SetTemplate), from the layer that
// builds the screens.
#include <array>
#include <span>
#include <string_view>

namespace engine {
class Node;
}

namespace CoreUI {

struct LiveScreens;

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

// Each group has its own container and release rule: a releasing screen releases every screen and
// then every popup; a releasing popup every popup; an asset every asset.
enum class SpawnGroup { Screen, Popup, Asset };

// What the post-spawn step needs of the new instance before the caller's act runs.
enum class AfterSpawn {
    // The instance must carry the kind's component; without it the kind falls back to home.
    RequireComponent,
    // The component is stored when an instance was made; act runs in any case.
    StoreIfMade,
    // Without an instance nothing is stored, act does not run and nothing falls back.
    OnlyIfMade,
};

// The hub field of a kind, reached without knowing its type.
struct LiveField {
    // Stores the kind's component of `instance`; false when the instance lacks it.
    bool (*bind)(LiveScreens& live, engine::Node* instance);
    bool (*isLive)(const LiveScreens& live);
    // Empties the field if it refers to `instance`.
    void (*forget)(LiveScreens& live, const engine::Node* instance);
};

struct SpawnRule {
    SpawnKind kind;
    std::string_view name;  // the hub field's name, also used in the log
    SpawnGroup group;
    bool releaseFirst;
    AfterSpawn after;
    LiveField field;
};

// In SpawnKind order.
std::span<const SpawnRule, kSpawnKindCount> SpawnRules();
const SpawnRule& RuleOf(SpawnKind kind);
std::string_view SpawnKindName(SpawnKind kind);

// Empties whichever hub field refers to `instance`.
void ForgetLiveInstance(LiveScreens& live, const engine::Node* instance);

}  // namespace CoreUI
