#pragma once
// Pictures read and decoded off the main thread. Worker threads read a file and decode it into
// pixels; the routine that asked waits for them and uploads the texture on the main thread, at
// most one upload a frame, so a batch of full-screen pictures never stalls a frame.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Routine.h"
#include "engine/Texture.h"

namespace engine {
class Scene;
}

namespace CoreUI {

class StagePictureLoader {
  public:
    class Request;

    explicit StagePictureLoader(int workers = 2);
    ~StagePictureLoader();
    StagePictureLoader(const StagePictureLoader&) = delete;
    StagePictureLoader& operator=(const StagePictureLoader&) = delete;

    // Queues a read; the request reports when its pixels (or its failure) are ready.
    std::shared_ptr<Request> Read(std::filesystem::path file);

    // Reads `file` into a texture of the current renderer; *out stays null on failure.
    // The read is queued at once (before the first wait); the caller owns *out for the whole wait.
    engine::Routine LoadTexture(engine::Scene& scene, std::filesystem::path file,
                                std::shared_ptr<engine::Texture>* out);

    // Tests on the fixed clock: a load waits (up to a few real seconds) for its worker, so it
    // answers in the next frame however busy the machine is. Off in the game.
    static void SetWaitForWorkers(bool wait);

  private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Request>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace CoreUI
