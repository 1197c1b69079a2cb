#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GlFramePacing.h"
#include "engine/RenderContext.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

class Camera;
class Renderable;
class Scene;

// Which SDL renderer draws. Auto: the accelerated one (GLES2, else desktop GL), falling back to
// software only when no context starts. Gl refuses the fallback; Software never tries GL.
enum class RendererChoice { Auto, Gl, Software };

std::optional<RendererChoice> ParseRendererChoice(std::string_view name);
std::string_view RendererChoiceName(RendererChoice choice);

// Starts SDL's video for a run without a display: the offscreen driver (EGL contexts without a
// window system), or the dummy one when offscreen cannot start. A driver named in SDL_VIDEODRIVER
// is kept. False with `error` set when neither starts.
bool StartHeadlessVideo(std::string& error);

// The flags a window needs for `choice` to draw in it. For GL it also asks for the context of the
// first accelerated driver (GLES2), so that SDL need not make the window again when the renderer
// starts, and with it unload and load the GL driver a second time.
uint32_t PrepareWindowForRenderer(RendererChoice choice);

// Owns the SDL renderer of a window (or of a surface when headless) and draws a scene's cameras.
// Textures and render targets made with it must be released before it is destroyed.
class Renderer {
  public:
    // On a window, by `choice`; null (logged) when nothing that choice allows starts.
    static std::unique_ptr<Renderer> Create(SDL_Window* window, RendererChoice choice = RendererChoice::Auto,
                                            bool vsync = true);
    // Without a display (StartHeadlessVideo first): a hidden window of that size on the offscreen
    // driver drawn by GL, or software onto a surface of its own when GL cannot start (or is not
    // chosen). The choice and the reason are logged.
    static std::unique_ptr<Renderer> CreateHeadless(int width, int height,
                                                    RendererChoice choice = RendererChoice::Auto);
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
    // SDL's name of the renderer: "opengles2", "opengl" or "software".
    std::string_view Name() const { return name_; }
    PixelSize OutputSize() const;
    // Draw calls of the last RenderScene.
    const RenderStats& FrameStats() const { return frameStats_; }
    RenderContext& Context() { return context_; }

    // Clears the screen, draws every enabled camera in depth order, then the overlays in screen pixels.
    // A frame nobody sees (headless, not read back) still goes through the whole draw, render targets
    // such as snapshots included, but fills one pixel of the screen: filling it is most of a frame's
    // cost.
    enum class ScreenFill { Whole, OnePixel };
    void RenderScene(Scene& scene, ScreenFill fill = ScreenFill::Whole);
    void Present();
    // The screen as 24-bit RGB, rows top to bottom. Read before Present: afterwards the back buffer
    // of an accelerated renderer is undefined.
    bool ReadPixelsRGB24(std::vector<uint8_t>& out, int& width, int& height);

  private:
    Renderer(SDL_Renderer* renderer, SDL_Window* ownedWindow = nullptr, SDL_Surface* ownedSurface = nullptr);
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
    SDL_Window* ownedWindow_;    // headless GL
    SDL_Surface* ownedSurface_;  // headless software
    bool software_;
    GlFramePacing pacing_;
    std::string name_;
    RenderContext context_;
    RenderStats frameStats_;
    std::vector<CameraEntry> cameras_;
    std::vector<DrawEntry> draws_;
};

}  // namespace engine
