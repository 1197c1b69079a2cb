#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/PointerEvents.h"

namespace engine {
class Scene;
}

namespace ui {

class RectTransform;

// Listeners of a scroll position (normalized).
using ScrollEvent = engine::Event<engine::Vec2>;

// Scrolls a content rectangle inside a viewport by dragging: the content follows the pointer,
// keeps moving after release and slows down (inertia), and is pulled back when dragged or thrown
// past its ends (elastic). A wheel notch throws it one step (kWheelStep of the view) the same way. Steps in
// LateUpdate with the scene's scaled delta time, after layout. The viewport needs a raycast target under it
// (an Image, transparent is fine) to receive drags, and a RectMask to clip; CreateScrollView builds that
// arrangement.
class ScrollRect : public engine::Component, public IDragHandler, public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    static constexpr float kWheelStep = 0.2f;  // of the view's length, per notch

    engine::Ref<RectTransform> content;
    engine::Ref<RectTransform> viewport;  // null: this node's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds of smoothing when springing back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity left after one second
    engine::Vec2 velocity;            // content units per second
    ScrollEvent onValueChanged;       // with NormalizedPosition(), when the content or either size moved

    // Per axis 0..1: horizontal 0 = left edge shown, vertical 1 = top edge shown.
    engine::Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(engine::Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }
    // Top for vertical scrolling, left for horizontal, and no movement left.
    void ScrollToStart();
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging_; }

    RectTransform* ViewRect() const;
    // Both in the viewport's local space (origin at its pivot).
    engine::Rect ViewBounds() const;
    engine::Rect ContentBounds() const;

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    bool OnScroll(PointerEvent& e) override;
    void Update() override;
    void LateUpdate() override;

  private:
    struct Bounds {
        engine::Rect view;
        engine::Rect content;  // grown to the view's size where smaller, around the content's pivot
    };
    Bounds ComputeBounds() const;
    void SetNormalizedPositionOnAxis(float value, int axis);
    engine::Vec2 CalculateOffset(const Bounds& bounds, engine::Vec2 delta) const;
    void SetContentAnchoredPosition(engine::Vec2 position);
    bool PointerInView(const PointerEvent& e, engine::Vec2 pixel, engine::Vec2& local) const;
    void EnsureLayout() const;

    bool dragging_ = false;
    engine::Vec2 pointerStart_;
    engine::Vec2 contentStart_;
    engine::Vec2 prevPosition_;
    engine::Rect prevView_;
    engine::Rect prevContent_;
    bool hasPrev_ = false;
};

// A scroll view built by code: a node with a transparent raycast Image and the ScrollRect, a
// full-size "Viewport" child with a RectMask, and under it a "Content" child anchored to the top
// (vertical) or the left (horizontal), sized 0 along the scrolling axis until someone sizes it.
ScrollRect* CreateScrollView(engine::Scene& scene, std::string name, RectTransform* parent,
                             bool vertical = true);

}  // namespace ui
