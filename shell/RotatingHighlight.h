#pragma once
// Keeps its node spinning clockwise while active.
#include "engine/Component.h"

namespace CoreUI {

class RotatingHighlight : public engine::Component {
  public:
    // The spin is paced by a fixed step so it turns at the same rate at any frame rate.
    static constexpr double kPhysicsStep = 0.02;

    float speed = 1;  // degrees per physics step
    bool isRotating = true;

    void Update() override;

  private:
    double pending_ = 0;  // game time not yet turned into steps
};

}  // namespace CoreUI
