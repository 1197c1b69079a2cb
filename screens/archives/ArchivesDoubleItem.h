#pragma once
// One row of the archives grid: two saved looks side by side; a recycled cell view of the grid's
// list.
#include "engine/Ref.h"
#include "ui/RecyclingListView.h"

namespace ui {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace ui

namespace CoreUI {

class ArchivesItem;

class ArchivesDoubleItem : public ui::CellView {
  public:
    // Set on the template.
    engine::Ref<ArchivesItem> leftItem, rightItem;
    engine::Ref<ui::HorizontalLayoutGroup> layout;

    // Row r shows the looks at 2r and 2r + 1 of the visible list.
    void SetData(int index);
    void SetCellSize(float size);
};

// A row with its two looks under the list's content; `prefix` starts every node name.
ArchivesDoubleItem* BuildArchivesDoubleItem(ui::RectTransform& content, float cellSize, float gap);

}  // namespace CoreUI
