#include "engine/Texture.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstddef>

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
    // Upload says what is missing, a surface that could not be converted included.
    return Upload(renderer, Prepare(surface, name), std::move(name));
}

PreparedPicture Texture::Prepare(SDL_Surface* surface, std::string_view name) {
    PreparedPicture prepared;
    if (!surface)
        return prepared;
    // One known layout for every texture, whatever the decoder produced (palette, RGB, BGRA...).
    // A surface already in it is copied by reference: the caller keeps its own.
    if (surface->format->format == SDL_PIXELFORMAT_RGBA32) {
        ++surface->refcount;
        prepared.rgba.reset(surface);
    } else {
        prepared.rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    SDL_Surface* rgba = prepared.rgba.get();
    if (!rgba) {
        spdlog::error("texture {:?}: could not convert {}x{} surface to RGBA: {}", name, surface->w,
                      surface->h, SDL_GetError());
        return prepared;
    }
    // A decoder's format without alpha (a JPEG) is opaque as it stands; large pictures with alpha
    // are scanned once here, where their pixels are at hand.
    const bool sourceHasAlpha = SDL_ISPIXELFORMAT_ALPHA(surface->format->format) || surface->format->palette;
    if (sourceHasAlpha && int64_t{rgba->w} * rgba->h >= kCoverageMinTexels && SDL_LockSurface(rgba) == 0) {
        prepared.coverage = std::make_unique<AlphaCoverage>(
            AlphaCoverage::Of(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch));
        SDL_UnlockSurface(rgba);
    }
    prepared.opaque = !sourceHasAlpha || (prepared.coverage && prepared.coverage->opaque);
    return prepared;
}

std::shared_ptr<Texture> Texture::Upload(SDL_Renderer* renderer, PreparedPicture picture, std::string name) {
    SDL_Surface* rgba = picture.rgba.get();
    if (!renderer || !rgba) {
        spdlog::error("texture {:?}: no {} to upload", name, renderer ? "picture" : "renderer");
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rgba);
    if (!texture) {
        spdlog::error("texture {:?}: could not create {}x{} texture: {}", name, rgba->w, rgba->h,
                      SDL_GetError());
        return nullptr;
    }
    auto made = std::make_shared<Texture>(texture, rgba->w, rgba->h, std::move(name));
    made->opaque_ = picture.opaque;
    made->coverage_ = std::move(picture.coverage);
    return made;
}

std::shared_ptr<Texture> Texture::Deferred(std::shared_ptr<SDL_Renderer* const> renderer,
                                           PreparedPicture picture, std::string name) {
    SDL_Surface* rgba = picture.rgba.get();
    if (!renderer || !rgba) {
        spdlog::error("texture {:?}: no {} to upload later", name, renderer ? "picture" : "renderer");
        return nullptr;
    }
    auto made = std::make_shared<Texture>(nullptr, rgba->w, rgba->h, std::move(name));
    made->opaque_ = picture.opaque;
    made->coverage_ = std::move(picture.coverage);
    made->pending_ =
        std::make_unique<PendingUpload>(PendingUpload{std::move(renderer), std::move(picture.rgba)});
    return made;
}

bool Texture::UploadPending() const {
    if (!pending_ || !*pending_->renderer)
        return false;
    const std::unique_ptr<PendingUpload> pending = std::move(pending_);
    texture_ = SDL_CreateTextureFromSurface(*pending->renderer, pending->rgba.get());
    if (!texture_) {
        // Not tried again: the picture then draws as a missing one does.
        spdlog::error("texture {:?}: could not create the deferred {}x{} texture: {}", name_, width_, height_,
                      SDL_GetError());
        return true;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    return true;
}

AlphaCoverage AlphaCoverage::Of(const uint8_t* rgba, int width, int height, int pitch) {
    AlphaCoverage c;
    if (width <= 0 || height <= 0)
        return c;
    c.columns = (width + kCell - 1) / kCell;
    c.rows = (height + kCell - 1) / kCell;
    c.filled.assign(static_cast<size_t>(c.columns) * c.rows, 0);
    c.opaque = true;
    // A cell counts as shown when a texel within one texel of it has alpha: filtering reads one
    // texel over the edge, so such a neighbour of a drawn cell is not quite clear. First per texel
    // row and cell column, then over the rows of each cell.
    std::vector<uint8_t> rowShows(static_cast<size_t>(height) * c.columns, 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba + static_cast<ptrdiff_t>(y) * pitch;
        uint8_t* shows = &rowShows[static_cast<size_t>(y) * c.columns];
        for (int x = 0; x < width; ++x) {
            const uint8_t a = row[x * 4 + 3];
            if (a == 255)
                continue;
            c.opaque = false;
            break;
        }
        for (int k = 0; k < c.columns; ++k) {
            const int x0 = std::max(0, k * kCell - 1), x1 = std::min(width, (k + 1) * kCell + 1);
            for (int x = x0; x < x1; ++x)
                if (row[x * 4 + 3] != 0) {
                    shows[k] = 1;
                    break;
                }
        }
    }
    for (int r = 0; r < c.rows; ++r) {
        const int y0 = std::max(0, r * kCell - 1), y1 = std::min(height, (r + 1) * kCell + 1);
        for (int y = y0; y < y1; ++y)
            for (int k = 0; k < c.columns; ++k)
                c.filled[static_cast<size_t>(r * c.columns + k)] |=
                    rowShows[static_cast<size_t>(y) * c.columns + k];
    }
    c.partial = std::find(c.filled.begin(), c.filled.end(), 0) != c.filled.end();
    return c;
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
