/*
 * Holds the CPU back with a ring of GPU fences, one per presented frame. Bind must run first with
 * the GL context current, because FramePresented picks fences, glFinish or nothing from the
 * pointers it finds.
 */
#include "engine/GlFramePacing.h"

#include <SDL.h>

namespace engine {
namespace {

// From the GL headers, which the engine does not otherwise include.
constexpr unsigned kSyncGpuCommandsComplete = 0x9117;
constexpr unsigned kSyncFlushCommandsBit = 0x00000001;
constexpr unsigned long long kWaitForever = 0xFFFFFFFFFFFFFFFFull;

template <typename Fn>
Fn Lookup(const char* name) {
    return reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
}

}  // namespace

void GlFramePacing::Bind() {
    fenceSync_ = Lookup<decltype(fenceSync_)>("glFenceSync");
    clientWaitSync_ = Lookup<decltype(clientWaitSync_)>("glClientWaitSync");
    deleteSync_ = Lookup<decltype(deleteSync_)>("glDeleteSync");
    finish_ = Lookup<decltype(finish_)>("glFinish");
    // fenceSync_ doubles as the flag for fence support, so an incomplete set clears it.
    if (!fenceSync_ || !clientWaitSync_ || !deleteSync_)
        fenceSync_ = nullptr;
}

void GlFramePacing::FramePresented() {
    if (!fenceSync_) {
        if (finish_)
            finish_();
        return;
    }
    Sync& slot = fences_[next_];
    next_ = (next_ + 1) % kFramesInFlight;
    // The slot holds the oldest fence: with two slots, the third frame waits for the first.
    if (slot) {
        clientWaitSync_(slot, kSyncFlushCommandsBit, kWaitForever);
        deleteSync_(slot);
    }
    slot = fenceSync_(kSyncGpuCommandsComplete, 0);
}

}  // namespace engine
