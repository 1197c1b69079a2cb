/*
 * Offers a locked item for money or for a rewarded ad and runs the caller's callback once one of
 * them has been paid. Show stores the price and the callback and sets the coin button by the
 * player's money. Both buttons lead to Completed, which takes the callback out before running it,
 * so a later call finds nothing to run. The coin route wraps the payment and the callback in one
 * commit.
 */
#include "screens/dressup/BuyItemPopup.h"
#include "screens/common/RewardedAd.h"

#include <string>
#include <utility>

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "screens/common/TemplateKit.h"
#include "screens/dressup/GameScreen.h"
#include "sdk/MediationManager.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace CoreUI {

namespace {

using DataCore::DataBaseManager;
using engine::Vec2;
using templatekit::kPlum;

// Tint of the coin icon and the price when the money does not reach.
const engine::Color kShort = engine::Color::FromBytes(97, 87, 87, 155);

}  // namespace

// The flag keeps a repeated Awake from adding the listeners again, which would answer one tap
// twice.
void BuyItemPopup::Awake() {
    if (wired_)
        return;
    wired_ = true;
    if (adsBtn)
        adsBtn->onClick.AddListener([this] { OnClickAdsButton(); });
    if (coinBtn)
        coinBtn->onClick.AddListener([this] { OnClickCoinButton(); });
}

void BuyItemPopup::Show(int itemCost, std::function<void()> completed) {
    // A new Show replaces the price and callback of the one before.
    cost = itemCost;
    act = std::move(completed);
    if (questionTxt)
        questionTxt->text = "This item cost " + std::to_string(cost);
    // This is the item's price, not the player's balance, whatever the field is called.
    if (usercoinTxt)
        usercoinTxt->text = std::to_string(cost);
    // Having exactly the price is enough. The ad button is left alone, so the ad remains on offer
    // when money is short.
    const bool enough = DataBaseManager::Instance()->GetMoney() >= cost;
    if (coinBtn)
        coinBtn->SetInteractable(enough);
    const engine::Color tint = enough ? engine::Color::White() : kShort;
    if (coinImg)
        coinImg->color = tint;
    if (usercoinTxt)
        usercoinTxt->color = enough ? engine::Color::White() : kShort;
    InitUI(nullptr);
    ZoomInContentRect(nullptr);
}

void BuyItemPopup::OnClickAdsButton() {
    if (isScaling)
        return;
    // The ad answers later, so the popup is held by a Ref and tested before use.
    ShowRewardedOrNotice([self = engine::Ref<BuyItemPopup>(this)] {
        if (self)
            self->Completed();
    });
}

void BuyItemPopup::OnClickCoinButton() {
    // A second tap while the popup closes would pay twice.
    if (isScaling || !act)
        return;
    DataBaseManager* db = DataBaseManager::Instance();
    const int money = db->GetMoney();
    // The button was set when the popup opened; the balance is read again here so that it cannot
    // go below zero.
    if (money < cost)
        return;
    // The money and what it buys are stored together: a stop in between must not take one without
    // the other.
    const bool stored = db->Commit([&] {
        db->SetMoney(money - cost);
        // The callback's own database writes join the payment through this call, which must
        // therefore stay inside the commit.
        Completed();
    });
    // The counter runs only after a stored payment. With 500 in hand and a price of 200 it counts
    // from 500 to 300.
    if (!stored)
        return;
    UIManager* hub = UIManager::Instance();
    if (auto* screen = hub ? dynamic_cast<GameScreen*>(hub->gameScr.Get()) : nullptr)
        screen->ChangingMoney(kMoneyCountTime, money, money - cost);
}

void BuyItemPopup::Completed() {
    // Runs once: the item is paid for only once.
    std::function<void()> done = std::move(act);
    // A moved-from function is not guaranteed to be empty, so it is cleared by hand before the
    // callback runs.
    act = nullptr;
    // On the ad route this is the only commit; on the coin route it runs inside the one that takes
    // the money.
    if (done)
        DataBaseManager::Instance()->Commit(done);
    ClosePopup(nullptr);
}

BuyItemPopup* BuildBuyItemPopup(engine::Node* parent) {
    using namespace templatekit;
    ui::RectTransform* root = CreateScreenRoot(parent, "BuyItemPopup");
    if (!root)
        return nullptr;
    auto* popup = root->GetNode().AddComponent<BuyItemPopup>();

    popup->shadowImg = Backdrop("BuyItemShadow", root);

    ui::RectTransform* content = Node("BuyItemContent", root, {0.5f, 0.5f}, {0, 40}, {820, 560});
    Panel(content);
    popup->content = &content->GetNode();

    Decor("BuyItemLock", content, "UI/Badge/lock", {0.5f, 1}, {0, -110}, {120, 120});
    popup->questionTxt =
        Label(Node("BuyItemQuestion", content, {0.5f, 0.5f}, {0, 50}, {700, 120}), "", 58, kPlum);

    // Returns the button and its icon together because the coin icon is tinted later, while the ad
    // icon is not needed again.
    auto button = [&](const std::string& name, Vec2 position, const char* plate, const char* icon) {
        ui::RectTransform* rect = Node(name, content, {0.5f, 0}, position, {320, 150});
        SlicedPicture(rect, Sliced(std::string("UI/Button/") + plate, 60, 60, 48, 56), true);
        ui::Image* img =
            Decor(name + "Icon", rect, std::string("Icons/") + icon, {0, 0.5f}, {78, 6}, {96, 96});
        auto* btn = rect->GetNode().AddComponent<ui::Button>();
        return std::pair{btn, img};
    };
    ui::Button* ads = button("BuyItemAdsBtn", {-180, 150}, "mint", "ad").first;
    ui::RectTransform* adsAt = ads->GetNode().GetComponent<ui::RectTransform>();
    Label(Node("BuyItemAdsText", adsAt, {0.5f, 0.5f}, {45, 6}, {190, 120}), "Free", 52,
          engine::Color::White());
    popup->adsBtn = ads;
    auto [coin, coinIcon] = button("BuyItemCoinBtn", {180, 150}, "gold", "coin");
    popup->coinImg = coinIcon;
    ui::RectTransform* coinAt = coin->GetNode().GetComponent<ui::RectTransform>();
    popup->usercoinTxt = Label(Node("BuyItemCoinText", coinAt, {0.5f, 0.5f}, {45, 6}, {190, 120}), "0", 52,
                               engine::Color::White());
    popup->coinBtn = coin;

    ui::RectTransform* close = Node("BuyItemCloseBtn", content, {1, 1}, {-36, -36}, {112, 112});
    Picture(close, "UI/Button/round_rose", true);
    Decor("BuyItemCloseIcon", close, "Icons/close", {0.5f, 0.5f}, {0, 2}, {72, 72});
    // The close button, like the shadow and the content, belongs to the base class; Awake here
    // adds no listener to it.
    popup->closeBtn = close->GetNode().AddComponent<ui::Button>();
    return popup;
}

}  // namespace CoreUI
