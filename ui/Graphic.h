#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class RenderContext;
}

namespace ui {

class RectTransform;

// What a graphic needs to draw itself: the frame's render context, the mapping from canvas
// units to target pixels, and the alpha of the canvas groups above it.
struct UiDrawContext {
    engine::RenderContext& render;
    engine::Affine2 canvasToPixels;
    float alpha = 1;
};

// Base of every visible UI element. Drawn by its canvas in hierarchy order.
class Graphic : public engine::Component {
  public:
    engine::Color color = engine::Color::White();
    engine::Color tint = engine::Color::White();  // set by selectables (pressed, disabled), times color
    bool raycastTarget = true;                    // takes part in hit tests

    virtual void DrawUI(UiDrawContext& context) = 0;
    RectTransform* GetRectTransform() const;

    void SetAlpha(float a) { color.a = a; }

  protected:
    // color x tint x group alpha: what the graphic draws with.
    engine::Color32 DrawColor(const UiDrawContext& context) const;
    // The four corners of a local rectangle in target pixels (bl, tl, tr, br).
    void CornersToPixels(const UiDrawContext& context, const engine::Rect& local, engine::Vec2 out[4]) const;

  private:
    mutable RectTransform* rect_ = nullptr;
};

}  // namespace ui
