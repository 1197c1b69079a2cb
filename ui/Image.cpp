/*
 * Draws one sprite as textured quads: a single quad, nine slices, or strips that leave out clear
 * parts. DrawUI steps aside when a FlattenedImages picture shows the image in this pass; otherwise
 * DrawImage picks the path. Each path ends in DrawQuad, which turns a local rectangle and its
 * matching uv rectangle into two triangles. Local y runs up while texture v runs down, so the
 * paths flip one against the other.
 */
#include "ui/Image.h"

#include <algorithm>

#include "engine/RenderContext.h"
#include "engine/Texture.h"
#include "ui/FlattenedImages.h"
#include "ui/RectTransform.h"

namespace ui {

using engine::Rect;
using engine::Vec2;
using engine::Vertex;

engine::Rect Image::DrawnRect() const {
    Rect r = GetRectTransform() ? GetRectTransform()->LocalRect() : engine::Rect{};
    if (type == Type::Simple && preserveAspect && sprite.rect.width > 0 && sprite.rect.height > 0 &&
        r.width > 0 && r.height > 0) {
        const float spriteAspect = sprite.rect.width / sprite.rect.height;
        const float rectAspect = r.width / r.height;
        // A 200x100 sprite in a 100x100 rect has aspect 2 against 1: h becomes 50 and y moves up
        // by 25. A narrower sprite keeps the height and is centred sideways.
        if (spriteAspect > rectAspect) {
            const float h = r.width / spriteAspect;
            r.y += (r.height - h) / 2;
            r.height = h;
        } else {
            const float w = r.height * spriteAspect;
            r.x += (r.width - w) / 2;
            r.width = w;
        }
    }
    // Shrinks from the right or the top, so the origin stays. DrawImage cuts uv by the same
    // fraction, which crops the sprite instead of squeezing it.
    if (type == Type::Filled) {
        const float f = engine::Clamp01(fillAmount);
        if (fillMethod == FillMethod::Horizontal) {
            r.width *= f;
        } else {
            r.height *= f;
        }
    }
    return r;
}

void Image::DrawQuad(UiDrawContext& context, const engine::Rect& local, const engine::Rect& uv) {
    Vec2 p[4];
    CornersToPixels(context, local, p);
    const engine::Color32 c32 = DrawColor(context);
    // uv rect: x,y = left,top in 0..1 texture space; the quad's bottom-left takes (left, bottom).
    const Vertex v[4] = {{p[0], c32, {uv.x, uv.yMax()}},
                         {p[1], c32, {uv.x, uv.y}},
                         {p[2], c32, {uv.xMax(), uv.y}},
                         {p[3], c32, {uv.xMax(), uv.yMax()}}};
    // Split along top-left to bottom-right: the software renderer copies texels exactly that way.
    static constexpr int kIndices[6] = {1, 2, 3, 1, 3, 0};
    context.render.DrawTriangles(sprite.texture.get(), v, kIndices);
}

void Image::DrawUI(UiDrawContext& context) {
    if (const FlattenedImages* cache = flattenedBy.Get(); cache && cache->Shows(*this, context.render))
        return;
    DrawImage(context);
}

void Image::DrawImage(UiDrawContext& context) {
    if (color.a * tint.a * context.alpha <= 0)
        return;
    // Without a texture or a border, a sliced image falls through to the single quad.
    if (type == Type::Sliced && sprite.texture && sprite.HasBorder()) {
        DrawSliced(context, GetRectTransform() ? GetRectTransform()->LocalRect() : engine::Rect{});
        return;
    }
    engine::Rect uv{0, 0, 1, 1};
    if (sprite.texture) {
        const float tw = static_cast<float>(sprite.texture->Width());
        const float th = static_cast<float>(sprite.texture->Height());
        uv = {sprite.rect.x / tw, sprite.rect.y / th, sprite.rect.width / tw, sprite.rect.height / th};
        if (type == Type::Filled) {
            const float f = engine::Clamp01(fillAmount);
            if (fillMethod == FillMethod::Horizontal) {
                uv.width *= f;
            } else {
                // Filling from the bottom keeps the bottom of the texture.
                uv.y += uv.height * (1 - f);
                // Cut only after uv.y has moved by the old height: a full texture at fill 0.25
                // gives y 0.75 and height 0.25.
                uv.height *= f;
            }
        }
    }
    const Rect drawn = DrawnRect();
    // Coverage cells are counted over the whole texture, so strips are used only when uv spans all
    // of it. If DrawCovered refuses a turned image, the single quad is drawn.
    if (type == Type::Simple && sprite.texture && sprite.texture->Coverage() &&
        sprite.texture->Coverage()->partial && uv.x == 0 && uv.y == 0 && uv.width == 1 && uv.height == 1 &&
        DrawCovered(context, drawn, *sprite.texture->Coverage()))
        return;
    DrawQuad(context, drawn, uv);
}

bool Image::DrawCovered(UiDrawContext& context, const Rect& r, const engine::AlphaCoverage& coverage) {
    // Upright only: upright quads land on whole pixels, so the pieces meet without a seam or an
    // overlap (an overlap of a see-through picture would show as a line).
    Vec2 p[4];
    CornersToPixels(context, r, p);
    if (!(p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y))
        return false;
    const float tw = static_cast<float>(sprite.texture->Width());
    const float th = static_cast<float>(sprite.texture->Height());
    constexpr int kCell = engine::AlphaCoverage::kCell;
    for (int row = 0; row < coverage.rows; ++row) {
        const float v0 = static_cast<float>(row * kCell) / th;
        // The last row of cells may reach past the texture, so its end is capped; u1 does the same
        // for columns.
        const float v1 = std::min(th, static_cast<float>((row + 1) * kCell)) / th;
        for (int k = 0; k < coverage.columns;) {
            if (!coverage.Filled(k, row)) {
                ++k;
                continue;
            }
            // Joins neighbouring filled cells: clear, filled, filled, clear gives one piece with k
            // = 1 and end = 3.
            int end = k + 1;
            while (end < coverage.columns && coverage.Filled(end, row)) ++end;
            const float u0 = static_cast<float>(k * kCell) / tw;
            const float u1 = std::min(tw, static_cast<float>(end * kCell)) / tw;
            // Texture rows run top down, canvas y up.
            const Rect piece{r.x + r.width * u0, r.y + r.height * (1 - v1), r.width * (u1 - u0),
                             r.height * (v1 - v0)};
            DrawQuad(context, piece, {u0, v0, u1 - u0, v1 - v0});
            k = end;
        }
    }
    // True even if no cell was filled, so DrawImage does not go on to draw the whole quad.
    return true;
}

void Image::DrawSliced(UiDrawContext& context, const engine::Rect& r) {
    // Borders keep their size in canvas units (one sprite pixel is one unit); the middle stretches.
    const float tw = static_cast<float>(sprite.texture->Width());
    const float th = static_cast<float>(sprite.texture->Height());
    float l = sprite.borderLeft, rt = sprite.borderRight, b = sprite.borderBottom, t = sprite.borderTop;
    // Shrink the borders evenly when the rect is smaller than both together.
    const float sx = std::min(1.0f, r.width / std::max(1.0f, l + rt));
    // Borders of 20 and 20 in a height of 30 give 0.75, so 15 each and a middle of no height. The
    // max with 1 avoids dividing by zero when there are no borders.
    const float sy = std::min(1.0f, r.height / std::max(1.0f, b + t));
    const float xs[4] = {r.x, r.x + l * sx, r.xMax() - rt * sx, r.xMax()};
    const float ys[4] = {r.y, r.y + b * sy, r.yMax() - t * sy, r.yMax()};
    const Rect s = sprite.rect;
    // The uv edges use the full borders, so shrunken corners are scaled, not cropped.
    const float us[4] = {s.x / tw, (s.x + l) / tw, (s.xMax() - rt) / tw, s.xMax() / tw};
    // Texture v runs top-down while canvas y runs up.
    const float vs[4] = {s.yMax() / th, (s.yMax() - b) / th, (s.y + t) / th, s.y / th};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Skips bands of no size: a missing border, or a middle squeezed away.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row])
                continue;
            const Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // vs is listed from the bottom of the sprite up, so vs[row + 1] is the piece's top
            // edge in the texture.
            const Rect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            DrawQuad(context, local, uv);
        }
    }
}

}  // namespace ui
