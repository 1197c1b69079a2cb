/*
 * Runs one tile of the background strip: its thumbnail, border tint, chosen mark and ad badge. The
 * screen calls Init with the tile's id, then UpdateContent where the art is replaced. A tap ends
 * in the screen's OnClickBgItem, at once for an open tile and from the rewarded callback for a
 * locked one. The ad badge's active state is itself the lock flag, so hiding the badge is what
 * opens the tile.
 */
#include "screens/archives/BGSelectionItem.h"
#include "screens/common/RewardedAd.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "screens/archives/BGSelectionScreen.h"
#include "sdk/MediationManager.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace CoreUI {

namespace {

BGSelectionScreen* Screen() {
    UIManager* hub = UIManager::Instance();
    return hub ? dynamic_cast<BGSelectionScreen*>(hub->bgSelectionScr.Get()) : nullptr;
}

}  // namespace

void BGSelectionItem::Awake() {
    // Without myBtn the call leaves wired_ false, so a later Awake can still add the listener;
    // once added, it is not added twice.
    if (wired_ || !myBtn)
        return;
    wired_ = true;
    myBtn->onClick.AddListener([this] { OnClick(); });
}

void BGSelectionItem::Init(int _id) {
    id = _id;
    // Ids 0 and 1 fail the first test, so the database is asked only from id 2 up.
    if (adsGO)
        adsGO->SetActive(id >= kFirstLocked &&
                         DataCore::DataBaseManager::Instance()->GetUnlockedBackground(id) == 0);
    SetNormalUI();
    GetNode().SetActive(true);
}

void BGSelectionItem::UpdateContent() {
    spdlog::info("_____________________Replace ID: {}", id);
    if (!myImg)
        return;
    engine::Sprite sprite = GameResources::Sprite("ReplaceBg/Thumbnail/" + std::to_string(id));
    if (sprite.texture)
        myImg->sprite = std::move(sprite);
    else
        spdlog::warn("background selection: no replacement thumbnail for {}", id);
}

void BGSelectionItem::SetNormalUI() {
    if (border)
        border->color = purpleCol;
    if (selectedGO)
        selectedGO->SetActive(false);
}

void BGSelectionItem::SetChoosedUI() {
    if (border)
        border->color = greenCol;
    if (selectedGO)
        selectedGO->SetActive(true);
}

bool BGSelectionItem::IsLocked() const {
    return adsGO && adsGO->ActiveSelf();
}

void BGSelectionItem::OnClick() {
    if (!IsLocked()) {
        if (BGSelectionScreen* screen = Screen())
            screen->OnClickBgItem(*this);
        return;
    }
    // The Ref is tested when the callback runs, since the tile may have gone by then.
    ShowRewardedOrNotice([self = engine::Ref<BGSelectionItem>(this)] {
        if (!self)
            return;
        if (self->adsGO)
            self->adsGO->SetActive(false);
        DataCore::DataBaseManager::Instance()->SetUnlockedBackground(self->id);
        if (BGSelectionScreen* screen = Screen())
            screen->OnClickBgItem(*self);
    });
}

}  // namespace CoreUI
