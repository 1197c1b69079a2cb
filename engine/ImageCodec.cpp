#include "engine/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>
#include <turbojpeg.h>

#include <algorithm>
#include <fstream>
#include <limits>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

namespace {

// A JPEG ends with its end-of-image marker (FF D9; entropy-coded data never holds one), perhaps
// followed by padding; a PNG with its IEND chunk. Other formats are left to the decoders.
bool CutShort(std::span<const uint8_t> bytes) {
    const auto tail = bytes.last(std::min<size_t>(bytes.size(), 64));
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        for (size_t i = tail.size(); i-- > 1;)
            if (tail[i - 1] == 0xFF && tail[i] == 0xD9)
                return false;
        return true;
    }
    static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr uint8_t kIend[] = {'I', 'E', 'N', 'D'};
    if (bytes.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), bytes.begin()))
        return std::search(tail.begin(), tail.end(), std::begin(kIend), std::end(kIend)) == tail.end();
    return false;
}

}  // namespace

SDL_Surface* DecodeImage(std::span<const uint8_t> bytes, std::string_view what) {
    if (bytes.empty()) {
        spdlog::error("image: {} is empty", what);
        return nullptr;
    }
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        spdlog::error("image: {} is too large ({} bytes)", what, bytes.size());
        return nullptr;
    }
    // The decoders take a picture cut short for a whole one (a JPEG's missing rows come out grey, a
    // PNG's lost end is not read): a picture without its end marker is refused instead.
    if (CutShort(bytes)) {
        spdlog::error("image: {} is cut short ({} bytes, no end marker)", what, bytes.size());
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
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        spdlog::error("image: cannot load {}: no such file, or it cannot be read", path.string());
        return nullptr;
    }
    // In one read: the atlas pages are megabytes, and a byte at a time is slow.
    const std::streamoff size = in.tellg();
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    if (size < 0 || !in.seekg(0) || !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        spdlog::error("image: cannot read {}", path.string());
        return nullptr;
    }
    return DecodeImage(bytes, path.string());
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
