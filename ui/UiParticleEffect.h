#pragma once

#include "engine/ParticleSystem.h"
#include "ui/Graphic.h"

namespace ui {

// Draws the particle system on its node inside the canvas, in hierarchy order, with canvas units
// for positions and sizes (so 40 means 40 reference units). Takes no taps.
class UiParticleEffect : public Graphic {
  public:
    void Awake() override;
    void DrawUI(UiDrawContext& context) override;
    engine::ParticleSystem* System() const { return system_; }

    // Plays one burst of `count` at a canvas position (the node moves there first).
    void BurstAt(engine::Vec2 canvasPosition, int count);

  private:
    engine::ParticleSystem* system_ = nullptr;
};

// Ready-made looks used by the screens; each takes the sprite its particles show.
namespace UiEffects {
// A small ring of sparkles where the player touches.
void ConfigureTouchFeedback(engine::ParticleSystem& ps, engine::Sprite sprite);
// Falling paper pieces in the palette, spread over a width of canvas units.
void ConfigureConfetti(engine::ParticleSystem& ps, engine::Sprite sprite, float width);
// A quick upward fountain of bright sparks.
void ConfigureSparks(engine::ParticleSystem& ps, engine::Sprite sprite);
}  // namespace UiEffects

}  // namespace ui
