#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Renderer;

namespace engine {

class Texture;

// An off-screen RGBA picture a camera can render into; readable back and drawable as a texture.
// Like every texture it must go before the renderer it was made with.
class RenderTarget {
  public:
    // Null (logged) when the renderer cannot make target textures of that size.
    static std::unique_ptr<RenderTarget> Create(SDL_Renderer* renderer, int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::shared_ptr<engine::Texture>& Texture() const { return texture_; }

    // 24-bit RGB, rows top to bottom, no padding. Leaves the renderer's current target as it was.
    bool ReadPixelsRGB24(std::vector<uint8_t>& out) const;

  private:
    RenderTarget(SDL_Renderer* renderer, std::shared_ptr<engine::Texture> texture, int width, int height);

    SDL_Renderer* renderer_;
    std::shared_ptr<engine::Texture> texture_;
    int width_;
    int height_;
};

}  // namespace engine
