/*
 * Draws a particle system as one of the canvas's graphics and provides settings for three effects.
 * Awake finds or adds the system on the same node and keeps the pointer that DrawUI and BurstAt
 * test, so both do nothing until Awake has run. The Configure functions fill in a system's fields
 * without emitting, so starting it is left to the caller.
 */
#include "ui/UiParticleEffect.h"

#include "engine/Node.h"

namespace ui {

using engine::Color;
using engine::ColorGradient;
using engine::ParticleShape;
using engine::ParticleSystem;

void UiParticleEffect::Awake() {
    raycastTarget = false;
    system_ = GetNode().GetComponent<ParticleSystem>();
    // A system already on the node is reused, so settings made on it before Awake are kept.
    if (!system_)
        system_ = GetNode().AddComponent<ParticleSystem>();
    system_->drawnByParent = true;
}

void UiParticleEffect::DrawUI(UiDrawContext& context) {
    if (system_ && system_->IsActiveAndEnabled())
        system_->DrawWith(context.render, context.canvasToPixels);
}

void UiParticleEffect::BurstAt(engine::Vec2 canvasPosition, int count) {
    if (!system_)
        return;
    // The node moves before Emit so that the new particles start from the new position.
    GetNode().SetPosition({canvasPosition.x, canvasPosition.y, 0});
    system_->Emit(count);
}

namespace UiEffects {

void ConfigureTouchFeedback(ParticleSystem& ps, engine::Sprite sprite) {
    ps.sprite = std::move(sprite);
    ps.playOnAwake = false;
    ps.loop = false;
    ps.rateOverTime = 0;
    ps.shape.kind = ParticleShape::Kind::Circle;
    ps.shape.radius = 8;
    ps.startLifetime = {0.35f, 0.5f};
    ps.startSpeed = {180, 320};
    ps.startSize = {22, 38};
    ps.sizeOverLifetime = {1.0f, 0.1f};
    ps.colorOverLifetime = ColorGradient::Of({{0, Color::White()}, {1, Color{1, 0.85f, 0.95f, 0}}});
    // Sparkles from an earlier touch stay where they are when BurstAt moves the node for the next
    // one.
    ps.simulationSpaceWorld = true;
    ps.useUnscaledTime = true;  // feedback keeps going when the game is paused
    ps.maxParticles = 64;
}

void ConfigureConfetti(ParticleSystem& ps, engine::Sprite sprite, float width) {
    ps.sprite = std::move(sprite);
    ps.playOnAwake = false;
    ps.loop = false;
    ps.duration = 2.5f;
    ps.rateOverTime = 60;
    // 40 pieces at once plus 60 a second for 2.5 seconds makes about 190, which stays under the
    // cap of 300 set below.
    ps.bursts = {{0, 40}};
    // Start anywhere across the width and drift out a little before gravity takes them.
    ps.shape.kind = ParticleShape::Kind::Circle;
    // The circle is centred on the node, so half the width as radius covers it all: a width of
    // 1000 gives 500 to each side.
    ps.shape.radius = width / 2;
    ps.startLifetime = {2.5f, 3.5f};
    ps.startSpeed = {60, 200};
    ps.startSize = {24, 40};
    ps.startRotation = {0, 360};
    ps.angularVelocity = 240;
    ps.gravity = 300;
    ps.startColor = Color::FromBytes(250, 140, 180);
    ps.colorOverLifetime =
        ColorGradient::Of({{0, Color::White()}, {0.85f, Color::White()}, {1, Color{1, 1, 1, 0}}});
    ps.maxParticles = 300;
}

void ConfigureSparks(ParticleSystem& ps, engine::Sprite sprite) {
    ps.sprite = std::move(sprite);
    ps.playOnAwake = false;
    ps.loop = false;
    ps.duration = 0.6f;
    ps.rateOverTime = 0;
    ps.bursts = {{0, 30}};
    ps.shape.kind = ParticleShape::Kind::Cone;
    ps.shape.direction = 90;
    ps.shape.angle = 35;
    ps.startLifetime = {0.5f, 0.9f};
    ps.startSpeed = {500, 900};
    ps.startSize = {18, 34};
    // Pulls the sparks back down within their short life: one rising straight up at 600 stops
    // after 0.5 seconds, 150 units up.
    ps.gravity = 1200;
    ps.sizeOverLifetime = {1.0f, 0.3f};
    ps.colorOverLifetime = ColorGradient::Of({{0, Color::FromBytes(255, 240, 160)},
                                              {0.6f, Color::FromBytes(255, 150, 200)},
                                              {1, Color{1, 1, 1, 0}}});
    ps.maxParticles = 120;
}

}  // namespace UiEffects

}  // namespace ui
