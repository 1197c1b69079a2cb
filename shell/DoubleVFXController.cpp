/*
 * Plays two particle systems as one effect, and builds the touch feedback made this way. Both Play
 * forms end in RestartEffect and Stop ends in StopEffect, each given this node and the pair of
 * systems; playing also passes a loop flag for each system. BuildTouchFeedback creates the nodes
 * in code and fills in ps1 and ps2 itself.
 */
#include "shell/DoubleVFXController.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "shell/GameResources.h"
#include "shell/WidgetsVfx.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"
#include "ui/UiParticleEffect.h"

namespace CoreUI {

void DoubleVFXController::Play(engine::Node* parent, bool isLoop1, bool isLoop2) {
    RestartEffect(GetNode(), parent, {{ps1.Get(), isLoop1}, {ps2.Get(), isLoop2}});
}

void DoubleVFXController::Play(ui::RectTransform* parent, bool isLoop1, bool isLoop2) {
    // A null parent is passed on as a null node, since GetNode can only be asked of a real
    // rectangle.
    Play(parent ? &parent->GetNode() : nullptr, isLoop1, isLoop2);
}

void DoubleVFXController::Stop() {
    StopEffect(GetNode(), {ps1.Get(), ps2.Get()});
}

DoubleVFXController* BuildTouchFeedback(ui::RectTransform& parent) {
    engine::Scene& scene = parent.GetScene();
    ui::RectTransform* root = ui::CreateUiNode(scene, "TouchVFX", &parent);
    root->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* controller = root->GetNode().AddComponent<DoubleVFXController>();

    // A ring of sparkles, and under it a few soft dots that linger a little longer.
    auto* sparkles = ui::CreateUiElement<ui::UiParticleEffect>(scene, "Sparkles", root);
    engine::ParticleSystem& ps1 = *sparkles->System();
    ui::UiEffects::ConfigureTouchFeedback(ps1, GameResources::Sprite("Particles/sparkle"));
    ps1.duration = 0.5f;
    ps1.bursts = {{0, 10}};

    auto* glow = ui::CreateUiElement<ui::UiParticleEffect>(scene, "Glow", root);
    engine::ParticleSystem& ps2 = *glow->System();
    ui::UiEffects::ConfigureTouchFeedback(ps2, GameResources::Sprite("Particles/spark"));
    ps2.duration = 0.6f;
    ps2.bursts = {{0, 6}};
    // These values must be set after ConfigureTouchFeedback, which both systems share, so that its
    // settings do not replace them.
    ps2.startSpeed = {60, 140};
    ps2.startLifetime = {0.45f, 0.6f};
    ps2.startSize = {30, 48};

    controller->ps1 = &ps1;
    controller->ps2 = &ps2;
    root->GetNode().SetActive(false);
    return controller;
}

}  // namespace CoreUI
