/*
 * Restarts or stops an effect made of several particle systems, skipping null entries.
 */
#include "shell/WidgetsVfx.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "ui/RectTransform.h"

namespace CoreUI {

void RestartEffect(engine::Node& effect, engine::Node* parent, std::initializer_list<VfxSystemLoop> systems) {
    // A parent that is the effect itself or lies beneath it would make a cycle, so the effect then
    // restarts where it is.
    if (parent && parent != &effect && !parent->IsDescendantOf(&effect)) {
        effect.SetParent(parent, false);
        effect.SetLocalScale({1, 1, 1});
        if (auto* rect = effect.GetComponent<ui::RectTransform>()) {
            rect->SetAnchoredPosition({0, 0});
        } else {
            // Without a RectTransform only x and y are cleared; z keeps its depth.
            const engine::Vec3 p = effect.LocalPosition();
            effect.SetLocalPosition({0, 0, p.z});
        }
    }
    for (const auto& [ps, loop] : systems)
        if (ps)
            ps->loop = loop;
    effect.SetActive(true);
    // Every system is stopped before the first one plays.
    for (const auto& entry : systems)
        if (entry.first)
            entry.first->Stop();
    for (const auto& entry : systems)
        if (entry.first)
            entry.first->Play();
}

void StopEffect(engine::Node& effect, std::initializer_list<engine::ParticleSystem*> systems) {
    for (auto* ps : systems)
        if (ps)
            ps->Stop();
    effect.SetActive(false);
}

}  // namespace CoreUI
