#pragma once
// One item cell of the dressing grid: thumbnail or colour swatch, worn mark and border, and the
// badges (ad or price while locked, heart when recommended, hair half for hair colours).
#include <string>

#include "doll/CatalogRecords.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
class Image;
class LayoutElement;
class RectTransform;
class Text;
}  // namespace ui

namespace CoreUI {

class BodyTypeItem : public engine::Component {
  public:
    // Set on the template.
    engine::Ref<ui::Button> myBtn;
    engine::Ref<engine::Node> choosedBorder;
    engine::Ref<ui::Image> colorIcon;
    engine::Ref<ui::Image> normalIcon;
    engine::Ref<ui::LayoutElement> myLayout;
    engine::Ref<engine::Node> selectionGO;
    engine::Ref<engine::Node> adsGO;
    engine::Ref<engine::Node> coinGO;
    engine::Ref<ui::Text> costTxt;  // the price on the coin badge
    engine::Ref<engine::Node> likeGO;
    engine::Ref<ui::Image> hairpartImg;
    engine::Sprite hairpartDown, hairpartUp;

    SimpleDoll::Tool::ItemPtr myData;
    SimpleDoll::Tool::CategoryData type;
    bool isChoosed = false;

    void Awake() override;
    void InitVer2(const SimpleDoll::Tool::CategoryData& tab, const SimpleDoll::Tool::ItemPtr& data);
    void SetChoosedUI();
    void SetNormalUI();
    void SetCellSize(float size);
    std::string Key() const;

  private:
    void Wire();
    void OnClick();
    // Stores the unlock, counts it for the battle bonus and puts the item on.
    void Unlocked();
    bool wired_ = false;
};

// An item cell of `size` under a row.
BodyTypeItem* BuildBodyTypeItem(ui::RectTransform& parent, int slot, float size);

}  // namespace CoreUI
