#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/RenderContext.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Camera;
class Renderable;
class Scene;

struct PixelSize {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

// Owns the SDL renderer of a window (or of a surface when headless) and draws a scene's cameras.
// Textures and render targets made with it must be released before it is destroyed.
class Renderer {
  public:
    // Accelerated when the system offers it, otherwise software; null (logged) when neither starts.
    static std::unique_ptr<Renderer> Create(SDL_Window* window, bool vsync = true);
    // Software rendering into a caller-owned surface that outlives the renderer.
    static std::unique_ptr<Renderer> CreateForSurface(SDL_Surface* surface);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* Sdl() const { return renderer_; }
    // The renderer created last and still alive (the game has one).
    static Renderer* Current();
    // Whether an off-screen target of this SDL pixel format can be rendered into.
    bool SupportsTargetFormat(uint32_t sdlPixelFormat) const;
    bool IsSoftware() const { return software_; }
    PixelSize OutputSize() const;

    // Clears the screen, draws every enabled camera in depth order, then the overlays in screen pixels.
    void RenderScene(Scene& scene);
    void Present();
    // The screen as 24-bit RGB, rows top to bottom. Read before Present: afterwards the back buffer
    // of an accelerated renderer is undefined.
    bool ReadPixelsRGB24(std::vector<uint8_t>& out, int& width, int& height);

  private:
    Renderer(SDL_Renderer* renderer, bool software);
    void DrawCamera(Scene& scene, Camera& camera, PixelSize screen);
    void DrawSorted();

    // Sorting keys carry the registry index so std::sort is stable without a scratch buffer.
    struct CameraEntry {
        float depth;
        uint32_t order;
        Camera* camera;
    };
    struct DrawEntry {
        int sortingOrder;
        uint32_t order;
        Renderable* renderable;
    };

    SDL_Renderer* renderer_;
    bool software_;
    RenderContext context_;
    std::vector<CameraEntry> cameras_;
    std::vector<DrawEntry> draws_;
};

}  // namespace engine
