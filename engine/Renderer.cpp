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

void Clear(SDL_Renderer* renderer, Color color) {
    const Color32 c = ToColor32(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(SDL_Window* window, bool vsync) {
    if (!window) {
        spdlog::error("renderer: no window");
        return nullptr;
    }
    const Uint32 present = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (SDL_Renderer* r =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | present)) {
        spdlog::info("renderer: accelerated ({})", RendererName(r));
        return std::unique_ptr<Renderer>(new Renderer(r, false));
    }
    const std::string accelError = SDL_GetError();
    if (SDL_Renderer* r =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)) {
        spdlog::warn("renderer: software ({}); no accelerated renderer: {}", RendererName(r), accelError);
        return std::unique_ptr<Renderer>(new Renderer(r, true));
    }
    spdlog::error("renderer: none could start (accelerated: {}; software: {})", accelError, SDL_GetError());
    return nullptr;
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
    spdlog::info("renderer: software onto a {}x{} surface", surface->w, surface->h);
    return std::unique_ptr<Renderer>(new Renderer(r, true));
}

namespace {
Renderer* g_current = nullptr;
}

Renderer::Renderer(SDL_Renderer* renderer, bool software)
    : renderer_(renderer), software_(software), context_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    g_current = this;
}

Renderer::~Renderer() {
    if (g_current == this)
        g_current = nullptr;
    SDL_DestroyRenderer(renderer_);
}

Renderer* Renderer::Current() { return g_current; }

bool Renderer::SupportsTargetFormat(uint32_t sdlPixelFormat) const {
    SDL_RendererInfo info;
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

void Renderer::RenderScene(Scene& scene) {
    SDL_SetRenderTarget(renderer_, nullptr);
    const PixelSize screen = OutputSize();
    Clear(renderer_, Color::Black());

    cameras_.clear();
    const auto& registered = scene.Cameras();
    for (size_t i = 0; i < registered.size(); ++i)
        cameras_.push_back({registered[i]->depth, static_cast<uint32_t>(i), registered[i]});
    std::sort(cameras_.begin(), cameras_.end(), [](const CameraEntry& a, const CameraEntry& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (const CameraEntry& entry : cameras_) DrawCamera(scene, *entry.camera, screen);

    draws_.clear();
    const auto& renderables = scene.Renderables();
    for (size_t i = 0; i < renderables.size(); ++i) {
        if (renderables[i]->overlay && !renderables[i]->drawnByParent)
            draws_.push_back({renderables[i]->sortingOrder, static_cast<uint32_t>(i), renderables[i]});
    }
    context_.BeginPass(nullptr, Affine2{}, screen.width, screen.height);
    DrawSorted();
}

void Renderer::DrawCamera(Scene& scene, Camera& camera, PixelSize screen) {
    PixelSize size = screen;
    if (camera.target) {
        if (SDL_SetRenderTarget(renderer_, camera.target->Texture()->Sdl()) != 0) {
            spdlog::error("renderer: camera {:?} cannot draw into its target: {}", camera.GetNode().Name(),
                          SDL_GetError());
            return;
        }
        size = {camera.target->Width(), camera.target->Height()};
    }
    if (camera.clearFlags == CameraClear::SolidColor)
        Clear(renderer_, camera.backgroundColor);

    draws_.clear();
    const auto& renderables = scene.Renderables();
    for (size_t i = 0; i < renderables.size(); ++i) {
        Renderable* r = renderables[i];
        if (!r->overlay && !r->drawnByParent && (!r->camera || r->camera == &camera) &&
            MaskHas(camera.cullingMask, r->GetNode().Layer()))
            draws_.push_back({r->sortingOrder, static_cast<uint32_t>(i), r});
    }
    context_.BeginPass(&camera, camera.WorldToPixels(size.width, size.height), size.width, size.height);
    DrawSorted();

    if (camera.target)
        SDL_SetRenderTarget(renderer_, nullptr);
}

void Renderer::DrawSorted() {
    std::sort(draws_.begin(), draws_.end(), [](const DrawEntry& a, const DrawEntry& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.order < b.order;
    });
    for (const DrawEntry& entry : draws_) entry.renderable->Draw(context_);
}

void Renderer::Present() {
    SDL_RenderPresent(renderer_);
}

bool Renderer::ReadPixelsRGB24(std::vector<uint8_t>& out, int& width, int& height) {
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (previous)
        SDL_SetRenderTarget(renderer_, nullptr);
    const PixelSize size = OutputSize();
    width = size.width;
    height = size.height;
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
