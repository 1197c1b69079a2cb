/*
 * Shows one wardrobe item in a grid cell and handles the tap on it. InitVer2 fills the cell from
 * an item and may run many times on the same cell, so it sets each badge again from the stored
 * unlocks, the money and the GameScreen's lists. The badges then decide what a tap does: an ad, a
 * purchase or a plain toggle. Both paid routes end in Unlock, which saves the key and hands the
 * item to the screen.
 */
#include "screens/dressup/BodyTypeItem.h"
#include "screens/common/RewardedAd.h"

#include <algorithm>

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "screens/common/TemplateKit.h"
#include "screens/dressup/GameScreen.h"
#include "sdk/MediationManager.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace CoreUI {

namespace {

using DataCore::DataBaseManager;
using SimpleDoll::Tool::ItemPtr;

// Null when there is no hub or its game screen is not a GameScreen; callers must test it.
GameScreen* Screen() {
    UIManager* hub = UIManager::Instance();
    return hub ? dynamic_cast<GameScreen*>(hub->gameScr.Get()) : nullptr;
}

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
    if (node)
        node->SetActive(active);
}

// Items of these two categories are drawn as a plain colour instead of a thumbnail.
bool IsColourTab(std::string_view category) {
    return category == "03_HairColor" || category == "18_SkinColor";
}

// Stores the unlock, counts it for this visit's battle bonus and puts the item on (or off).
void Unlock(const ItemPtr& item) {
    const std::string key = GameScreen::ItemKey(*item);
    // The unlock is saved first and does not need the screen; without one the item is simply not
    // put on.
    DataBaseManager::Instance()->SetUnlockedItemUI(key);
    if (GameScreen* screen = Screen()) {
        // Coin purchases come through here as well as ads, so both count towards the bonus added
        // at submit.
        screen->lstAdsItemName.push_back(key);
        screen->ToggleItem(item);
    }
}

}  // namespace

void BodyTypeItem::Awake() {
    Wire();
}

void BodyTypeItem::Wire() {
    // Cells made under a live grid wake before the template has set their button.
    if (wired_ || !myBtn)
        return;
    wired_ = true;
    myBtn->onClick.AddListener([this] { OnClick(); });
}

// Empty while the cell has no item.
std::string BodyTypeItem::Key() const {
    return myData ? GameScreen::ItemKey(*myData) : std::string();
}

void BodyTypeItem::InitVer2(const SimpleDoll::Tool::CategoryData& tab, const ItemPtr& data) {
    // A null item leaves the cell exactly as it was, so the row hides empty slots itself.
    if (!data)
        return;
    Wire();
    type = tab;
    myData = data;
    GetNode().SetName("GameItem_" + Key());

    if (IsColourTab(data->categoryName)) {
        if (colorIcon) {
            // An item without a main colour gets a white swatch.
            colorIcon->color = data->GetColorMain().value_or(engine::Color::White());
            colorIcon->GetNode().SetActive(true);
        }
        if (normalIcon)
            normalIcon->GetNode().SetActive(false);
    } else {
        if (colorIcon)
            colorIcon->GetNode().SetActive(false);
        if (normalIcon) {
            // A missing thumbnail leaves the icon empty; names that leave the folder are refused.
            normalIcon->sprite = GameResources::Sprite("Thumbnails/" + Key());
            normalIcon->color = engine::Color::White();
            normalIcon->GetNode().SetActive(true);
        }
    }

    // The cell may still carry the badges of the item it showed before, so they are cleared before
    // the new ones are chosen.
    SetActive(adsGO, false);
    SetActive(coinGO, false);
    if (hairpartImg)
        hairpartImg->GetNode().SetActive(false);

    DataBaseManager* db = DataBaseManager::Instance();
    // A free or already unlocked item gets no badge. For a cost of 500, a player with 300 sees the
    // ad badge, and one with exactly 500 sees the price.
    if (data->cost > 0 && db->GetUnlockedItemUI(Key()) == 0) {
        if (db->GetMoney() < data->cost) {
            SetActive(adsGO, true);
        } else {
            SetActive(coinGO, true);
            if (costTxt)
                costTxt->text = std::to_string(data->cost);
        }
    }

    if (hairpartImg && data->categoryName == "03_HairColor" &&
        data->posCell != SimpleDoll::Tool::POSITION_CELL::NONE) {
        // A position other than RIGHT, once NONE is ruled out, takes the up picture.
        hairpartImg->sprite =
            data->posCell == SimpleDoll::Tool::POSITION_CELL::RIGHT ? hairpartDown : hairpartUp;
        hairpartImg->GetNode().SetActive(true);
    }

    GameScreen* screen = Screen();
    if (screen && !screen->lstUsedItem.empty() && screen->IsUsedItem(data.get()))
        SetChoosedUI();
    else
        SetNormalUI();

    // Recommended items are matched by key, the same form the hint lists use.
    const std::string key = Key();
    const bool liked = screen && std::find(screen->lstHintItemName.begin(), screen->lstHintItemName.end(),
                                           key) != screen->lstHintItemName.end();
    SetActive(likeGO, liked);
    // The row switches off slots it has no item for, so a reused cell must be switched on again.
    GetNode().SetActive(true);
}

void BodyTypeItem::SetChoosedUI() {
    isChoosed = true;
    SetActive(selectionGO, true);
    SetActive(choosedBorder, true);
}

void BodyTypeItem::SetNormalUI() {
    isChoosed = false;
    SetActive(selectionGO, false);
    SetActive(choosedBorder, false);
}

void BodyTypeItem::SetCellSize(float size) {
    if (myLayout) {
        myLayout->minWidth = size;
        myLayout->minHeight = size;
    }
}

void BodyTypeItem::OnClick() {
    if (!myData)
        return;
    UIManager* hub = UIManager::Instance();
    // The cell may show another item by the time an ad or the popup answers.
    const ItemPtr item = myData;
    // The visible badge decides the route, not a fresh look at the money, so the tap does what the
    // cell shows.
    if (adsGO && adsGO->ActiveSelf()) {
        ShowRewardedOrNotice([self = engine::Ref<BodyTypeItem>(this), item] {
            // The badge is touched only if the cell still exists and still shows this item. The
            // unlock goes ahead either way, for the item that was tapped.
            if (self && self->myData == item)
                SetActive(self->adsGO, false);
            Unlock(item);
        });
        return;
    }
    if (coinGO && coinGO->ActiveSelf()) {
        if (hub)
            hub->SpawnBuyItemPopup(item->cost, [self = engine::Ref<BodyTypeItem>(this), item] {
                if (self && self->myData == item)
                    SetActive(self->coinGO, false);
                Unlock(item);
            });
        return;
    }
    if (GameScreen* screen = Screen())
        screen->ToggleItem(item);
}

BodyTypeItem* BuildBodyTypeItem(ui::RectTransform& parent, int slot, float size) {
    using namespace templatekit;
    ui::RectTransform* rect = Node("GameItem" + std::to_string(slot), &parent, {0, 1}, {0, 0}, {size, size});
    SlicedPicture(rect, Sliced("UI/Panel/card", 40, 40, 40, 40), true);
    auto* item = rect->GetNode().AddComponent<BodyTypeItem>();
    item->myLayout = rect->GetNode().AddComponent<ui::LayoutElement>();
    item->SetCellSize(size);

    // Drawn in this order: picture, worn border, then the badges on top.
    ui::RectTransform* thumb = Fill("GameItemIcon", rect);
    // A negative delta on a stretched rect insets it: the picture is 14 units smaller than the
    // cell in each direction.
    thumb->SetSizeDelta({-14, -14});
    item->normalIcon = Picture(thumb, engine::Sprite{});
    item->normalIcon->preserveAspect = true;

    ui::RectTransform* swatch = Fill("GameItemSwatch", rect);
    swatch->SetSizeDelta({-44, -44});
    item->colorIcon = Picture(swatch, engine::Sprite{});
    // InitVer2 shows either the swatch or the thumbnail, never both.
    swatch->GetNode().SetActive(false);

    ui::RectTransform* border = Fill("GameItemWorn", rect);
    SlicedPicture(border, Sliced("UI/Panel/card_worn", 40, 40, 40, 40));
    item->choosedBorder = &border->GetNode();

    const float badge = size * 0.36f;
    item->selectionGO =
        &Decor("GameItemSelected", rect, "UI/Badge/worn", {1, 1}, {-6, -6}, {badge, badge})->GetNode();
    item->likeGO = &Decor("GameItemLike", rect, "UI/Badge/like", {0, 1}, {6, -6}, {badge, badge})->GetNode();

    item->hairpartImg = Picture(Node("GameItemHair", rect, {0, 0}, {6, 6}, {badge, badge}), engine::Sprite{});
    item->hairpartUp = GameResources::Sprite("UI/Badge/hair_up");
    item->hairpartDown = GameResources::Sprite("UI/Badge/hair_down");

    item->adsGO =
        &Decor("GameItemAd", rect, "UI/Badge/ad", {1, 0}, {-8, 8}, {badge * 1.25f, badge * 0.95f})->GetNode();

    ui::RectTransform* coin =
        Node("GameItemCoin", rect, {0.5f, 0}, {0, -10}, {size * 0.84f, size * 0.3f}, {0.5f, 0});
    SlicedPicture(coin, Sliced("UI/Badge/price", 72, 36, 36, 36));
    ui::RectTransform* price = Fill("GameItemPrice", coin);
    // Moves the label right and narrows it to keep the left of the plate clear. For a cell of 100
    // the plate is 84 wide and the label 58, from 25 to 83.
    price->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {size * 0.12f, 0}, {-size * 0.26f, 0});
    item->costTxt = Label(price, "", size * 0.2f, kPlum);
    item->coinGO = &coin->GetNode();

    item->myBtn = rect->GetNode().AddComponent<ui::Button>();
    return item;
}

}  // namespace CoreUI
