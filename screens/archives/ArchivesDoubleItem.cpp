/*
 * Fills one recycled row of the archives grid. The ids and sizes are looked up through the hub's
 * archives screen on each call, so a reused row takes the current list and layout.
 */
#include "screens/archives/ArchivesDoubleItem.h"

#include "engine/Node.h"
#include "screens/archives/ArchivesItem.h"
#include "screens/archives/ArchivesScreen.h"
#include "screens/archives/ArchivesScroller.h"
#include "shell/UIManager.h"
#include "ui/LayoutGroup.h"

namespace CoreUI {

namespace {

ArchivesScreen* Screen() {
    UIManager* hub = UIManager::Instance();
    return hub ? dynamic_cast<ArchivesScreen*>(hub->archivesScr.Get()) : nullptr;
}

}  // namespace

// Row 2 of five looks covers positions 4 and 5; only 4 exists, so the right slot is hidden.
// Without a screen or grid the list counts as empty and the whole row hides.
void ArchivesDoubleItem::SetData(int index) {
    ArchivesScreen* screen = Screen();
    const ArchivesScroller* grid = screen ? screen->archivesScroll.Get() : nullptr;
    static const std::vector<int> kNone;
    const std::vector<int>& ids = grid ? grid->visibleIds : kNone;
    if (screen)
        SetCellSize(screen->GetCellSize());
    const size_t left = static_cast<size_t>(index) * 2;
    bool any = false;
    for (auto [slot, at] : {std::pair{leftItem.Get(), left}, std::pair{rightItem.Get(), left + 1}}) {
        if (!slot)
            continue;
        if (index >= 0 && at < ids.size()) {
            slot->Init(ids[at]);
            // Init hides a slot whose thumbnail cannot be shown, so a valid id alone does not keep
            // the row visible.
            any = any || slot->GetNode().ActiveSelf();
        } else {
            slot->GetNode().SetActive(false);
        }
    }
    GetNode().SetActive(any);
}

void ArchivesDoubleItem::SetCellSize(float size) {
    if (ArchivesItem* item = leftItem.Get())
        item->SetCellSize(size);
    if (ArchivesItem* item = rightItem.Get())
        item->SetCellSize(size);
    if (ArchivesScreen* screen = Screen(); screen && layout)
        layout->spacing = screen->gap;
}

}  // namespace CoreUI
