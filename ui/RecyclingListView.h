#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/LayoutGroup.h"

namespace ui {

class RectTransform;
class ScrollRect;

// A view the list shows a cell in; the game's row views derive from it. It is reused for other
// cells as the list scrolls, so whatever it shows must be set again by the delegate.
class CellView : public engine::Component {
  public:
    // The cell it shows now; -1 while pooled.
    int DataIndex() const { return dataIndex_; }
    // Just before the view leaves its cell for the pool (drop what it holds, stop its tweens).
    virtual void OnWillRecycle() {}

  private:
    friend class RecyclingListView;
    int dataIndex_ = -1;
};

// What the list asks about its cells.
class RecyclingListViewDelegate {
  public:
    virtual ~RecyclingListViewDelegate() = default;
    virtual int GetNumberOfCells() = 0;
    // Height of the cell (vertical list) or width (horizontal list), canvas units.
    virtual float GetCellSize(int index) = 0;
    // Fills a view, new or recycled, for a cell; also called to refresh the visible cells.
    virtual void SetCellView(int index, CellView& view) = 0;
};

// A list of many cells over a ScrollRect (on the same node) that keeps views only for the cells in
// the viewport plus a margin of cellMargin cells beyond each edge: views leaving the viewport go
// to a pool, entering cells take them back. Cell positions are a prefix sum built by ReloadData,
// so scrolling costs a binary search and the cells that change, whatever the number of cells.
//
// The list owns the content's layout: content anchored at the top (vertical) or the left
// (horizontal), sized to padding + cells + spacing; each view spans the content across the list,
// minus the padding. Views are children of the content; destroy them only through the list
// (SetCellTemplate).
class RecyclingListView : public engine::Component {
  public:
    enum class Orientation { Vertical, Horizontal };
    // Builds a new view under the content (the list positions and sizes it).
    using CellTemplate = std::function<CellView*(RectTransform& content)>;

    Orientation orientation = Orientation::Vertical;
    float spacing = 0;  // between cells
    Padding padding;
    int cellMargin = 1;  // cells kept beyond each edge of the viewport

    // The delegate may be a component: the list stops asking it once it is destroyed.
    void SetDelegate(RecyclingListViewDelegate* listDelegate);
    // Destroys the views made from the previous template.
    void SetCellTemplate(CellTemplate cellTemplate);

    // Asks the delegate again for the number of cells and their sizes, scrolls to a normalized
    // position along the list (the ScrollRect's convention: vertical 1 = top, horizontal 0 = left)
    // and fills the visible cells anew.
    void ReloadData(float normalizedScrollPosition = 1);
    // Asks the delegate to fill the visible cells again, nothing else.
    void RefreshActiveCellViews();

    // Views showing cells, in cell order.
    const std::vector<CellView*>& ActiveCellViews() const { return active_; }
    // Every view the list made that is still alive: active and pooled.
    size_t CellViewCount() const { return active_.size() + pool_.size(); }
    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
    // Where a cell starts along the list, from the content's top (or left) edge, padding included.
    float CellPosition(int index) const { return starts_[static_cast<size_t>(index)]; }
    float ContentSize() const { return contentSize_; }
    // The ScrollRect on this node (found, and listened to, on first use).
    ScrollRect* GetScrollRect();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    RecyclingListViewDelegate* Delegate() const;
    RectTransform* Content() const;
    void ConfigureContent();
    // The first and last cell that should have a view; first > last when none.
    void VisibleRange(int& first, int& last) const;
    void UpdateVisibleCells(bool force);
    CellView* Acquire(int index);
    void Recycle(CellView* view);
    void PlaceCell(CellView& view, int index) const;

    engine::Ref<ScrollRect> scroll_;
    engine::EventId listenerId_ = 0;
    RecyclingListViewDelegate* delegate_ = nullptr;
    std::weak_ptr<const void> delegateLife_;
    bool delegateIsObject_ = false;
    CellTemplate template_;

    std::vector<float> sizes_;
    std::vector<float> starts_;  // starts_[i] = where cell i begins along the content
    float contentSize_ = 0;

    std::vector<CellView*> active_;  // contiguous run of cells, in order
    std::vector<CellView*> pool_;
    std::vector<CellView*> scratch_;
    int shownFirst_ = 0;
    int shownLast_ = -1;
};

}  // namespace ui
