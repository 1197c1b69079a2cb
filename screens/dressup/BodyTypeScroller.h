#pragma once
// Feeds the dressing grid's recycling list: the current tab's visible items cut into rows.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "screens/dressup/BodyTypeRowItem.h"
#include "ui/RecyclingListView.h"

namespace CoreUI {

class BodyTypeScroller : public engine::Component, public ui::RecyclingListViewDelegate {
  public:
    // Set on the template.
    engine::Ref<ui::RecyclingListView> scroller;
    int columns = 6;  // item cells a row holds

    std::vector<BodyTypeItemData> rows;

    void Init();
    void LoadLargeData();
    void LoadSmallData();
    void LoadLargeDataButton_OnClick() { LoadLargeData(); }
    void LoadSmallDataButton_OnClick() { LoadSmallData(); }
    // Redraws the rows on screen (worn marks and badges), nothing else.
    void RefreshActiveCells();

    // The rows of a tab: visible items only, `columns` a row, at least one (maybe empty) row.
    static std::vector<BodyTypeItemData> MakeRows(const SimpleDoll::Tool::CategoryData& tab, int columns);

    int GetNumberOfCells() override;
    float GetCellSize(int index) override;
    void SetCellView(int index, ui::CellView& view) override;

  private:
    void Reload();
};

}  // namespace CoreUI
