#pragma once
// Restarts a particle effect made of one system.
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

class SingleVFXController : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> ps;

    // From its beginning; under `parent` at (0, 0) and scale 1 when one is given.
    void Play(engine::Node* parent, bool isLoop1);
    void Play(ui::RectTransform* parent, bool isLoop1);
    void Stop();
};

// The home screen's falling snow, inactive until shown.
SingleVFXController* BuildSnow(ui::RectTransform& parent);

}  // namespace CoreUI
