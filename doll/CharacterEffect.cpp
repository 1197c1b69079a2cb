/*
 * Plays particle effects chosen by number, in two ways. Values up to 3 switch on their own node,
 * restart its particles and set a timer that hides it again. Higher values hide a shared
 * traveller, put it on the first waypoint and send it along the holder's children in a delayed
 * callback. The callbacks hold Refs and look the nodes up again, because a node may be gone by the
 * time they run.
 */
#include "doll/CharacterEffect.h"

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "engine/ParticleSystem.h"
#include "foundation/Extensions.h"

namespace SimpleDoll {

using engine::Node;

void CharacterEffect::Start() {
    _listCorountineEffect.assign(_effects.size(), engine::RoutineHandle{});
    for (auto& effect : _effects) {
        if (Node* n = effect.Get())
            n->SetActive(false);
    }
}

// Without descendants, only direct children are searched, so a particle system on the node itself
// or deeper down is left alone.
void CharacterEffect::Replay(Node& node, bool descendants) {
    std::vector<engine::ParticleSystem*> systems;
    if (descendants) {
        node.GetComponentsInChildren(systems, true);
    } else {
        for (size_t i = 0; i < node.ChildCount(); ++i) {
            if (auto* ps = node.Child(i)->GetComponent<engine::ParticleSystem>())
                systems.push_back(ps);
        }
    }
    for (engine::ParticleSystem* ps : systems) {
        ps->Stop();
        ps->Play();
    }
}

void CharacterEffect::PlayEffect(EFFECT_CHARACTER effectType) {
    const int v = static_cast<int>(effectType);
    if (v < 0 || v >= static_cast<int>(_effects.size()))
        return;
    Node* effect = _effects[static_cast<size_t>(v)].Get();
    if (!effect)
        return;
    // Start sizes this list, but a call before Start or after _effects has grown would index past
    // its end.
    if (_listCorountineEffect.size() < _effects.size())
        _listCorountineEffect.resize(_effects.size());

    if (v <= 3) {
        effect->SetActive(true);
        Replay(*effect, true);
        // Playing again restarts the burst and postpones its hide.
        engine::RoutineHandle& timer = _listCorountineEffect[static_cast<size_t>(v)];
        // A burst replayed after 3 seconds would be hidden at 4 by the first timer; with that one
        // stopped, it goes at 7.
        StopRoutine(timer);
        engine::Ref<Node> target(effect);
        timer = StartRoutine(Extensions::DelayCallBackByTime(
            [target] {
                if (Node* n = target.Get())
                    n->SetActive(false);
            },
            static_cast<float>(kBurstSeconds)));
        return;
    }

    Node* traveller = (effectType == EFFECT_CHARACTER::VFX_BG ? _bg : _fire).Get();
    // Effect 9 reads entry 5, so _timeEffect needs six entries before the last effect plays.
    const size_t timeIndex = static_cast<size_t>(v - 4);
    if (!traveller || effect->ChildCount() == 0 || timeIndex >= _timeEffect.size())
        return;
    traveller->SetActive(false);
    traveller->SetPosition(effect->Child(0)->Position());
    const float duration = _timeEffect[timeIndex];
    engine::Ref<Node> holderRef(effect), travellerRef(traveller);
    StartRoutine(Extensions::DelayCallBackByFrame([holderRef, travellerRef, duration] {
        Node* holder = holderRef.Get();
        Node* t = travellerRef.Get();
        if (!holder || !t)
            return;
        t->SetActive(true);
        std::vector<engine::Vec3> waypoints;
        waypoints.reserve(holder->ChildCount());
        for (size_t i = 0; i < holder->ChildCount(); ++i) waypoints.push_back(holder->Child(i)->Position());
        Replay(*t, false);
        // Effects 4 to 8 share _fire, and a path left from an earlier call would pull it against
        // the new one.
        engine::Tween::KillTweensOf(t);
        engine::Tween::Path(t, std::move(waypoints), duration).SetEase(engine::Ease::Linear);
    }));
}

}  // namespace SimpleDoll
