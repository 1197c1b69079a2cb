#pragma once
// Keeps a GL renderer at most a set number of frames ahead of the GPU (or of a threaded software
// rasteriser such as llvmpipe). Without it a game that outruns the rasteriser queues whole frames,
// and every buffer they hold, for as long as it does: gigabytes within seconds on llvmpipe.
#include <array>
#include <cstddef>

namespace engine {

class GlFramePacing {
  public:
    static constexpr size_t kFramesInFlight = 2;

    // Looks the GL calls up in the current context; without fences (GL < 3.2, GLES < 3.0) it
    // finishes every frame instead.
    void Bind();
    // After the frame is presented: fences it, and waits for the frame kFramesInFlight before it.
    // The fences go with the GL context, which the renderer destroys with itself.
    void FramePresented();

  private:
    using Sync = void*;
    Sync (*fenceSync_)(unsigned, unsigned) = nullptr;
    unsigned (*clientWaitSync_)(Sync, unsigned, unsigned long long) = nullptr;
    void (*deleteSync_)(Sync) = nullptr;
    void (*finish_)() = nullptr;
    std::array<Sync, kFramesInFlight> fences_{};
    size_t next_ = 0;
};

}  // namespace engine
