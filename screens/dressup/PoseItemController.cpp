/*
 * Runs one pose button: a tap plays the pose at once or, while the ad badge is active, asks for a
 * rewarded ad first. Init has to set the pose number and badge before taps, because OnClick reads
 * the badge itself as the lock state. Both routes store the unlock, play the pose and move the
 * mark through the owning tab.
 */
#include "screens/dressup/PoseItemController.h"
#include "screens/common/RewardedAd.h"

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "screens/dressup/PoseTab.h"
#include "sdk/MediationManager.h"
#include "shell/UIManager.h"
#include "ui/Button.h"

namespace CoreUI {

void PoseItemController::Awake() {
    // The flag stops a repeated Awake from adding a second listener, which would handle each tap
    // twice.
    if (wired_ || !myBtn)
        return;
    wired_ = true;
    myBtn->onClick.AddListener([this] { OnClick(); });
}

void PoseItemController::Init(int _id) {
    id = _id;
    if (adsGO) {
        // Pose numbers below 2 are never locked; from 2 up, a stored 0 means locked.
        const bool locked = id >= 2 && DataCore::DataBaseManager::Instance()->GetUnlockedPose(id) == 0;
        adsGO->SetActive(locked);
    }
    if (tab && id == tab->currentPoseId)
        ShowSelected();
    else
        HideSelected();
    GetNode().SetActive(true);
}

void PoseItemController::ShowSelected() {
    if (selectedGO)
        selectedGO->SetActive(true);
}

void PoseItemController::HideSelected() {
    if (selectedGO)
        selectedGO->SetActive(false);
}

void PoseItemController::OnClick() {
    if (!adsGO || !adsGO->ActiveSelf()) {
        PlayPose();
        DataCore::DataBaseManager::Instance()->SetUnlockedPose(id);
        if (tab)
            tab->UpdateSelected(id);
        return;
    }
    // The answer may come after the list (or its screen) is gone.
    ShowRewardedOrNotice([self = engine::Ref<PoseItemController>(this), poseId = id] {
        // An earned reward is kept even when the list went away meanwhile.
        DataCore::DataBaseManager::Instance()->SetUnlockedPose(poseId);
        if (PoseItemController* item = self.Get()) {
            if (item->adsGO)
                item->adsGO->SetActive(false);
            item->PlayPose();
            if (item->tab)
                item->tab->UpdateSelected(item->id);
        }
    });
}

void PoseItemController::PlayPose() {
    if (UIManager* hub = UIManager::Instance())
        hub->ChangeAnimation(id, backToIdle, false);
}

}  // namespace CoreUI
