/*
 * Runs the dressing screen, from laying out the tabs and the item grid to handing the finished
 * look over for scoring. Show resets the visit and prepares the lists, then Reveal slides the
 * controls in and the grid is filled a frame later. The hub holds the outfit: taps change it
 * there, lstUsedItem is read back for the current tab, and the visible cells are redrawn from that
 * copy. A theme above zero means a themed round with recommended items and a submit step;
 * otherwise the player dresses freely and goes on to the background selection.
 */
#include "screens/dressup/GameScreen.h"
#include "screens/common/RevealBehindCover.h"
#include "screens/common/RewardedAd.h"
#include "screens/common/ScreenWiring.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "doll/CategoryController.h"
#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "foundation/DataBaseManager.h"
#include "screens/common/LeaveForHome.h"
#include "screens/dressup/BodyTabItem.h"
#include "screens/dressup/BodyTypeItem.h"
#include "screens/dressup/BodyTypeScroller.h"
#include "sdk/EventCatalogue.h"
#include "sdk/MediationManager.h"
#include "shell/GameResources.h"
#include "shell/MoneyUIController.h"
#include "shell/SpawnManager.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/UiTweens.h"

namespace CoreUI {

namespace {

using DataCore::DataBaseManager;
using engine::Vec2;

void SetActive(engine::Node* node, bool active) {
    if (node)
        node->SetActive(active);
}

void Move(ui::RectTransform* rect, Vec2 to, float time) {
    if (rect)
        ui::UiTween::AnchorMove(rect, to, time);
}

void Place(ui::RectTransform* rect, Vec2 at) {
    if (rect)
        rect->SetAnchoredPosition(at);
}

}  // namespace

// Entry k holds the items for theme k + 1. A missing file gives an empty list.
std::vector<HintItemData> LoadHintData() {
    std::vector<HintItemData> out;
    const std::optional<std::string> text = GameResources::Text("Data/HintData");
    if (!text)
        return out;
    try {
        for (const nlohmann::json& entry : nlohmann::json::parse(*text)) {
            HintItemData hint;
            hint.title = entry.value("title", std::string());
            // A title may be missing, but an entry without "items" throws and ends the whole read.
            for (const nlohmann::json& key : entry.at("items")) hint.items.push_back(key.get<std::string>());
            out.push_back(std::move(hint));
        }
    } catch (const std::exception& e) {
        spdlog::warn("dress-up: the recommended items could not be read: {}", e.what());
        // Themes find their entry by position, so a partly read list is not kept.
        out.clear();
    }
    return out;
}

// Category "02_Hair" and item "x" give "02_Hair_x". Stored unlocks, thumbnail paths and hint lists
// all use this form, so changing it would orphan saved unlocks.
std::string GameScreen::ItemKey(const ItemData& item) {
    return item.categoryName + "_" + item.itemName;
}

void GameScreen::Awake() {
    if (wired_)
        return;
    wired_ = true;
    WireButton(backBtn, this, &GameScreen::OnClickBackButton);
    WireButton(undoBtn, this, &GameScreen::OnClickUndoButton);
    WireButton(shuffleBtn, this, &GameScreen::OnClickShuffleButton);
    WireButton(takeashotBtn, this, &GameScreen::OnClickTakeAShotButton);
    WireButton(tickBtn, this, &GameScreen::OnClickTickButton);
    WireButton(submitBtn, this, &GameScreen::OnClickSubmitButton);
}

// Gets everything ready while the screen may still be covered; Reveal does the visible part.
void GameScreen::Show() {
    UIManager* hub = UIManager::Instance();
    DataBaseManager* db = DataBaseManager::Instance();
    // Without a hub the theme is -1, which is treated like free dressing.
    const int theme = hub ? hub->themeId : -1;

    currentItem.reset();
    lstUsedItem.clear();
    lstAdsItemName.clear();
    isSubmit = false;
    bonusPlayerPoint = 0;
    // The submit of an earlier visit switched this button off.
    SetActive(submitBtn ? &submitBtn->GetNode() : nullptr, true);

    // Works out the cell size, spacing and padding, which the grid rows read when they are filled.
    MultiScreen();

    amountShuffle = db->GetAmountShuffleCharacter();
    ShowShuffleUI();

    std::vector<SimpleDoll::Tool::CategoryPtr> shown;
    for (const SimpleDoll::Tool::CategoryPtr& c : SimpleDoll::CategoryController::CategoryData())
        if (c && c->isShow)
            shown.push_back(c);
    for (size_t k = 0; k < tabs.size(); ++k) {
        BodyTabItem* tab = tabs[k].Get();
        if (!tab)
            continue;
        // There is a fixed set of tabs: those beyond the visible categories are hidden. Init
        // clears the highlight, so only the first needs it set.
        if (k < shown.size()) {
            tab->Init(*shown[k]);
            if (k == 0)
                tab->SetChoosedUI();
        } else {
            tab->GetNode().SetActive(false);
        }
    }

    if (theme <= 0) {
        lstHintItemName.clear();
    } else {
        std::vector<std::string> names;
        // A replacement in the hub's background data goes before the list from the hint file.
        // Theme numbers start at 1, hence the minus one below.
        if (ReplacedHintNames(theme, names))
            lstHintItemName = std::move(names);
        else if (theme <= static_cast<int>(hintData.size()))
            lstHintItemName = hintData[static_cast<size_t>(theme - 1)].items;
        else
            spdlog::warn("dress-up: no recommended items for theme {}", theme);
    }

    // The first visible category opens, in step with the highlighted first tab; an empty one
    // stands in if none is visible.
    currentTab = StandardizedTabData(shown.empty() ? CategoryData() : *shown.front(), theme);
    RefreshUsedItems();
    isScaleUp = !IsScaleUpCharacter();

    if (ui::ScrollRect* strip = scrollTab.Get())
        strip->ScrollToStart();

    if (theme <= 0) {
        SetActive(takeashotBtn ? &takeashotBtn->GetNode() : nullptr, true);
        SetActive(tickBtn ? &tickBtn->GetNode() : nullptr, false);
        GetNode().SetAsLastSibling();
    } else {
        SetActive(takeashotBtn ? &takeashotBtn->GetNode() : nullptr, false);
        SetActive(tickBtn ? &tickBtn->GetNode() : nullptr, true);
        // Behind the versus screen that is still closing over it.
        GetNode().SetAsFirstSibling();
        if (hub)
            hub->StartDelayAction1(kHintDelay, [theme] {
                if (UIManager* h = UIManager::Instance())
                    h->SpawnHintPopup(theme);
            });
    }

    ShowMoney();

    RevealBehindCover(this, &GameScreen::Reveal);
}

void GameScreen::Reveal() {
    // Puts the controls at their starting places before the screen is switched on, so they are not
    // seen jumping there.
    TransitionEffectUIVer2();
    if (BodyTypeScroller* grid = bodyTypeScroll.Get())
        grid->GetNode().SetActive(true);
    GetNode().SetActive(true);
    DataBaseManager* db = DataBaseManager::Instance();
    db->SetFirstShowGamePlay();
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    RebuildGridNextFrame();
    // When a saved look is being edited, its own background is brought back.
    if (hub->editArchiveId >= 1)
        hub->SetChoosedBG(db->GetArchivesBackgroundId(hub->editArchiveId));
}

void GameScreen::RebuildGridNextFrame() {
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    // The screen may be gone by the next frame, so the callback holds a Ref and tests it.
    hub->StartDelayAction(1, [self = engine::Ref<GameScreen>(this)] {
        if (!self)
            return;
        // The leaving screen may change the outfit under the cover, after Show took its copy.
        self->RefreshUsedItems();
        // Must follow the refresh above, because the cells take their worn marks from lstUsedItem
        // while being filled.
        if (self->bodyTypeScroll)
            self->bodyTypeScroll->Init();
    });
}

// Leaves names untouched when it returns false; StandardizedTabData relies on that to keep the
// hint file's list.
bool GameScreen::ReplacedHintNames(int theme, std::vector<std::string>& names) const {
    const UIManager* hub = UIManager::Instance();
    if (!hub)
        return false;
    for (const BackgroundConfigData& entry : hub->bgConfigData.data) {
        if (entry.id == theme && entry.isReplace) {
            names = entry.replaceData.itemNames;
            return true;
        }
    }
    return false;
}

void GameScreen::MultiScreen() {
    const UIManager* hub = UIManager::Instance();
    const float width = hub ? hub->UI_Width : UIManager::true_wid;
    const float height = hub ? hub->UI_Height : UIManager::true_hei;
    // Heights scale with the display's height, and cells and gaps with its width, from their
    // values at the reference size.
    bottomHei = height / UIManager::true_hei * 490;
    if (ui::RectTransform* bottom = bottomRect.Get()) {
        bottom->SetSizeDelta({width, bottomHei});
        bottom->SetAnchoredPosition({0, 0});
    }
    cellSize = width / UIManager::true_wid * 137;
    spacing = width / UIManager::true_wid * 35;
    const int columns = std::max(2, bodyTypeScroll ? bodyTypeScroll->columns : 2);
    // Shares out the width the cells leave. Six columns at the reference width take 6 * 137 + 5 *
    // 35 = 997, and half of the rest goes on each side, with the fraction cut off.
    padding = static_cast<int>((width - cellSize * columns - spacing * (columns - 1)) / 2);
    if (BodyTypeScroller* grid = bodyTypeScroll.Get()) {
        if (ui::RecyclingListView* list = grid->scroller.Get()) {
            list->spacing = spacing;
            list->padding = {static_cast<float>(padding), 0, static_cast<float>(padding),
                             static_cast<float>(padding)};
        }
    }
}

// Shows either the number of free shuffles or the ad badge. The shuffle button later reads that
// badge to choose its route.
void GameScreen::ShowShuffleUI() {
    const bool free = amountShuffle > 0;
    if (free && amountShuffleTxt)
        amountShuffleTxt->text = std::to_string(amountShuffle);
    SetActive(amountShuffleGO.Get(), free);
    SetActive(adsShuffleGO.Get(), !free);
}

bool GameScreen::IsScaleUpCharacter() const {
    static constexpr std::array<std::string_view, 7> kHeadTabs = {
        "02_Hair", "03_HairColor", "04_Eyebrows", "05_Eyes", "06_Mouth", "14_HeadAccs", "15_Glasses"};
    return std::find(kHeadTabs.begin(), kHeadTabs.end(), currentTab.categoryName) != kHeadTabs.end();
}

// Moves the theme's recommended items to the front and keeps the others in their order. It works
// on a copy of the list, so the catalogue's own order stays as it is.
GameScreen::CategoryData GameScreen::StandardizedTabData(const CategoryData& source, int themeId) const {
    if (themeId <= 0)
        return source;
    std::vector<std::string> names;
    if (themeId <= static_cast<int>(hintData.size()))
        names = hintData[static_cast<size_t>(themeId - 1)].items;
    ReplacedHintNames(themeId, names);
    std::vector<ItemPtr> items = source.listItem;
    // Going backwards makes the first name end up first: items A, B, C, D with names C, A become
    // A, B, C, D and then C, A, B, D.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        auto found = std::find_if(items.begin(), items.end(), [&](const ItemPtr& item) {
            return item && source.categoryName + "_" + item->itemName == *name;
        });
        // Names for other categories, or for items not in this one, are passed over.
        if (found == items.end())
            continue;
        ItemPtr item = *found;
        items.erase(found);
        items.insert(items.begin(), std::move(item));
    }
    CategoryData out(source.categoryName, std::move(items));
    // The constructor is given only the name and the items, so the visibility is carried over
    // separately.
    out.isShow = source.isShow;
    return out;
}

void GameScreen::ShowFullBodyPartType(const CategoryData& data) {
    // Ignores a tap on the open tab, and a tap before Show has chosen a first one.
    if (currentTab.categoryName.empty() || currentTab.categoryName == data.categoryName)
        return;
    // Has to run before currentTab changes, as it reports the tab being left.
    TrackingWhenChangeTab();
    UIManager* hub = UIManager::Instance();
    currentTab = StandardizedTabData(data, hub ? hub->themeId : -1);
    RefreshUsedItems();
    HighlightTab(currentTab.categoryName);
    if (!hub)
        return;
    hub->SetPlayerPosInGameUp();
    if (bodyTypeScroll)
        bodyTypeScroll->GetNode().SetActive(true);
    RebuildGridNextFrame();
}

void GameScreen::HighlightTab(const std::string& categoryName) {
    for (const engine::Ref<BodyTabItem>& ref : tabs) {
        if (BodyTabItem* tab = ref.Get()) {
            if (tab->myData.categoryName == categoryName)
                tab->SetChoosedUI();
            else
                tab->SetNormalUI();
        }
    }
}

bool GameScreen::IsUsedItem(const ItemData* data) const {
    if (!data)
        return false;
    return std::any_of(lstUsedItem.begin(), lstUsedItem.end(), [data](const ItemPtr& worn) {
        // Compares names, not pointers, so another record of the same item still counts as worn.
        return worn && worn->categoryName == data->categoryName && worn->itemName == data->itemName;
    });
}

void GameScreen::ShowChoosedBodyPart(BodyTypeItem& item) {
    ToggleItem(item.myData);
}

void GameScreen::ToggleItem(const ItemPtr& item) {
    if (!item)
        return;
    UIManager* hub = UIManager::Instance();
    // A worn item is taken off and any other is put on. Only an item just put on is remembered as
    // currentItem for the favourite tracking.
    if (IsUsedItem(item.get())) {
        if (hub)
            hub->RemoveItem(*item);
        currentItem.reset();
    } else {
        if (hub)
            hub->ChangeItem(*item);
        currentItem = item;
    }
    // The worn list is read back from the hub before the redraw, because each cell checks itself
    // against it.
    RefreshUsedItems();
    RedrawCells();
}

void GameScreen::RefreshUsedItems() {
    const UIManager* hub = UIManager::Instance();
    lstUsedItem = hub ? hub->GetItemUse(currentTab.categoryName) : std::vector<ItemPtr>{};
}

void GameScreen::RedrawCells() {
    if (bodyTypeScroll)
        bodyTypeScroll->RefreshActiveCells();
}

void GameScreen::ShowMoney() {
    if (moneyUI)
        moneyUI->Show();
}

void GameScreen::ChangingMoney(float time, int currentValue, int endValue) {
    if (moneyUI)
        moneyUI->StartChangingMoney(time, currentValue, endValue);
}

void GameScreen::ShuffleBodyType() {
    if (UIManager* hub = UIManager::Instance())
        hub->RandomAllItem();
}

void GameScreen::TransitionEffectUIVer2() {
    const std::array<ui::RectTransform*, 7> moving = {
        RectOf(backBtn.Get()), RectOf(undoBtn.Get()), RectOf(shuffleBtn.Get()), RectOf(takeashotBtn.Get()),
        RectOf(tickBtn.Get()), RectOf(moneyUI.Get()), bottomRect.Get()};
    // A move still running from before would pull the control away from its new starting place.
    for (ui::RectTransform* rect : moving)
        if (rect)
            engine::Tween::KillTweensOf(&rect->GetNode());
    const UIManager* hub = UIManager::Instance();
    // Coming back from the background selection, the back button is already in place; otherwise it
    // slides in from the left.
    const bool fromBackground = hub && hub->bgSelectionScr;
    Place(RectOf(backBtn.Get()), fromBackground ? Vec2{73, -250} : Vec2{-120, -250});
    SetAnchorPosForUI();
    if (UIManager* h = UIManager::Instance())
        h->SetPlayerPosInGameUp();
}

void GameScreen::SetAnchorPosForUI() {
    const UIManager* hub = UIManager::Instance();
    // The height scales with the display: 600 at the reference height, 660 on one a tenth taller.
    const float y = (hub ? hub->UI_Height : UIManager::true_hei) / UIManager::true_hei * 600;
    struct Slide {
        ui::RectTransform* rect;
        Vec2 from, to;
    };
    // Each control starts off screen and slides to its place. The bottom panel starts 50 below its
    // own height, so at the reference size it comes up from -540.
    const std::array<Slide, 6> slides = {{
        {RectOf(undoBtn.Get()), {75, 332}, {-75, 332}},
        {RectOf(shuffleBtn.Get()), {75, 140}, {-75, 140}},
        {RectOf(takeashotBtn.Get()), {110, y}, {-103, y}},
        {RectOf(tickBtn.Get()), {110, y}, {-103, y}},
        {bottomRect.Get(), {0, -50 - bottomHei}, {0, 0}},
        {RectOf(moneyUI.Get()), {160, -225}, {-150, -225}},
    }};
    Move(RectOf(backBtn.Get()), {73, -250}, kMoveTime);
    for (const Slide& s : slides) {
        Place(s.rect, s.from);
        Move(s.rect, s.to, kMoveTime);
    }
    // Waits below the edge until the tick button brings it up to 120.
    Place(RectOf(submitBtn.Get()), {0, -120});
}

// Moves only the controls shared by both ways out of dressing. The callers move the tick, submit
// and shot buttons themselves, and the back button stays.
void GameScreen::MoveDressingUI(bool in) {
    Move(RectOf(undoBtn.Get()), in ? Vec2{-75, 332} : Vec2{75, 332}, kMoveTime);
    Move(RectOf(shuffleBtn.Get()), in ? Vec2{-75, 140} : Vec2{75, 140}, kMoveTime);
    Move(bottomRect.Get(), in ? Vec2{0, 0} : Vec2{0, -50 - bottomHei}, kMoveTime);
    Move(RectOf(moneyUI.Get()), in ? Vec2{-150, -225} : Vec2{160, -225}, kMoveTime);
}

void GameScreen::OnClickBackButton() {
    UIManager* hub = UIManager::Instance();
    // In the submit step, back only undoes what the tick button did and returns to dressing. A
    // second tap then leaves for home.
    if (isSubmit) {
        isSubmit = false;
        const float y = (hub ? hub->UI_Height : UIManager::true_hei) / UIManager::true_hei * 600;
        MoveDressingUI(true);
        Move(RectOf(tickBtn.Get()), {-103, y}, kMoveTime);
        Move(RectOf(submitBtn.Get()), {0, -120}, kMoveTime);
        if (hub)
            hub->SetPlayerPosInGameUp();
        return;
    }
    LeaveForHome(this, true);
}

void GameScreen::OnClickUndoButton() {
    if (UIManager* hub = UIManager::Instance())
        hub->ResetItem();
    // The hub resets the outfit first; reading the worn list earlier would redraw the old marks.
    RefreshUsedItems();
    RedrawCells();
    currentItem.reset();
}

void GameScreen::OnClickShuffleButton() {
    currentItem.reset();
    // Follows the badge the player sees, and falls back on the count if there is no badge.
    const bool byAd = adsShuffleGO ? adsShuffleGO->ActiveSelf() : amountShuffle <= 0;
    if (byAd) {
        // A shuffle won by an ad leaves the free count alone.
        ShowRewardedOrNotice([self = engine::Ref<GameScreen>(this)] {
            if (!self)
                return;
            self->ShuffleBodyType();
            self->RefreshUsedItems();
            self->RedrawCells();
            if (UIManager* hub = UIManager::Instance())
                hub->PlayEffect(EFFECT_CHARACTER::APPEARANCE);
        });
        return;
    }
    // The free route is taken with at least one left, and the new count is stored so that it lasts
    // beyond this visit.
    --amountShuffle;
    ShowShuffleUI();
    ShuffleBodyType();
    DataBaseManager::Instance()->SetAmountShuffleCharacter(amountShuffle);
    RefreshUsedItems();
    RedrawCells();
    if (UIManager* hub = UIManager::Instance())
        hub->PlayEffect(EFFECT_CHARACTER::APPEARANCE);
}

void GameScreen::OnClickTakeAShotButton() {
    const UIManager* h = UIManager::Instance();
    const float y = (h ? h->UI_Height : UIManager::true_hei) / UIManager::true_hei * 600;
    MoveDressingUI(false);
    Move(RectOf(takeashotBtn.Get()), {110, y}, kMoveTime);
    if (UIManager* hub = UIManager::Instance())
        hub->SpawnBGSelectionScreen();
}

void GameScreen::OnClickTickButton() {
    UIManager* hub = UIManager::Instance();
    const float y = (hub ? hub->UI_Height : UIManager::true_hei) / UIManager::true_hei * 600;
    // Marks the submit step, which changes what the back button does.
    isSubmit = true;
    MoveDressingUI(false);
    Move(RectOf(tickBtn.Get()), {110, y}, kMoveTime);
    Move(RectOf(submitBtn.Get()), {0, 120}, kMoveTime);
    if (hub)
        hub->SetPlayerPosInGameDown();
}

void GameScreen::OnClickSubmitButton() {
    TrackingWhenClickSubmit();
    // Hidden at once so that a second tap cannot submit the look again; the next Show brings it
    // back.
    SetActive(submitBtn ? &submitBtn->GetNode() : nullptr, false);
    // The screen stays under the judging: its back button leaves with the submit, or it would peek
    // out beside the score cards and take a tap back to dressing while the judging runs. The next
    // entrance brings it in from there.
    if (ui::RectTransform* back = RectOf(backBtn.Get())) {
        engine::Tween::KillTweensOf(&back->GetNode());
        Place(back, {-120, -250});
    }
    UIManager* hub = UIManager::Instance();
    std::string outfit = hub ? hub->GetDataAllItem() : std::string();
    // Item keys join category and name with an underscore, so slashes in the outfit text are
    // changed to match before the search.
    std::replace(outfit.begin(), outfit.end(), '/', '_');
    for (const std::string& name : lstAdsItemName)
        if (outfit.find(name) != std::string::npos)
            bonusPlayerPoint += kBonusUnlocked;
    // The two bonuses add up: an item that was unlocked this visit and is also recommended earns
    // both if it is still worn.
    for (const std::string& name : lstHintItemName)
        if (outfit.find(name) != std::string::npos)
            bonusPlayerPoint += kBonusHint;
    if (!hub)
        return;
    hub->SpawnScoringScreen(bonusPlayerPoint);
    // An opponent already there is kept; a new one is spawned only when there is none.
    if (!hub->opponent) {
        if (SpawnManager* spawner = SpawnManager::Instance())
            spawner->ReleaseAllAsset();
        hub->SpawnOpponent();
    }
}

void GameScreen::TrackingWhenChangeTab() {
    TavrickSDK::EventCatalogue::TrackTabLeft(currentTab.categoryName);
    DataBaseManager* db = DataBaseManager::Instance();
    const int n = db->GetAmountClickTab() + 1;
    // The count goes up to kFreeTabChanges - 1 and is then no longer written here, so each further
    // tab change asks the hub for an ad instead.
    if (n < kFreeTabChanges) {
        db->SetAmountClickTab(n);
    } else if (UIManager* hub = UIManager::Instance()) {
        hub->ShowSpamAds(kAdBreakSeconds);
    }
    TrackingFavouriteItem();
}

void GameScreen::TrackingWhenClickSubmit() {
    TavrickSDK::EventCatalogue::TrackLookCompleted();
    TrackingFavouriteItem();
}

void GameScreen::TrackingFavouriteItem() {
    if (currentItem)
        TavrickSDK::EventCatalogue::TrackFavouriteItem(currentItem->categoryName, currentItem->itemName);
    // Cleared after the report so that the same choice is not counted again at the next tab change
    // or submit.
    currentItem.reset();
}

}  // namespace CoreUI
