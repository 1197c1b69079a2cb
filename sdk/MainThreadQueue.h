#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace TavrickSDK {

// Work handed to the main thread by SDK callbacks, which a vendor SDK may raise on its own threads.
// Post from any thread; Drain runs on the main thread once a frame, in posting order. Work posted
// while draining waits for the next drain.
class MainThreadQueue {
  public:
    void Post(std::function<void()> work);
    // Runs what was queued before the call; returns how many ran.
    size_t Drain();
    size_t Pending() const;
    void Clear();

  private:
    mutable std::mutex lock_;
    std::vector<std::function<void()>> queued_;
};

}  // namespace TavrickSDK
