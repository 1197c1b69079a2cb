/*
 * Holds the fixed rules for spawning each kind and the functions that reach its field in
 * LiveScreens. SpawnManager looks up a row by kind, asks it whether the kind is live and binds a
 * new instance through it. ForgetLiveInstance goes the other way, from a node to the field that
 * refers to it. Lookups use the enum value as index, so the order of the rows matters and is
 * checked at compile time.
 */
#include "shell/SpawnRegistry.h"

#include "doll/CharacterController.h"
#include "engine/Node.h"
#include "shell/LiveScreens.h"

namespace CoreUI {

namespace {

// Builds the three accessors for one field. The member is a template argument rather than a
// capture, because only lambdas without captures convert to the plain function pointers of
// LiveField.
template <auto Member>
constexpr LiveField FieldOf() {
    return LiveField{
        [](LiveScreens& live, engine::Node* instance) {
            auto& field = live.*Member;
            using Component = std::remove_pointer_t<decltype(field.Get())>;
            // The component type is taken from what the field refers to, so each row searches for
            // its own kind's type.
            Component* component = instance ? instance->GetComponent<Component>() : nullptr;
            // A null instance or a missing component leaves the field's earlier value untouched.
            if (!component)
                return false;
            field = component;
            return true;
        },
        [](const LiveScreens& live) { return static_cast<bool>(live.*Member); },
        [](LiveScreens& live, const engine::Node* instance) {
            auto& field = live.*Member;
            // The empty check comes first because GetNode needs a component. Comparing nodes keeps
            // a field that already refers to a newer instance.
            if (field && &field->GetNode() == instance)
                field.Reset();
        },
    };
}

using K = SpawnKind;
using G = SpawnGroup;
using A = AfterSpawn;
using L = LiveScreens;

// kind, hub field, group, release first, post-spawn rule
constexpr std::array<SpawnRule, kSpawnKindCount> kRules = {{
    {K::Home, "homeScr", G::Screen, true, A::RequireComponent, FieldOf<&L::homeScr>()},
    {K::Game, "gameScr", G::Screen, false, A::RequireComponent, FieldOf<&L::gameScr>()},
    {K::Settings, "settingsPop", G::Popup, true, A::RequireComponent, FieldOf<&L::settingsPop>()},
    {K::BGSelection, "bgSelectionScr", G::Screen, false, A::RequireComponent, FieldOf<&L::bgSelectionScr>()},
    {K::Archives, "archivesScr", G::Screen, true, A::RequireComponent, FieldOf<&L::archivesScr>()},
    {K::PK, "pkScr", G::Screen, false, A::RequireComponent, FieldOf<&L::pkScr>()},
    {K::RandomTheme, "randThemeScr", G::Screen, true, A::RequireComponent, FieldOf<&L::randThemeScr>()},
    {K::Hint, "hintPop", G::Popup, true, A::RequireComponent, FieldOf<&L::hintPop>()},
    {K::DailyBonus, "dailyPop", G::Popup, true, A::StoreIfMade, FieldOf<&L::dailyPop>()},
    {K::LeaderBoard, "leaderboardPop", G::Popup, true, A::StoreIfMade, FieldOf<&L::leaderboardPop>()},
    {K::PKCompleted, "pkCompletedScr", G::Screen, true, A::RequireComponent, FieldOf<&L::pkCompletedScr>()},
    {K::Scoring, "scoringScr", G::Screen, false, A::RequireComponent, FieldOf<&L::scoringScr>()},
    {K::Avatars, "avatarsPop", G::Popup, true, A::OnlyIfMade, FieldOf<&L::avatarsPop>()},
    {K::Confirm, "confirmPop", G::Popup, true, A::RequireComponent, FieldOf<&L::confirmPop>()},
    {K::RateView, "rateView", G::Popup, true, A::RequireComponent, FieldOf<&L::rateView>()},
    {K::BuyItem, "buyItemPop", G::Popup, true, A::RequireComponent, FieldOf<&L::buyItemPop>()},
    {K::Opponent, "opponent", G::Asset, true, A::RequireComponent, FieldOf<&L::opponent>()},
}};

// Swapped rows would still compile without this check, and RuleOf would then return another kind's
// rules. Index 2, for instance, must hold Settings.
constexpr bool InKindOrder() {
    for (int i = 0; i < kSpawnKindCount; ++i)
        if (kRules[static_cast<size_t>(i)].kind != static_cast<SpawnKind>(i))
            return false;
    return true;
}
static_assert(InKindOrder(), "one row per kind, in SpawnKind order");

}  // namespace

std::span<const SpawnRule, kSpawnKindCount> SpawnRules() {
    return kRules;
}

// The index is not checked, so kind must be one of the enumerators, 0 to 16. The returned
// reference stays valid for the whole run.
const SpawnRule& RuleOf(SpawnKind kind) {
    return kRules[static_cast<size_t>(kind)];
}

std::string_view SpawnKindName(SpawnKind kind) {
    return RuleOf(kind).name;
}

void ForgetLiveInstance(LiveScreens& live, const engine::Node* instance) {
    // The caller knows the node but not its kind, so every row is tried; those that do not match
    // change nothing.
    for (const SpawnRule& rule : kRules) rule.field.forget(live, instance);
}

}  // namespace CoreUI
