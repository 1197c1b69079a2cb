/*
 * Makes an SDL target texture, wraps it in a shared Texture and reads its pixels back through the
 * renderer. Create checks the arguments and is the one way to get an object, so a live one has a
 * renderer and a positive size. Reading and destruction both ask the renderer for its current
 * target, so the SDL renderer must outlive the object.
 */
#include "engine/RenderTarget.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/Texture.h"

namespace engine {

std::unique_ptr<RenderTarget> RenderTarget::Create(SDL_Renderer* renderer, int width, int height) {
    if (!renderer || width <= 0 || height <= 0) {
        spdlog::error("render target: cannot make a {}x{} target{}", width, height,
                      renderer ? "" : " without a renderer");
        return nullptr;
    }
    SDL_Texture* sdl =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!sdl) {
        spdlog::error("render target: could not create a {}x{} target texture: {}", width, height,
                      SDL_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture>(sdl, width, height, "render target");
    return std::unique_ptr<RenderTarget>(new RenderTarget(renderer, std::move(texture), width, height));
}

RenderTarget::RenderTarget(SDL_Renderer* renderer, std::shared_ptr<engine::Texture> texture, int width,
                           int height)
    : renderer_(renderer), texture_(std::move(texture)), width_(width), height_(height) {}

RenderTarget::~RenderTarget() {
    // Never leave SDL drawing into a texture that is about to go.
    if (SDL_GetRenderTarget(renderer_) == texture_->Sdl())
        SDL_SetRenderTarget(renderer_, nullptr);
}

bool RenderTarget::ReadPixelsRGB24(std::vector<uint8_t>& out) const {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (previous != texture_->Sdl() && SDL_SetRenderTarget(renderer_, texture_->Sdl()) != 0) {
        spdlog::error("render target: could not select the {}x{} target: {}", width_, height_,
                      SDL_GetError());
        return false;
    }
    // The size_t cast comes before the multiplications, so a large target does not overflow int. A
    // 4x2 target takes 24 bytes, in rows of 12.
    out.resize(static_cast<size_t>(width_) * height_ * 3);
    const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, out.data(), width_ * 3);
    if (rc != 0)
        spdlog::error("render target: reading back {}x{} pixels failed: {}", width_, height_, SDL_GetError());
    // The old target comes back before the result is acted on, so a failed read restores it too.
    if (previous != texture_->Sdl())
        SDL_SetRenderTarget(renderer_, previous);
    if (rc != 0) {
        out.clear();
        return false;
    }
    return true;
}

}  // namespace engine
