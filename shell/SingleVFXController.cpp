/*
 * Starts and stops an effect made of one particle system, and builds the falling snow that uses
 * it. Both Play forms end in RestartEffect with the controller's node and its system, and Stop
 * passes the same pair to StopEffect. BuildSnow makes the node, the controller and the emitter,
 * and links them through ps, which must be set before the first Play.
 */
#include "shell/SingleVFXController.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "shell/GameResources.h"
#include "shell/WidgetsVfx.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"
#include "ui/UiParticleEffect.h"

namespace CoreUI {

void SingleVFXController::Play(engine::Node* parent, bool isLoop1) {
    RestartEffect(GetNode(), parent, {{ps.Get(), isLoop1}});
}

// A null rect becomes a null node, which leaves the effect under its present parent.
void SingleVFXController::Play(ui::RectTransform* parent, bool isLoop1) {
    Play(parent ? &parent->GetNode() : nullptr, isLoop1);
}

void SingleVFXController::Stop() {
    StopEffect(GetNode(), {ps.Get()});
}

SingleVFXController* BuildSnow(ui::RectTransform& parent) {
    engine::Scene& scene = parent.GetScene();
    // Emitted along a line just above the top edge, drifting down slowly across the whole width.
    ui::RectTransform* root = ui::CreateUiNode(scene, "SnowVFX", &parent);
    root->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 60}, {100, 100});
    auto* controller = root->GetNode().AddComponent<SingleVFXController>();

    auto* effect = ui::CreateUiElement<ui::UiParticleEffect>(scene, "Snow", root);
    engine::ParticleSystem& ps = *effect->System();
    ps.sprite = GameResources::Sprite("Particles/snowflake");
    ps.playOnAwake = false;
    ps.loop = true;
    ps.duration = 5;
    ps.rateOverTime = 14;
    ps.shape.kind = engine::ParticleShape::Kind::Circle;
    ps.shape.radius = 900;  // wider than the widest canvas, so snow reaches both edges
    ps.startLifetime = {9, 12};
    ps.startSpeed = {5, 25};
    ps.startSize = {14, 34};
    ps.startRotation = {0, 360};
    ps.angularVelocity = 30;
    ps.gravity = 40;
    ps.colorOverLifetime = engine::ColorGradient::Of({{0, engine::Color{1, 1, 1, 0}},
                                                      {0.1f, engine::Color{1, 1, 1, 0.9f}},
                                                      {0.85f, engine::Color{1, 1, 1, 0.9f}},
                                                      {1, engine::Color{1, 1, 1, 0}}});
    // Fourteen flakes a second living at most 12 seconds gives about 168 at once, so the cap of
    // 200 does not thin the steady fall.
    ps.maxParticles = 200;
    controller->ps = &ps;
    root->GetNode().SetActive(false);
    return controller;
}

}  // namespace CoreUI
