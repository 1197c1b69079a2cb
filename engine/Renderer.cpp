/*
 * Starts an SDL renderer, accelerated or software, and draws a scene's cameras and overlays with
 * it. The factory functions differ in where the pixels go and who frees that place; each ends in
 * the private constructor, which takes over the SDL renderer. RenderScene sorts the cameras, has
 * DrawCamera collect and draw what each one sees, then draws the overlays, all through one
 * RenderContext. That context holds triangles back to batch them, so it is flushed before a
 * camera's target is selected, before pixels are read and before the frame is presented.
 */
#include "engine/Renderer.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/RenderTarget.h"
#include "engine/Renderable.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

namespace engine {

namespace {

const char* RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "unknown";
}

// SDL clears with the current draw colour, so this colour also stays set on the renderer
// afterwards.
void Clear(SDL_Renderer* renderer, Color color) {
    const Color32 c = ToColor32(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

}  // namespace

// The match is exact and case-sensitive: "gl" gives Gl, while "GL" or an empty name gives nullopt.
std::optional<RendererChoice> ParseRendererChoice(std::string_view name) {
    if (name == "auto")
        return RendererChoice::Auto;
    if (name == "gl")
        return RendererChoice::Gl;
    if (name == "software")
        return RendererChoice::Software;
    return std::nullopt;
}

std::string_view RendererChoiceName(RendererChoice choice) {
    switch (choice) {
        case RendererChoice::Gl:
            return "gl";
        case RendererChoice::Software:
            return "software";
        // Auto shares the final return with a value outside the enum. Without a default label the
        // compiler can still warn about an enumerator left out.
        case RendererChoice::Auto:
            break;
    }
    return "auto";
}

// Video that already runs is accepted whatever its driver, and the environment is then left alone.
bool StartHeadlessVideo(std::string& error) {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // A driver the caller named is kept (dummy forces the software path).
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // An empty variable counts as unset.
    if (!asked || !*asked)
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    // Copied now, because the second attempt can replace SDL's error text and both reasons go into
    // the final message.
    const std::string offscreenError = SDL_GetError();
    spdlog::warn("renderer: the {} video driver did not start ({}); trying dummy",
                 asked && *asked ? asked : "offscreen", offscreenError);
    // This overwrites the variable even if the caller had named a driver, since that driver has
    // just failed. The new value stays set for the process.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
        return true;
    error =
        "no headless video driver starts (offscreen: " + offscreenError + "; dummy: " + SDL_GetError() + ")";
    return false;
}

// Call it before creating the window: SDL reads these attributes when it makes a GL window and its
// context. Software needs no flags and leaves the attributes untouched.
uint32_t PrepareWindowForRenderer(RendererChoice choice) {
    if (choice == RendererChoice::Software)
        return 0;
    // What SDL's GLES2 renderer asks for (ES 2.0 or later); any other context makes it remake the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    return SDL_WINDOW_OPENGL;
}

namespace {

// GLES2 first: the context a phone draws with, and the quicker to start on Mesa.
constexpr const char* kAcceleratedDrivers[] = {"opengles2", "opengl"};

// Gives the driver's position in SDL's own list, which depends on how SDL was built, or -1 when
// the name is not in it.
int DriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && SDL_strcmp(info.name, name) == 0)
            return i;
    }
    return -1;
}

// The first accelerated renderer that starts, or null with why each failed in `why`.
SDL_Renderer* CreateAccelerated(SDL_Window* window, Uint32 present, std::string& why) {
    // Naming a driver turns SDL's own command batching off unless asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    for (const char* name : kAcceleratedDrivers) {
        const int index = DriverIndex(name);
        // A negative index must not go on to SDL_CreateRenderer, where -1 means any driver that
        // fits the flags.
        if (index < 0) {
            // Reasons are joined with "; ", so two missing drivers read "opengles2: not built into
            // SDL; opengl: not built into SDL".
            why += std::string(why.empty() ? "" : "; ") + name + ": not built into SDL";
            continue;
        }
        if (SDL_Renderer* r = SDL_CreateRenderer(
                window, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | present))
            return r;
        why += std::string(why.empty() ? "" : "; ") + name + ": " + SDL_GetError();
    }
    return nullptr;
}

}  // namespace

// The window stays the caller's: it is not passed to the constructor, so the destructor leaves it
// alone.
std::unique_ptr<Renderer> Renderer::Create(SDL_Window* window, RendererChoice choice, bool vsync) {
    if (!window) {
        spdlog::error("renderer: no window");
        return nullptr;
    }
    const Uint32 present = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    std::string why;
    if (choice != RendererChoice::Software) {
        if (SDL_Renderer* r = CreateAccelerated(window, present, why)) {
            spdlog::info("renderer: {} (asked for {})", RendererName(r), RendererChoiceName(choice));
            return std::unique_ptr<Renderer>(new Renderer(r));
        }
        // Only Auto goes on to the software renderer below; Gl ends here with the collected
        // reasons.
        if (choice == RendererChoice::Gl) {
            spdlog::error("renderer: gl was asked for and no GL context starts ({})", why);
            return nullptr;
        }
    } else {
        why = "asked for";
    }
    // Software arrives here directly, Auto after both GL drivers failed. With -1 SDL picks the
    // driver by the flags, and vsync is not requested on this path.
    if (SDL_Renderer* r =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)) {
        if (choice == RendererChoice::Software)
            spdlog::info("renderer: software (asked for)");
        else
            spdlog::warn("renderer: software, no GL context starts ({})", why);
        return std::unique_ptr<Renderer>(new Renderer(r));
    }
    spdlog::error("renderer: none could start (accelerated: {}; software: {})", why, SDL_GetError());
    return nullptr;
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(int width, int height, RendererChoice choice) {
    if (width <= 0 || height <= 0) {
        spdlog::error("renderer: cannot draw a {}x{} screen", width, height);
        return nullptr;
    }
    std::string why = "asked for";
    if (choice != RendererChoice::Software) {
        why.clear();
        const char* driver = SDL_GetCurrentVideoDriver();
        // The flags are worked out before SDL_CreateWindow runs, so the GL attributes are already
        // set when the window is made.
        if (SDL_Window* window = SDL_CreateWindow("Velmora", 0, 0, width, height,
                                                  SDL_WINDOW_HIDDEN | PrepareWindowForRenderer(choice))) {
            // No vsync is requested for a hidden window. On success the Renderer owns the window
            // and destroys it.
            if (SDL_Renderer* r = CreateAccelerated(window, 0, why)) {
                spdlog::info("renderer: {} on the {} video driver, {}x{} (asked for {})", RendererName(r),
                             driver ? driver : "unknown", width, height, RendererChoiceName(choice));
                return std::unique_ptr<Renderer>(new Renderer(r, window));
            }
            // The fallback draws onto a surface, so the window has no further use; the reasons are
            // already held in why.
            SDL_DestroyWindow(window);
        } else {
            why = std::string("no GL window on the ") + (driver ? driver : "unstarted") +
                  " video driver: " + SDL_GetError();
        }
        if (choice == RendererChoice::Gl) {
            spdlog::error("renderer: gl was asked for and no GL context starts ({})", why);
            return nullptr;
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed surface skips the second call, so SDL_GetError still tells why the surface could
    // not be made.
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        spdlog::error("renderer: software onto a {}x{} surface failed: {}", width, height, SDL_GetError());
        if (surface)
            SDL_FreeSurface(surface);
        return nullptr;
    }
    if (choice == RendererChoice::Software)
        spdlog::info("renderer: software onto a {}x{} surface (asked for)", width, height);
    else
        spdlog::warn("renderer: software onto a {}x{} surface, no GL context starts ({})", width, height,
                     why);
    // Passing the surface on makes the Renderer its owner, unlike in CreateForSurface, where the
    // caller keeps it.
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr, surface));
}

std::unique_ptr<Renderer> Renderer::CreateForSurface(SDL_Surface* surface) {
    if (!surface) {
        spdlog::error("renderer: no surface to draw into");
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        spdlog::error("renderer: software renderer on a {}x{} surface failed: {}", surface->w, surface->h,
                      SDL_GetError());
        return nullptr;
    }
    spdlog::debug("renderer: software onto a {}x{} surface", surface->w, surface->h);
    return std::unique_ptr<Renderer>(new Renderer(r));
}

namespace {
// Does not own the renderer: the constructor sets it, and the destructor clears it only if it
// still points at the object being destroyed.
Renderer* g_current = nullptr;
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Window* ownedWindow, SDL_Surface* ownedSurface)
    : renderer_(renderer),
      ownedWindow_(ownedWindow),
      ownedSurface_(ownedSurface),
      software_(false),
      name_(RendererName(renderer)),
      context_(renderer) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // GL frame pacing is bound only when SDL does not report a software renderer, although Present
    // notifies pacing_ in either case.
    if (!software_ && !ownedSurface_)
        pacing_.Bind();
    // SDL starts with blending off for the renderer's own drawing, so without this an untextured
    // shape's alpha would not mix with what lies below.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    g_current = this;
}

Renderer::~Renderer() {
    if (g_current == this)
        g_current = nullptr;
    // The renderer goes first because it draws into the window or surface freed after it.
    SDL_DestroyRenderer(renderer_);
    if (ownedWindow_)
        SDL_DestroyWindow(ownedWindow_);
    if (ownedSurface_)
        SDL_FreeSurface(ownedSurface_);
}

Renderer* Renderer::Current() {
    return g_current;
}

bool Renderer::SupportsTargetFormat(uint32_t sdlPixelFormat) const {
    SDL_RendererInfo info;
    // The failed query is tested first, so info is read only once SDL has filled it. Both the
    // target-texture flag and an exact format match are required.
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE))
        return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == sdlPixelFormat)
            return true;
    }
    return false;
}

PixelSize Renderer::OutputSize() const {
    // SDL reports the current target's size while one is set; the screen is what callers mean.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (previous)
        SDL_SetRenderTarget(renderer_, nullptr);
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
    if (previous)
        SDL_SetRenderTarget(renderer_, previous);
    return size;
}

void Renderer::RenderScene(Scene& scene, ScreenFill fill) {
    context_.ResetStats();
    SDL_SetRenderTarget(renderer_, nullptr);
    const PixelSize screen = OutputSize();
    Clear(renderer_, Color::Black());
    const SDL_Rect onePixel{0, 0, 1, 1};
    // The clip belongs to the screen. SDL keeps it apart from a target texture's, so cameras with
    // a target still draw their whole picture.
    if (fill == ScreenFill::OnePixel)
        SDL_RenderSetClipRect(renderer_, &onePixel);

    cameras_.clear();
    const auto& registered = scene.Cameras();
    // The registry index settles equal depths: depths 1, 0, 0 at indices 0, 1, 2 are drawn in the
    // order 1, 2, 0.
    for (size_t i = 0; i < registered.size(); ++i)
        cameras_.push_back({registered[i]->depth, static_cast<uint32_t>(i), registered[i]});
    std::sort(cameras_.begin(), cameras_.end(), [](const CameraEntry& a, const CameraEntry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (const CameraEntry& entry : cameras_) DrawCamera(scene, *entry.camera, screen);

    // DrawCamera fills the same list, so the last camera's entries must go before the overlays are
    // collected.
    draws_.clear();
    const auto& renderables = scene.Renderables();
    for (size_t i = 0; i < renderables.size(); ++i) {
        // Overlays are chosen without looking at layers or at a bound camera.
        if (renderables[i]->overlay && !renderables[i]->drawnByParent)
            draws_.push_back({renderables[i]->sortingOrder, static_cast<uint32_t>(i), renderables[i]});
    }
    context_.BeginPass(nullptr, Affine2{}, screen.width, screen.height);
    DrawSorted();
    // The last batch must reach SDL before the clip is lifted and the statistics are copied.
    context_.Flush();
    if (fill == ScreenFill::OnePixel)
        SDL_RenderSetClipRect(renderer_, nullptr);
    frameStats_ = context_.Stats();
}

void Renderer::DrawCamera(Scene& scene, Camera& camera, PixelSize screen) {
    context_.Flush();  // what the previous camera gathered belongs to its own target
    PixelSize size = screen;
    if (camera.target) {
        if (SDL_SetRenderTarget(renderer_, camera.target->Texture()->Sdl()) != 0) {
            spdlog::error("renderer: camera {:?} cannot draw into its target: {}", camera.GetNode().Name(),
                          SDL_GetError());
            // Giving up here, before the clear, keeps this camera's picture from landing on the
            // screen instead.
            return;
        }
        size = {camera.target->Width(), camera.target->Height()};
    }
    // With other clear flags the earlier content stays, so a camera of greater depth can draw on
    // top of a previous one.
    if (camera.clearFlags == CameraClear::SolidColor)
        Clear(renderer_, camera.backgroundColor);

    draws_.clear();
    const auto& renderables = scene.Renderables();
    for (size_t i = 0; i < renderables.size(); ++i) {
        Renderable* r = renderables[i];
        // A renderable without a bound camera is open to every camera whose culling mask has its
        // layer; a bound one must pass the mask as well.
        if (!r->overlay && !r->drawnByParent && (!r->camera || r->camera == &camera) &&
            MaskHas(camera.cullingMask, r->GetNode().Layer()))
            draws_.push_back({r->sortingOrder, static_cast<uint32_t>(i), r});
    }
    // The matrix and the pass use the size of the target, not of the screen, when the camera has
    // one.
    context_.BeginPass(&camera, camera.WorldToPixels(size.width, size.height), size.width, size.height);
    DrawSorted();
    // These triangles were placed for this target, so they must be handed over before the screen
    // is selected again.
    context_.Flush();

    if (camera.target)
        SDL_SetRenderTarget(renderer_, nullptr);
}

// The list is walked in place, so a Draw must not call RenderScene on this renderer, which would
// clear it mid-loop.
void Renderer::DrawSorted() {
    std::sort(draws_.begin(), draws_.end(), [](const DrawEntry& a, const DrawEntry& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.order < b.order;
    });
    for (const DrawEntry& entry : draws_) entry.renderable->Draw(context_);
}

void Renderer::Present() {
    context_.Flush();
    SDL_RenderPresent(renderer_);
    pacing_.FramePresented();
}

// Width and height are set even when the read fails; only the pixels are cleared then.
bool Renderer::ReadPixelsRGB24(std::vector<uint8_t>& out, int& width, int& height) {
    context_.Flush();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (previous)
        SDL_SetRenderTarget(renderer_, nullptr);
    const PixelSize size = OutputSize();
    width = size.width;
    height = size.height;
    // Rows are packed at three bytes a pixel: 640x480 gives rows of 1920 bytes and 921600 in
    // total.
    out.resize(static_cast<size_t>(width) * height * 3);
    const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, out.data(), width * 3);
    if (previous)
        SDL_SetRenderTarget(renderer_, previous);
    if (rc != 0) {
        spdlog::error("renderer: reading back the {}x{} screen failed: {}", width, height, SDL_GetError());
        out.clear();
        return false;
    }
    return true;
}

}  // namespace engine
