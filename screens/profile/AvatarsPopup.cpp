#include "screens/profile/AvatarsPopup.h"

#include <utility>

#include "engine/Node.h"
#include "engine/Routine.h"
#include "foundation/DataBaseManager.h"
#include "screens/profile/AvatarItem.h"
#include "sdk/MediationManager.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/ScrollRect.h"

namespace CoreUI {

namespace {

using DataCore::DataBaseManager;

// The on-screen keyboard may send the app to the background; coming back from it is no reason
// for a resume ad.
void SkipResumeAds() {
    TavrickSDK::MediationManager::IsSkipResumeAds = true;
}

engine::Routine ScrollToStartLater(engine::Ref<ui::ScrollRect> scroll) {
    // Two frames: the list has been laid out and the zoom has started by then.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (scroll)
        scroll->ScrollToStart();
}

}  // namespace

void AvatarsPopup::Awake() {
    Wire();
}

void AvatarsPopup::Wire() {
    if (wired_)
        return;
    wired_ = true;
    if (trueCloseBtn)
        trueCloseBtn->onClick.AddListener([this] { OnClickCloseBtn(); });
    if (editBtn)
        editBtn->onClick.AddListener([this] { OnClickEditBtn(); });
    if (nameInput) {
        nameInput->onValueChanged.AddListener([](const std::string&) { SkipResumeAds(); });
        nameInput->onEndEdit.AddListener([](const std::string&) { SkipResumeAds(); });
    }
}

void AvatarsPopup::Show() {
    Wire();
    DataBaseManager* db = DataBaseManager::Instance();
    const int avatarId = db->GetAvatarId();
    UIManager* hub = UIManager::Instance();
    if (hub && currentAvatar)
        hub->LoadCharacterAvatarVer2(currentAvatar.Get(), avatarId, nullptr);
    if (ui::InputField* input = nameInput.Get()) {
        input->characterLimit = kNameLimit;
        // Filling in the stored name is not the player typing: it keeps the resume ad as it was.
        input->SetTextWithoutNotify(db->GetDisplayName());
    }
    currentItem.Reset();
    for (size_t k = 0; k < items.size(); ++k) {
        AvatarItem* item = items[k].Get();
        if (!item)
            continue;
        item->Init(static_cast<int>(k) + 1);
        if (item->id == avatarId)
            currentItem = items[k];
    }
    InitUI(nullptr);
    ZoomInContentRect(nullptr);
    if (scrollRect)
        StartRoutine(ScrollToStartLater(scrollRect));
}

void AvatarsPopup::OnClickItem(int id) {
    if (currentItem && currentItem->id == id)
        return;
    DataBaseManager::Instance()->SetAvatarId(id);
    UIManager* hub = UIManager::Instance();
    if (hub && currentAvatar)
        hub->LoadCharacterAvatarVer2(currentAvatar.Get(), id, nullptr);
    if (hub && hub->homeScr)
        hub->homeScr->UpdateAvatar();
    if (currentItem)
        currentItem->ShowNormal();
    currentItem = engine::Ref<AvatarItem>(ItemWithId(id));
}

void AvatarsPopup::OnClickCloseBtn() {
    // Like the base close control: a tap while the panel zooms does nothing.
    if (isScaling)
        return;
    if (nameInput && !nameInput->text().empty())
        DataBaseManager::Instance()->SetDisplayName(nameInput->text());
    ClosePopup(nullptr);
}

void AvatarsPopup::OnClickEditBtn() {
    SkipResumeAds();
    if (nameInput)
        nameInput->ActivateInputField();
}

void AvatarsPopup::OnApplicationFocus(bool focus) {
    if (!focus || !GetNode().ActiveInHierarchy() || !TavrickSDK::MediationManager::IsSkipResumeAds)
        return;
    if (UIManager* hub = UIManager::Instance())
        hub->StartDelayAction1(kSkipResumeAdsHold,
                               [] { TavrickSDK::MediationManager::IsSkipResumeAds = false; });
}

AvatarItem* AvatarsPopup::ItemWithId(int id) const {
    for (const engine::Ref<AvatarItem>& item : items)
        if (item && item->id == id)
            return item.Get();
    return nullptr;
}

}  // namespace CoreUI
