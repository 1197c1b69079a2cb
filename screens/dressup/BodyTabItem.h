#pragma once
// One category tab of the dressing screen's strip: the category's icon, highlighted while current.
#include "doll/CatalogRecords.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
class Image;
class RectTransform;
}  // namespace ui

namespace CoreUI {

class BodyTabItem : public engine::Component {
  public:
    // Set on the template.
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Button> myBtn;
    engine::Ref<engine::Node> choosedBG;

    SimpleDoll::Tool::CategoryData myData;

    void Awake() override;
    // Shows the tab once its icon has loaded; the screen decides which one is highlighted.
    void Init(const SimpleDoll::Tool::CategoryData& data);
    void SetNormalUI();
    void SetChoosedUI();
    bool IsChoosed() const;

  private:
    void Wire();
    bool wired_ = false;
};

// An inactive tab, sized `size`, under the strip's content.
BodyTabItem* BuildBodyTab(ui::RectTransform& parent, float size);

}  // namespace CoreUI
