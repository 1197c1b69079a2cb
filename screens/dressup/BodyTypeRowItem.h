#pragma once
// One row of the dressing grid: a fixed number of item cells side by side; a recycled cell view of
// the grid's list.
#include <vector>

#include "doll/CatalogRecords.h"
#include "engine/Ref.h"
#include "ui/RecyclingListView.h"

namespace ui {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace ui

namespace CoreUI {

class BodyTypeItem;

// One row's data: the tab and the row's items.
struct BodyTypeItemData {
    SimpleDoll::Tool::CategoryData type;
    std::vector<SimpleDoll::Tool::ItemPtr> data;
};

class BodyTypeRowItem : public ui::CellView {
  public:
    // Set on the template.
    std::vector<engine::Ref<BodyTypeItem>> items;
    engine::Ref<ui::HorizontalLayoutGroup> layout;

    BodyTypeItemData myData;

    void SetData(const BodyTypeItemData& data);
    void RefreshCellView();
    void OnWillRecycle() override;
};

// A row with `columns` item cells under the list's content.
BodyTypeRowItem* BuildBodyTypeRow(ui::RectTransform& content, int columns, float cellSize, float spacing);

}  // namespace CoreUI
