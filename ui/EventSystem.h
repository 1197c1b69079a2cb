#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/PointerEvents.h"

namespace engine {
class Scene;
class Node;
}  // namespace engine

namespace ui {

class Canvas;
class Graphic;

// Routes the primary pointer to UI elements: press to the topmost raycast target of the topmost
// canvas, click on release over the element pressed, drags past a threshold to the nearest drag
// handler (which cancels the click when it is another element, as in a list of buttons), and the
// wheel to the nearest scroll handler under the pointer that can use it.
class EventSystem : public engine::Component {
  public:
    static constexpr float kDragThresholdPixels = 10;

    // The scene's event system, created on first use.
    static EventSystem& For(engine::Scene& scene);
    static EventSystem* Find(engine::Scene& scene);

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

    void Update() override;

    // Topmost raycast target under a pixel over all canvases (highest sortingOrder first).
    Graphic* RaycastAll(engine::Vec2 pixel, const Canvas** canvasOut = nullptr) const;

    // Focus (input fields): the selected element hears OnDeselect when a press lands elsewhere.
    void SetSelected(engine::Component* component);
    engine::Component* Selected() const { return selected_.Get(); }

    bool IsPointerOverUI(engine::Vec2 pixel) const { return RaycastAll(pixel) != nullptr; }
    bool Dragging() const { return dragging_; }

  private:
    void Press(engine::Vec2 position);
    void Move(engine::Vec2 position);
    void Release(engine::Vec2 position);
    void Scroll(engine::Vec2 position, engine::Vec2 notches, bool shift);

    std::vector<Canvas*> canvases_;
    engine::Ref<engine::Component> pressHandler_;  // IPointerDownHandler/UpHandler
    engine::Ref<engine::Component> clickHandler_;  // IPointerClickHandler of the pressed element
    engine::Ref<engine::Component> dragHandler_;   // IDragHandler nearest the pressed element
    engine::Ref<engine::Component> selected_;
    PointerEvent event_;
    bool pressed_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
};

// The nearest component, on the node or an ancestor, that implements T and is live.
template <class T>
engine::Component* FindHandler(engine::Node* node);

}  // namespace ui
