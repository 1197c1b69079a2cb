#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace ui {

using engine::Vec2;

// The rectangle of a UI node, laid out in its parent's rectangle by anchors and pivot.
// Canvas units, y up. The node's local position is the pivot's place relative to the parent's
// pivot; the anchored position is derived from it, so node tweens and anchored moves agree.
class RectTransform : public engine::Component {
  public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 AnchoredPosition() const;

    // Each keeps the anchored position and size delta, as layout code expects.
    void SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
    void SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    // Convenience for the common "this size at this place" setup.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);

    // Size of the rectangle: the parent's size times the anchor spread, plus the size delta.
    Vec2 Size() const;
    // The rectangle in the node's own space (origin at the pivot).
    engine::Rect LocalRect() const;
    // Corners in canvas space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 corners[4]) const;
    // Axis-aligned bounds of the corners, canvas space.
    engine::Rect WorldRect() const;
    bool ContainsWorldPoint(Vec2 canvasPoint) const;

    RectTransform* ParentRect() const;
    // Keeps the world position when asked (like a node re-parent), otherwise the anchored position.
    void SetParent(RectTransform* parent, bool worldPositionStays = true);
    void SetAsFirstSibling();
    void SetAsLastSibling();

  private:
    Vec2 AnchorReference() const;  // where anchoredPosition (0,0) puts the pivot, parent space
    void ParentResized(Vec2 oldSize, Vec2 newSize, Vec2 oldParentPivot, Vec2 newParentPivot);
    void ChildrenFollow(Vec2 oldSize, Vec2 oldPivot);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable const engine::Node* cachedParentNode_ = nullptr;
    mutable RectTransform* cachedParentRect_ = nullptr;
};

}  // namespace ui
