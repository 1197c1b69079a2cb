/*
 * Supplies the recycling list with its row count, row height and row contents. Each load reads the
 * visible ids afresh, cuts them into rows and reloads the list, which then asks back through the
 * delegate methods.
 */
#include "screens/archives/ArchivesScroller.h"

#include <string>

#include "engine/Node.h"
#include "screens/archives/ArchivesDoubleItem.h"
#include "screens/archives/ArchivesScreen.h"
#include "shell/UIManager.h"

namespace CoreUI {

namespace {

const ArchivesScreen* Screen() {
    const UIManager* hub = UIManager::Instance();
    return hub ? dynamic_cast<const ArchivesScreen*>(hub->archivesScr.Get()) : nullptr;
}

}  // namespace

void ArchivesScroller::OnEnable() {
    Init();
}

void ArchivesScroller::Init() {
    // The delegate is set before the reload, so the list has a source to ask.
    if (scroller)
        scroller->SetDelegate(this);
    LoadLargeData();
}

void ArchivesScroller::LoadLargeData() {
    visibleIds = VisibleArchiveIds();
    rows.clear();
    const int n = static_cast<int>(visibleIds.size());
    // Rounds up so that an odd last look gets its own row: 5 looks give 3 rows.
    for (int r = 0; r < (n + 1) / 2; ++r) rows.push_back(ArchivesItemData{r});
    Reload();
}

// Makes four rows whatever the number of looks; SetData hides those past the end of the list.
void ArchivesScroller::LoadSmallData() {
    visibleIds = VisibleArchiveIds();
    rows.clear();
    for (int r = 0; r < 4; ++r) rows.push_back(ArchivesItemData{r});
    Reload();
}

void ArchivesScroller::Reload() {
    if (scroller)
        scroller->ReloadData(1);
}

int ArchivesScroller::GetNumberOfCells() {
    return static_cast<int>(rows.size());
}

// A row is as high as its square cells, so this has to agree with the size the items are given.
float ArchivesScroller::GetCellSize(int) {
    const ArchivesScreen* screen = Screen();
    return screen ? screen->GetCellSize() : ArchivesScreen::kCellSize;
}

void ArchivesScroller::SetCellView(int index, ui::CellView& view) {
    auto* row = dynamic_cast<ArchivesDoubleItem*>(&view);
    if (!row || index < 0 || index >= static_cast<int>(rows.size()))
        return;
    row->GetNode().SetName("Cell " + std::to_string(index));
    row->SetData(rows[static_cast<size_t>(index)].id);
}

}  // namespace CoreUI
