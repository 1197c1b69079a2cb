#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

struct SDL_Renderer;

namespace engine {

class PicturePrefetch;
class Texture;

// Textures by key (a file's path or a given name), each decoded once. A file that failed to decode
// is remembered too, so a missing picture is not retried every frame.
class TextureCache {
  public:
    // Without a renderer, pictures load (decoded, sized, scanned) and wait for AttachRenderer:
    // each is uploaded when first drawn or by UploadDeferred. With one, they upload as they load.
    explicit TextureCache(SDL_Renderer* renderer = nullptr);
    void AttachRenderer(SDL_Renderer* renderer);
    // Uploads one picture that loaded before the renderer was attached; false when none is left.
    bool UploadDeferred();

    // Keyed by the path in normal form; null (logged once) when the file does not decode.
    std::shared_ptr<Texture> Load(const std::filesystem::path& path);
    // Null when nothing is stored under the key.
    std::shared_ptr<Texture> Get(std::string_view key) const;
    // Replaces whatever the key held, a remembered failure included; a null texture removes the key.
    void Put(std::string key, std::shared_ptr<Texture> texture);
    void Clear();
    // Drops the textures nothing outside the cache holds any more; returns how many went.
    size_t RemoveUnused();
    size_t Size() const { return textures_.size(); }

    static std::string KeyOf(const std::filesystem::path& path);

    // Pictures decoded ahead on worker threads: a load of one of them takes its pixels instead of
    // decoding. The prefetch must outlive the cache's loads.
    void UsePrefetch(std::shared_ptr<PicturePrefetch> prefetch) { prefetch_ = std::move(prefetch); }

  private:
    std::shared_ptr<SDL_Renderer*> renderer_;  // shared with the deferred pictures
    std::shared_ptr<PicturePrefetch> prefetch_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::set<std::string, std::less<>> failed_;
};

}  // namespace engine
