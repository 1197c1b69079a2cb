/*
 * Drains the queue of SDK callbacks every frame, if there is a queue.
 */
#include "sdk/MainThreadDispatcher.h"

namespace TavrickSDK {

void MainThreadDispatcher::Update() {
    if (auto& queue = Sdk().mainThread)
        queue->Drain();
}

void EnsureMainThreadDispatcher() {
    MainThreadDispatcher::Instance();
}

}  // namespace TavrickSDK
