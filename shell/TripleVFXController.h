/*
 * Groups three particle systems into one component, so callers start and stop them as a single
 * effect, choose looping per system and give the parent as a node or a rectangle.
 */
#pragma once
// Restarts a particle effect made of three systems.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine
namespace ui {
class RectTransform;
}

class TripleVFXController : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> ps1;
    engine::Ref<engine::ParticleSystem> ps2;
    engine::Ref<engine::ParticleSystem> ps3;

    void Play(engine::Node* parent, bool isLoop1, bool isLoop2, bool isLoop3);
    void Play(ui::RectTransform* parent, bool isLoop1, bool isLoop2, bool isLoop3);
    void Stop();
};
