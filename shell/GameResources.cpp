/*
 * Finds pictures and texts by name and serves the pictures from one shared TextureCache. A name is
 * resolved inside its folder first, then the file is loaded through the cache and wrapped as a
 * sprite. The cache exists only from a bind until Unbind: outside that time picture requests give
 * empty sprites and Put does nothing, while Text, which needs no cache, still reads.
 */
#include "shell/GameResources.h"

#include <spdlog/spdlog.h>

#include <memory>
#include <set>

#include "engine/PicturePrefetch.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"
#include "foundation/GameServices.h"
#include "platform/Files.h"

namespace CoreUI {
namespace {

std::unique_ptr<engine::TextureCache>& Bound() {
    // Created on first use, so callers do not depend on the order in which static objects are
    // initialised.
    static std::unique_ptr<engine::TextureCache> cache;
    return cache;
}

engine::TextureCache* Cache() {
    return Bound().get();
}

engine::Sprite SpriteOf(std::shared_ptr<engine::Texture> texture) {
    if (!texture)
        return {};
    return engine::Sprite::Whole(std::move(texture));
}

}  // namespace

std::optional<std::filesystem::path> GameResources::ResourceFile(
    std::string_view resourceName, std::initializer_list<std::string_view> extensions) {
    const auto& dir = Services().files.resourceDir;
    // Checked before the search, so a name that leads out of the folder is never tried with the
    // extensions.
    if (!platform::ResolveInside(dir, resourceName))
        return std::nullopt;
    return platform::FindResource(dir, resourceName, extensions);
}

engine::Sprite GameResources::Sprite(std::string_view resourceName) {
    engine::TextureCache* cache = Cache();
    const auto file = ResourceFile(resourceName, {".png", ".jpg"});
    // Tested before the missing file, so a request made while unbound neither logs nor uses up the
    // one warning for that name.
    if (!cache)
        return {};
    if (!file) {
        // Once per name: a missing button plate is asked for by every button.
        static std::set<std::string, std::less<>> reported;
        // insert tells whether the name was new: the first request logs, later ones find it in the
        // set. The set outlives Unbind, so a name once reported stays quiet after another Bind.
        if (reported.insert(std::string(resourceName)).second)
            spdlog::warn("resources: no picture '{}'", resourceName);
        return {};
    }
    return SpriteOf(cache->Load(*file));
}

engine::Sprite GameResources::AssetSprite(std::string_view assetPath) {
    engine::TextureCache* cache = Cache();
    // No extension is tried here, unlike in Sprite, so the path must carry its own.
    const auto file = platform::ResolveInside(Services().files.assetDir, assetPath);
    if (!cache || !file)
        return {};
    return SpriteOf(cache->Load(*file));
}

engine::Sprite GameResources::FileSprite(const std::filesystem::path& file) {
    engine::TextureCache* cache = Cache();
    return cache ? SpriteOf(cache->Load(file)) : engine::Sprite{};
}

void GameResources::Put(const std::string& key, std::shared_ptr<engine::Texture> texture) {
    if (engine::TextureCache* cache = Cache())
        cache->Put(key, std::move(texture));
}

std::optional<std::string> GameResources::Text(std::string_view resourceName) {
    const auto file = ResourceFile(resourceName, {".txt", ".json"});
    if (!file) {
        spdlog::warn("resources: no text '{}'", resourceName);
        return std::nullopt;
    }
    return platform::ReadTextFile(*file);
}

void GameResources::Bind(engine::Renderer* renderer, std::shared_ptr<engine::PicturePrefetch> prefetch) {
    if (!renderer) {
        Unbind();
        return;
    }
    BindBeforeRenderer(std::move(prefetch));
    AttachRenderer(*renderer);
}

void GameResources::BindBeforeRenderer(std::shared_ptr<engine::PicturePrefetch> prefetch) {
    // A second bind destroys the earlier cache, so whatever was loaded or Put before it has to be
    // supplied again.
    Bound() = std::make_unique<engine::TextureCache>();
    Bound()->UsePrefetch(std::move(prefetch));
}

void GameResources::AttachRenderer(engine::Renderer& renderer) {
    // Without a cache there is nothing to attach to and the call has no effect, so a bind must
    // come first.
    if (engine::TextureCache* cache = Cache())
        cache->AttachRenderer(renderer.Sdl());
}

bool GameResources::UploadDeferred() {
    engine::TextureCache* cache = Cache();
    return cache && cache->UploadDeferred();
}

size_t GameResources::UnloadUnused() {
    engine::TextureCache* cache = Cache();
    return cache ? cache->RemoveUnused() : 0;
}

void GameResources::Unbind() {
    Bound().reset();
}

}  // namespace CoreUI
