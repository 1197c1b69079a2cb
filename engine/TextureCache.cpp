/*
 * Keeps one shared texture per key and settles how a file becomes one: a stored entry, a
 * remembered failure, a prefetched picture or a fresh decode. The renderer sits in a shared cell,
 * so a picture loaded before it exists finds it there after AttachRenderer.
 */
#include "engine/TextureCache.h"

#include "engine/ImageCodec.h"
#include "engine/PicturePrefetch.h"
#include "engine/Texture.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(std::make_shared<SDL_Renderer*>(renderer)) {}

void TextureCache::AttachRenderer(SDL_Renderer* renderer) {
    *renderer_ = renderer;
}

bool TextureCache::UploadDeferred() {
    // With no renderer attached nothing uploads, so the result is false even while pictures wait.
    // A failed upload counts as true and is no longer pending.
    for (const auto& [key, texture] : textures_)
        if (texture->UploadPending())
            return true;
    return false;
}

std::string TextureCache::KeyOf(const std::filesystem::path& path) {
    // Works on the text alone, without the disk: "a/./b/../c.png" becomes "a/c.png".
    return path.lexically_normal().generic_string();
}

std::shared_ptr<Texture> TextureCache::Load(const std::filesystem::path& path) {
    std::string key = KeyOf(path);
    if (auto it = textures_.find(key); it != textures_.end())
        return it->second;
    if (failed_.contains(key))
        return nullptr;
    // A picture taken without pixels is not decoded again below; it ends up in failed_.
    std::optional<PreparedPicture> picture = prefetch_ ? prefetch_->Take(path) : std::nullopt;
    if (!picture)
        if (const SurfacePtr surface{LoadImageFile(path)})
            picture = Texture::Prepare(surface.get(), key);
    std::shared_ptr<Texture> texture;
    if (picture && picture->rgba)
        texture = *renderer_ ? Texture::Upload(*renderer_, std::move(*picture), key)
                             : Texture::Deferred(renderer_, std::move(*picture), key);
    if (!texture) {
        failed_.insert(std::move(key));
        return nullptr;
    }
    textures_.emplace(std::move(key), texture);
    return texture;
}

std::shared_ptr<Texture> TextureCache::Get(std::string_view key) const {
    auto it = textures_.find(key);
    return it != textures_.end() ? it->second : nullptr;
}

void TextureCache::Put(std::string key, std::shared_ptr<Texture> texture) {
    // Forgotten even when the new texture is null, so the next Load tries the file again.
    if (auto it = failed_.find(key); it != failed_.end())
        failed_.erase(it);
    if (!texture) {
        textures_.erase(key);
        return;
    }
    textures_.insert_or_assign(std::move(key), std::move(texture));
}

size_t TextureCache::RemoveUnused() {
    // A count of 1 is the map's own reference.
    return std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::Clear() {
    textures_.clear();
    failed_.clear();
}

}  // namespace engine
