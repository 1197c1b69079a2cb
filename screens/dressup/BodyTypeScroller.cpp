/*
 * Cuts the current tab's items into rows and serves them to the recycling list as its delegate.
 * Init and LoadLargeData rebuild the rows from the GameScreen's current tab and reload the list,
 * which then asks for the count, the height and the contents of each row.
 */
#include "screens/dressup/BodyTypeScroller.h"

#include <algorithm>
#include <string>

#include "engine/Node.h"
#include "screens/dressup/GameScreen.h"
#include "shell/UIManager.h"

namespace CoreUI {

namespace {

GameScreen* Screen() {
    UIManager* hub = UIManager::Instance();
    return hub ? dynamic_cast<GameScreen*>(hub->gameScr.Get()) : nullptr;
}

}  // namespace

// Fourteen visible items in six columns give rows of 6, 6 and 2. The columns should match the
// cells built per row, since a row drops items it has no cell for.
std::vector<BodyTypeItemData> BodyTypeScroller::MakeRows(const SimpleDoll::Tool::CategoryData& tab,
                                                         int columns) {
    std::vector<BodyTypeItemData> out(1, BodyTypeItemData{tab, {}});
    const size_t perRow = static_cast<size_t>(std::max(1, columns));
    for (const SimpleDoll::Tool::ItemPtr& item : tab.listItem) {
        if (!item || !item->isShow)
            continue;
        if (out.back().data.size() >= perRow)
            out.push_back(BodyTypeItemData{tab, {}});
        out.back().data.push_back(item);
    }
    return out;
}

void BodyTypeScroller::Init() {
    if (scroller)
        scroller->SetDelegate(this);
    LoadLargeData();
}

void BodyTypeScroller::LoadLargeData() {
    const GameScreen* screen = Screen();
    // Without a screen an empty category is used, which still gives one empty row.
    rows = MakeRows(screen ? screen->GetCurrentTab() : SimpleDoll::Tool::CategoryData(), columns);
    Reload();
}

void BodyTypeScroller::LoadSmallData() {
    rows.clear();
    Reload();
}

void BodyTypeScroller::Reload() {
    if (scroller)
        scroller->ReloadData(1);
}

// The rows are not rebuilt, so a changed tab needs LoadLargeData instead.
void BodyTypeScroller::RefreshActiveCells() {
    if (scroller)
        scroller->RefreshActiveCellViews();
}

int BodyTypeScroller::GetNumberOfCells() {
    return static_cast<int>(rows.size());
}

float BodyTypeScroller::GetCellSize(int) {
    const GameScreen* screen = Screen();
    // The fallback equals the cell size GameScreen uses at its reference width.
    return screen ? screen->GetCellSize() : 137;
}

void BodyTypeScroller::SetCellView(int index, ui::CellView& view) {
    auto* row = dynamic_cast<BodyTypeRowItem*>(&view);
    if (!row || index < 0 || index >= static_cast<int>(rows.size()))
        return;
    row->GetNode().SetName("Cell " + std::to_string(index));
    row->SetData(rows[static_cast<size_t>(index)]);
}

}  // namespace CoreUI
