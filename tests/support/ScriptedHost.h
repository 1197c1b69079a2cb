#pragma once

#include <deque>
#include <vector>

#include "engine/Math.h"
#include "engine/Scene.h"

namespace testsupport {

// A frame host for headless tests: feeds scripted pointer events into the frames that follow,
// one batch per frame, and draws nothing.
class ScriptedHost : public engine::FrameHost {
  public:
    enum class Kind { Down, Move, Up, Wheel };
    struct Event {
        Kind kind;
        engine::Vec2 position;
        engine::Vec2 notches{};  // Wheel: turned with the pointer at `position`
    };

    // Events delivered together in the next frame that has none queued before them.
    void Queue(std::vector<Event> frameEvents) { frames_.push_back(std::move(frameEvents)); }
    void Tap(engine::Vec2 p) { Queue({{Kind::Down, p}, {Kind::Up, p}}); }
    void Wheel(engine::Vec2 p, engine::Vec2 notches) { Queue({{Kind::Wheel, p, notches}}); }
    bool Idle() const { return frames_.empty(); }

    void PollEvents(engine::Scene& scene) override {
        if (frames_.empty())
            return;
        for (const Event& e : frames_.front()) {
            auto& in = scene.GetInput();
            switch (e.kind) {
                case Kind::Down:
                    in.PointerDown(e.position);
                    break;
                case Kind::Move:
                    in.PointerMove(e.position);
                    break;
                case Kind::Up:
                    in.PointerUp(e.position);
                    break;
                case Kind::Wheel:
                    in.PointerMove(e.position);
                    in.AddWheel(e.notches);
                    break;
            }
        }
        frames_.pop_front();
    }
    void Render(engine::Scene&) override {}

  private:
    std::deque<std::vector<Event>> frames_;
};

// Steps the scene until the host has delivered everything, plus `extra` frames.
inline void RunScript(engine::Scene& scene, ScriptedHost& host, int extra = 0) {
    while (!host.Idle()) scene.Step(1.0 / 60);
    for (int i = 0; i < extra; ++i) scene.Step(1.0 / 60);
}

}  // namespace testsupport
