#pragma once
// Pictures known to be needed soon, decoded on worker threads ahead of their first use, so start-up
// does not decode them one after another on the main thread (and can decode while the renderer's
// context is being created). The texture cache takes each one when it is first loaded.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/Texture.h"

namespace engine {

class PicturePrefetch {
  public:
    // Starts decoding at once; the workers end when the list is done. By default one worker a core,
    // at least 3 and at most kMaxWorkers: the doll's atlas pages are most of the start-up's decoding,
    // and the loading uploads them a few frames in.
    static constexpr int kMaxWorkers = 6;
    static int DefaultWorkers();
    explicit PicturePrefetch(std::vector<std::filesystem::path> files, int workers = DefaultWorkers());
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The file's pixels, decoded and prepared for upload, waiting for its worker if need be; nullopt
    // when the file is not on the list or was taken before (the caller then decodes it itself). A
    // null `rgba` is a file that did not decode (already logged).
    std::optional<PreparedPicture> Take(const std::filesystem::path& file);

  private:
    struct Entry {
        std::string key;
        PreparedPicture picture;
        bool decoded = false;
        bool taken = false;
    };
    void Work();

    std::vector<std::filesystem::path> files_;
    std::vector<Entry> entries_;
    std::atomic<size_t> next_{0};
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::vector<std::thread> threads_;
};

}  // namespace engine
