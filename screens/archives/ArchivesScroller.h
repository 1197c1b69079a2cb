#pragma once
// Feeds the archives grid's recycling list: the visible looks, newest first, two to a row.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "screens/archives/ArchivesItemData.h"
#include "ui/RecyclingListView.h"

namespace CoreUI {

class ArchivesScroller : public engine::Component, public ui::RecyclingListViewDelegate {
  public:
    // Set on the template.
    engine::Ref<ui::RecyclingListView> scroller;

    std::vector<ArchivesItemData> rows;
    // The looks the rows are cut from, read from the store at each load: only a deletion here
    // changes them while the grid is up, and it reloads.
    std::vector<int> visibleIds;

    void OnEnable() override;

    void Init();
    void LoadLargeData();
    void LoadSmallData();
    void LoadLargeDataButton_OnClick() { LoadLargeData(); }
    void LoadSmallDataButton_OnClick() { LoadSmallData(); }

    int GetNumberOfCells() override;
    float GetCellSize(int index) override;
    void SetCellView(int index, ui::CellView& view) override;

  private:
    void Reload();
};

}  // namespace CoreUI
