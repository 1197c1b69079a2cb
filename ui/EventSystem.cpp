/*
 * Turns polled pointer input into press, drag, release, click and wheel callbacks. Press raycasts
 * the registered canvases and stores the nearest handlers above the hit node; Move and Release
 * then work from those stored handlers until Release clears them, so a drag keeps its target
 * wherever the pointer goes. Update runs the three in that order, which lets a tap that starts and
 * ends within one frame still click.
 */
#include "ui/EventSystem.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"

namespace ui {

using engine::Component;
using engine::Node;
using engine::Vec2;

// Searches the node first and then its ancestors, skipping inactive or disabled components, so a
// press on a label reaches the button above it. Returns a Component that callers cast back to the
// interface.
template <class T>
Component* FindHandler(Node* node) {
    for (Node* n = node; n; n = n->Parent()) {
        for (size_t i = 0; i < n->ComponentCount(); ++i) {
            Component* c = n->ComponentAt(i);
            if (c->IsActiveAndEnabled() && dynamic_cast<T*>(c))
                return c;
        }
    }
    return nullptr;
}

// The template body lives in this source file, so other translation units can link only to the
// handler types instantiated here.
template Component* FindHandler<IPointerDownHandler>(Node*);
template Component* FindHandler<IPointerUpHandler>(Node*);
template Component* FindHandler<IPointerClickHandler>(Node*);
template Component* FindHandler<IDragHandler>(Node*);
template Component* FindHandler<IScrollHandler>(Node*);

EventSystem* EventSystem::Find(engine::Scene& scene) {
    return scene.FindObjectOfType<EventSystem>();
}

EventSystem& EventSystem::For(engine::Scene& scene) {
    if (EventSystem* found = Find(scene))
        return *found;
    return *scene.CreateNode("EventSystem")->AddComponent<EventSystem>();
}

// A repeated call keeps the canvas's place. Unregistering and registering again moves it to the
// end, on top of canvases with an equal sortingOrder.
void EventSystem::Register(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void EventSystem::Unregister(Canvas* canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

Graphic* EventSystem::RaycastAll(Vec2 pixel, const Canvas** canvasOut) const {
    const Canvas* best = nullptr;
    Graphic* hit = nullptr;
    // Highest sortingOrder first; among equals, the canvas registered last is on top.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        const Canvas* c = *it;
        // Only a canvas that was hit becomes best, so a miss falls through to those below. With
        // orders 0, 5, 5, the third is asked first, and if it is hit the other two are skipped
        // without a walk.
        if (best && c->sortingOrder <= best->sortingOrder)
            continue;
        if (Graphic* g = c->Raycast(pixel)) {
            best = c;
            hit = g;
        }
    }
    if (canvasOut)
        *canvasOut = best;
    return hit;
}

void EventSystem::SetSelected(Component* component) {
    Component* previous = selected_.Get();
    if (previous == component)
        return;
    // Stored before OnDeselect runs, so the callback already sees the new selection.
    selected_ = engine::Ref<Component>(component);
    if (auto* d = dynamic_cast<IDeselectHandler*>(previous))
        d->OnDeselect();
}

void EventSystem::Update() {
    engine::Input& input = GetScene().GetInput();
    const Vec2 p = input.PointerPosition();
    if (input.PointerPressed())
        Press(p);
    // Also runs on the release frame, so the last stretch of movement counts before Release
    // decides on a click.
    if (pressed_ && (input.PointerHeld() || input.PointerReleased()))
        Move(p);
    if (input.PointerReleased() && pressed_)
        Release(p);
    if (input.Wheel() != Vec2{})
        Scroll(p, input.Wheel(), input.ShiftHeld());
}

void EventSystem::Press(Vec2 position) {
    const Canvas* canvas = nullptr;
    Graphic* target = RaycastAll(position, &canvas);
    event_ = PointerEvent{position, position, {0, 0}, canvas, false};
    pressed_ = true;
    dragging_ = false;
    eligibleForClick_ = true;
    Node* node = target ? &target->GetNode() : nullptr;

    // A press away from the selected element takes its focus.
    if (Component* selected = selected_.Get();
        selected && (!node || !node->IsDescendantOf(&selected->GetNode())))
        SetSelected(nullptr);

    // Each kind is looked up separately, so a button can take the press while a list above it
    // takes the drag. All three are stored before OnPointerDown runs.
    pressHandler_ = engine::Ref<Component>(node ? FindHandler<IPointerDownHandler>(node) : nullptr);
    clickHandler_ = engine::Ref<Component>(node ? FindHandler<IPointerClickHandler>(node) : nullptr);
    dragHandler_ = engine::Ref<Component>(node ? FindHandler<IDragHandler>(node) : nullptr);
    if (auto* down = dynamic_cast<IPointerDownHandler*>(pressHandler_.Get()))
        down->OnPointerDown(event_);
}

void EventSystem::Move(Vec2 position) {
    // Needs the old position, so it comes before the overwrite.
    event_.delta = position - event_.position;
    event_.position = position;
    Component* drag = dragHandler_.Get();
    if (!drag)
        return;
    if (!dragging_) {
        // Measured from the press point, not the last position, so a slow drag still adds up to
        // the threshold.
        if ((position - event_.pressPosition).Length() < kDragThresholdPixels)
            return;
        dragging_ = true;
        event_.dragging = true;
        // Dragging something other than the pressed element ends the press without a click.
        if (drag != clickHandler_.Get() && drag != pressHandler_.Get()) {
            if (auto* up = dynamic_cast<IPointerUpHandler*>(pressHandler_.Get()))
                up->OnPointerUp(event_);
            // Keeps Release from sending a second OnPointerUp.
            pressHandler_.Reset();
            eligibleForClick_ = false;
        }
        if (auto* d = dynamic_cast<IDragHandler*>(dragHandler_.Get()))
            d->OnBeginDrag(event_);
    }
    // Can follow OnBeginDrag in the same call. The delta is then just the latest step, not the
    // whole distance since the press.
    if (auto* d = dynamic_cast<IDragHandler*>(dragHandler_.Get()); d && event_.delta != Vec2{})
        d->OnDrag(event_);
}

void EventSystem::Release(Vec2 position) {
    event_.position = position;
    Graphic* under = RaycastAll(position);
    Component* clickUnder = under ? FindHandler<IPointerClickHandler>(&under->GetNode()) : nullptr;
    if (auto* up = dynamic_cast<IPointerUpHandler*>(pressHandler_.Get()))
        up->OnPointerUp(event_);
    // Handlers are compared, not graphics, so pressing a button's label and releasing on its
    // background still clicks. OnPointerUp has already run, so a button drops its pressed tint
    // before onClick fires.
    if (eligibleForClick_ && clickUnder && clickUnder == clickHandler_.Get()) {
        if (auto* click = dynamic_cast<IPointerClickHandler*>(clickUnder))
            click->OnPointerClick(event_);
    }
    if (dragging_) {
        if (auto* d = dynamic_cast<IDragHandler*>(dragHandler_.Get()))
            d->OnEndDrag(event_);
    }
    pressed_ = false;
    dragging_ = false;
    pressHandler_.Reset();
    clickHandler_.Reset();
    dragHandler_.Reset();
}

// Offers the wheel to the nearest handler and climbs until one accepts it or the root is passed.
// With shift, notches of (0, -1) become (1, 0).
void EventSystem::Scroll(Vec2 position, Vec2 notches, bool shift) {
    const Canvas* canvas = nullptr;
    Graphic* target = RaycastAll(position, &canvas);
    if (!target)
        return;
    PointerEvent e{position, position, {0, 0}, canvas, false};
    // Shift turns the wheel sideways; wheel down (y < 0) scrolls to the right, as on the desktop.
    e.scrollDelta = shift ? Vec2{notches.x - notches.y, 0} : notches;
    // A horizontal strip inside a vertical list lets the vertical wheel through to the list.
    for (Node* at = &target->GetNode(); at;) {
        Component* handler = FindHandler<IScrollHandler>(at);
        if (!handler)
            return;
        if (auto* scroll = dynamic_cast<IScrollHandler*>(handler); scroll->OnScroll(e))
            return;
        // Resumes above the node that declined; starting from the same node would find the same
        // handler again and never end.
        at = handler->GetNode().Parent();
    }
}

}  // namespace ui
