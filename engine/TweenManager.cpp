/*
 * Runs tweens out of reusable slots: Add fills a slot and returns a handle with its index and
 * generation, Step advances the slots listed in active_, and Release retires them. Handles reach
 * their slot through Find, which compares generations, so one kept past its tween's end goes dead.
 * Callbacks may add or kill tweens in the middle of a step; until the loop over active_ is over,
 * new slots wait in added_ and released ones in pendingFree_.
 */
#include "engine/TweenManager.h"

#include <algorithm>

namespace engine {

namespace {
// Accumulated frame steps land a hair short of whole durations; count them as arrived.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

TweenManager::Entry* TweenManager::Find(const TweenHandle& h) {
    if (h.manager_ != this || h.index_ >= entries_.size())
        return nullptr;
    Entry& e = entries_[h.index_];
    // Release raises the generation: a handle made at generation 0 no longer matches once its slot
    // is at 1, even when a new tween lives there.
    return e.inUse && e.generation == h.generation_ ? &e : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* e = manager_ ? manager_->Find(*this) : nullptr)
        e->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(double seconds) {
    if (auto* e = manager_ ? manager_->Find(*this) : nullptr) {
        // Once begun, the tween has captured its start value, so a later delay is ignored.
        if (!e->begun)
            e->delay = e->delayLeft = std::max(0.0, seconds);
    }
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* e = manager_ ? manager_->Find(*this) : nullptr) {
        // Any negative count is stored as -1, endless; 0 becomes 1.
        e->loops = loops < 0 ? -1 : std::max(1, loops);
        e->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* e = manager_ ? manager_->Find(*this) : nullptr)
        e->unscaled = unscaled;
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto* e = manager_ ? manager_->Find(*this) : nullptr)
        e->onUpdate = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* e = manager_ ? manager_->Find(*this) : nullptr)
        e->onComplete = std::move(callback);
    return *this;
}
bool TweenHandle::IsActive() const {
    return manager_ && manager_->Find(*this);
}

void TweenHandle::Kill(bool complete) {
    if (!manager_ || !manager_->Find(*this))
        return;
    if (complete) {
        manager_->Complete(index_);
    } else {
        manager_->Release(index_);
    }
}

TweenHandle TweenManager::Add(std::unique_ptr<Tweener> tweener, double duration, const void* target,
                              WeakLife life) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& e = entries_[index];
    // Carried over the reset; starting again from 0 could make an old handle match the new tween.
    const uint32_t generation = e.generation;
    e = Entry{};
    e.generation = generation;
    e.inUse = true;
    e.tweener = std::move(tweener);
    e.target = target;
    // An empty life counts as expired, so a tween without one is marked here; otherwise Step would
    // release it at once.
    e.hasLife = !life.expired();
    e.life = std::move(life);
    e.duration = std::max(0.0, duration);
    ++liveCount_;
    (stepping_ ? added_ : active_).push_back(index);
    return TweenHandle(this, index, generation);
}

void TweenManager::Release(uint32_t index) {
    Entry& e = entries_[index];
    if (!e.inUse)
        return;
    e.inUse = false;
    ++e.generation;
    e.tweener.reset();
    e.onUpdate = nullptr;
    e.onComplete = nullptr;
    e.life.reset();
    --liveCount_;
    // During a step active_ may still list this index. Reusing the slot now would list it twice,
    // and the new tween would be stepped twice a frame.
    pendingFree_.push_back(index);
    if (!stepping_) {
        // Outside a step nothing iterates active_: compact now so the slot can be reused.
        active_.erase(std::remove(active_.begin(), active_.end(), index), active_.end());
        free_.push_back(index);
        pendingFree_.pop_back();
    }
}

void TweenManager::ApplyAt(Entry& e, double elapsed, int loop) {
    float t = e.duration > 0 ? static_cast<float>(std::clamp(elapsed / e.duration, 0.0, 1.0)) : 1.0f;
    // Flipped before easing, so the way back retraces the same curve. With a duration of 2 s, 0.5
    // s into loop 1 gives t = 0.25, turned into 0.75.
    if (e.loopType == LoopType::Yoyo && loop % 2 == 1)
        t = 1.0f - t;
    e.tweener->Apply(Evaluate(e.ease, t));
}

void TweenManager::Complete(uint32_t index) {
    Entry& e = entries_[index];
    if (e.hasLife && e.life.expired()) {
        Release(index);  // its target is gone: nothing to finish
        return;
    }
    // A tween completed during its delay has not captured its start value yet.
    if (!e.begun) {
        e.begun = true;
        e.tweener->Begin();
    }
    // The final loop ends at the end, or back at the start for an even number of yoyo legs.
    const int lastLoop = e.loops < 0 ? 0 : e.loops - 1;
    ApplyAt(e, e.duration, lastLoop);
    if (e.onUpdate)
        e.onUpdate();
    // Moved out because Release clears it, and called last so that the callback already finds the
    // tween inactive.
    auto onComplete = std::move(e.onComplete);
    Release(index);
    if (onComplete)
        onComplete();
}

int TweenManager::KillTweensOf(const void* target, bool complete) {
    if (!target)
        return 0;
    int killed = 0;
    // Scans the slots rather than active_, so tweens added earlier in the same step are found too.
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].inUse || entries_[i].target != target)
            continue;
        ++killed;
        if (complete) {
            Complete(i);
        } else {
            Release(i);
        }
    }
    return killed;
}

void TweenManager::KillAll() {
    // Free slots are skipped inside Release; no callbacks run.
    for (uint32_t i = 0; i < entries_.size(); ++i) Release(i);
}

void TweenManager::Step(const Time& time) {
    stepping_ = true;
    for (size_t i = 0; i < active_.size(); ++i) {
        const uint32_t index = active_[i];
        if (!entries_[index].inUse)
            continue;
        Entry& e = entries_[index];
        if (e.hasLife && e.life.expired()) {
            Release(index);
            continue;
        }
        double dt = e.unscaled ? time.unscaledDeltaTime : time.deltaTime;
        if (e.delayLeft > 0) {
            e.delayLeft -= dt;
            if (e.delayLeft > kTimeEpsilon)
                continue;
            // The part of the step left after the delay goes to the tween: 0.010 s of delay and a
            // 0.016 s step leave 0.006 s.
            dt = -e.delayLeft;
            e.delayLeft = 0;
        }
        if (!e.begun) {
            e.begun = true;
            e.tweener->Begin();
        }
        e.elapsed += dt;
        bool done = false;
        // A long step can finish several loops: with a duration of 0.5 s, an elapsed 1.2 s of an
        // endless tween counts two loops and keeps 0.2 s. The last loop of a finite tween goes to
        // Complete instead, which applies the end value.
        while (e.elapsed >= e.duration - kTimeEpsilon) {
            if (e.loops >= 0 && e.completedLoops + 1 >= e.loops) {
                Complete(index);
                done = true;
                break;
            }
            ++e.completedLoops;
            e.elapsed = std::max(0.0, e.elapsed - e.duration);
            if (e.duration <= 0)
                break;  // a zero-length loop repeats once a frame
        }
        if (done || !entries_[index].inUse)
            continue;
        ApplyAt(e, e.elapsed, e.completedLoops);
        if (e.onUpdate)
            e.onUpdate();
    }
    stepping_ = false;

    active_.erase(
        std::remove_if(active_.begin(), active_.end(), [this](uint32_t i) { return !entries_[i].inUse; }),
        active_.end());
    // Tweens added and killed within the same step are left out.
    for (uint32_t i : added_) {
        if (entries_[i].inUse)
            active_.push_back(i);
    }
    added_.clear();
    // Only now does active_ no longer list these slots, so Add may hand them out again.
    free_.insert(free_.end(), pendingFree_.begin(), pendingFree_.end());
    pendingFree_.clear();
}

}  // namespace engine
