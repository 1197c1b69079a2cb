/*
 * Scrolls by rewriting the content's anchored position. ComputeBounds measures view and content in
 * the view's local space, y up, and CalculateOffset turns a proposed move into the correction that
 * brings the content back to its ends. Drags place the content directly, the wheel mostly adds
 * velocity, and LateUpdate glides or springs, samples velocity during a drag and reports changes.
 * Layout has to run before bounds are measured, and LateUpdate must sample the velocity before it
 * overwrites the remembered position.
 */
#include "ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

namespace ui {

using engine::Rect;
using engine::Vec2;

namespace {

// Axis 0 is x and anything else y. The reference lets per-axis code write back into the vector.
float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float MinOf(const Rect& r, int axis) {
    return axis == 0 ? r.x : r.y;
}
float SizeOf(const Rect& r, int axis) {
    return axis == 0 ? r.width : r.height;
}

// How far content dragged `overStretching` past its end actually moves: less and less the further
// it goes, never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
    // A view without size would divide by zero below.
    if (viewSize <= 0)
        return 0;
    // The sign follows the input. In a view of 100, going 100 too far moves (1 - 1 / 1.55) * 100,
    // about 35.5.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring toward target that reaches it in about smoothTime (the usual
// game-toolkit smoothing); velocity carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when the smoothing time is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

// --- Geometry -----------------------------------------------------------------------------------

RectTransform* ScrollRect::ViewRect() const {
    // Falls back to this node's rectangle, which may be missing too, so callers check for null.
    if (RectTransform* v = viewport.Get())
        return v;
    return GetNode().GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    return view ? view->LocalRect() : Rect{};
}

// The four corners go through world space into the view's space, and the result is the upright box
// around them, so rotated or scaled content is measured by its extent. Empty when view or content
// is missing.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = ViewRect();
    const RectTransform* c = content.Get();
    if (!view || !c)
        return {};
    Vec2 corners[4];
    c->GetWorldCorners(corners);
    const engine::Affine2 toView = view->GetNode().WorldMatrix().Inverse();
    // Starts from a real corner: starting from zero would stretch the box to take in the view's
    // origin.
    Vec2 lo = toView.Apply(corners[0]);
    Vec2 hi = lo;
    for (int i = 1; i < 4; ++i) {
        const Vec2 p = toView.Apply(corners[i]);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

ScrollRect::Bounds ScrollRect::ComputeBounds() const {
    Bounds b{ViewBounds(), ContentBounds()};
    const RectTransform* c = content.Get();
    if (!c)
        return b;
    // Content smaller than the view behaves as if it filled it, anchored at its pivot.
    const Vec2 pivot = c->Pivot();
    // In a view 300 wide, content 100 wide has an excess of 200. With pivot 0 its left edge stays,
    // with pivot 1 it moves 200 left, and the width becomes 300 either way.
    const float excessX = b.view.width - b.content.width;
    if (excessX > 0) {
        b.content.x -= excessX * pivot.x;
        b.content.width = b.view.width;
    }
    const float excessY = b.view.height - b.content.height;
    if (excessY > 0) {
        b.content.y -= excessY * pivot.y;
        b.content.height = b.view.height;
    }
    return b;
}

// The bounds are those before the move and delta is the move under test. The result is what to add
// after delta, zero on an axis that is switched off or within its ends.
Vec2 ScrollRect::CalculateOffset(const Bounds& b, Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    // Where both ends are out, the start (left, top) wins.
    if (horizontal) {
        // With the view at 0..100 and content at 0..300, a delta of 20 opens a gap on the left:
        // minOffset is -20 and pushes the content back. The tolerance keeps rounding noise from
        // counting as a gap.
        const float minOffset = b.view.x - (b.content.x + delta.x);
        const float maxOffset = b.view.xMax() - (b.content.xMax() + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        // Y points up, so the start is the maximum here and is tested first, the reverse of x.
        // With the view at -100..0 and content at -300..0, a delta of -30 gives maxOffset 30.
        const float minOffset = b.view.y - (b.content.y + delta.y);
        const float maxOffset = b.view.yMax() - (b.content.yMax() + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Callers must have checked that content is set. An axis that is switched off keeps its present
// coordinate, whatever was asked for.
void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.Get();
    const Vec2 current = c->AnchoredPosition();
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position != current)
        c->SetAnchoredPosition(position);
}

void ScrollRect::EnsureLayout() const {
    // The content's size must be final before bounds are measured.
    if (const RectTransform* c = content.Get()) {
        // Only a group on the content's own node is run, and a disabled one is left alone.
        if (auto* group = c->GetNode().GetComponent<LayoutGroup>(); group && group->IsActiveAndEnabled())
            group->LayoutIfNeeded();
    }
}

// --- Normalized position ------------------------------------------------------------------------

Vec2 ScrollRect::NormalizedPosition() const {
    // The share of the hidden length lying before the view's minimum edge: with 200 hidden and the
    // content starting 50 before the view, 0.25. It isn't clamped, so stretched content reads
    // below 0 or above 1.
    const Bounds b = ComputeBounds();
    Vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        // Content that fits hides nothing, so the division is replaced by a plain 0 or 1.
        const float hidden = SizeOf(b.content, axis) - SizeOf(b.view, axis);
        if (hidden <= 0.0001f)
            At(result, axis) = MinOf(b.view, axis) > MinOf(b.content, axis) ? 1.0f : 0.0f;
        else
            At(result, axis) = (MinOf(b.view, axis) - MinOf(b.content, axis)) / hidden;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPositionOnAxis(position.x, 0);
    SetNormalizedPositionOnAxis(position.y, 1);
}

// Ignores the horizontal and vertical switches and doesn't clamp the value, so code can place an
// axis the user can't drag.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    EnsureLayout();
    const Bounds b = ComputeBounds();
    const float hidden = SizeOf(b.content, axis) - SizeOf(b.view, axis);
    // The inverse of NormalizedPosition: with the view's minimum at 0 and 200 hidden, 0.25 puts
    // the content's minimum at -50.
    const float wantedMin = MinOf(b.view, axis) - value * hidden;
    Vec2 position = c->AnchoredPosition();
    // The anchored position shifts by the distance the content's minimum edge has to travel, so
    // its anchors needn't be known here.
    const float wanted = At(position, axis) + wantedMin - MinOf(b.content, axis);
    if (std::abs(At(position, axis) - wanted) > 0.01f) {
        At(position, axis) = wanted;
        c->SetAnchoredPosition(position);
    }
    // Cleared even when nothing moved, or a running glide would carry the content off the position
    // just set.
    At(velocity, axis) = 0;
}

void ScrollRect::ScrollToStart() {
    if (horizontal)
        SetNormalizedPositionOnAxis(0, 0);
    if (vertical)
        SetNormalizedPositionOnAxis(1, 1);
    // Also clears velocity on an axis that was skipped above.
    StopMovement();
}

// --- Dragging -----------------------------------------------------------------------------------

bool ScrollRect::PointerInView(const PointerEvent& e, Vec2 pixel, Vec2& local) const {
    const RectTransform* view = ViewRect();
    if (!view || !content.Get())
        return false;
    // Without a canvas, pixels count as units and y is flipped, since pixels run down and the
    // interface runs up. A point outside the view is converted as well: false means only that the
    // view or content is missing.
    const Vec2 canvasPoint = e.canvas ? e.canvas->PixelToCanvas(pixel) : Vec2{pixel.x, -pixel.y};
    local = view->GetNode().WorldMatrix().Inverse().Apply(canvasPoint);
    return true;
}

// PointerInView fills pointerStart_ within the condition. Together with contentStart_ it is the
// fixed reference for the whole drag.
void ScrollRect::OnBeginDrag(PointerEvent& e) {
    if (!IsActiveAndEnabled() || !PointerInView(e, e.position, pointerStart_))
        return;
    EnsureLayout();
    contentStart_ = content->AnchoredPosition();
    dragging_ = true;
}

// The position is worked out from the start of the drag rather than from the last event, so the
// rubber resistance doesn't compound from one event to the next.
void ScrollRect::OnDrag(PointerEvent& e) {
    Vec2 local;
    if (!dragging_ || !IsActiveAndEnabled() || !PointerInView(e, e.position, local))
        return;
    // These bounds show the content where it is now, so the move tested below is relative to its
    // current position, not to contentStart_.
    const Bounds b = ComputeBounds();
    Vec2 position = contentStart_ + (local - pointerStart_);
    // Where the drag would leave the content past an end, hold it there, then let it stretch.
    const Vec2 offset = CalculateOffset(b, position - content->AnchoredPosition());
    position += offset;
    // Clamped stops at the end. Elastic gives part of the excess back: an offset of -100 in a view
    // of 100 leaves the content 35.5 past its end.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, b.view.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, b.view.height);
    }
    SetContentAnchoredPosition(position);
}

// The velocity LateUpdate measured during the drag is kept and becomes the glide.
void ScrollRect::OnEndDrag(PointerEvent&) {
    dragging_ = false;
}

bool ScrollRect::OnScroll(PointerEvent& e) {
    RectTransform* c = content.Get();
    if (!IsActiveAndEnabled() || !c || !ViewRect() || dragging_)
        return false;
    // Wheel up shows what is above (content down), wheel right what is to the right (content left).
    EnsureLayout();
    const Bounds b = ComputeBounds();
    // Content that fits has nothing to show: the wheel goes on to a list around this one.
    const bool alongX = horizontal && b.content.width > b.view.width + 0.5f;
    // Half a unit of slack, so that rounding in a layout doesn't make fitting content swallow the
    // wheel.
    const bool alongY = vertical && b.content.height > b.view.height + 0.5f;
    const Vec2 notches{alongX ? e.scrollDelta.x : 0, alongY ? e.scrollDelta.y : 0};
    if (notches == Vec2{})
        return false;
    // One notch in a view 300 high moves the content 60.
    const Vec2 step{-notches.x * kWheelStep * b.view.width, -notches.y * kWheelStep * b.view.height};
    // Outside this range the velocity wouldn't fade to a stop, or the logarithm below would have
    // no use, so the step is made at once.
    if (inertia && decelerationRate > 0 && decelerationRate < 1) {
        // The speed whose glide, frame by frame as LateUpdate decays it, covers the step.
        const float dt = static_cast<float>(GetScene().GetTime().deltaTime);
        // LateUpdate decays before it moves, so a speed v covers v * dt * (keep + keep^2 + ...) =
        // v * dt * keep / (1 - keep), and perUnit inverts that. With no frame time the continuous
        // form serves: -ln(0.135) is about 2.
        const float keep = dt > 0 ? std::pow(decelerationRate, dt) : 0;
        const float perUnit = dt > 0 ? (1 - keep) / (dt * keep) : -std::log(decelerationRate);
        // Added, not assigned, so quick notches build up speed.
        velocity += step * perUnit;
        return true;
    }
    // No glide: a step at once, held at the ends as a drag would be.
    Vec2 position = c->AnchoredPosition() + step;
    // Unrestricted gets a zero offset and takes neither branch below.
    const Vec2 offset = CalculateOffset(b, step);
    if (movementType == MovementType::Clamped) {
        position += offset;
    } else if (movementType == MovementType::Elastic) {
        position += offset;
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, b.view.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, b.view.height);
    }
    SetContentAnchoredPosition(position);
    return true;
}

void ScrollRect::Update() {
    // A touch on the view catches content that is still gliding (buttons inside included).
    engine::Input& input = GetScene().GetInput();
    // The raycast is run only for a press while something is moving.
    if (!input.PointerPressed() || velocity == Vec2{})
        return;
    if (EventSystem* events = EventSystem::Find(GetScene())) {
        const Graphic* hit = events->RaycastAll(input.PointerPosition());
        if (hit && hit->GetNode().IsDescendantOf(&GetNode()))
            StopMovement();
    }
}

// Runs after input and layout have had their say. It moves the content only when no drag holds it,
// yet compares and reports in either case.
void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c || !ViewRect())
        return;
    EnsureLayout();
    const float dt = static_cast<float>(GetScene().GetTime().deltaTime);
    Bounds b = ComputeBounds();
    // A zero delta asks how far the content is out already, for example after it was resized.
    const Vec2 offset = CalculateOffset(b, {});
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity != Vec2{})) {
        const Vec2 start = c->AnchoredPosition();
        Vec2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity, axis);
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                const float now = At(position, axis);
                // The target is the end itself: the present position plus the correction.
                At(position, axis) = SmoothDamp(now, now + At(offset, axis), v, elasticity, dt);
                // A decay never quite reaches zero. Cutting it below one unit per second brings
                // the exact zero that the velocity tests look for.
                if (std::abs(v) < 1)
                    v = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135 and 60
                // frames a second, about 0.967 is kept per frame.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1)
                    v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        // The bounds predate this frame's move, so the move is passed as the delta.
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(b, position - start);
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds the position from the previous pass here, and it is replaced
        // further down.
        const Vec2 moved = (c->AnchoredPosition() - prevPosition_) / dt;
        // Blending evens out jerky pointer input. At 60 frames a second a sixth of the new speed
        // is taken, and from 0.1 seconds a frame upward all of it.
        velocity = engine::Lerp(velocity, moved, std::min(1.0f, dt * 10));
    }
    // Measured again, because the content may have moved above.
    b = ComputeBounds();
    const Vec2 now = c->AnchoredPosition();
    if (!hasPrev_ || b.view != prevView_ || b.content != prevContent_ || now != prevPosition_) {
        // Stored before the listeners run, so a listener that moves the content causes another
        // report on the next pass. The first pass reports in any case.
        hasPrev_ = true;
        prevView_ = b.view;
        prevContent_ = b.content;
        prevPosition_ = now;
        onValueChanged.Invoke(NormalizedPosition());
    }
}

// --- Construction -------------------------------------------------------------------------------

ScrollRect* CreateScrollView(engine::Scene& scene, std::string name, RectTransform* parent, bool vertical) {
    RectTransform* root = CreateUiNode(scene, std::move(name), parent);
    auto* hitArea = root->GetNode().AddComponent<Image>();
    hitArea->color = engine::Color::Clear();
    auto* scroll = root->GetNode().AddComponent<ScrollRect>();

    RectTransform* view = CreateUiNode(scene, "Viewport", root);
    view->Set({0, 0}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
    view->GetNode().AddComponent<RectMask>();

    RectTransform* contentRect = CreateUiNode(scene, "Content", view);
    if (vertical)
        contentRect->Set({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0});
    else
        contentRect->Set({0, 0}, {0, 1}, {0, 1}, {0, 0}, {0, 0});

    scroll->viewport = view;
    scroll->content = contentRect;
    // Exactly one axis is left on, although both are on by default.
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    return scroll;
}

}  // namespace ui
