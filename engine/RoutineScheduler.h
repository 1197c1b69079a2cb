#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/Routine.h"
#include "engine/Time.h"

namespace engine {

class Component;

// Owns every running routine of a scene and resumes each in its phase of the frame.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the body at once up to its first wait. The handle is stale if it already finished.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const { return entries_.size() - free_.size(); }

    // Frame phases.
    void StepWaits();       // frames, seconds, real seconds, conditions
    void StepEndOfFrame();  // end-of-frame waits

    // Called by the awaiters.
    void WaitForFrames(uint32_t index, int frames);
    void WaitForSeconds(uint32_t index, double seconds, bool real);
    void WaitForEndOfFrame(uint32_t index);
    void WaitForCondition(uint32_t index, std::function<bool()> condition, bool until);
    void WaitForRoutine(uint32_t index, RoutineHandle target);
    Component* OwnerOf(uint32_t index) const { return entries_[index].owner; }

  private:
    enum class WaitKind : uint8_t { None, Frames, Seconds, RealSeconds, EndOfFrame, Until, While, Routine };

    struct Slot {
        uint32_t index;
        uint32_t generation;
    };

    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        uint32_t generation = 0;
        WaitKind wait = WaitKind::None;
        bool running = false;
        bool stopRequested = false;
        int64_t registeredFrame = 0;
        int64_t targetFrame = 0;
        double targetTime = 0;
        std::function<bool()> condition;
        std::vector<Slot> waiters;  // routines awaiting this one
    };

    bool IsLive(Slot s) const;
    bool IsReady(const Entry& e) const;
    void Resume(uint32_t index);
    void Finish(uint32_t index);
    void Process(std::vector<Slot>& list, bool endOfFrame);

    const Time& time_;
    std::deque<Entry> entries_;  // deque: references stay valid while routines start routines
    std::vector<uint32_t> free_;
    std::vector<Slot> frameWaits_;
    std::vector<Slot> endOfFrameWaits_;
    std::vector<Slot> processing_;
    std::vector<Slot> kept_;
};

}  // namespace engine
