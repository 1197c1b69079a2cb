#include "shell/StagePictureLoader.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include "engine/ImageCodec.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "platform/Files.h"

namespace CoreUI {

class StagePictureLoader::Request {
  public:
    explicit Request(std::filesystem::path f) : file(std::move(f)) {}
    bool Done() const { return done.load(std::memory_order_acquire); }

    const std::filesystem::path file;
    engine::SurfacePtr surface;  // written by the worker before `done`, then read on the main thread
    std::atomic<bool> done{false};
};

namespace {

// The frame of the last upload: one full-screen upload a frame keeps every frame inside budget.
int64_t& LastUploadFrame() {
    static int64_t frame = -1;
    return frame;
}

std::atomic<bool>& WaitForWorkers() {
    static std::atomic<bool> wait{false};
    return wait;
}

constexpr auto kLongestWorkerWait = std::chrono::seconds(10);

}  // namespace

void StagePictureLoader::SetWaitForWorkers(bool wait) {
    WaitForWorkers().store(wait);
}

StagePictureLoader::StagePictureLoader(int workers) {
    for (int i = 0; i < (workers < 1 ? 1 : workers); ++i) threads_.emplace_back([this] { Work(); });
}

StagePictureLoader::~StagePictureLoader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

std::shared_ptr<StagePictureLoader::Request> StagePictureLoader::Read(std::filesystem::path file) {
    auto request = std::make_shared<Request>(std::move(file));
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(request);
    }
    wake_.notify_one();
    return request;
}

void StagePictureLoader::Work() {
    for (;;) {
        std::shared_ptr<Request> request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                // A failed decode left SDL's error text in this thread's storage, which SDL frees
                // only for threads it started itself.
                SDL_TLSCleanup();
                return;
            }
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        if (const auto bytes = platform::ReadFileBytes(request->file)) {
            engine::SurfacePtr decoded(engine::DecodeImage(*bytes, request->file.string()));
            // Converted here so the upload on the main thread is a plain copy.
            if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32)
                decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
            request->surface = std::move(decoded);
        }
        request->done.store(true, std::memory_order_release);
    }
}

engine::Routine StagePictureLoader::LoadTexture(engine::Scene& scene, std::filesystem::path file,
                                                std::shared_ptr<engine::Texture>* out) {
    const std::shared_ptr<Request> request = Read(std::move(file));
    // A load answers in a later frame, never inside the call, however fast the worker was.
    co_await engine::NextFrame();
    if (WaitForWorkers().load()) {
        const auto giveUp = std::chrono::steady_clock::now() + kLongestWorkerWait;
        while (!request->Done() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Raw pointer on purpose: g++ 12 destroys a closure temporary of a co_await operand twice, which
    // would drop a captured shared_ptr once too often. The frame keeps the request alive.
    co_await engine::WaitUntil([r = request.get()] { return r->Done(); });
    if (!request->surface)
        co_return;
    const engine::Time& time = scene.GetTime();
    co_await engine::WaitUntil([t = &time] { return LastUploadFrame() != t->frameCount; });
    LastUploadFrame() = time.frameCount;
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!renderer) {
        spdlog::error("pictures: no renderer to upload {}", request->file.string());
        co_return;
    }
    *out = engine::Texture::FromSurface(renderer->Sdl(), request->surface.get(),
                                        request->file.lexically_normal().generic_string());
}

}  // namespace CoreUI
