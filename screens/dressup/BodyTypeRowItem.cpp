/*
 * Spreads one row of items over a fixed set of cells. The scroller hands SetData a row, which
 * sizes the cells from the GameScreen, fills those that have an item and hides the rest.
 */
#include "screens/dressup/BodyTypeRowItem.h"

#include "engine/Node.h"
#include "screens/dressup/BodyTypeItem.h"
#include "screens/dressup/GameScreen.h"
#include "shell/UIManager.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

namespace CoreUI {

void BodyTypeRowItem::SetData(const BodyTypeItemData& data) {
    myData = data;
    const UIManager* hub = UIManager::Instance();
    const auto* screen = hub ? dynamic_cast<const GameScreen*>(hub->gameScr.Get()) : nullptr;
    bool any = false;
    for (size_t k = 0; k < items.size(); ++k) {
        BodyTypeItem* slot = items[k].Get();
        if (!slot)
            continue;
        if (screen) {
            // Size and spacing are taken again at each fill because the screen works them out from
            // the display size when it is shown.
            slot->SetCellSize(screen->GetCellSize());
            if (layout)
                layout->spacing = screen->spacing;
        }
        // Slots past the end of the data and null entries are hidden; items beyond the last slot
        // are not shown.
        if (k < myData.data.size() && myData.data[k]) {
            slot->InitVer2(myData.type, myData.data[k]);
            any = true;
        } else {
            slot->GetNode().SetActive(false);
        }
    }
    // A row without a single item hides itself, as happens for an empty tab.
    GetNode().SetActive(any);
}

void BodyTypeRowItem::RefreshCellView() {
    // SetData assigns to myData, so it is given a copy instead of a reference to that same field.
    const BodyTypeItemData row = myData;
    SetData(row);
}

void BodyTypeRowItem::OnWillRecycle() {
    myData = {};
}

BodyTypeRowItem* BuildBodyTypeRow(ui::RectTransform& content, int columns, float cellSize, float spacing) {
    engine::Scene& scene = content.GetNode().GetScene();
    ui::RectTransform* rect = ui::CreateUiNode(scene, "Cell", &content);
    // Stretches across the content's width, with a fixed height.
    rect->Set({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, cellSize});
    auto* layout = rect->GetNode().AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = spacing;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childAlignment = ui::Alignment::MiddleLeft;
    auto* row = rect->GetNode().AddComponent<BodyTypeRowItem>();
    row->layout = layout;
    for (int k = 0; k < columns; ++k) row->items.emplace_back(BuildBodyTypeItem(*rect, k + 1, cellSize));
    return row;
}

}  // namespace CoreUI
