#include "screens/dressup/BuyItemPopup.h"

#include <string>
#include <utility>

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "screens/dressup/GameScreen.h"
#include "sdk/MediationManager.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace CoreUI {

namespace {

using DataCore::DataBaseManager;
using engine::Vec2;

const engine::Color kPlum = engine::Color::FromBytes(92, 38, 84);
const engine::Color kShort = engine::Color::FromBytes(97, 87, 87, 155);

}  // namespace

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
    cost = itemCost;
    act = std::move(completed);
    if (questionTxt)
        questionTxt->text = "This item cost " + std::to_string(cost);
    if (usercoinTxt)
        usercoinTxt->text = std::to_string(cost);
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
    auto* ads = TavrickSDK::MediationManager::Instance();
    if (!ads)
        return;
    ads->ShowRewarded([self = engine::Ref<BuyItemPopup>(this)](bool earned) {
        UIManager* hub = UIManager::Instance();
        if (!earned) {
            if (hub)
                hub->ShowNoAdsAvailable();
            return;
        }
        if (self)
            self->Completed();
        if (hub)
            hub->HideNoAds();
    });
}

void BuyItemPopup::OnClickCoinButton() {
    // A second tap while the popup closes would pay twice.
    if (isScaling || !act)
        return;
    DataBaseManager* db = DataBaseManager::Instance();
    const int money = db->GetMoney();
    if (money < cost)
        return;
    db->SetMoney(money - cost);
    UIManager* hub = UIManager::Instance();
    if (auto* screen = hub ? dynamic_cast<GameScreen*>(hub->gameScr.Get()) : nullptr)
        screen->ChangingMoney(kMoneyCountTime, money, money - cost);
    Completed();
}

void BuyItemPopup::Completed() {
    // Runs once: the item is paid for only once.
    std::function<void()> done = std::move(act);
    act = nullptr;
    if (done)
        done();
    ClosePopup(nullptr);
}

namespace {

ui::Image* Picture(ui::RectTransform* rect, engine::Sprite sprite, bool sliced, bool hits) {
    auto* img = rect->GetNode().AddComponent<ui::Image>();
    img->sprite = std::move(sprite);
    img->type = sliced ? ui::Image::Type::Sliced : ui::Image::Type::Simple;
    img->raycastTarget = hits;
    return img;
}

engine::Sprite Sliced(std::string_view name, float left, float right, float top, float bottom) {
    engine::Sprite s = GameResources::Sprite(name);
    s.borderLeft = left;
    s.borderRight = right;
    s.borderTop = top;
    s.borderBottom = bottom;
    return s;
}

ui::RectTransform* Node(const std::string& name, ui::RectTransform* parent, Vec2 anchor, Vec2 position,
                        Vec2 size) {
    ui::RectTransform* rect = ui::CreateUiNode(parent->GetNode().GetScene(), name, parent);
    rect->Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return rect;
}

ui::Text* Label(const std::string& name, ui::RectTransform* parent, Vec2 position, Vec2 size,
                const std::string& value, float fontSize, engine::Color colour) {
    ui::RectTransform* at = Node(name, parent, {0.5f, 0.5f}, position, size);
    auto* text = at->GetNode().AddComponent<ui::Text>();
    text->text = value;
    text->fontSize = fontSize;
    text->bold = true;
    text->color = colour;
    text->horizontalAlign = ui::Text::HorizontalAlign::Center;
    text->verticalAlign = ui::Text::VerticalAlign::Middle;
    text->raycastTarget = false;
    return text;
}

}  // namespace

BuyItemPopup* BuildBuyItemPopup(engine::Node* parent) {
    engine::Scene* scene = parent ? &parent->GetScene() : engine::Scene::Current();
    if (!scene)
        return nullptr;
    ui::RectTransform* parentRect = parent ? parent->GetComponent<ui::RectTransform>() : nullptr;
    ui::RectTransform* root = ui::CreateUiNode(*scene, "BuyItemPopup", parentRect);
    root->GetNode().SetActive(false);
    if (parentRect) {
        root->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    } else {
        const UIManager* hub = UIManager::Instance();
        if (parent) {
            root->GetNode().SetParent(parent, false);
            root->GetNode().SetLayer(parent->Layer());
        }
        root->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                  hub ? Vec2{hub->UI_Width, hub->UI_Height} : Vec2{UIManager::true_wid, UIManager::true_hei});
    }
    auto* popup = root->GetNode().AddComponent<BuyItemPopup>();

    // The backdrop takes every tap that misses the panel.
    ui::RectTransform* shadow = ui::CreateUiNode(*scene, "BuyItemShadow", root);
    shadow->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    popup->shadowImg = Picture(shadow, GameResources::Sprite("UI/Panel/backdrop"), false, true);
    popup->shadowImg->color = engine::Color{0, 0, 0, 0};

    ui::RectTransform* content = Node("BuyItemContent", root, {0.5f, 0.5f}, {0, 40}, {820, 560});
    Picture(content, Sliced("UI/Panel/popup", 72, 72, 72, 80), true, true);
    popup->content = &content->GetNode();

    ui::RectTransform* lock = Node("BuyItemLock", content, {0.5f, 1}, {0, -110}, {120, 120});
    Picture(lock, GameResources::Sprite("UI/Badge/lock"), false, false);
    popup->questionTxt = Label("BuyItemQuestion", content, {0, 50}, {700, 120}, "", 58, kPlum);

    auto button = [&](const std::string& name, Vec2 position, const char* plate, const char* icon) {
        ui::RectTransform* rect = Node(name, content, {0.5f, 0}, position, {320, 150});
        Picture(rect, Sliced(std::string("UI/Button/") + plate, 60, 60, 48, 56), true, true);
        ui::RectTransform* iconAt = Node(name + "Icon", rect, {0, 0.5f}, {78, 6}, {96, 96});
        ui::Image* img = Picture(iconAt, GameResources::Sprite(std::string("Icons/") + icon), false, false);
        auto* btn = rect->GetNode().AddComponent<ui::Button>();
        return std::pair{btn, img};
    };
    ui::Button* ads = button("BuyItemAdsBtn", {-180, 150}, "mint", "ad").first;
    Label("BuyItemAdsText", ads->GetNode().GetComponent<ui::RectTransform>(), {45, 6}, {190, 120}, "Free", 52,
          engine::Color::White());
    popup->adsBtn = ads;
    auto [coin, coinIcon] = button("BuyItemCoinBtn", {180, 150}, "gold", "coin");
    popup->coinImg = coinIcon;
    popup->usercoinTxt = Label("BuyItemCoinText", coin->GetNode().GetComponent<ui::RectTransform>(), {45, 6},
                               {190, 120}, "0", 52, engine::Color::White());
    popup->coinBtn = coin;

    ui::RectTransform* close = Node("BuyItemCloseBtn", content, {1, 1}, {-36, -36}, {112, 112});
    Picture(close, GameResources::Sprite("UI/Button/round_rose"), false, true);
    Picture(Node("BuyItemCloseIcon", close, {0.5f, 0.5f}, {0, 2}, {72, 72}),
            GameResources::Sprite("Icons/close"), false, false);
    popup->closeBtn = close->GetNode().AddComponent<ui::Button>();
    return popup;
}

}  // namespace CoreUI
