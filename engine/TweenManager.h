#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace engine {

class TweenManager;

enum class LoopType : uint8_t { Restart, Yoyo };

// What a tween drives: captures its start value when it begins (after any delay), then maps eased t to a
// value.
class Tweener {
  public:
    virtual ~Tweener() = default;
    virtual void Begin() {}
    virtual void Apply(float easedT) = 0;
};

// Fluent handle of a tween; every call on a finished or killed tween does nothing.
class TweenHandle {
  public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(double seconds);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 loops for ever
    TweenHandle& SetUnscaled(bool unscaled = true);  // runs on real time, ignoring the time scale
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);

    bool IsActive() const;
    void Kill(bool complete = false);

  private:
    friend class TweenManager;
    TweenManager* manager_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// Steps every tween once a frame. A tween bound to a target dies silently when the target is destroyed.
class TweenManager {
  public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // target: the object whose tweens KillTweensOf finds (may be null); life: dies with it.
    TweenHandle Add(std::unique_ptr<Tweener> tweener, double duration, const void* target, WeakLife life);
    // Convenience for Refs' objects.
    TweenHandle Add(std::unique_ptr<Tweener> tweener, double duration, const Object* target) {
        return Add(std::move(tweener), duration, target, target ? target->Life() : WeakLife{});
    }

    // Generic value tween: from is read when the tween begins.
    template <class T>
    TweenHandle To(const Object* target, std::function<T()> getter, std::function<void(T)> setter, T to,
                   double duration);

    int KillTweensOf(const void* target, bool complete = false);
    void KillAll();
    void Clear() { KillAll(); }
    void Step(const Time& time);
    size_t ActiveCount() const { return liveCount_; }

  private:
    friend class TweenHandle;

    struct Entry {
        std::unique_ptr<Tweener> tweener;
        const void* target = nullptr;
        WeakLife life;
        bool hasLife = false;
        uint32_t generation = 0;
        bool inUse = false;
        bool begun = false;
        bool unscaled = false;
        Ease ease = kDefaultEase;
        LoopType loopType = LoopType::Restart;
        int loops = 1;
        int completedLoops = 0;
        double duration = 0;
        double delay = 0;
        double delayLeft = 0;
        double elapsed = 0;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
    };

    Entry* Find(const TweenHandle& h);
    void Release(uint32_t index);
    void Complete(uint32_t index);
    void ApplyAt(Entry& e, double elapsed, int loop);

    std::deque<Entry> entries_;  // deque: callbacks may add tweens while one is referenced
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;
    std::vector<uint32_t> added_;        // created during Step: stepped from the next frame
    std::vector<uint32_t> pendingFree_;  // released slots, reusable once active_ is compacted
    size_t liveCount_ = 0;
    bool stepping_ = false;
};

template <class T>
class ValueTweener final : public Tweener {
  public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T to)
        : getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}
    void Begin() override { from_ = getter_(); }
    void Apply(float t) override { setter_(from_ + (to_ - from_) * t); }

  private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T from_{};
    T to_;
};

template <class T>
TweenHandle TweenManager::To(const Object* target, std::function<T()> getter, std::function<void(T)> setter,
                             T to, double duration) {
    return Add(std::make_unique<ValueTweener<T>>(std::move(getter), std::move(setter), to), duration, target);
}

}  // namespace engine
