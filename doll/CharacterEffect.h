#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Node;
}

// The doll's effect kinds: 0-3 bursts, 4-9 effects that travel along a path.
enum class EFFECT_CHARACTER {
    NONE = 0,
    APPEARANCE = 1,
    ZOOM_IN_OUT = 2,
    VFX_FACE = 3,
    VFX_HEAD = 4,
    VFX_FEET = 5,
    VFX_WHOLE_BODY = 6,
    VFX_UPPER_BODY = 7,
    VFX_LOWER_BODY = 8,
    VFX_BG = 9,
};

namespace SimpleDoll {

// Plays the doll's particle effects: bursts shown for four seconds, and travelling sparkles that fly
// along a path of waypoints.
class CharacterEffect : public engine::Component {
  public:
    static constexpr double kBurstSeconds = 4.0;

    std::vector<engine::Ref<engine::Node>> _effects;  // by effect value: burst object or path holder
    engine::Ref<engine::Node> _fire;                  // travels for effects 4 to 8
    engine::Ref<engine::Node> _bg;                    // travels for effect 9
    std::vector<float> _timeEffect;                   // travel time of effect v at v - 4

    void Start() override;
    void PlayEffect(EFFECT_CHARACTER effectType);

  private:
    static void Replay(engine::Node& node, bool descendants);
    std::vector<engine::RoutineHandle> _listCorountineEffect;
};

}  // namespace SimpleDoll
