#include "engine/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>
#include <turbojpeg.h>

#include <algorithm>
#include <limits>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

SDL_Surface* DecodeImage(std::span<const uint8_t> bytes, std::string_view what) {
    if (bytes.empty()) {
        spdlog::error("image: {} is empty", what);
        return nullptr;
    }
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        spdlog::error("image: {} is too large ({} bytes)", what, bytes.size());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        spdlog::error("image: cannot read {}: {}", what, SDL_GetError());
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface)
        spdlog::error("image: cannot decode {} ({} bytes): {}", what, bytes.size(), IMG_GetError());
    return surface;
}

SDL_Surface* LoadImageFile(const std::filesystem::path& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface)
        spdlog::error("image: cannot load {}: {}", path.string(), IMG_GetError());
    return surface;
}

std::vector<uint8_t> EncodeJpeg(const uint8_t* rgb24, int width, int height, int quality) {
    std::vector<uint8_t> out;
    if (!rgb24 || width <= 0 || height <= 0) {
        spdlog::error("jpeg: nothing to encode ({}x{}{})", width, height, rgb24 ? "" : ", no pixels");
        return out;
    }
    tjhandle compressor = tjInitCompress();
    if (!compressor) {
        spdlog::error("jpeg: cannot start the compressor: {}", tjGetErrorStr2(nullptr));
        return out;
    }
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int rc = tjCompress2(compressor, rgb24, width, 0, height, TJPF_RGB, &jpeg, &size, TJSAMP_420,
                               std::clamp(quality, 1, 100), 0);
    if (rc != 0)
        spdlog::error("jpeg: encoding {}x{} failed: {}", width, height, tjGetErrorStr2(compressor));
    else
        out.assign(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(compressor);
    return out;
}

bool SavePng(SDL_Surface* surface, const std::filesystem::path& path) {
    if (!surface) {
        spdlog::error("image: no picture to save as {}", path.string());
        return false;
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        spdlog::error("image: cannot save {}: {}", path.string(), IMG_GetError());
        return false;
    }
    return true;
}

bool SavePngRGB24(const uint8_t* rgb24, int width, int height, const std::filesystem::path& path) {
    if (!rgb24 || width <= 0 || height <= 0) {
        spdlog::error("image: no {}x{} picture to save as {}", width, height, path.string());
        return false;
    }
    // SDL only reads through the pointer here, it does not keep or write it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgb24), width, height, 24,
                                                              width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        spdlog::error("image: cannot wrap {}x{} pixels for {}: {}", width, height, path.string(),
                      SDL_GetError());
        return false;
    }
    const bool saved = SavePng(surface, path);
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine
