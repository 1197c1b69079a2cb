#include "engine/Texture.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {
Texture::Totals g_live;  // textures are made and freed on the main thread only
}

Texture::Totals Texture::Live() {
    return g_live;
}

Texture::Texture(SDL_Texture* texture, int width, int height, std::string name)
    : texture_(texture), width_(width), height_(height), name_(std::move(name)) {
    ++g_live.count;
    g_live.bytes += int64_t{width} * height * 4;
    // Straight-alpha pictures everywhere; a texture that wants another mode sets it afterwards.
    if (texture_)
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
}

Texture::~Texture() {
    --g_live.count;
    g_live.bytes -= int64_t{width_} * height_ * 4;
    if (texture_)
        SDL_DestroyTexture(texture_);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                              std::string name) {
    if (!renderer || !surface) {
        spdlog::error("texture {:?}: no {} to upload", name, renderer ? "surface" : "renderer");
        return nullptr;
    }
    // One known layout for every texture, whatever the decoder produced (palette, RGB, BGRA...).
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        spdlog::error("texture {:?}: could not convert {}x{} surface to RGBA: {}", name, surface->w,
                      surface->h, SDL_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rgba);
    const int width = rgba->w, height = rgba->h;
    if (rgba != surface)
        SDL_FreeSurface(rgba);
    if (!texture) {
        spdlog::error("texture {:?}: could not create {}x{} texture: {}", name, width, height,
                      SDL_GetError());
        return nullptr;
    }
    return std::make_shared<Texture>(texture, width, height, std::move(name));
}

Sprite Sprite::Whole(std::shared_ptr<Texture> texture) {
    Sprite sprite;
    if (texture) {
        const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        sprite.rect = {0, 0, w, h};
        sprite.pivot = {w / 2, h / 2};
    }
    sprite.texture = std::move(texture);
    return sprite;
}

}  // namespace engine
