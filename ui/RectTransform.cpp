/*
 * Derives a UI node's size and anchored position from its parent's rectangle on demand, and shifts
 * descendants when a rectangle changes. Size is not stored, and the place lives in the node's
 * local position. A setter therefore reads the old values, changes its field, writes the anchored
 * position back, then passes the old size and pivot down through ChildrenFollow and ParentResized.
 */
#include "ui/RectTransform.h"

#include <algorithm>

#include "engine/Node.h"

namespace ui {

using engine::Node;
using engine::Rect;

namespace {
Vec2 Mul(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

// The component lookup runs again only when the parent node differs from the cached one, since
// Size and AnchorReference both come through here at each level of the tree.
RectTransform* RectTransform::ParentRect() const {
    const Node* parent = GetNode().Parent();
    if (parent != cachedParentNode_) {
        cachedParentNode_ = parent;
        cachedParentRect_ = parent ? parent->GetComponent<RectTransform>() : nullptr;
    }
    return cachedParentRect_;
}

Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return sizeDelta_;
    // Recurses up the chain of parent rectangles. With a parent 400 wide, anchors 0.25 to 0.75 and
    // a delta of -20, the width is 400 * 0.5 - 20 = 180.
    return Mul(parent->Size(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent)
        return {};
    const Vec2 parentSize = parent->Size();
    const Vec2 parentMin = -Mul(parent->pivot_, parentSize);
    // The pivot picks the point between the two anchors. Anchors 0 to 1 with pivot 0.25 give 0.25,
    // so in a parent 400 wide with a centred pivot the reference is -200 + 100 = -100.
    const Vec2 anchorPoint = engine::Lerp(anchorMin_, anchorMax_, 0) + Mul(anchorMax_ - anchorMin_, pivot_);
    return parentMin + Mul(parentSize, anchorPoint);
}

Vec2 RectTransform::AnchoredPosition() const {
    return GetNode().LocalPosition().xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec2 p = AnchorReference() + position;
    GetNode().SetLocalPosition({p.x, p.y, GetNode().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == sizeDelta_)
        return;
    const Vec2 oldSize = Size();
    const Vec2 anchored = AnchoredPosition();
    sizeDelta_ = size;
    SetAnchoredPosition(anchored);  // the anchor reference does not move, but keep it exact
    ChildrenFollow(oldSize, pivot_);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_)
        return;
    // Both values must be read before the anchors change, because both are computed from them.
    const Vec2 oldSize = Size();
    const Vec2 anchored = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(anchored);
    ChildrenFollow(oldSize, pivot_);
}

void RectTransform::SetPivot(Vec2 pivot) {
    if (pivot == pivot_)
        return;
    const Vec2 anchored = AnchoredPosition();
    const Vec2 oldPivot = pivot_;
    pivot_ = pivot;
    SetAnchoredPosition(anchored);
    // The size is unchanged here, but the children's local positions are measured from this pivot,
    // so they still have to shift.
    ChildrenFollow(Size(), oldPivot);
}

void RectTransform::Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    SetAnchors(anchorMin, anchorMax);
    SetPivot(pivot);
    SetSizeDelta(sizeDelta);
    // Comes last because the setters above carry the old anchored position along.
    SetAnchoredPosition(anchoredPosition);
}

void RectTransform::ChildrenFollow(Vec2 oldSize, Vec2 oldPivot) {
    const Vec2 newSize = Size();
    if (newSize == oldSize && oldPivot == pivot_)
        return;
    Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        if (auto* child = node.Child(i)->GetComponent<RectTransform>())
            child->ParentResized(oldSize, newSize, oldPivot, pivot_);
    }
}

void RectTransform::ParentResized(Vec2 oldSize, Vec2 newSize, Vec2 oldParentPivot, Vec2 newParentPivot) {
    // Keep the anchored position: move the pivot by how far the anchor reference moved.
    const Vec2 anchorPoint = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    // For a child anchored at 1 under a centred pivot, a parent growing from 100 to 200 moves the
    // reference from 50 to 100, so the child moves by 50.
    const Vec2 oldRef = Mul(oldSize, anchorPoint - oldParentPivot);
    const Vec2 newRef = Mul(newSize, anchorPoint - newParentPivot);
    const engine::Vec3 local = GetNode().LocalPosition();
    const Vec2 moved = local.xy() + (newRef - oldRef);
    GetNode().SetLocalPosition({moved.x, moved.y, local.z});
    // Size() already gives the new size, so the old one is rebuilt from the parent's old size. A
    // child whose size did not change ends the walk in ChildrenFollow.
    const Vec2 myOld = Mul(oldSize, anchorMax_ - anchorMin_) + sizeDelta_;
    ChildrenFollow(myOld, pivot_);
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vec2 corners[4]) const {
    const Rect r = LocalRect();
    const engine::Affine2& m = GetNode().WorldMatrix();
    corners[0] = m.Apply({r.x, r.y});
    corners[1] = m.Apply({r.x, r.yMax()});
    corners[2] = m.Apply({r.xMax(), r.yMax()});
    corners[3] = m.Apply({r.xMax(), r.y});
}

Rect RectTransform::WorldRect() const {
    Vec2 c[4];
    GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::ContainsWorldPoint(Vec2 canvasPoint) const {
    // Testing in the node's own space matches a rotated rectangle by its true shape, not by its
    // bounds.
    const Vec2 local = GetNode().WorldMatrix().Inverse().Apply(canvasPoint);
    return LocalRect().Contains(local);
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    // Read while the old parent is still in place, since the anchor reference depends on the
    // parent's size and pivot.
    const Vec2 anchored = AnchoredPosition();
    GetNode().SetParent(parent ? &parent->GetNode() : nullptr, worldPositionStays);
    if (!worldPositionStays)
        SetAnchoredPosition(anchored);
}

void RectTransform::SetAsFirstSibling() {
    GetNode().SetAsFirstSibling();
}
void RectTransform::SetAsLastSibling() {
    GetNode().SetAsLastSibling();
}

}  // namespace ui
