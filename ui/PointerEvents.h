#pragma once

#include "engine/Math.h"

namespace ui {

class Canvas;

// One primary-pointer event, in target pixels (origin top-left, y down).
struct PointerEvent {
    engine::Vec2 position;           // now
    engine::Vec2 pressPosition;      // where the press began
    engine::Vec2 delta;              // moved since the last event
    const Canvas* canvas = nullptr;  // of the pressed element: converts pixels to canvas units
    bool dragging = false;
    engine::Vec2 scrollDelta;  // wheel notches: x to the right, y up the page (Shift turns y into x)
};

// Handlers are found on the hit element or its nearest ancestor that implements them.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
    virtual void OnDrag(PointerEvent& e) = 0;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};
// The wheel over an element: true when used; false passes it to the next handler up.
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual bool OnScroll(PointerEvent& e) = 0;
};
// The selected element (a focused input field) hears when a press lands elsewhere.
class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace ui
