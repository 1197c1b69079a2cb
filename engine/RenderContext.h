#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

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

// Draw calls of one frame: what renderables asked for, and what reached SDL after batching.
struct RenderStats {
    int submissions = 0;  // DrawTriangles calls
    int sdlCalls = 0;     // SDL_RenderGeometry calls
    int triangles = 0;
};

// Sees every batch as it is handed to SDL (benchmarks replay them straight into SDL).
class BatchObserver {
  public:
    virtual ~BatchObserver() = default;
    virtual void OnBatch(SDL_Texture* texture, std::span<const Vertex> vertices,
                         std::span<const int> indices) = 0;
};

// What a Renderable draws with. Geometry goes through SDL_RenderGeometry; colour is per vertex
// (SDL ignores a texture's colour and alpha modulation there), so consecutive triangles of one
// texture and blend mode are gathered and reach SDL in one call, whatever their tints.
class RenderContext {
  public:
    explicit RenderContext(SDL_Renderer* renderer);

    // The raw renderer, with everything gathered so far handed to it first, so direct SDL calls
    // (a clip rectangle, a target switch) land in drawing order.
    SDL_Renderer* Sdl() {
        Flush();
        return renderer_;
    }
    // SDL's software renderer: it copies upright textured quads as rectangles, each rounded to
    // whole pixels on its own.
    bool Software() const { return software_; }
    int TargetWidth() const { return targetWidth_; }
    int TargetHeight() const { return targetHeight_; }
    const Camera* CurrentCamera() const { return camera_; }
    // World units to target pixels for the camera being drawn.
    const Affine2& WorldToPixels() const { return worldToPixels_; }

    // texture may be null for flat colour. Indices may be empty for a plain triangle list.
    void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    // A sprite placed by a world matrix (units), tinted.
    void DrawSprite(const Sprite& sprite, const Affine2& world, Color tint, bool flipX = false,
                    bool flipY = false);
    // Hands the gathered triangles to SDL.
    void Flush();

    // Set by the renderer for each camera pass.
    void BeginPass(const Camera* camera, const Affine2& worldToPixels, int targetWidth, int targetHeight) {
        Flush();
        ++pass_;
        camera_ = camera;
        worldToPixels_ = worldToPixels;
        targetWidth_ = targetWidth;
        targetHeight_ = targetHeight;
    }

    // Counts the passes begun, so a drawer can tell a later pass from the one it last drew in.
    uint64_t Pass() const { return pass_; }

    const RenderStats& Stats() const { return stats_; }
    void ResetStats() { stats_ = {}; }
    void SetBatchObserver(BatchObserver* observer) { observer_ = observer; }

  private:
    SDL_Renderer* renderer_;
    bool software_ = false;  // textured triangles go through the overflow guard
    // The open batch; reused, so a steady frame allocates nothing.
    SDL_Texture* batchTexture_ = nullptr;
    int batchBlend_ = 0;
    int batchTexWidth_ = 0, batchTexHeight_ = 0;  // for the guard
    std::vector<Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<Vertex> cutVertices_;  // reused by the guard
    std::vector<int> cutIndices_;
    RenderStats stats_;
    BatchObserver* observer_ = nullptr;
    const Camera* camera_ = nullptr;
    Affine2 worldToPixels_{};
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    uint64_t pass_ = 0;
};

}  // namespace engine
