#pragma once
// The dressing screen: the doll above, the category tabs and the item grid below, side buttons to
// undo, shuffle and finish. One screen for free dressing, editing a saved look and battles; the hub's
// themeId and editArchiveId tell them apart.
#include <string>
#include <vector>

#include "doll/CatalogRecords.h"
#include "engine/Ref.h"
#include "foundation/Config.h"
#include "shell/KeyButtons.h"
#include "shell/ScreenContracts.h"
#include "shell/StageContracts.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace ui

namespace CoreUI {

class BodyTabItem;
class BodyTypeItem;
class BodyTypeScroller;
class MoneyUIController;

// A battle theme's recommended items, as item keys ("07_Dress_02").
struct HintItemData {
    std::string title;
    std::vector<std::string> items;
};

// The per-theme recommendations shipped with the game (entry k - 1 for theme k); empty when the
// data is missing or malformed.
std::vector<HintItemData> LoadHintData();

class GameScreen : public GameScreenBase, public StageZoomScreen, public KeyButtons {
  public:
    ui::Button* BackButton() const override { return backBtn.Get(); }
    using CategoryData = SimpleDoll::Tool::CategoryData;
    using ItemData = SimpleDoll::Tool::ItemData;
    using ItemPtr = SimpleDoll::Tool::ItemPtr;

    // Set on the template.
    engine::Ref<ui::Button> backBtn, undoBtn, shuffleBtn, takeashotBtn, tickBtn, submitBtn;
    engine::Ref<engine::Node> adsShuffleGO, amountShuffleGO;
    engine::Ref<ui::Text> amountShuffleTxt;
    engine::Ref<ui::RectTransform> bottomRect;
    engine::Ref<ui::ScrollRect> scrollTab;
    std::vector<engine::Ref<BodyTabItem>> tabs;
    engine::Ref<BodyTypeScroller> bodyTypeScroll;
    engine::Ref<MoneyUIController> moneyUI;
    std::vector<HintItemData> hintData;

    // Per visit.
    CategoryData currentTab;
    std::vector<ItemPtr> lstUsedItem;
    std::vector<std::string> lstHintItemName;
    std::vector<std::string> lstAdsItemName;
    int amountShuffle = 0;
    int bonusPlayerPoint = 0;
    bool isSubmit = false;
    ItemPtr currentItem;
    float cellSize = 137, bottomHei = 490, spacing = 35;
    int padding = 0;

    static constexpr float kMoveTime = 0.5f;
    static constexpr float kHintDelay = 0.25f;
    static constexpr int kFreeTabChanges = CONFIG::FIRST_AD_TAB_CHANGE;  // below it: no ad break
    static constexpr int kAdBreakSeconds = 3;
    static constexpr int kBonusUnlocked = 5, kBonusHint = 10;

    void Awake() override;

    void Show() override;
    void TransitionEffectUIVer2();
    void SetAnchorPosForUI();
    void MultiScreen();
    void ShowShuffleUI();
    void ShowFullBodyPartType(const CategoryData& data);
    void ShowChoosedBodyPart(BodyTypeItem& item);
    // Takes the item off when worn, else puts it on; then redraws the cells on screen.
    void ToggleItem(const ItemPtr& item);
    bool IsUsedItem(const ItemData* data) const;
    const CategoryData& GetCurrentTab() const { return currentTab; }
    float GetCellSize() const { return cellSize; }
    bool IsScaleUpCharacter() const override;
    CategoryData StandardizedTabData(const CategoryData& source, int themeId) const;
    void ShowMoney();
    void ChangingMoney(float time, int currentValue, int endValue);
    void ShuffleBodyType();
    // The key an item is unlocked, recommended and counted under: category, "_", item.
    static std::string ItemKey(const ItemData& item);

    void OnClickBackButton();
    void OnClickUndoButton();
    void OnClickShuffleButton();
    void OnClickTakeAShotButton();

    void TrackingWhenChangeTab();
    void TrackingWhenClickSubmit();
    void TrackingFavouriteItem() override;

  private:
    void OnClickTickButton();
    void OnClickSubmitButton();
    void Reveal();
    void RefreshUsedItems();
    void RedrawCells();
    void RebuildGridNextFrame();
    // The remote replacement of a theme's recommendations, when the configuration has one.
    bool ReplacedHintNames(int theme, std::vector<std::string>& names) const;
    void HighlightTab(const std::string& categoryName);
    // Slides the side buttons, the panel and the money in (dressing) or out (review, a shot).
    void MoveDressingUI(bool in);

    bool wired_ = false;
};

// The screen's template: the whole screen under `parent` (the screens' container), inactive, with
// the component on its root.
GameScreen* BuildGameScreen(engine::Node* parent);

}  // namespace CoreUI
