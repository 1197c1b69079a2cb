#include "screens/dressup/BodyTabItem.h"

#include "engine/Node.h"
#include "screens/dressup/GameScreen.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

namespace CoreUI {

void BodyTabItem::Awake() {
    Wire();
}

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

bool BodyTabItem::IsChoosed() const {
    return choosedBG && choosedBG->ActiveSelf();
}

namespace {

engine::Sprite Sliced(std::string_view name, float border) {
    engine::Sprite s = GameResources::Sprite(name);
    s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = border;
    return s;
}

}  // namespace

BodyTabItem* BuildBodyTab(ui::RectTransform& parent, float size) {
    engine::Scene& scene = parent.GetNode().GetScene();
    ui::RectTransform* rect = ui::CreateUiNode(scene, "GameTab", &parent);
    rect->GetNode().SetActive(false);  // shown once its icon has loaded
    rect->Set({0, 1}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {size, size});
    auto* layout = rect->GetNode().AddComponent<ui::LayoutElement>();
    layout->minWidth = layout->preferredWidth = size;
    layout->minHeight = layout->preferredHeight = size;
    auto* plate = rect->GetNode().AddComponent<ui::Image>();
    plate->sprite = Sliced("UI/Panel/tab", 48);
    plate->type = ui::Image::Type::Sliced;

    ui::RectTransform* chosen = ui::CreateUiNode(scene, "GameTabChosen", rect);
    chosen->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* glow = chosen->GetNode().AddComponent<ui::Image>();
    glow->sprite = Sliced("UI/Panel/tab_selected", 48);
    glow->type = ui::Image::Type::Sliced;
    glow->raycastTarget = false;
    chosen->GetNode().SetActive(false);

    ui::RectTransform* iconAt = ui::CreateUiNode(scene, "GameTabIcon", rect);
    iconAt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {size * 0.72f, size * 0.72f});
    auto* icon = iconAt->GetNode().AddComponent<ui::Image>();
    icon->preserveAspect = true;
    icon->raycastTarget = false;

    auto* tab = rect->GetNode().AddComponent<BodyTabItem>();
    tab->icon = icon;
    tab->choosedBG = &chosen->GetNode();
    tab->myBtn = rect->GetNode().AddComponent<ui::Button>();
    return tab;
}

}  // namespace CoreUI
