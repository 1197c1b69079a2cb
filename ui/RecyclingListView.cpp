/*
 * Shows a long list through a small set of reused views. ReloadData asks the delegate for the
 * sizes and builds the start of each cell; VisibleRange searches those starts for the cells in the
 * viewport, and UpdateVisibleCells recycles the views that left and acquires views for the cells
 * that entered. Scroll events and LateUpdate both lead to UpdateVisibleCells, which returns early
 * while the range is the same. A delegate and a template must be set, and ReloadData called,
 * before cells appear.
 */
#include "ui/RecyclingListView.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"

namespace ui {

using engine::Vec2;

namespace {

// The first index in [0, count) where pred turns false; pred must be true, then false.
template <class Pred>
int FirstFalse(int count, Pred pred) {
    int lo = 0;
    int hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (pred(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

}  // namespace

void RecyclingListView::Awake() {
    GetScrollRect();
}

ScrollRect* RecyclingListView::GetScrollRect() {
    if (ScrollRect* s = scroll_.Get())
        return s;
    ScrollRect* found = GetNode().GetComponent<ScrollRect>();
    if (!found)
        return nullptr;
    scroll_ = found;
    // Cells follow the scroll position in the same frame it moves, whatever the update order.
    listenerId_ = found->onValueChanged.AddListener([self = engine::Ref<RecyclingListView>(this)](Vec2) {
        if (RecyclingListView* list = self.Get())
            list->UpdateVisibleCells(false);
    });
    return found;
}

void RecyclingListView::OnDestroy() {
    if (ScrollRect* s = scroll_.Get())
        s->onValueChanged.RemoveListener(listenerId_);
}

void RecyclingListView::SetDelegate(RecyclingListViewDelegate* listDelegate) {
    delegate_ = listDelegate;
    // Only an engine::Object has a lifetime that can be watched. Any other delegate is used as a
    // plain pointer, so its owner must keep it alive or call SetDelegate again before it goes.
    const auto* object = dynamic_cast<const engine::Object*>(listDelegate);
    delegateIsObject_ = object != nullptr;
    delegateLife_ = object ? object->Life() : engine::WeakLife{};
}

RecyclingListViewDelegate* RecyclingListView::Delegate() const {
    if (delegateIsObject_ && delegateLife_.expired())
        return nullptr;
    return delegate_;
}

RectTransform* RecyclingListView::Content() const {
    const ScrollRect* s = scroll_.Get();
    return s ? s->content.Get() : nullptr;
}

void RecyclingListView::SetCellTemplate(CellTemplate cellTemplate) {
    for (CellView* v : active_) GetScene().Destroy(&v->GetNode());
    for (CellView* v : pool_) GetScene().Destroy(&v->GetNode());
    active_.clear();
    pool_.clear();
    // An empty shown range matches the now empty active_, so the next update builds views for the
    // whole visible range.
    shownFirst_ = 0;
    shownLast_ = -1;
    template_ = std::move(cellTemplate);
    UpdateVisibleCells(true);
}

void RecyclingListView::ConfigureContent() {
    ScrollRect* s = scroll_.Get();
    RectTransform* content = Content();
    if (!s || !content)
        return;
    const bool vertical = orientation == Orientation::Vertical;
    s->vertical = vertical;
    s->horizontal = !vertical;
    if (vertical) {
        // Anchoring to both top corners with a width delta of 0 makes the content as wide as its
        // parent, while the height is contentSize_ alone. The horizontal case mirrors this along
        // the left edge.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({0, contentSize_});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({contentSize_, 0});
    }
}

void RecyclingListView::ReloadData(float normalizedScrollPosition) {
    ScrollRect* s = GetScrollRect();
    RecyclingListViewDelegate* d = Delegate();
    const bool vertical = orientation == Orientation::Vertical;
    const int count = d ? std::max(0, d->GetNumberOfCells()) : 0;

    sizes_.resize(static_cast<size_t>(count));
    starts_.resize(static_cast<size_t>(count));
    // Summed in double: ten thousand rows of float steps would drift.
    double at = vertical ? padding.top : padding.left;
    for (int i = 0; i < count; ++i) {
        // Negative sizes count as 0. With spacing of zero or more, the starts and ends then never
        // decrease, which the binary searches in VisibleRange rely on.
        const float size = std::max(0.0f, d->GetCellSize(i));
        sizes_[static_cast<size_t>(i)] = size;
        starts_[static_cast<size_t>(i)] = static_cast<float>(at);
        at += size + spacing;
    }
    // The loop adds spacing after the last cell too, so one is taken off. Top padding 10, cells of
    // 50 and 30, spacing 5 and bottom padding 10 give starts 10 and 65 and a total of 100 - 5 + 10
    // = 105.
    if (count > 0)
        at -= spacing;
    at += vertical ? padding.bottom : padding.right;
    contentSize_ = static_cast<float>(at);

    // Old views go to the pool before the scroll position is set, because the listener may update
    // the cells during that call and must not keep views placed by the old sizes.
    for (CellView* v : active_) Recycle(v);
    active_.clear();
    shownFirst_ = 0;
    shownLast_ = -1;
    if (!s)
        return;
    // The content needs its new size first, since a normalized position is relative to it.
    ConfigureContent();
    s->StopMovement();
    if (vertical)
        s->SetVerticalNormalizedPosition(normalizedScrollPosition);
    else
        s->SetHorizontalNormalizedPosition(normalizedScrollPosition);
    UpdateVisibleCells(true);
}

void RecyclingListView::RefreshActiveCellViews() {
    // By index: the delegate may reload the list from inside.
    for (size_t i = 0; i < active_.size(); ++i) {
        // Fetched again for each cell, because the previous call may have destroyed or replaced
        // the delegate.
        RecyclingListViewDelegate* d = Delegate();
        if (!d)
            return;
        d->SetCellView(active_[i]->dataIndex_, *active_[i]);
    }
}

void RecyclingListView::LateUpdate() {
    // Catches what moves without the ScrollRect noticing first (a resized viewport, code).
    if (GetScrollRect())
        UpdateVisibleCells(false);
}

void RecyclingListView::VisibleRange(int& first, int& last) const {
    first = 0;
    last = -1;
    const ScrollRect* s = scroll_.Get();
    if (sizes_.empty() || !s || !s->content.Get())
        return;
    const engine::Rect view = s->ViewBounds();
    const engine::Rect content = s->ContentBounds();
    float lo;
    float hi;
    if (orientation == Orientation::Vertical) {
        lo = content.yMax() - view.yMax();  // how far the content's top has gone above the view's
        hi = lo + view.height;
    } else {
        lo = view.x - content.x;
        hi = lo + view.width;
    }
    const int count = static_cast<int>(sizes_.size());
    // First cell ending below the top edge, last cell starting above the bottom edge.
    first = FirstFalse(
        count, [&](int i) { return starts_[static_cast<size_t>(i)] + sizes_[static_cast<size_t>(i)] <= lo; });
    last = FirstFalse(count, [&](int i) { return starts_[static_cast<size_t>(i)] < hi; }) - 1;
    first = std::max(0, first - cellMargin);
    last = std::min(count - 1, last + cellMargin);
}

void RecyclingListView::UpdateVisibleCells(bool force) {
    if (!scroll_.Get() || !Content())
        return;
    int first;
    int last;
    VisibleRange(first, last);
    // force only skips this early return. Views whose cells stay in range are kept as they are,
    // neither placed nor filled again.
    if (!force && first == shownFirst_ && last == shownLast_)
        return;

    // Recycling comes first so that entering cells can take the freed views. Going from cells 3-8
    // to 5-10 pools the views of 3 and 4, keeps 5-8 and reuses the two for 9 and 10. Compacting in
    // place works because kept never passes the read position.
    size_t kept = 0;
    for (CellView* v : active_) {
        if (v->dataIndex_ < first || v->dataIndex_ > last)
            Recycle(v);
        else
            active_[kept++] = v;
    }
    active_.resize(kept);

    scratch_.clear();
    auto add = [&](int index) {
        if (CellView* v = Acquire(index))
            scratch_.push_back(v);
    };
    if (active_.empty()) {
        for (int i = first; i <= last; ++i) add(i);
    } else {
        // The kept views lie inside the new range, so new cells go before and after them and the
        // result stays in cell order.
        const int keptFirst = active_.front()->dataIndex_;
        const int keptLast = active_.back()->dataIndex_;
        for (int i = first; i < keptFirst; ++i) add(i);
        scratch_.insert(scratch_.end(), active_.begin(), active_.end());
        for (int i = keptLast + 1; i <= last; ++i) add(i);
    }
    active_.swap(scratch_);
    shownFirst_ = first;
    shownLast_ = last;
}

CellView* RecyclingListView::Acquire(int index) {
    CellView* view = nullptr;
    RectTransform* content = Content();
    if (!pool_.empty()) {
        view = pool_.back();
        pool_.pop_back();
    } else if (template_ && content) {
        view = template_(*content);
        // The template may decline to build a view; the cell then has none and is left out of
        // active_.
        if (!view)
            return nullptr;
        auto* rect = view->GetNode().GetComponent<RectTransform>();
        if (rect && view->GetNode().Parent() != &content->GetNode())
            rect->SetParent(content, false);
    } else {
        return nullptr;
    }
    view->dataIndex_ = index;
    view->GetNode().SetActive(true);
    // Placed before it is filled, so the delegate gets an active view that already has its final
    // size.
    PlaceCell(*view, index);
    if (RecyclingListViewDelegate* d = Delegate())
        d->SetCellView(index, *view);
    return view;
}

void RecyclingListView::Recycle(CellView* view) {
    // Called while the index is still set and the node still active, so the view can tell which
    // cell it is leaving.
    view->OnWillRecycle();
    view->dataIndex_ = -1;
    view->GetNode().SetActive(false);
    pool_.push_back(view);
}

void RecyclingListView::PlaceCell(CellView& view, int index) const {
    auto* rect = view.GetNode().GetComponent<RectTransform>();
    if (!rect)
        return;
    const float size = sizes_[static_cast<size_t>(index)];
    const float start = starts_[static_cast<size_t>(index)];
    rect->SetPivot({0, 1});
    if (orientation == Orientation::Vertical) {
        rect->SetAnchors({0, 1}, {1, 1});
        // The view stretches with the content, so the padding is a negative delta: content 300
        // wide with padding 10 and 20 gives 270, starting at 10. The start is negated below
        // because y points up.
        rect->SetSizeDelta({-padding.Horizontal(), size});
        rect->SetAnchoredPosition({padding.left, -start});
    } else {
        rect->SetAnchors({0, 0}, {0, 1});
        rect->SetSizeDelta({size, -padding.Vertical()});
        rect->SetAnchoredPosition({start, -padding.top});
    }
}

}  // namespace ui
