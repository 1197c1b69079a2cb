#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Ref.h"
#include "sdk/SdkServices.h"
#include "sdk/TK_Singleton.h"

namespace TavrickSDK {

// Runs the SDK callbacks queued for the main thread, once a frame in its Update.
class MainThreadDispatcher : public TK_Singleton<MainThreadDispatcher> {
  public:
    void Update() override;
};

// Makes sure the dispatcher exists in the current scene.
void EnsureMainThreadDispatcher();

// A handler for an SDK event that may come on any thread: it queues a call of `method` on `self`
// for the main thread, skipped if `self` has been destroyed by then.
template <class T, class... Args>
auto OnMainThread(T* self, void (T::*method)(Args...)) {
    std::weak_ptr<MainThreadQueue> queue = Sdk().mainThread;
    engine::Ref<T> target(self);
    return [queue, target, method](Args... args) {
        auto q = queue.lock();
        if (!q)
            return;
        q->Post([target, method, ... values = std::decay_t<Args>(std::move(args))]() mutable {
            if (T* live = target.Get())
                (live->*method)(std::move(values)...);
        });
    };
}

// The same for a plain function (a one-off completion).
template <class T, class F>
auto OnMainThread(T* self, F fn) {
    std::weak_ptr<MainThreadQueue> queue = Sdk().mainThread;
    engine::Ref<T> target(self);
    return [queue, target, fn](auto&&... args) {
        auto q = queue.lock();
        if (!q)
            return;
        q->Post([target, fn,
                 ... values = std::decay_t<decltype(args)>(std::forward<decltype(args)>(args))]() mutable {
            if (target.Get())
                fn(std::move(values)...);
        });
    };
}

}  // namespace TavrickSDK
