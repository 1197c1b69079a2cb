/*
 * Runs coroutines for components, keeping each in a reusable slot of entries_ identified by index
 * and generation. Start runs the body at once until it suspends; the awaiters then call back into
 * a WaitFor method, which records what the slot waits for. StepWaits and StepEndOfFrame poll their
 * lists through Process and resume what IsReady accepts, while a routine awaiting another is
 * resumed from the other's Finish. Finish is the single exit for routines that complete, throw or
 * are stopped. An owner must outlive its routines, because Finish edits the owner's list.
 */
#include "engine/RoutineScheduler.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/Component.h"
#include "engine/Node.h"

namespace engine {

namespace {
// Seconds waits compare against accumulated frame time; this absorbs its rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

bool RoutineHandle::IsRunning() const {
    return scheduler && scheduler->IsRunning(*this);
}

// The child runs inside Start under the parent's owner. Returning false resumes the parent without
// suspending it; that also covers a child Start refused, since an empty handle is not running.
bool Routine::Awaiter::await_suspend(Handle waiter) {
    RoutineScheduler* scheduler = waiter.promise().scheduler;
    const uint32_t index = waiter.promise().index;
    started = scheduler->Start(scheduler->OwnerOf(index), std::move(child));
    if (!started.IsRunning())
        return false;  // finished inside Start: carry on now
    scheduler->WaitForRoutine(index, started);
    return true;
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitForFrames(h.promise().index, count);
}
void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitForSeconds(h.promise().index, seconds, false);
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitForSeconds(h.promise().index, seconds, true);
}
void WaitEndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitForEndOfFrame(h.promise().index);
}
void WaitUntil::await_suspend(Routine::Handle h) {
    h.promise().scheduler->WaitForCondition(h.promise().index, std::move(condition), true);
}
void WaitWhile::await_suspend(Routine::Handle h) {
    h.promise().scheduler->WaitForCondition(h.promise().index, std::move(condition), false);
}
void RoutineHandleAwaiter::await_suspend(Routine::Handle h) const {
    h.promise().scheduler->WaitForRoutine(h.promise().index, target);
}

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine)
        return {};
    if (!owner || !owner->GetNode().ActiveInHierarchy()) {
        spdlog::warn("routine not started: node '{}' is inactive", owner ? owner->GetNode().Name() : "?");
        return {};
    }
    // Freed slots are reused last in, first out. Finish has already raised their generation, so
    // handles to the former occupant do not match the new routine.
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[index];
    e.handle = routine.Release();
    e.owner = owner;
    e.wait = WaitKind::None;
    e.running = false;
    e.stopRequested = false;
    e.handle.promise().scheduler = this;
    e.handle.promise().index = index;
    owner->routines_.push_back(index);

    // Built before Resume, since the body may finish there and raise the generation; reading it
    // afterwards could yield a handle to a later occupant of the slot.
    const RoutineHandle handle{this, index, e.generation};
    Resume(index);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    return h.scheduler == this && IsLive({h.index, h.generation});
}

// If slot 3 finishes at generation 5 it moves to 6, so an old {3, 5} fails here even after reuse.
// A pending stop counts as not live, which makes a second Stop do nothing.
bool RoutineScheduler::IsLive(Slot s) const {
    return s.index < entries_.size() && entries_[s.index].generation == s.generation &&
           entries_[s.index].handle && !entries_[s.index].stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (!IsRunning(h))
        return;
    Entry& e = entries_[h.index];
    if (e.running) {
        e.stopRequested = true;  // it is on the call stack: finish it when it next suspends
        return;
    }
    Finish(h.index);
}

void RoutineScheduler::StopAll(Component* owner) {
    // Copy: finishing a routine edits the owner's list.
    std::vector<uint32_t> indices = owner->routines_;
    for (uint32_t index : indices) {
        Stop({this, index, entries_[index].generation});
    }
}

void RoutineScheduler::StopEverything() {
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].handle && !entries_[i].running)
            Finish(i);
    }
}

void RoutineScheduler::Resume(uint32_t index) {
    Entry& e = entries_[index];
    // Wait and condition are reset before the body runs, because the next co_await inside resume()
    // sets them again; clearing them afterwards would erase the new wait.
    e.wait = WaitKind::None;
    e.condition = nullptr;
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.handle.done() || e.stopRequested)
        Finish(index);
}

void RoutineScheduler::Finish(uint32_t index) {
    Entry& e = entries_[index];
    if (e.handle.promise().error) {
        try {
            std::rethrow_exception(e.handle.promise().error);
        } catch (const std::exception& ex) {
            spdlog::error("routine on node '{}' failed: {}", e.owner->GetNode().Name(), ex.what());
        } catch (...) {
            spdlog::error("routine on node '{}' failed with an unknown exception", e.owner->GetNode().Name());
        }
    }
    // Everything still needed is moved into locals, because the slot may be taken by a new routine
    // as soon as destroy() runs destructors.
    std::vector<Slot> waiters = std::move(e.waiters);
    e.waiters.clear();
    auto handle = std::exchange(e.handle, {});
    auto& owned = e.owner->routines_;
    owned.erase(std::remove(owned.begin(), owned.end(), index), owned.end());
    e.owner = nullptr;
    e.condition = nullptr;
    e.wait = WaitKind::None;
    e.stopRequested = false;
    ++e.generation;
    free_.push_back(index);
    handle.destroy();  // after the slot is released: locals' destructors may start or stop routines

    // Waiters continue however the routine ended, whether by completion, exception or stop. Each
    // is checked again, since resuming an earlier waiter may have stopped a later one.
    for (Slot w : waiters) {
        if (IsLive(w) && entries_[w.index].wait == WaitKind::Routine)
            Resume(w.index);
    }
}

void RoutineScheduler::WaitForFrames(uint32_t index, int frames) {
    Entry& e = entries_[index];
    e.wait = WaitKind::Frames;
    // At frame 10 a count of 1 gives target 11. A count of 0 registered during Update resumes in
    // the same frame's StepWaits, as this kind has no registeredFrame guard.
    e.targetFrame = time_.frameCount + frames;
    frameWaits_.push_back({index, e.generation});
}

void RoutineScheduler::WaitForSeconds(uint32_t index, double seconds, bool real) {
    Entry& e = entries_[index];
    e.wait = real ? WaitKind::RealSeconds : WaitKind::Seconds;
    e.registeredFrame = time_.frameCount;
    // Scaled waits follow time_.time, which stands still at a time scale of 0, while real waits
    // keep advancing.
    e.targetTime = (real ? time_.unscaledTime : time_.time) + seconds;
    frameWaits_.push_back({index, e.generation});
}

void RoutineScheduler::WaitForEndOfFrame(uint32_t index) {
    Entry& e = entries_[index];
    e.wait = WaitKind::EndOfFrame;
    endOfFrameWaits_.push_back({index, e.generation});
}

void RoutineScheduler::WaitForCondition(uint32_t index, std::function<bool()> condition, bool until) {
    Entry& e = entries_[index];
    e.wait = until ? WaitKind::Until : WaitKind::While;
    e.registeredFrame = time_.frameCount;
    e.condition = std::move(condition);
    frameWaits_.push_back({index, e.generation});
}

void RoutineScheduler::WaitForRoutine(uint32_t index, RoutineHandle target) {
    Entry& e = entries_[index];
    e.wait = WaitKind::Routine;
    // The slot joins no polled list; it is stored with the target, whose Finish resumes it.
    entries_[target.index].waiters.push_back({index, e.generation});
}

bool RoutineScheduler::IsReady(const Entry& e) const {
    switch (e.wait) {
        case WaitKind::Frames:
            return time_.frameCount >= e.targetFrame;
        case WaitKind::Seconds:
            // The frame test makes even a wait of 0 seconds last until a later frame. With a
            // target of 2.5, an accumulated time of 2.4999999 passes thanks to the tolerance.
            return time_.frameCount > e.registeredFrame && time_.time >= e.targetTime - kTimeEpsilon;
        case WaitKind::RealSeconds:
            return time_.frameCount > e.registeredFrame && time_.unscaledTime >= e.targetTime - kTimeEpsilon;
        case WaitKind::Until:
            return time_.frameCount > e.registeredFrame && e.condition();
        case WaitKind::While:
            return time_.frameCount > e.registeredFrame && !e.condition();
        case WaitKind::EndOfFrame:
            return true;
        default:
            return false;
    }
}

void RoutineScheduler::Process(std::vector<Slot>& list, bool endOfFrame) {
    // Waits registered while this list is processed belong to the next pass.
    processing_.swap(list);
    // After the swap, list is the empty buffer that new waits are pushed to, so resumed routines
    // cannot grow the vector being walked.
    list.clear();
    for (size_t i = 0; i < processing_.size(); ++i) {
        const Slot s = processing_[i];
        if (!IsLive(s))
            continue;
        Entry& e = entries_[s.index];
        // A slot whose routine now waits for another phase is dropped from this list, not kept.
        if ((e.wait == WaitKind::EndOfFrame) != endOfFrame)
            continue;
        if (IsReady(e)) {
            Resume(s.index);
        } else {
            kept_.push_back(s);
        }
    }
    processing_.clear();
    // Slots still waiting go ahead of those registered during this pass, which preserves
    // registration order.
    kept_.insert(kept_.end(), list.begin(), list.end());
    list.swap(kept_);
    kept_.clear();
}

void RoutineScheduler::StepWaits() {
    Process(frameWaits_, false);
}
void RoutineScheduler::StepEndOfFrame() {
    Process(endOfFrameWaits_, true);
}

}  // namespace engine
