/*
 * Gathers triangles into a batch and sends it to SDL in one geometry call, so consecutive draws
 * with the same texture and blend mode share that call. DrawSprite turns a sprite into a quad for
 * DrawTriangles, which appends to the batch and flushes the old one first when the texture or
 * blend mode changes. Drawing alone does not send the last batch: Flush must be called after the
 * final draw, and before other drawing on the same renderer that has to appear above it.
 */
#include "engine/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/SoftwareGeometry.h"
#include "engine/Texture.h"

namespace engine {

// Vertex is handed to SDL_RenderGeometryRaw in place, so its colour must read as an SDL_Color.
static_assert(sizeof(Color32) == sizeof(SDL_Color));
static_assert(offsetof(Color32, r) == offsetof(SDL_Color, r) &&
              offsetof(Color32, a) == offsetof(SDL_Color, a));
// SDL is given a pointer to x and reads y right behind it, so a Vec2 must be two packed floats.
static_assert(sizeof(Vec2) == 2 * sizeof(float));

RenderContext::RenderContext(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    // A null renderer, or a failed query, leaves this false, and Flush then skips the triangle
    // splitting.
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // A busy frame (snow, a full grid) gathers a few thousand vertices.
    batchVertices_.reserve(4096);
    // Six indices for every four vertices: 4096 vertices are 1024 quads, which need 6144.
    batchIndices_.reserve(6144);
}

void RenderContext::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
    if (vertices.empty())
        return;
    // Counted before the texture is checked, so a draw dropped for a failed upload is included.
    ++stats_.submissions;
    SDL_Texture* sdlTexture = texture ? texture->Sdl() : nullptr;
    if (texture && !sdlTexture)
        return;  // a deferred picture whose upload failed (logged) draws nothing
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // flat colour always blends (Renderer sets it)
    if (sdlTexture) {
        SDL_GetTextureBlendMode(sdlTexture, &blend);
        // An opaque picture under an opaque tint covers what is below: writing it is cheaper than
        // blending it, above all for a full-screen background.
        if (blend == SDL_BLENDMODE_BLEND && texture->Opaque() &&
            std::all_of(vertices.begin(), vertices.end(), [](const Vertex& v) { return v.color.a == 255; }))
            blend = SDL_BLENDMODE_NONE;
    }
    // This must precede the assignments below, because Flush reads the batch's texture and blend
    // mode for the vertices already gathered.
    if (!batchVertices_.empty() && (sdlTexture != batchTexture_ || static_cast<int>(blend) != batchBlend_))
        Flush();
    batchTexture_ = sdlTexture;
    batchBlend_ = static_cast<int>(blend);
    if (texture) {
        batchTexWidth_ = texture->Width();
        batchTexHeight_ = texture->Height();
    }

    // The caller's indices count from its own first vertex. With 8 vertices already gathered, a
    // quad's 0, 1, 2, 0, 2, 3 become 8, 9, 10, 8, 10, 11.
    const int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), vertices.begin(), vertices.end());
    // Without indices, each three vertices in a row form a triangle; one or two left over are not
    // drawn.
    if (indices.empty()) {
        for (int i = 0; i + 2 < static_cast<int>(vertices.size()); i += 3)
            batchIndices_.insert(batchIndices_.end(), {base + i, base + i + 1, base + i + 2});
    } else {
        for (int index : indices) batchIndices_.push_back(base + index);
    }
}

void RenderContext::Flush() {
    if (batchVertices_.empty())
        return;
    std::span<const Vertex> vertices = batchVertices_;
    std::span<const int> indices = batchIndices_;
    // The spans view the batch itself, or the cut copies when the split returns true; everything
    // below must use the spans.
    if (batchTexture_ && software_ &&
        SplitOverflowingTriangles(vertices, indices, batchTexWidth_, batchTexHeight_, cutVertices_,
                                  cutIndices_)) {
        vertices = cutVertices_;
        indices = cutIndices_;
    }
    if (!batchTexture_)
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // SDL takes a texture's blend mode when the draw is queued, so it can be lent for this one.
    SDL_BlendMode textureBlend = SDL_BLENDMODE_BLEND;
    if (batchTexture_)
        SDL_GetTextureBlendMode(batchTexture_, &textureBlend);
    // Lending is needed when an opaque picture is to be written without blending. The texture's
    // own mode is put back after the draw, because DrawTriangles reads it to choose the mode for
    // later draws, including translucent ones.
    const bool lend = batchTexture_ && static_cast<int>(textureBlend) != batchBlend_;
    if (lend)
        SDL_SetTextureBlendMode(batchTexture_, static_cast<SDL_BlendMode>(batchBlend_));
    // The observer gets the geometry exactly as SDL does, after any splitting.
    if (observer_)
        observer_->OnBatch(batchTexture_, vertices, indices);
    const Vertex& first = vertices.front();
    constexpr int stride = sizeof(Vertex);
    SDL_RenderGeometryRaw(renderer_, batchTexture_, &first.position.x, stride,
                          reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
    if (lend)
        SDL_SetTextureBlendMode(batchTexture_, textureBlend);
    ++stats_.sdlCalls;
    stats_.triangles += static_cast<int>(indices.size() / 3);
    // Clearing keeps the capacity, so later batches reuse the memory.
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
}

void RenderContext::DrawSprite(const Sprite& sprite, const Affine2& world, Color tint, bool flipX,
                               bool flipY) {
    // Also keeps the divisions by pixelsPerUnit below away from zero.
    if (sprite.rect.width <= 0 || sprite.rect.height <= 0 || sprite.pixelsPerUnit <= 0)
        return;
    const float ppu = sprite.pixelsPerUnit;
    // The pivot is in pixels from the rect's bottom left. A 100 by 50 rect with pivot (50, 0) at
    // 100 pixels per unit spans -0.5 to 0.5 across and 0 to 0.5 up.
    const float left = -sprite.pivot.x / ppu;
    const float bottom = -sprite.pivot.y / ppu;
    const float right = left + sprite.rect.width / ppu;
    const float top = bottom + sprite.rect.height / ppu;

    // Texture rows run top to bottom, so the rect's top edge is its smaller v.
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    if (const Texture* t = sprite.texture.get(); t && t->Width() > 0 && t->Height() > 0) {
        const float tw = static_cast<float>(t->Width()), th = static_cast<float>(t->Height());
        u0 = sprite.rect.x / tw;
        u1 = sprite.rect.xMax() / tw;
        vTop = sprite.rect.y / th;
        vBottom = sprite.rect.yMax() / th;
    }
    // Flipping swaps only texture coordinates, so the picture mirrors within its quad and the quad
    // does not move, even with an off-centre pivot.
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(vTop, vBottom);

    const Affine2 toPixels = worldToPixels_ * world;
    const Color32 color = ToColor32(tint);
    const Vertex quad[4] = {
        {toPixels.Apply({left, top}), color, {u0, vTop}},
        {toPixels.Apply({right, top}), color, {u1, vTop}},
        {toPixels.Apply({right, bottom}), color, {u1, vBottom}},
        {toPixels.Apply({left, bottom}), color, {u0, vBottom}},
    };
    constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(sprite.texture.get(), quad, kIndices);
}

}  // namespace engine
