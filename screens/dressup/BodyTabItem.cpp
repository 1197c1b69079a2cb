/*
 * Turns a category record into a tab of the dressing screen's strip. A tab is built inactive,
 * filled by Init and shown once its icon arrives; a tap hands its category to the GameScreen,
 * which then sets the highlight on the tabs.
 */
#include "screens/dressup/BodyTabItem.h"

#include "engine/Node.h"
#include "screens/common/TemplateKit.h"
#include "screens/dressup/GameScreen.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"

namespace CoreUI {

void BodyTabItem::Awake() {
    Wire();
}

// Called from both Awake and Init, whichever first finds the button set. The flag keeps a second
// call from adding a second listener.
void BodyTabItem::Wire() {
    // A tab made under a live strip wakes before the template has set its button.
    if (wired_ || !myBtn)
        return;
    wired_ = true;
    myBtn->onClick.AddListener([this] {
        UIManager* hub = UIManager::Instance();
        if (auto* screen = hub ? dynamic_cast<GameScreen*>(hub->gameScr.Get()) : nullptr)
            screen->ShowFullBodyPartType(myData);
    });
}

void BodyTabItem::Init(const SimpleDoll::Tool::CategoryData& data) {
    Wire();
    myData = data;
    GetNode().SetName("GameTab_" + data.categoryName);
    SetNormalUI();
    UIManager* hub = UIManager::Instance();
    if (!hub || !icon)
        return;
    // The icon loads through a callback, so the tab is held by a Ref that is tested before use.
    // Without a hub or an icon slot the tab stays as it was.
    hub->LoadImageAssetFolder(icon.Get(), "TabIcons/" + data.categoryName + ".png",
                              [self = engine::Ref<BodyTabItem>(this)] {
                                  if (self)
                                      self->GetNode().SetActive(true);
                              });
}

void BodyTabItem::SetNormalUI() {
    if (choosedBG)
        choosedBG->SetActive(false);
}

void BodyTabItem::SetChoosedUI() {
    if (choosedBG)
        choosedBG->SetActive(true);
}

// The highlight node's own active flag is the state, so a tab without that node never counts as
// chosen.
bool BodyTabItem::IsChoosed() const {
    return choosedBG && choosedBG->ActiveSelf();
}

BodyTabItem* BuildBodyTab(ui::RectTransform& parent, float size) {
    using namespace templatekit;
    ui::RectTransform* rect = Node("GameTab", &parent, {0, 1}, {0, 0}, {size, size});
    rect->GetNode().SetActive(false);  // shown once its icon has loaded
    auto* layout = rect->GetNode().AddComponent<ui::LayoutElement>();
    layout->minWidth = layout->preferredWidth = size;
    layout->minHeight = layout->preferredHeight = size;
    SlicedPicture(rect, Sliced("UI/Panel/tab", 48, 48, 48, 48), true);

    ui::RectTransform* chosen = Fill("GameTabChosen", rect);
    SlicedPicture(chosen, Sliced("UI/Panel/tab_selected", 48, 48, 48, 48));
    chosen->GetNode().SetActive(false);

    ui::Image* icon = Picture(Node("GameTabIcon", rect, {0.5f, 0.5f}, {0, 0}, {size * 0.72f, size * 0.72f}),
                              engine::Sprite{});
    icon->preserveAspect = true;

    auto* tab = rect->GetNode().AddComponent<BodyTabItem>();
    tab->icon = icon;
    tab->choosedBG = &chosen->GetNode();
    // The button is set after the component is added, which is why Init has to wire again.
    tab->myBtn = rect->GetNode().AddComponent<ui::Button>();
    return tab;
}

}  // namespace CoreUI
