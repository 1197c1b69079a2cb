#pragma once

#include <cstdint>

namespace engine {

// What the game reads of time during a frame.
struct Time {
    double deltaTime = 0;          // scaled by timeScale
    double unscaledDeltaTime = 0;  // real step of this frame
    double time = 0;               // scaled game time since start
    double unscaledTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;  // frames begun; the first frame is 1
};

// Source of each frame's unscaled step.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double NextDelta() = 0;
};

// 1/60 s every frame: tests and headless runs.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(double step = 1.0 / 60.0) : step_(step) {}
    double NextDelta() override { return step_; }

  private:
    double step_;
};

// Wall time between frames, clamped so a stall (debugger, window drag) is not one giant step.
class RealClock final : public Clock {
  public:
    explicit RealClock(double maxDelta = 1.0 / 10.0);
    double NextDelta() override;

  private:
    double maxDelta_;
    uint64_t last_ = 0;
    double frequency_ = 0;
};

}  // namespace engine
