#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Node;
}

namespace ui {

class LayoutElement;
class RectTransform;

// Space kept free inside a group's rectangle, canvas units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
    constexpr bool operator==(const Padding&) const = default;
};

// Where children sit inside the space they leave over.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// How a group sizes its own rectangle on an axis (a scroll view's content grows with its children).
enum class FitMode { Unconstrained, MinSize, PreferredSize };

// Places the active children of its node inside its rectangle. Children get anchors at the group's
// top-left corner and keep their pivots. Skipped: inactive children, children without a
// RectTransform, and children whose LayoutElement says ignoreLayout.
//
// When: a group lays out in LateUpdate (so before drawing) whenever one of its inputs changed since
// the last layout: its own size or settings, a child added, removed, activated or deactivated, a
// child's size, pivot or LayoutElement, or a component added to or removed from a child. The check
// is a comparison with what the last layout saw, so a frame without changes costs a walk over the
// children and no layout. ForceLayout() gives positions at once. Groups nested directly in a group
// are laid out by the outermost one, sizes bottom-up and positions top-down, one axis at a time.
class LayoutGroup : public engine::Component {
  public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Makes the next check lay out even if no input seems to have changed.
    void SetDirty() { dirty_ = true; }
    // Lays out the enclosing tree of groups now when anything in it changed; true when it did.
    bool LayoutIfNeeded();
    // Lays out the enclosing tree of groups now.
    void ForceLayout();

    // What the last layout computed from the children, padding included (canvas units).
    engine::Vec2 MinSize() const { return {totals_[0].min, totals_[1].min}; }
    engine::Vec2 PreferredSize() const { return {totals_[0].preferred, totals_[1].preferred}; }
    engine::Vec2 FlexibleSize() const { return {totals_[0].flexible, totals_[1].flexible}; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  protected:
    // One laid-out child, in sibling order.
    struct Child {
        RectTransform* rect;
        const LayoutElement* element;  // enabled, or null
        LayoutGroup* group;            // nested and enabled, or null
    };
    struct AxisSizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };
    // Mixes settings into a key, so a changed field is noticed without setters.
    class ParamKey {
      public:
        void Add(float v) {
            uint32_t bits;
            std::memcpy(&bits, &v, sizeof bits);
            Mix(bits);
        }
        void Add(int v) { Mix(static_cast<uint32_t>(v)); }
        void Add(bool v) { Mix(v ? 1u : 0u); }
        uint64_t Value() const { return hash_; }

      private:
        void Mix(uint32_t v) {
            for (int i = 0; i < 4; ++i) {
                hash_ ^= (v >> (8 * i)) & 0xffu;
                hash_ *= 1099511628211ull;
            }
        }
        uint64_t hash_ = 14695981039346656037ull;
    };

    // Sizes of this group along an axis from its children (called bottom-up).
    virtual void CalculateAxis(int axis) = 0;
    // Sizes and places the children along an axis (called top-down, after CalculateAxis).
    virtual void SetChildrenAlongAxis(int axis) = 0;
    virtual void AddParams(ParamKey& key) const;

    const std::vector<Child>& Children() const { return children_; }
    RectTransform& Rect() const;
    void SetTotals(int axis, float min, float preferred, float flexible);
    const AxisSizes& Totals(int axis) const { return totals_[axis]; }
    // Where content of this size (padding excluded) starts along an axis, after alignment.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // pos is measured from the group's left (axis 0) or top (axis 1) edge; size < 0 keeps the size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);
    // What a child asks for along an axis: its LayoutElement first, then its own nested group.
    static float MinOf(const Child& child, int axis);
    static float PreferredOf(const Child& child, int axis);
    static float FlexibleOf(const Child& child, int axis);

  private:
    // What a child looked like at the last layout.
    struct Observed {
        engine::Ref<engine::Node> node;
        bool active = false;
        size_t components = 0;
        engine::Ref<RectTransform> rect;
        engine::Vec2 sizeDelta;
        engine::Vec2 pivot;
        engine::Ref<LayoutElement> elementRef;
        std::array<float, 7> element{};  // sizes and ignoreLayout; all "no opinion" without one
        engine::Ref<LayoutGroup> group;
    };

    bool IsNested() const;
    LayoutGroup& Root();
    void LayoutTree();
    void CollectChildren();
    void CalculateTree(int axis);
    void SetTree(int axis);
    void ObserveTree();
    void Observe();
    bool TreeChanged() const;
    bool InputsChanged() const;
    void ApplyFit(int axis);
    uint64_t ParamsValue() const;

    std::vector<Child> children_;
    std::vector<Observed> observed_;
    AxisSizes totals_[2];
    engine::Vec2 observedSize_;
    uint64_t observedParams_ = 0;
    bool dirty_ = true;
};

// Children side by side (horizontal) or stacked (vertical), spacing between them. With
// childControlWidth/Height the group sets the children's sizes from their LayoutElements (between
// minimum and preferred, plus a share of the space left when flexible or force-expanded); without,
// children keep their sizes and force-expand only spreads their slots.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

  protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalculateAxis(int axis) override;
    void SetChildrenAlongAxis(int axis) override;
    void AddParams(ParamKey& key) const override;

  private:
    AxisSizes ChildSizes(const Child& child, int axis) const;
    bool vertical_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size in rows from the upper left, as many per row as fit (Flexible) or a fixed
// number of columns. The block of cells is aligned inside the padded rectangle.
class GridLayoutGroup final : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount };

    engine::Vec2 cellSize{100, 100};
    engine::Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // columns, with FixedColumnCount

  protected:
    void CalculateAxis(int axis) override;
    void SetChildrenAlongAxis(int axis) override;
    void AddParams(ParamKey& key) const override;

  private:
    int ColumnsThatFit(float width) const;
};

}  // namespace ui
