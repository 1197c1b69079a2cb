/*
 * Shows one selectable avatar: Init takes an id, sets the look from the stored choice and requests
 * the picture, and a tap highlights the item and reports its id to the popup. Awake and Init both
 * call Wire, which adds the click listener once, whichever runs first.
 */
#include "screens/profile/AvatarItem.h"

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "screens/profile/AvatarsPopup.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace CoreUI {

void AvatarItem::Awake() {
    Wire();
}

void AvatarItem::Wire() {
    if (wired_)
        return;
    wired_ = true;
    if (myBtn)
        myBtn->onClick.AddListener([this] { OnClick(); });
}

void AvatarItem::Init(int _id) {
    Wire();
    id = _id;
    if (id == DataCore::DataBaseManager::Instance()->GetAvatarId())
        ShowSelection();
    else
        ShowNormal();
    UIManager* hub = UIManager::Instance();
    if (!hub || !myImg)
        return;
    // The picture may arrive after the item is gone, so the callback checks a Ref.
    hub->LoadCharacterAvatarVer2(myImg.Get(), id, [self = engine::Ref<AvatarItem>(this)] {
        if (self)
            self->GetNode().SetActive(true);
    });
}

void AvatarItem::ShowSelection() {
    if (outline)
        outline->color = kChosenTint;
    if (selection)
        selection->SetActive(true);
}

void AvatarItem::ShowNormal() {
    if (outline)
        outline->color = engine::Color::White();
    if (selection)
        selection->SetActive(false);
}

void AvatarItem::OnClick() {
    ShowSelection();
    if (popup)
        popup->OnClickItem(id);
}

}  // namespace CoreUI
