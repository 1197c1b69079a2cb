/*
 * Shows a stack of covered images as one stored picture and decides on each draw whether that
 * picture can be used. DrawUI takes a Look of each image and compares it with the previous draw's
 * (seen_) and the picture's (drawn_); Render refills the picture when needed. The covered images
 * ask Shows later in the same pass and skip their own drawing if it says yes, so this node has to
 * be drawn before them. An early return from DrawUI leaves shownBy_ null, and the images then draw
 * themselves.
 */
#include "ui/FlattenedImages.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Node.h"
#include "engine/RenderContext.h"
#include "engine/RenderTarget.h"
#include "engine/Texture.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"

namespace ui {

namespace {

bool SameMatrix(const engine::Affine2& x, const engine::Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// Nothing on the node draws or changes drawing besides the image: no children, no other graphic,
// no group (its alpha) and no mask (its clip).
bool Plain(const engine::Node& node, const Image& image) {
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (node.Child(i)->ActiveInHierarchy())
            return false;
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        engine::Component* c = node.ComponentAt(i);
        if (!c->Enabled())
            continue;
        if (auto* g = dynamic_cast<Graphic*>(c); g && g != &image)
            return false;
        if (dynamic_cast<CanvasGroup*>(c) || dynamic_cast<RectMask*>(c))
            return false;
    }
    return true;
}

// What a log line names: the canvas part the images belong to.
const std::string& Where(const engine::Node& node) {
    return node.Parent() ? node.Parent()->Name() : node.Name();
}

}  // namespace

bool FlattenedImages::Look::SameAs(const Look& o) const {
    if (shown != o.shown)
        return false;
    // Two hidden images are equal whatever else changed, since LookOf leaves the other fields at
    // their defaults.
    if (!shown)
        return true;
    // Compares owners rather than pointers, which still works once a texture has been freed: a new
    // texture at the same address has another control block and counts as a change.
    const bool sameTexture = !texture.owner_before(o.texture) && !o.texture.owner_before(texture);
    return sameTexture && spriteRect == o.spriteRect && std::equal(borders, borders + 4, o.borders) &&
           type == o.type && preserveAspect == o.preserveAspect && fill == o.fill &&
           fillMethod == o.fillMethod && color == o.color && SameMatrix(toPixels, o.toPixels) &&
           drawn == o.drawn;
}

void FlattenedImages::Cover(std::vector<Image*> images) {
    // Release the old images before claiming the new ones, so an image in both lists ends up
    // claimed. One that another FlattenedImages has claimed since is left alone.
    for (const auto& old : images_)
        if (Image* image = old.Get(); image && image->flattenedBy == this)
            image->flattenedBy.Reset();
    images_.clear();
    for (Image* image : images) {
        image->flattenedBy = this;
        images_.emplace_back(image);
    }
    // The three Look lists keep the length of images_, because DrawUI indexes them together.
    now_.assign(images_.size(), {});
    drawn_.assign(images_.size(), {});
    seen_.assign(images_.size(), {});
    // With nothing seen yet, the next draw cannot count as still, so the picture is made on the
    // second draw at the earliest.
    seenValid_ = false;
    valid_ = false;
}

FlattenedImages::Look FlattenedImages::LookOf(const Image& image, const UiDrawContext& context) {
    Look look;
    const engine::Color c = image.color * image.tint;
    look.shown = image.GetNode().ActiveInHierarchy() && image.Enabled() && c.a * context.alpha > 0;
    if (!look.shown)
        return look;
    const engine::Sprite& sprite = image.sprite;
    look.texture = sprite.texture;
    look.spriteRect = sprite.rect;
    look.borders[0] = sprite.borderLeft;
    look.borders[1] = sprite.borderBottom;
    look.borders[2] = sprite.borderRight;
    look.borders[3] = sprite.borderTop;
    look.type = static_cast<int>(image.type);
    look.preserveAspect = image.preserveAspect;
    look.fill = image.fillAmount;
    look.fillMethod = static_cast<int>(image.fillMethod);
    // Same value as DrawColor gives, group alpha included: a fade step too small to alter the
    // Color32 does not count as a change.
    engine::Color drawColor = c;
    drawColor.a *= context.alpha;
    look.color = engine::ToColor32(drawColor);
    look.toPixels = context.canvasToPixels * image.GetNode().WorldMatrix();
    look.drawn = image.DrawnRect();
    return look;
}

bool FlattenedImages::InPlace() const {
    const engine::Node* parent = GetNode().Parent();
    if (!parent)
        return false;
    // next is the first sibling index not yet checked. With this node at 2 and images at 3 and 5,
    // it goes 3, 4, 6, and child 4 has to be inactive. An image listed twice or out of order falls
    // below next.
    size_t next = static_cast<size_t>(GetNode().SiblingIndex()) + 1;
    for (const auto& ref : images_) {
        const Image* image = ref.Get();
        if (!image || image->GetNode().Parent() != parent || !Plain(image->GetNode(), *image))
            return false;
        const auto at = static_cast<size_t>(image->GetNode().SiblingIndex());
        if (at < next)
            return false;
        for (; next < at; ++next)
            if (parent->Child(next)->ActiveInHierarchy())
                return false;
        next = at + 1;
    }
    return true;
}

bool FlattenedImages::Opaque(const Look& bottom, int width, int height) const {
    const Image* image = images_.front().Get();
    const engine::Texture* texture = image ? image->sprite.texture.get() : nullptr;
    if (!bottom.shown || !texture || !texture->Opaque() || bottom.color.a != 255)
        return false;
    // Upright, and covering every pixel once its corners land on whole pixels as an image's do.
    const engine::Affine2& m = bottom.toPixels;
    if (m.b != 0 || m.c != 0)
        return false;
    const engine::Vec2 p = m.Apply({bottom.drawn.x, bottom.drawn.y});
    const engine::Vec2 q = m.Apply({bottom.drawn.xMax(), bottom.drawn.yMax()});
    // Rounds as CornersToPixels does: a left edge at 0.4 lands on 0 and passes, one at 0.6 lands
    // on 1 and leaves a column uncovered. Min and max allow for a flipped axis.
    const float left = std::round(std::min(p.x, q.x)), right = std::round(std::max(p.x, q.x));
    const float top = std::round(std::min(p.y, q.y)), bottomEdge = std::round(std::max(p.y, q.y));
    return left <= 0 && top <= 0 && right >= static_cast<float>(width) &&
           bottomEdge >= static_cast<float>(height);
}

bool FlattenedImages::EnsureTarget(engine::RenderContext& render, int width, int height) {
    if (target_ && target_->Width() == width && target_->Height() == height)
        return true;
    target_.reset();
    valid_ = false;
    // The last failed size is remembered, so creation and its warning are not repeated on each
    // draw; another size is tried afresh.
    if (width == failedWidth_ && height == failedHeight_)
        return false;
    target_ = engine::RenderTarget::Create(render.Sdl(), width, height);
    if (target_) {
        SDL_Texture* texture = target_->Texture()->Sdl();
        // Opaque by construction: written over what is below, texel for pixel.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        return true;
    }
    failedWidth_ = width;
    failedHeight_ = height;
    spdlog::warn("flattened images under {:?}: no {}x{} picture, the images draw themselves",
                 Where(GetNode()), width, height);
    return false;
}

// Needs target_ from EnsureTarget and now_ filled for this draw. Returns false with the target
// dropped and the previous one set again.
bool FlattenedImages::Render(UiDrawContext& context) {
    engine::RenderContext& render = context.render;
    SDL_Renderer* sdl = render.Sdl();
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    // A target has its own viewport and no clip: a headless frame that fills one pixel of the
    // screen still makes the whole picture.
    if (SDL_SetRenderTarget(sdl, target_->Texture()->Sdl()) != 0) {
        spdlog::error("flattened images under {:?}: cannot draw into the {}x{} picture: {}", Where(GetNode()),
                      target_->Width(), target_->Height(), SDL_GetError());
        // Marks this size as failed, so EnsureTarget does not create the same target again on the
        // next draw.
        failedWidth_ = target_->Width();
        failedHeight_ = target_->Height();
        target_.reset();
        SDL_SetRenderTarget(sdl, previous);
        return false;
    }
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    // Same mapping and group alpha as the outer draw: the alpha goes into the picture here, so
    // DrawUI can lay the quad down in plain white.
    UiDrawContext inner{render, context.canvasToPixels, context.alpha};
    for (size_t i = 0; i < images_.size(); ++i)
        if (now_[i].shown)
            images_[i]->DrawImage(inner);
    // Triangles still queued must reach the picture before the target is switched back.
    render.Flush();
    SDL_SetRenderTarget(sdl, previous);
    ++renders_;
    spdlog::debug("flattened images under {:?}: drew the {}x{} picture again", Where(GetNode()),
                  target_->Width(), target_->Height());
    return true;
}

void FlattenedImages::DrawUI(UiDrawContext& context) {
    cached_ = false;
    shownBy_ = nullptr;
    engine::RenderContext& render = context.render;
    const int width = render.TargetWidth(), height = render.TargetHeight();
    if (images_.empty() || width <= 0 || height <= 0)
        return;
    for (size_t i = 0; i < images_.size(); ++i) now_[i] = images_[i] ? LookOf(*images_[i], context) : Look{};
    // Stillness is measured against the last draw and recorded before the checks below, so it
    // keeps counting while they fail.
    bool still = seenValid_;
    for (size_t i = 0; still && i < images_.size(); ++i) still = now_[i].SameAs(seen_[i]);
    seen_ = now_;  // the same size: no allocation
    seenValid_ = true;
    if (!Opaque(now_.front(), width, height) || !InPlace() || !EnsureTarget(render, width, height))
        return;
    // If the images return to the look the picture holds, it is shown at once, without waiting for
    // a still frame.
    bool same = valid_;
    for (size_t i = 0; same && i < images_.size(); ++i) same = now_[i].SameAs(drawn_[i]);
    if (!same) {
        if (!still)
            return;  // changing: the images draw themselves this frame
        valid_ = false;
        if (!Render(context))
            return;
        // drawn_ takes the looks just rendered; now_ gets the old ones, which the next draw
        // overwrites.
        std::swap(now_, drawn_);
        valid_ = true;
    }

    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const engine::Color32 white{};
    const engine::Vertex quad[4] = {
        {{0, h}, white, {0, 1}}, {{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}}};
    // The same split as an image's quad, which the software renderer copies texel for pixel.
    static constexpr int kIndices[6] = {1, 2, 3, 1, 3, 0};
    render.DrawTriangles(target_->Texture().get(), quad, kIndices);
    shownBy_ = &render;
    shownPass_ = render.Pass();
    cached_ = true;
}

bool FlattenedImages::Shows(const Image& image, const engine::RenderContext& render) const {
    return image.flattenedBy == this && shownBy_ == &render && shownPass_ == render.Pass();
}

}  // namespace ui
