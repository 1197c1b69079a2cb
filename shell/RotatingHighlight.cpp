#include "shell/RotatingHighlight.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace CoreUI {

void RotatingHighlight::Update() {
    // Whole fixed steps fall due as game time passes; a paused game (time scale 0) stops the spin.
    pending_ += GetScene().GetTime().deltaTime;
    int steps = 0;
    while (pending_ >= kPhysicsStep - 1e-9) {
        pending_ -= kPhysicsStep;
        ++steps;
    }
    if (!isRotating || steps == 0)
        return;
    engine::Node& node = GetNode();
    engine::Vec3 e = node.LocalEulerAngles();
    e.z -= speed * static_cast<float>(steps);
    node.SetLocalEulerAngles(e);
}

}  // namespace CoreUI
