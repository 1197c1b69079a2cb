/*
 * Shows one saved look's thumbnail and carries out its three buttons. The row calls Init each time
 * it is refilled, so `myId` names whichever look the slot holds at that moment, and the button
 * handlers read it when clicked.
 */
#include "screens/archives/ArchivesItem.h"
#include "screens/common/LeaveForHome.h"
#include "screens/common/ScreenWiring.h"

#include <filesystem>
#include <system_error>

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "shell/SpawnManager.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"

namespace CoreUI {

namespace {

using DataCore::DataBaseManager;

}  // namespace

void ArchivesItem::Awake() {
    if (wired_)
        return;
    // Keeps a repeated Awake from wiring the buttons a second time.
    wired_ = true;
    WireButton(okBtn, this, &ArchivesItem::OnClickOkButton);
    WireButton(editBtn, this, &ArchivesItem::OnClickEditButton);
    WireButton(deleteBtn, this, &ArchivesItem::OnClickDeleteButton);
}

void ArchivesItem::Init(int id) {
    myId = id;
    UIManager* hub = UIManager::Instance();
    myPath = hub ? hub->GetThumbnailPath(id) : std::string();
    std::error_code ec;
    // The error_code overload makes a file system error count as a missing file instead of
    // throwing. `present` also implies a hub, since without one the path is empty.
    const bool present = !myPath.empty() && std::filesystem::is_regular_file(myPath, ec);
    engine::Sprite sprite = present ? hub->LoadSpriteByPath(myPath) : engine::Sprite{};
    // Covers both a missing file and one that gave no texture. The picture is cleared so that a
    // recycled slot does not hold on to the previous look's.
    if (!sprite.texture) {
        if (content)
            content->sprite = {};
        GetNode().SetActive(false);
        return;
    }
    if (content)
        content->sprite = std::move(sprite);
    GetNode().SetActive(true);
}

void ArchivesItem::SetCellSize(float size) {
    if (!myLayout)
        return;
    myLayout->minWidth = myLayout->preferredWidth = size;
    myLayout->minHeight = myLayout->preferredHeight = size;
}

void ArchivesItem::OnClickOkButton() {
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    // Copied because the slot may be refilled with another look before the delayed action runs;
    // that action also holds the item by Ref and looks the hub up again.
    const int id = myId;
    hub->QuickSetItem(DataBaseManager::Instance()->GetArchivesFullItem(id));
    hub->StartDelayAction(1, [id, self = engine::Ref<ArchivesItem>(this)] {
        UIManager* h = UIManager::Instance();
        if (!h)
            return;
        h->SaveDataMain();
        DataBaseManager::Instance()->SetChoosedOutfitId(id);
        LeaveForHome(self.Get(), false);
    });
}

void ArchivesItem::OnClickEditButton() {
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    // Read before the screens are released, so nothing after that step needs this item.
    const int id = myId;
    hub->themeId = -1;
    if (SpawnManager* spawner = SpawnManager::Instance())
        spawner->ReleaseAllScreen();
    hub->QuickSetItem(DataBaseManager::Instance()->GetArchivesFullItem(id));
    hub->SpawnGameScreen(id);
}

void ArchivesItem::OnClickDeleteButton() {
    if (UIManager* hub = UIManager::Instance())
        hub->SpawnConfirmPopup(myId);
}

}  // namespace CoreUI
