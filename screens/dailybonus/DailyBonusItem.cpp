/*
 * Shows one day of the daily bonus from saved progress. SetData compares the card's day with the
 * open day and the stored claim, picks one of three states and decides the selection frame
 * separately; the state setters record the type and switch tick and lock. A tap frames the card
 * itself, then tells the popup, which unframes the one chosen before.
 */
#include "screens/dailybonus/DailyBonusItem.h"

#include <spdlog/spdlog.h>

#include "engine/Node.h"
#include "foundation/Config.h"
#include "foundation/DataBaseManager.h"
#include "screens/dailybonus/DailyBonusPopupController.h"
#include "shell/GameResources.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace CoreUI {

namespace {

void SetActive(const engine::Ref<engine::Node>& node, bool on) {
    if (node)
        node->SetActive(on);
}

}  // namespace

void DailyBonusItem::Awake() {
    // wired_ stops a second Awake from adding the click listener twice.
    if (wired_ || !myBtn)
        return;
    wired_ = true;
    myBtn->onClick.AddListener([this] { OnClickMyButton(); });
}

void DailyBonusItem::SetData(int day, const std::string& itemName) {
    myDay = day;
    myName = itemName;
    if (icon) {
        engine::Sprite sprite = GameResources::Sprite("Thumbnails/" + itemName);
        // A missing thumbnail is logged, and the textureless sprite is still assigned, so no
        // earlier picture stays.
        if (!sprite.texture)
            spdlog::warn("daily bonus: no thumbnail for the reward of day {} ({})", day, itemName);
        icon->sprite = std::move(sprite);
    }
    DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
    const int openDay = db->GetOpenDay();
    const int last = CONFIG::MAX_DAILYBONUS_DAY;
    // Once the open day passes the last one, the last card keeps the frame: with a last day of 7
    // and open day 9, card 7 is selected.
    if (openDay == day || (openDay >= last && day == last))
        ShowSelection();
    else
        HideSelection();
    // With open day 3, card 4 is locked whatever its stored claim, while cards 1 to 3 are received
    // or claimable by theirs.
    if (openDay < day)
        SetLockedUI();
    else if (db->GetDailyBonusReceived(day) != 0)
        SetReceivedUI();
    else
        SetCanReceiveUI();
    if (title)
        title->text = GetTitle(day);
    GetNode().SetActive(true);
}

void DailyBonusItem::SetReceivedUI() {
    type = DailyBonusType::Received;
    SetActive(checkGO, true);
    SetActive(lockGO, false);
}

void DailyBonusItem::SetCanReceiveUI() {
    type = DailyBonusType::CanReceive;
    SetActive(checkGO, false);
    SetActive(lockGO, false);
}

void DailyBonusItem::SetLockedUI() {
    type = DailyBonusType::Locked;
    SetActive(checkGO, false);
    SetActive(lockGO, true);
}

void DailyBonusItem::ShowSelection() {
    SetActive(selectionGO, true);
}

void DailyBonusItem::HideSelection() {
    SetActive(selectionGO, false);
}

void DailyBonusItem::OnClickMyButton() {
    ShowSelection();
    if (popup)
        popup->OnClickItem(myDay);
}

std::string DailyBonusItem::GetTitle(int index) {
    switch (index) {
        case 1:
            return "1st day";
        case 2:
            return "2nd day";
        case 3:
            return "3rd day";
        default:
            return std::to_string(index) + "th day";
    }
}

}  // namespace CoreUI
