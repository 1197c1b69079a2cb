#pragma once

#include <span>
#include <vector>

#include "engine/Math.h"

struct SDL_Renderer;

namespace engine {

class Texture;
struct Sprite;
class Camera;

// A vertex in target pixels (origin top-left, y down) with texture coordinates 0..1.
struct Vertex {
    Vec2 position;
    Color32 color;
    Vec2 uv;
};

// What a Renderable draws with. Geometry goes through SDL_RenderGeometry; colour is per vertex
// (SDL ignores a texture's colour and alpha modulation there).
class RenderContext {
  public:
    explicit RenderContext(SDL_Renderer* renderer);

    SDL_Renderer* Sdl() const { return renderer_; }
    int TargetWidth() const { return targetWidth_; }
    int TargetHeight() const { return targetHeight_; }
    const Camera* CurrentCamera() const { return camera_; }
    // World units to target pixels for the camera being drawn.
    const Affine2& WorldToPixels() const { return worldToPixels_; }

    // texture may be null for flat colour.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    // A sprite placed by a world matrix (units), tinted.
    void DrawSprite(const Sprite& sprite, const Affine2& world, Color tint, bool flipX = false,
                    bool flipY = false);

    // Set by the renderer for each camera pass.
    void BeginPass(const Camera* camera, const Affine2& worldToPixels, int targetWidth, int targetHeight) {
        camera_ = camera;
        worldToPixels_ = worldToPixels;
        targetWidth_ = targetWidth;
        targetHeight_ = targetHeight;
    }

  private:
    SDL_Renderer* renderer_;
    bool software_ = false;            // textured triangles go through the overflow guard
    std::vector<Vertex> cutVertices_;  // reused by the guard, so a steady frame allocates nothing
    std::vector<int> cutIndices_;
    const Camera* camera_ = nullptr;
    Affine2 worldToPixels_{};
    int targetWidth_ = 0;
    int targetHeight_ = 0;
};

}  // namespace engine
