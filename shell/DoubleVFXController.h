#pragma once
// Restarts a particle effect made of two systems.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Node;
class ParticleSystem;
}  // namespace engine
namespace ui {
class RectTransform;
}

namespace CoreUI {

class DoubleVFXController : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> ps1;
    engine::Ref<engine::ParticleSystem> ps2;

    void Play(engine::Node* parent, bool isLoop1, bool isLoop2);
    void Play(ui::RectTransform* parent, bool isLoop1, bool isLoop2);
    void Stop();
};

// The sparkle ring shown where the player touches; place it on the highest canvas.
DoubleVFXController* BuildTouchFeedback(ui::RectTransform& parent);

}  // namespace CoreUI
