/*
 * Lays out child rectangles in rows, columns or grids, normally only when something the layout
 * depends on has changed. The outermost enabled group acts for its whole tree: LateUpdate or
 * LayoutIfNeeded compares the inputs with the values saved by Observe, and LayoutTree then gathers
 * the children and handles width before height. For either axis, CalculateTree works bottom-up to
 * find what each group needs, and SetTree works top-down to hand out the space. The derived groups
 * supply the rules through CalculateAxis and SetChildrenAlongAxis, which read the shared children
 * and totals, so those must be filled in first.
 */
#include "ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/Node.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"

namespace ui {

using engine::Node;
using engine::Vec2;

namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

const LayoutElement* EnabledElement(const Node& node) {
    const auto* e = node.GetComponent<LayoutElement>();
    return e && e->Enabled() ? e : nullptr;
}

// A missing or disabled element reads like a default one: it has no opinion.
std::array<float, 7> ElementValues(const LayoutElement* e) {
    if (!e || !e->Enabled())
        return {-1, -1, -1, -1, -1, -1, 0};
    return {e->minWidth,
            e->minHeight,
            e->preferredWidth,
            e->preferredHeight,
            e->flexibleWidth,
            e->flexibleHeight,
            e->ignoreLayout ? 1.0f : 0.0f};
}

}  // namespace

// --- LayoutGroup: when to lay out ---------------------------------------------------------------

RectTransform& LayoutGroup::Rect() const {
    return *GetNode().GetComponent<RectTransform>();
}

void LayoutGroup::OnEnable() {
    dirty_ = true;
    // Whether a child's group is enabled is not among the observed values, so the parent has to be
    // told here and in OnDisable; its own check would miss the change.
    if (const Node* parent = GetNode().Parent()) {
        if (auto* group = parent->GetComponent<LayoutGroup>())
            group->SetDirty();
    }
}

void LayoutGroup::OnDisable() {
    if (const Node* parent = GetNode().Parent()) {
        if (auto* group = parent->GetComponent<LayoutGroup>())
            group->SetDirty();
    }
}

// Only a group on the direct parent counts, so a plain node in between makes this group a root
// that lays itself out.
bool LayoutGroup::IsNested() const {
    const Node* parent = GetNode().Parent();
    if (!parent)
        return false;
    const auto* group = parent->GetComponent<LayoutGroup>();
    return group && group->IsActiveAndEnabled();
}

LayoutGroup& LayoutGroup::Root() {
    LayoutGroup* root = this;
    while (root->IsNested()) root = root->GetNode().Parent()->GetComponent<LayoutGroup>();
    return *root;
}

void LayoutGroup::LateUpdate() {
    // The outermost group checks and lays out the whole tree.
    if (IsNested())
        return;
    if (TreeChanged())
        LayoutTree();
}

bool LayoutGroup::LayoutIfNeeded() {
    LayoutGroup& root = Root();
    if (!root.TreeChanged())
        return false;
    root.LayoutTree();
    return true;
}

void LayoutGroup::ForceLayout() {
    Root().LayoutTree();
}

void LayoutGroup::LayoutTree() {
    if (!GetNode().GetComponent<RectTransform>())
        return;
    CollectChildren();
    // Widths first: a grid's row count and a wrapped child's height may depend on them.
    for (int axis = 0; axis < 2; ++axis) {
        CalculateTree(axis);
        SetTree(axis);
    }
    ObserveTree();
}

void LayoutGroup::CollectChildren() {
    children_.clear();
    const Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        const Node* c = node.Child(i);
        if (!c->ActiveSelf())
            continue;
        auto* rect = c->GetComponent<RectTransform>();
        if (!rect)
            continue;
        const LayoutElement* element = EnabledElement(*c);
        if (element && element->ignoreLayout)
            continue;
        auto* group = c->GetComponent<LayoutGroup>();
        // A disabled group is treated as absent: the child then counts as a plain rectangle, sized
        // by its element or by zero, and the passes do not descend into it.
        if (group && !group->Enabled())
            group = nullptr;
        children_.push_back({rect, element, group});
        if (group)
            group->CollectChildren();
    }
}

void LayoutGroup::CalculateTree(int axis) {
    // Nested groups come first because this group's totals are built from theirs.
    for (const Child& c : children_) {
        if (c.group)
            c.group->CalculateTree(axis);
    }
    CalculateAxis(axis);
    // Fitting here, bottom-up, lets the parent see the fitted size when it does not control it.
    ApplyFit(axis);
}

void LayoutGroup::SetTree(int axis) {
    // The opposite order to CalculateTree: a nested group can share out its space only after its
    // parent has set its size.
    SetChildrenAlongAxis(axis);
    for (const Child& c : children_) {
        if (c.group)
            c.group->SetTree(axis);
    }
}

void LayoutGroup::ApplyFit(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    if (fit == FitMode::Unconstrained)
        return;
    RectTransform& rect = Rect();
    const float size = fit == FitMode::MinSize ? totals_[axis].min : totals_[axis].preferred;
    const RectTransform* parent = rect.ParentRect();
    const float parentSize = parent ? At(parent->Size(), axis) : 0;
    Vec2 sizeDelta = rect.SizeDelta();
    // The size of a rectangle is its size delta plus the part of the parent its anchors span, so
    // that part is subtracted: to be 300 wide while stretched across a parent of 400, the delta
    // must be -100.
    At(sizeDelta, axis) = size - parentSize * (At(rect.AnchorMax(), axis) - At(rect.AnchorMin(), axis));
    rect.SetSizeDelta(sizeDelta);
}

void LayoutGroup::ObserveTree() {
    Observe();
    for (const Child& c : children_) {
        if (c.group)
            c.group->ObserveTree();
    }
}

uint64_t LayoutGroup::ParamsValue() const {
    ParamKey key;
    AddParams(key);
    return key.Value();
}

// A setting missing from this key could change without causing a new layout, so derived groups
// call this version and then add their own fields.
void LayoutGroup::AddParams(ParamKey& key) const {
    key.Add(padding.left);
    key.Add(padding.right);
    key.Add(padding.top);
    key.Add(padding.bottom);
    key.Add(static_cast<int>(childAlignment));
    key.Add(static_cast<int>(horizontalFit));
    key.Add(static_cast<int>(verticalFit));
}

void LayoutGroup::Observe() {
    // Runs after both axes are done, so the sizes saved include the ones the layout itself wrote;
    // saving them earlier would make the next check take those writes for a change.
    dirty_ = false;
    observedSize_ = Rect().Size();
    observedParams_ = ParamsValue();
    const Node& node = GetNode();
    observed_.resize(node.ChildCount());
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node* c = node.Child(i);
        Observed& o = observed_[i];
        o.node = c;
        o.active = c->ActiveSelf();
        o.components = c->ComponentCount();
        auto* rect = c->GetComponent<RectTransform>();
        o.rect = rect;
        o.sizeDelta = rect ? rect->SizeDelta() : Vec2{};
        o.pivot = rect ? rect->Pivot() : Vec2{};
        auto* element = c->GetComponent<LayoutElement>();
        o.elementRef = element;
        o.element = ElementValues(element);
        o.group = c->GetComponent<LayoutGroup>();
    }
}

bool LayoutGroup::InputsChanged() const {
    const auto* rect = GetNode().GetComponent<RectTransform>();
    if (!rect)
        return false;
    if (rect->Size() != observedSize_ || ParamsValue() != observedParams_)
        return true;
    const Node& node = GetNode();
    if (node.ChildCount() != observed_.size())
        return true;
    for (size_t i = 0; i < observed_.size(); ++i) {
        const Observed& o = observed_[i];
        const Node* c = node.Child(i);
        if (o.node.Get() != c || c->ActiveSelf() != o.active || c->ComponentCount() != o.components)
            return true;
        if (!o.active)
            continue;
        if (const RectTransform* r = o.rect.Get();
            r && (r->SizeDelta() != o.sizeDelta || r->Pivot() != o.pivot))
            return true;
        if (ElementValues(o.elementRef.Get()) != o.element)
            return true;
    }
    return false;
}

bool LayoutGroup::TreeChanged() const {
    if (dirty_ || InputsChanged())
        return true;
    for (const Observed& o : observed_) {
        const LayoutGroup* group = o.group.Get();
        if (o.active && group && group->Enabled() && group->TreeChanged())
            return true;
    }
    return false;
}

// --- LayoutGroup: shared geometry ---------------------------------------------------------------

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totals_[axis] = {min, preferred, flexible};
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Reads the alignment as a cell in a grid of three by three, counted row by row: value 5 gives
    // column 2 and row 1, hence 1 on the horizontal axis and 0.5 on the vertical.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    // With a width of 200, padding of 10 on both sides and 100 of content, the surplus is 80;
    // centred, the content starts at 10 + 40 = 50. When content overflows, the surplus is negative
    // and the start moves back by the same share.
    const float surplus = At(Rect().Size(), axis) - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Both anchors at one point make the size delta equal to the actual size, which the position
    // formula below relies on.
    child.SetAnchors({0, 1}, {0, 1});
    Vec2 sizeDelta = child.SizeDelta();
    if (size >= 0) {
        At(sizeDelta, axis) = size;
        child.SetSizeDelta(sizeDelta);
    }
    // The anchor is the group's top-left corner: x grows right, y grows down (negative).
    Vec2 position = child.AnchoredPosition();
    // Converts a leading edge into a pivot position. For pos 10, size 40 and a pivot of 0.5, x
    // becomes 30 and y becomes -30.
    At(position, axis) =
        axis == 0 ? pos + sizeDelta.x * child.Pivot().x : -pos - sizeDelta.y * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

// Takes the element's value if it has one, then the nested group's total, then 0. The totals must
// already be calculated for this axis, which the bottom-up order of CalculateTree ensures.
float LayoutGroup::MinOf(const Child& child, int axis) {
    if (child.element) {
        const float v = axis == 0 ? child.element->minWidth : child.element->minHeight;
        if (v >= 0)
            return v;
    }
    return child.group ? child.group->totals_[axis].min : 0;
}

float LayoutGroup::PreferredOf(const Child& child, int axis) {
    float v = -1;
    if (child.element)
        v = axis == 0 ? child.element->preferredWidth : child.element->preferredHeight;
    if (v < 0)
        v = child.group ? child.group->totals_[axis].preferred : 0;
    return std::max(MinOf(child, axis), v);
}

float LayoutGroup::FlexibleOf(const Child& child, int axis) {
    if (child.element) {
        const float v = axis == 0 ? child.element->flexibleWidth : child.element->flexibleHeight;
        if (v >= 0)
            return v;
    }
    return child.group ? child.group->totals_[axis].flexible : 0;
}

// --- Horizontal and vertical --------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::AddParams(ParamKey& key) const {
    LayoutGroup::AddParams(key);
    key.Add(spacing);
    key.Add(childControlWidth);
    key.Add(childControlHeight);
    key.Add(childForceExpandWidth);
    key.Add(childForceExpandHeight);
}

LayoutGroup::AxisSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const Child& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    AxisSizes s;
    if (control) {
        s = {MinOf(child, axis), PreferredOf(child, axis), FlexibleOf(child, axis)};
    } else {
        const float own = At(child.rect->SizeDelta(), axis);
        s = {own, own, 0};
    }
    // Forced expansion enlarges the child's cell even when its size is not controlled; the child
    // is then aligned inside the larger cell.
    if (expand)
        s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateAxis(int axis) {
    const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    // True for the width of a vertical group and the height of a horizontal one; on that axis the
    // children do not follow one another, so the largest counts instead of the sum.
    const bool alongOtherAxis = vertical_ != (axis == 1);
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    for (const Child& c : Children()) {
        const AxisSizes s = ChildSizes(c, axis);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a gap after the last child too: three children of 100 with a spacing of 10
    // come to 330, of which 320 remain. Without children there is no gap to remove.
    if (!alongOtherAxis && !Children().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = At(Rect().Size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool alongOtherAxis = vertical_ != (axis == 1);
    const float alignment = AlignmentOnAxis(axis);
    const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();

    if (alongOtherAxis) {
        const float inner = size - combinedPadding;
        for (const Child& c : Children()) {
            const AxisSizes s = ChildSizes(c, axis);
            // With a size of 200 and 20 of padding, a child with minimum 50 and preferred size 100
            // gets 100, or 180 if it is flexible.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c.rect, axis, start, required);
            } else {
                const float inCell = (required - At(c.rect->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*c.rect, axis, start + inCell);
            }
        }
        return;
    }

    const AxisSizes& totals = Totals(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    // A size of 400 against a preferred 300 leaves 100; children with flexible values 1 and 3 then
    // gain 25 and 75.
    const float surplus = size - totals.preferred;
    if (surplus > 0) {
        // With no flexible child to absorb the surplus, the whole run is aligned as a block.
        // StartOffset adds the padding itself, hence the subtraction.
        if (totals.flexible == 0)
            pos = StartOffset(axis, totals.preferred - combinedPadding);
        else if (totals.flexible > 0)
            flexibleMultiplier = surplus / totals.flexible;
    }
    // Between minimum and preferred when there is not room for every preferred size.
    float minToPreferred = 0;
    // With totals of 100 and 300 and a size of 200 the factor is 0.5, so children get halfway from
    // minimum to preferred. The test avoids dividing by zero when the two are equal.
    if (totals.min != totals.preferred)
        minToPreferred = engine::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    for (const Child& c : Children()) {
        const AxisSizes s = ChildSizes(c, axis);
        const float childSize =
            engine::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*c.rect, axis, pos, childSize);
        } else {
            const float inCell = (childSize - At(c.rect->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*c.rect, axis, pos + inCell);
        }
        pos += childSize + spacing;
    }
}

// --- Grid ---------------------------------------------------------------------------------------

void GridLayoutGroup::AddParams(ParamKey& key) const {
    LayoutGroup::AddParams(key);
    key.Add(cellSize.x);
    key.Add(cellSize.y);
    key.Add(spacing.x);
    key.Add(spacing.y);
    key.Add(static_cast<int>(constraint));
    key.Add(constraintCount);
}

int GridLayoutGroup::ColumnsThatFit(float width) const {
    if (constraint == Constraint::FixedColumnCount)
        return std::max(1, constraintCount);
    if (cellSize.x + spacing.x <= 0)
        return INT_MAX;
    // One spacing is added because the last column has none after it: a width of 320 with cells of
    // 100, a spacing of 10 and no padding gives 330 / 110 = 3. The small extra keeps rounding from
    // losing a column that just fits.
    return std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                   (cellSize.x + spacing.x))));
}

void GridLayoutGroup::CalculateAxis(int axis) {
    const int count = static_cast<int>(Children().size());
    if (axis == 0) {
        int minColumns = 1;
        // Without a fixed count a roughly square grid is preferred, such as 4 columns for 10
        // children, and a single column is the minimum.
        int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        if (constraint == Constraint::FixedColumnCount)
            minColumns = preferredColumns = std::max(1, constraintCount);
        auto width = [&](int columns) {
            return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
        };
        SetTotals(0, width(minColumns), width(std::max(1, preferredColumns)), 0);
        return;
    }
    // Uses the width already settled by the horizontal pass. Both operands are at least 1, so the
    // division below is valid even without children.
    const int columns = std::min(ColumnsThatFit(At(Rect().Size(), 0)), std::max(count, 1));
    const int rows = (count + columns - 1) / columns;
    const float height =
        rows == 0 ? padding.Vertical()
                  : padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetTotals(1, height, height, 0);
}

void GridLayoutGroup::SetChildrenAlongAxis(int axis) {
    if (axis == 0) {
        // Sizes now; positions need the height, so they wait for the vertical pass.
        for (const Child& c : Children()) {
            // Set in this pass so that nested groups can divide the cell width as SetTree
            // descends.
            c.rect->SetAnchors({0, 1}, {0, 1});
            c.rect->SetSizeDelta(cellSize);
        }
        return;
    }
    const int count = static_cast<int>(Children().size());
    if (count == 0)
        return;
    const int columns = std::min(ColumnsThatFit(At(Rect().Size(), 0)), count);
    const int rows = (count + columns - 1) / columns;
    const float requiredX =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float requiredY = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);
    for (int i = 0; i < count; ++i) {
        RectTransform& rect = *Children()[static_cast<size_t>(i)].rect;
        const int column = i % columns;
        const int row = i / columns;
        // Fills row by row: with 3 columns, child 4 lands in column 1 of row 1. Passing the cell
        // size again replaces any height a nested group fitted for itself in the meantime.
        SetChildAlongAxis(rect, 0, startX + (cellSize.x + spacing.x) * static_cast<float>(column),
                          cellSize.x);
        SetChildAlongAxis(rect, 1, startY + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

}  // namespace ui
