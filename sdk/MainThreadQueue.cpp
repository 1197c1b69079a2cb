/*
 * A mutex-guarded list of callbacks that Drain takes out in one swap, so posting threads wait for
 * the swap and not for the work.
 */
#include "sdk/MainThreadQueue.h"

namespace TavrickSDK {

void MainThreadQueue::Post(std::function<void()> work) {
    // An empty function would throw when Drain called it.
    if (!work)
        return;
    std::lock_guard<std::mutex> guard(lock_);
    queued_.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> guard(lock_);
        batch.swap(queued_);
    }
    // Run outside the lock: the work may post more.
    for (auto& work : batch) work();
    return batch.size();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard<std::mutex> guard(lock_);
    return queued_.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard<std::mutex> guard(lock_);
    queued_.clear();
}

}  // namespace TavrickSDK
