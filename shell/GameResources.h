#pragma once
// Pictures and texts of the built-in resource folder (by name, without extension) and the packaged
// asset folder (by path), each decoded once and shared. Names from data are checked: one that would
// leave its folder is refused and logged.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Texture.h"

namespace engine {
class PicturePrefetch;
class Renderer;
}  // namespace engine

namespace CoreUI {

class GameResources {
  public:
    // A sprite over the whole picture, pivot at its centre, 100 pixels a unit; an empty sprite
    // (no texture) when missing.
    static engine::Sprite Sprite(std::string_view resourceName);
    static engine::Sprite AssetSprite(std::string_view assetPath);
    // The same from an already located file (archive pictures in the data folder).
    static engine::Sprite FileSprite(const std::filesystem::path& file);
    // Puts a picture decoded elsewhere under a key, replacing what the key held.
    static void Put(const std::string& key, std::shared_ptr<engine::Texture> texture);
    static std::optional<std::string> Text(std::string_view resourceName);
    static std::optional<std::filesystem::path> ResourceFile(
        std::string_view resourceName, std::initializer_list<std::string_view> extensions);
    // Pictures are decoded for one renderer: bind it before loading, unbind (dropping every
    // picture) before it goes away. Unbound, every picture reads as missing.
    // `prefetch` (may be null) holds pictures already being decoded on worker threads.
    static void Bind(engine::Renderer* renderer, std::shared_ptr<engine::PicturePrefetch> prefetch = nullptr);
    // Start-up binds before its renderer exists, so the scene is built while the renderer starts:
    // pictures load meanwhile and are uploaded once it is attached, each when first drawn or by
    // UploadDeferred (one a call; false when none is left).
    static void BindBeforeRenderer(std::shared_ptr<engine::PicturePrefetch> prefetch);
    static void AttachRenderer(engine::Renderer& renderer);
    static bool UploadDeferred();
    static void Unbind();
    // Frees the pictures nothing holds any more (after a group of screens is released).
    static size_t UnloadUnused();
};

}  // namespace CoreUI
