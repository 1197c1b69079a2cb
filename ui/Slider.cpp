/*
 * Keeps a value within 0..1 and mirrors it in the fill image. Presses and drags share one path,
 * which turns the pointer's place along the rectangle into a value for SetValue.
 */
#include "ui/Slider.h"

#include "engine/Node.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace ui {

void Slider::SetValueWithoutNotify(float value) {
    value_ = engine::Clamp01(value);
    Show();
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging further past an end stays silent.
    if (value_ != before && onValueChanged)
        onValueChanged(value_);
}

void Slider::Show() {
    if (!fill)
        return;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = value_;
}

void Slider::OnPointerDown(PointerEvent& e) {
    auto* rt = GetNode().GetComponent<RectTransform>();
    if (!interactable || !e.canvas || !rt || !Canvas::IsInteractableInHierarchy(GetNode()))
        return;
    const engine::Vec2 canvasPoint = e.canvas->PixelToCanvas(e.position);
    const engine::Vec2 local = GetNode().WorldMatrix().Inverse().Apply(canvasPoint);
    const engine::Rect r = rt->LocalRect();
    if (r.width <= 0)
        return;
    // In a rectangle starting at -50 and 200 wide, -20 gives 0.15.
    SetValue((local.x - r.x) / r.width);
}

}  // namespace ui
