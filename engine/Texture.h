#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// A GPU (or software renderer) picture. Owns its SDL_Texture.
class Texture {
  public:
    Texture(SDL_Texture* texture, int width, int height, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Uploads a surface (any format; converted to straight-alpha RGBA). Null on failure, logged.
    static std::shared_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                                std::string name = {});

    SDL_Texture* Sdl() const { return texture_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }

    // Textures alive now and their pixels at 4 bytes each (what a memory report counts).
    struct Totals {
        int64_t count = 0;
        int64_t bytes = 0;
    };
    static Totals Live();

  private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    std::string name_;
};

// A region of a texture placed in the world at 100 pixels a unit (by default) around its pivot.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;   // pixels in the texture, origin top-left
    Vec2 pivot;  // pixels from the rect's bottom-left corner
    float pixelsPerUnit = 100;
    // 9-slice borders in pixels (left, bottom, right, top); all zero when not sliced.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    static Sprite Whole(std::shared_ptr<Texture> texture);  // whole texture, centred pivot
    Vec2 SizeInUnits() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

}  // namespace engine
