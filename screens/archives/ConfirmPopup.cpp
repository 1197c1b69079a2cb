#include "screens/archives/ConfirmPopup.h"

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "screens/archives/ArchivesScreen.h"
#include "shell/UIManager.h"
#include "ui/Button.h"

namespace CoreUI {

void ConfirmPopup::Awake() {
    if (wired_)
        return;
    wired_ = true;
    if (yesBtn)
        yesBtn->onClick.AddListener([this] { OnClickYes(); });
    if (noBtn)
        noBtn->onClick.AddListener([this] { OnClickNo(); });
}

void ConfirmPopup::Show(int _deleteId) {
    deleteId = _deleteId;
    InitUI(nullptr);
    ZoomInContentRect(nullptr);
}

void ConfirmPopup::OnClickYes() {
    if (isScaling)
        return;
    DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
    // The id is marked deleted before its pictures go, so a stop in between lists nothing broken; the
    // home outfit taken from it goes in the same commit.
    db->Commit([&] {
        db->SetDeleteArchivesId(deleteId);
        if (db->GetChoosedOutfitId() == deleteId) {
            db->SetItemCharacter("");
            db->SetChoosedOutfitId(-1);
        }
    });
    UIManager* hub = UIManager::Instance();
    if (hub)
        hub->DeleteArchiveFile(deleteId);
    if (auto* screen = hub ? dynamic_cast<ArchivesScreen*>(hub->archivesScr.Get()) : nullptr)
        screen->ReloadData();
    ClosePopup(nullptr);
}

void ConfirmPopup::OnClickNo() {
    if (!isScaling)
        ClosePopup(nullptr);
}

}  // namespace CoreUI
