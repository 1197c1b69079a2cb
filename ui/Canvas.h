#pragma once

#include "engine/Math.h"
#include "engine/Renderable.h"

namespace engine {
class Node;
}

namespace ui {

class Graphic;
class RectTransform;

// The reference space every screen is laid out in.
inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;

// Root of a UI tree: lays out a reference space scaled to the target by the expand rule and draws
// its graphics in hierarchy order (later siblings on top). Canvas space has its origin at the
// centre, y up, in reference units.
class Canvas : public engine::Renderable {
  public:
    float referenceWidth = kReferenceWidth;
    float referenceHeight = kReferenceHeight;

    // The expand rule: the reference width on screens taller than the reference, the reference
    // height otherwise.
    static engine::Vec2 ExpandSize(float screenWidth, float screenHeight,
                                   float referenceWidth = kReferenceWidth,
                                   float referenceHeight = kReferenceHeight);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(engine::RenderContext& context) override;

    // The target the canvas lays itself out for; Draw keeps it in step with what it draws into.
    void SetScreenSize(int width, int height);
    engine::Vec2 ScreenSize() const { return screen_; }
    engine::Vec2 Size() const;  // canvas size in reference units
    RectTransform* Root() const { return root_; }
    float PixelsPerUnit() const;
    engine::Affine2 CanvasToPixels() const;
    engine::Vec2 PixelToCanvas(engine::Vec2 pixel) const;

    // The topmost raycast target under a pixel, honouring groups and masks; null when none.
    Graphic* Raycast(engine::Vec2 pixel) const;
    // Whether a graphic's ancestors let it be hit (groups block, masks contain the point).
    static bool IsInteractableInHierarchy(const engine::Node& node);

  private:
    RectTransform* root_ = nullptr;
    engine::Vec2 screen_{kReferenceWidth, kReferenceHeight};
};

}  // namespace ui
