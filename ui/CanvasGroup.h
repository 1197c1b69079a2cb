#pragma once

#include "engine/Component.h"

namespace ui {

// Fades and gates a whole subtree: alpha multiplies everything below; a group that does not block
// raycasts lets taps through; a non-interactable group disables every selectable below.
class CanvasGroup : public engine::Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// Clips the drawing and hit testing of its children to its rectangle (axis-aligned).
class RectMask : public engine::Component {};

}  // namespace ui
