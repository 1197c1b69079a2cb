#include "engine/PicturePrefetch.h"

#include <SDL.h>

#include <algorithm>

#include "engine/TextureCache.h"

namespace engine {

int PicturePrefetch::DefaultWorkers() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 3, kMaxWorkers);
}

PicturePrefetch::PicturePrefetch(std::vector<std::filesystem::path> files, int workers)
    : files_(std::move(files)), entries_(files_.size()) {
    for (size_t i = 0; i < files_.size(); ++i) entries_[i].key = TextureCache::KeyOf(files_[i]);
    const int count = std::clamp(workers, 1, static_cast<int>(std::max<size_t>(files_.size(), 1)));
    for (int i = 0; i < count && !files_.empty(); ++i) threads_.emplace_back([this] { Work(); });
}

PicturePrefetch::~PicturePrefetch() {
    // Nothing is cancelled: the list is short and each decode ends on its own.
    for (std::thread& t : threads_) t.join();
}

void PicturePrefetch::Work() {
    for (size_t i = next_.fetch_add(1); i < files_.size(); i = next_.fetch_add(1)) {
        // Converted and scanned here too: a large picture's scan is most of its upload's cost.
        const SurfacePtr surface(LoadImageFile(files_[i]));
        PreparedPicture picture = Texture::Prepare(surface.get(), entries_[i].key);
        {
            std::lock_guard lock(mutex_);
            entries_[i].picture = std::move(picture);
            entries_[i].decoded = true;
        }
        decoded_.notify_all();
    }
    // A failed decode leaves SDL's error text in this thread's storage, which SDL frees only for
    // threads it started itself.
    SDL_TLSCleanup();
}

std::optional<PreparedPicture> PicturePrefetch::Take(const std::filesystem::path& file) {
    const std::string key = TextureCache::KeyOf(file);
    std::unique_lock lock(mutex_);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
    if (it == entries_.end() || it->taken)
        return std::nullopt;
    decoded_.wait(lock, [&] { return it->decoded; });
    it->taken = true;
    return std::move(it->picture);
}

}  // namespace engine
