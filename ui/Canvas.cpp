/*
 * Sizes a centred, y-up layout space to the target, then walks the node tree depth first, either
 * to draw it or to find the graphic under a pixel. Both walks visit nodes in the same order, so
 * the last graphic hit is the one drawn on top. Draw matches screen_ to its target before anything
 * else; Raycast relies on whatever size was set last. While enabled, the canvas is registered with
 * the scene's event system, which sends it the raycasts.
 */
#include "ui/Canvas.h"

#include <SDL.h>

#include "engine/Node.h"
#include "engine/RenderContext.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"
#include "ui/RectTransform.h"

namespace ui {

using engine::Node;
using engine::Vec2;

// Keeps the screen's aspect ratio, so one scale serves both axes. Against 1080x1920, a 1080x2400
// screen (0.45 < 0.5625) gives 1080x2400, while a 1920x1080 screen gives about 3413x1920. The
// heights must not be zero.
Vec2 Canvas::ExpandSize(float screenWidth, float screenHeight, float refW, float refH) {
    const float a = screenWidth / screenHeight;
    const float r = refW / refH;
    if (a < r)
        return {refW, refW / a};
    return {a * refH, refH};
}

void Canvas::Awake() {
    root_ = GetNode().GetComponent<RectTransform>();
    if (!root_)
        root_ = GetNode().AddComponent<RectTransform>();
    root_->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root_->SetPivot({0.5f, 0.5f});
    SetScreenSize(static_cast<int>(screen_.x), static_cast<int>(screen_.y));
}

void Canvas::OnEnable() {
    Renderable::OnEnable();
    EventSystem::For(GetScene()).Register(this);
}

void Canvas::OnDisable() {
    Renderable::OnDisable();
    // Find rather than For, which would create an event system just to unregister from it.
    if (EventSystem* events = EventSystem::Find(GetScene()))
        events->Unregister(this);
}

void Canvas::SetScreenSize(int width, int height) {
    // Keeps the last valid size, since a zero height would divide by zero in ExpandSize.
    if (width <= 0 || height <= 0)
        return;
    screen_ = {static_cast<float>(width), static_cast<float>(height)};
    // Before Awake there is no root; the stored size is applied when Awake calls this again.
    if (root_)
        root_->SetSizeDelta(ExpandSize(screen_.x, screen_.y, referenceWidth, referenceHeight));
}

Vec2 Canvas::Size() const {
    return root_ ? root_->SizeDelta() : Vec2{referenceWidth, referenceHeight};
}

float Canvas::PixelsPerUnit() const {
    return screen_.x / Size().x;
}

engine::Affine2 Canvas::CanvasToPixels() const {
    // A 540x1200 screen has a 1080x2400 canvas and a scale of 0.5, so the centre (0, 0) lands on
    // pixel (270, 600) and the top right corner (540, 1200) on (540, 0).
    const float s = PixelsPerUnit();
    // Canvas space is centred with y up; pixels start top-left with y down.
    return {s, 0, 0, -s, screen_.x / 2, screen_.y / 2};
}

Vec2 Canvas::PixelToCanvas(Vec2 pixel) const {
    return CanvasToPixels().Inverse().Apply(pixel);
}

namespace {

struct DrawWalker {
    engine::RenderContext& render;
    UiDrawContext ui;
    engine::Affine2 canvasToPixels;

    void Walk(const Node& node, float alpha) {
        if (!node.ActiveInHierarchy())
            return;
        bool clipped = false;
        SDL_Rect previousClip{};
        bool hadClip = false;
        // Groups are folded in before anything is drawn, so they also fade graphics that precede
        // them on the same node. A group of 0.5 under another of 0.5 draws at 0.25, or at 0.5 if
        // it ignores its parents. The parameter is a copy, so siblings are unaffected.
        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            engine::Component* c = node.ComponentAt(i);
            if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->Enabled()) {
                alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
            }
        }
        if (alpha <= 0)
            return;
        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            engine::Component* c = node.ComponentAt(i);
            if (auto* g = dynamic_cast<Graphic*>(c); g && g->Enabled()) {
                ui.alpha = alpha;
                g->DrawUI(ui);
            } else if (auto* mask = dynamic_cast<RectMask*>(c); mask && mask->Enabled() && !clipped) {
                auto* rt = node.GetComponent<RectTransform>();
                if (!rt)
                    continue;
                const engine::Rect world = rt->WorldRect();
                // World y points up, so the top left corner is (x, yMax). The flip in
                // canvasToPixels then makes b lie right of and below a, which keeps width and
                // height positive.
                const Vec2 a = canvasToPixels.Apply({world.x, world.yMax()});
                const Vec2 b = canvasToPixels.Apply({world.xMax(), world.y});
                SDL_Rect clip{static_cast<int>(a.x), static_cast<int>(a.y),
                              static_cast<int>(b.x - a.x + 0.999f), static_cast<int>(b.y - a.y + 0.999f)};
                hadClip = SDL_RenderIsClipEnabled(render.Sdl());
                // A nested mask may only narrow the clip it inherits. The outer rectangle is kept
                // for restoring once the children are drawn.
                if (hadClip) {
                    SDL_RenderGetClipRect(render.Sdl(), &previousClip);
                    SDL_IntersectRect(&clip, &previousClip, &clip);
                }
                SDL_RenderSetClipRect(render.Sdl(), &clip);
                clipped = true;
            }
        }
        for (size_t i = 0; i < node.ChildCount(); ++i) Walk(*node.Child(i), alpha);
        // Siblings must not inherit this clip; null switches clipping off when none was active
        // before.
        if (clipped)
            SDL_RenderSetClipRect(render.Sdl(), hadClip ? &previousClip : nullptr);
    }
};

struct HitWalker {
    Vec2 point;  // canvas space
    Graphic* hit = nullptr;

    void Walk(const Node& node) {
        if (!node.ActiveInHierarchy())
            return;
        // Gates are checked before the node's own graphics, whatever the component order.
        // Returning here drops this node and its subtree but keeps a hit already found elsewhere.
        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            engine::Component* c = node.ComponentAt(i);
            if (auto* group = dynamic_cast<CanvasGroup*>(c);
                group && group->Enabled() && !group->blocksRaycasts)
                return;  // nothing below takes taps
            if (auto* mask = dynamic_cast<RectMask*>(c); mask && mask->Enabled()) {
                auto* rt = node.GetComponent<RectTransform>();
                if (rt && !rt->ContainsWorldPoint(point))
                    return;
            }
        }
        for (size_t i = 0; i < node.ComponentCount(); ++i) {
            auto* g = dynamic_cast<Graphic*>(node.ComponentAt(i));
            if (g && g->Enabled() && g->raycastTarget && g->GetRectTransform() &&
                g->GetRectTransform()->ContainsWorldPoint(point)) {
                hit = g;  // later in draw order wins
            }
        }
        for (size_t i = 0; i < node.ChildCount(); ++i) Walk(*node.Child(i));
    }
};

}  // namespace

void Canvas::Draw(engine::RenderContext& context) {
    // Must come before CanvasToPixels, which derives its scale from both the screen and the root
    // size.
    if (context.TargetWidth() != static_cast<int>(screen_.x) ||
        context.TargetHeight() != static_cast<int>(screen_.y))
        SetScreenSize(context.TargetWidth(), context.TargetHeight());
    const engine::Affine2 toPixels = CanvasToPixels();
    DrawWalker walker{context, UiDrawContext{context, toPixels, 1}, toPixels};
    walker.Walk(GetNode(), 1);
}

Graphic* Canvas::Raycast(Vec2 pixel) const {
    HitWalker walker{PixelToCanvas(pixel)};
    walker.Walk(GetNode());
    return walker.hit;
}

// Climbs from the node to the root and reads only the groups' interactable flags. A group's own
// flag is tested before ignoreParentGroups, so ignoring the parents shields it from groups above
// but not from itself.
bool Canvas::IsInteractableInHierarchy(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        if (auto* group = n->GetComponent<CanvasGroup>(); group && group->Enabled()) {
            if (!group->interactable)
                return false;
            if (group->ignoreParentGroups)
                return true;
        }
    }
    return true;
}

}  // namespace ui
