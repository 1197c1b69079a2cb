#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ImageCodec.h"
#include "engine/Math.h"

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Which parts of a large picture have any alpha, on a coarse grid of texel cells, so a mostly
// clear picture (a light cone, a vignette's hole) can be drawn without filling its empty parts.
struct AlphaCoverage {
    static constexpr int kCell = 32;  // texels a cell is wide and tall (the last ones may be less)
    int columns = 0;
    int rows = 0;
    std::vector<uint8_t> filled;  // row-major, top row first: a texel of the cell, or its 1-texel rim, shows
    bool opaque = false;          // every texel has full alpha
    bool partial = false;         // some cell is clear

    bool Filled(int column, int row) const {
        return filled[static_cast<size_t>(row * columns + column)] != 0;
    }
    // From straight-alpha RGBA32 pixels.
    static AlphaCoverage Of(const uint8_t* rgba, int width, int height, int pitch);
};

// A decoded picture made ready for upload, which any thread may do: its pixels in the one layout
// textures use and what a scan of them tells. The upload itself is left to the render thread.
struct PreparedPicture {
    SurfacePtr rgba;  // straight-alpha RGBA32; null when the picture could not be converted (logged)
    bool opaque = false;
    std::unique_ptr<const AlphaCoverage> coverage;
};

// A GPU (or software renderer) picture. Owns its SDL_Texture.
class Texture {
  public:
    Texture(SDL_Texture* texture, int width, int height, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Uploads a surface (any format; converted to straight-alpha RGBA). Null on failure, logged.
    static std::shared_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                                std::string name = {});
    // The two halves of FromSurface: Prepare on any thread (it converts and scans, the costly part
    // of a large picture), Upload on the render thread.
    static PreparedPicture Prepare(SDL_Surface* surface, std::string_view name = {});
    static std::shared_ptr<Texture> Upload(SDL_Renderer* renderer, PreparedPicture picture,
                                           std::string name = {});
    // A picture loaded before its renderer exists: sized and scanned now, uploaded to `*renderer`
    // when first drawn (or by UploadPending) once that is set. Null when `picture` holds no pixels.
    static std::shared_ptr<Texture> Deferred(std::shared_ptr<SDL_Renderer* const> renderer,
                                             PreparedPicture picture, std::string name = {});

    // Uploads a deferred picture first; null while its renderer is unset or when the upload failed.
    SDL_Texture* Sdl() const {
        if (!texture_ && pending_)
            UploadPending();
        return texture_;
    }
    // A deferred picture not yet uploaded.
    bool Pending() const { return pending_ != nullptr; }
    // Uploads a deferred picture now; true when it was pending and its renderer was set.
    bool UploadPending() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    // Every texel has full alpha (a picture without an alpha channel, or with it all full): drawn
    // without blending when its tint is opaque too.
    bool Opaque() const { return opaque_; }
    // For pictures uploaded from a surface and at least kCoverageMinTexels large; null otherwise.
    const AlphaCoverage* Coverage() const { return coverage_.get(); }
    static constexpr int kCoverageMinTexels = 256 * 256;

    // Textures alive now and their pixels at 4 bytes each (what a memory report counts).
    struct Totals {
        int64_t count = 0;
        int64_t bytes = 0;
    };
    static Totals Live();

  private:
    // A deferred picture's pixels until their upload; the renderer they go to.
    struct PendingUpload {
        std::shared_ptr<SDL_Renderer* const> renderer;
        SurfacePtr rgba;
    };

    mutable SDL_Texture* texture_;
    mutable std::unique_ptr<PendingUpload> pending_;
    int width_;
    int height_;
    std::string name_;
    bool opaque_ = false;
    std::unique_ptr<const AlphaCoverage> coverage_;
};

// A region of a texture placed in the world at 100 pixels a unit (by default) around its pivot.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;   // pixels in the texture, origin top-left
    Vec2 pivot;  // pixels from the rect's bottom-left corner
    float pixelsPerUnit = 100;
    // 9-slice borders in pixels (left, bottom, right, top); all zero when not sliced.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;

    static Sprite Whole(std::shared_ptr<Texture> texture);  // whole texture, centred pivot
    Vec2 SizeInUnits() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

}  // namespace engine
