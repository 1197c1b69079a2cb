// One engine frame with 1,000 live components, 1,000 running routines and 1,000 running tweens.
#include <benchmark/benchmark.h>

#include "engine/NodeTweens.h"
#include "engine/Scene.h"

namespace {

// Gives each node a little work per frame: a 1/60 s step adds 1.5 degrees to the angle and writes
// it back to the node's rotation.
class Spinner : public engine::Component {
  public:
    void Update() override {
        angle += static_cast<float>(GetScene().GetTime().deltaTime) * 90.0f;
        GetNode().SetLocalEulerAngles({0, 0, angle});
    }
    float angle = 0;
};

// Never finishes, so it is resumed every frame; the counter must stay valid for as long as the
// scene steps it.
engine::Routine Ticker(int* counter) {
    for (;;) {
        ++*counter;
        co_await engine::NextFrame();
    }
}

// At 1/60 s a step, one wait spans about 30 frames, so most frames only check the wait without
// resuming the body.
engine::Routine Sleeper() {
    for (;;) co_await engine::WaitSeconds(0.5);
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Scene scene;
    int ticks = 0;
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < 1000; ++i) {
        engine::Node* n = scene.CreateNode("n" + std::to_string(i));
        auto* c = n->AddComponent<Spinner>();
        // Half wait a frame, half wait seconds: both kinds of wait are stepped every frame.
        c->StartRoutine(i % 2 ? Ticker(&ticks) : Sleeper());
        // An hour per leg, about 216,000 steps, and endless loops keep the tween active throughout
        // the timing.
        engine::Tween::MoveLocal(n, {5, 5, 0}, 3600.0).SetLoops(-1, engine::LoopType::Yoyo);
        nodes.push_back(n);
    }
    // Done before the loop so first-step work stays out of the measured frames.
    scene.Step(1.0 / 60);  // starts
    for (auto _ : state) {
        scene.Step(1.0 / 60);
    }
    benchmark::DoNotOptimize(ticks);
    // Read after the loop, these counts show what load was still running when timing ended.
    state.counters["components"] = static_cast<double>(scene.LiveComponentCount());
    state.counters["routines"] = static_cast<double>(scene.Routines().RunningCount());
    state.counters["tweens"] = static_cast<double>(scene.Tweens().ActiveCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
