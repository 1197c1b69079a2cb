/*
 * Runs the daily bonus popup around choosedDay, the day the receive button acts on. Show resets it
 * from the saved open day and fills the cards, a card tap moves it, and a claim stores it with the
 * card's item. CheckReceiveBtn sets adsGO, and OnClickReceiveButton reads that node's active state
 * to decide whether an ad comes first.
 */
#include "screens/dailybonus/DailyBonusPopupController.h"
#include "screens/common/RewardedAd.h"

#include <algorithm>

#include "engine/Node.h"
#include "foundation/Config.h"
#include "foundation/DataBaseManager.h"
#include "screens/dailybonus/DailyBonusItem.h"
#include "sdk/MediationManager.h"
#include "shell/UIManager.h"
#include "ui/Button.h"

namespace CoreUI {

namespace {

using DataCore::DataBaseManager;

}  // namespace

void DailyBonusPopupController::Awake() {
    if (wired_ || !receiveBtn)
        return;
    wired_ = true;
    receiveBtn->onClick.AddListener([this] { OnClickReceiveButton(); });
}

void DailyBonusPopupController::Show() {
    const int openDay = DataBaseManager::Instance()->GetOpenDay();
    // Matches the card that SetData frames: with a maximum of 7, open day 9 chooses day 7.
    choosedDay = std::min(openDay, CONFIG::MAX_DAILYBONUS_DAY);
    if (receiveBtn)
        receiveBtn->SetInteractable(true);
    for (size_t k = 0; k < items.size(); ++k)
        if (DailyBonusItem* card = items[k].Get())
            card->SetData(static_cast<int>(k) + 1, k < itemNames.size() ? itemNames[k] : std::string());
    CheckReceiveBtn();
    BasePopupController::Show();
}

DailyBonusItem* DailyBonusPopupController::Card(int day) const {
    if (day < 1 || day > static_cast<int>(items.size()))
        return nullptr;
    return items[static_cast<size_t>(day - 1)].Get();
}

void DailyBonusPopupController::CheckReceiveBtn() {
    if (!receiveBtn)
        return;
    if (DataBaseManager::Instance()->GetDailyBonusReceived(choosedDay) == 0) {
        // Day 1 is given without an ad, so only the other days show the ad mark.
        if (adsGO)
            adsGO->SetActive(choosedDay != 1);
        receiveBtn->GetNode().SetActive(true);
    } else {
        receiveBtn->GetNode().SetActive(false);
    }
}

void DailyBonusPopupController::OnClickItem(int itemDay) {
    if (itemDay == choosedDay)
        return;
    if (DailyBonusItem* previous = Card(choosedDay))
        previous->HideSelection();
    choosedDay = itemDay;
    // A day not yet reached has no claim to offer, so the button is hidden without asking for its
    // stored state.
    if (DataBaseManager::Instance()->GetOpenDay() < itemDay) {
        if (receiveBtn)
            receiveBtn->GetNode().SetActive(false);
    } else {
        CheckReceiveBtn();
    }
}

void DailyBonusPopupController::OnClickReceiveButton() {
    if (!adsGO || !adsGO->ActiveSelf()) {
        ReceiveComplete();
        return;
    }
    // The Ref lets the result be dropped when the popup is destroyed before the ad ends.
    ShowRewardedOrNotice([self = engine::Ref<DailyBonusPopupController>(this)] {
        if (self)
            self->ReceiveComplete();
    });
}

void DailyBonusPopupController::ReceiveComplete() {
    if (receiveBtn)
        receiveBtn->GetNode().SetActive(false);
    DataBaseManager* db = DataBaseManager::Instance();
    // Null for a day without a card; the claim is then stored with no item.
    DailyBonusItem* card = Card(choosedDay);
    // The claim and the item it gives are stored together.
    db->Commit([&] {
        db->SetDailyBonusReceived(choosedDay);
        if (card)
            db->SetUnlockedItemUI(card->myName);
    });
    if (card)
        card->SetReceivedUI();
}

}  // namespace CoreUI
