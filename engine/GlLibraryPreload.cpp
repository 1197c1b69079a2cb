#include "engine/GlLibraryPreload.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine {

GlLibraryPreload::GlLibraryPreload(RendererChoice choice) {
    if (choice == RendererChoice::Software || !SDL_WasInit(SDL_INIT_VIDEO))
        return;
    PrepareWindowForRenderer(choice);  // the attributes pick the library (EGL for GLES)
    worker_ = std::thread([this] {
        loaded_ = SDL_GL_LoadLibrary(nullptr) == 0;
        if (!loaded_)
            error_ = SDL_GetError();
        SDL_TLSCleanup();  // SDL frees the error text only for threads it started itself
    });
}

void GlLibraryPreload::Wait() {
    if (!worker_.joinable())
        return;
    worker_.join();
    if (!loaded_)
        spdlog::debug("renderer: the GL library did not load ahead ({})", error_);
}

GlLibraryPreload::~GlLibraryPreload() {
    Wait();
    if (loaded_)
        SDL_GL_UnloadLibrary();
}

}  // namespace engine
