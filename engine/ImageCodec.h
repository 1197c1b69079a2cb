#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// PNG or JPEG bytes to a new surface the caller frees; null (logged with `what`) when they do not decode.
SDL_Surface* DecodeImage(std::span<const uint8_t> bytes, std::string_view what = "image bytes");
SDL_Surface* LoadImageFile(const std::filesystem::path& path);

// Baseline JPEG, 4:2:0 chroma, of tightly packed RGB rows top to bottom. Empty (logged) on failure.
std::vector<uint8_t> EncodeJpeg(const uint8_t* rgb24, int width, int height, int quality = 75);

bool SavePng(SDL_Surface* surface, const std::filesystem::path& path);
// For screenshots read back as 24-bit RGB.
bool SavePngRGB24(const uint8_t* rgb24, int width, int height, const std::filesystem::path& path);

}  // namespace engine
