// The avatars popup's template, in reference units: a cream panel in the middle of the screen with
// the chosen avatar large at the top, the name field with its edit button below it, and the avatar
// row at the bottom, which scrolls sideways.
#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "foundation/Config.h"
#include "screens/common/TemplateKit.h"
#include "screens/profile/AvatarItem.h"
#include "screens/profile/AvatarsPopup.h"
#include "shell/GameResources.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"

namespace CoreUI {

namespace {

using engine::Vec2;
using namespace templatekit;

const engine::Color kBacking = engine::Color::FromBytes(246, 214, 236);  // behind the square faces

constexpr Vec2 kPanelSize{920, 1040};
constexpr float kItemSize = 200;
constexpr float kItemSpacing = 24;
constexpr float kListPadding = 20;
// Square faces inside a round frame: the corners stay under the ring, the disc behind fills the
// rest of the ring's hole.
constexpr float kFaceShare = 0.68f;

// A round button with an icon on it.
ui::Button* Round(const std::string& name, ui::RectTransform* parent, Vec2 anchor, Vec2 position, float size,
                  const char* colour, const char* icon) {
    ui::RectTransform* rect = Node(name, parent, anchor, position, {size, size});
    Picture(rect, std::string("UI/Button/round_") + colour, true);
    Decor(name + "Icon", rect, std::string("Icons/") + icon, {0.5f, 0.5f}, {0, 3},
          {size * 0.62f, size * 0.62f});
    return rect->GetNode().AddComponent<ui::Button>();
}

// A face in a ring: the tinted disc, the square picture, the ring; the picture is returned.
ui::Image* Face(const std::string& name, ui::RectTransform* parent, float size, std::string_view ring) {
    Decor(name + "Backing", parent, "UI/Avatar/mask", {0.5f, 0.5f}, {0, 0}, {size, size})->color = kBacking;
    const float face = size * kFaceShare;
    ui::Image* picture = Decor(name + "Picture", parent, "Avatars/1", {0.5f, 0.5f}, {0, 0}, {face, face});
    Decor(name + "Ring", parent, ring, {0.5f, 0.5f}, {0, 0}, {size, size});
    return picture;
}

AvatarItem* BuildItem(ui::RectTransform* list, int index, AvatarsPopup* popup) {
    const std::string name = "AvatarsItem" + std::to_string(index + 1);
    const float x = kListPadding + kItemSize / 2 + index * (kItemSize + kItemSpacing);
    ui::RectTransform* rect = Node(name, list, {0, 0.5f}, {x, 0}, {kItemSize, kItemSize});
    // The whole square takes the tap.
    ui::Image* hit = Picture(rect, engine::Sprite{}, true);
    hit->color = engine::Color::Clear();
    auto* item = rect->GetNode().AddComponent<AvatarItem>();
    item->myBtn = rect->GetNode().AddComponent<ui::Button>();
    item->myBtn->pressedColor = engine::Color::White();
    Decor(name + "Backing", rect, "UI/Avatar/mask", {0.5f, 0.5f}, {0, 0}, {kItemSize, kItemSize})->color =
        kBacking;
    const float face = kItemSize * kFaceShare;
    item->myImg = Picture(Node(name + "Picture", rect, {0.5f, 0.5f}, {0, 0}, {face, face}), engine::Sprite{});
    item->outline =
        Decor(name + "Outline", rect, "UI/Avatar/outline", {0.5f, 0.5f}, {0, 0}, {kItemSize, kItemSize});
    ui::RectTransform* tick = Node(name + "Selection", rect, {1, 0}, {-26, 26}, {64, 64});
    Picture(tick, "UI/Badge/worn");
    item->selection = &tick->GetNode();
    item->popup = popup;
    // Shown once its picture is in.
    rect->GetNode().SetActive(false);
    return item;
}

}  // namespace

AvatarsPopup* BuildAvatarsPopup(engine::Node* parent) {
    ui::RectTransform* root = CreateScreenRoot(parent, "AvatarsPopup");
    if (!root)
        return nullptr;
    engine::Scene& scene = root->GetNode().GetScene();
    auto* popup = root->GetNode().AddComponent<AvatarsPopup>();

    popup->shadowImg = Backdrop("AvatarsShadow", root);

    ui::RectTransform* content = Node("AvatarsContent", root, {0.5f, 0.5f}, {0, 0}, kPanelSize);
    popup->content = &content->GetNode();
    Panel("AvatarsPanel", content);

    ui::RectTransform* header = Node("AvatarsHeader", content, {0.5f, 1}, {0, -6}, {560, 140});
    SlicedPicture(header, Sliced("UI/Panel/header", 120, 120, 0, 0));
    Label("AvatarsTitle", header, "Profile", 60, engine::Color::White());

    popup->trueCloseBtn = Round("AvatarsCloseBtn", content, {1, 1}, {-34, -34}, 124, "rose", "close");

    ui::RectTransform* avatar = Node("AvatarsCurrent", content, {0.5f, 1}, {0, -300}, {340, 340});
    popup->currentAvatar = Face("AvatarsCurrent", avatar, 340, "UI/Avatar/frame");

    // The name: the field and the button that puts the keyboard into it.
    ui::RectTransform* nameRow = Node("AvatarsNameRow", content, {0.5f, 1}, {0, -570}, {680, 112});
    ui::InputField* input =
        ui::InputField::Create(scene, "AvatarsNameInput", nameRow, {540, 112}, 56, "Your name");
    ui::RectTransform* inputRect = input->GetRectTransform();
    inputRect->Set({0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {540, 112});
    if (auto* field = input->GetNode().GetComponent<ui::Image>()) {
        field->sprite = Sliced("UI/Panel/card", 40, 40, 40, 40);
        field->type = ui::Image::Type::Sliced;
    }
    input->textComponent->GetNode().SetName("AvatarsNameText");
    input->textComponent->color = kPlum;
    input->textComponent->bold = true;
    input->placeholder->GetNode().SetName("AvatarsNamePlaceholder");
    input->caretColor = kPlum;
    input->characterLimit = AvatarsPopup::kNameLimit;
    popup->nameInput = input;
    popup->editBtn = Round("AvatarsEditBtn", nameRow, {1, 0.5f}, {-56, 0}, 112, "sky", "edit");

    // The avatar row.
    ui::ScrollRect* scroll = ui::CreateScrollView(scene, "AvatarsList", content, false);
    ui::RectTransform* scrollRect = scroll->GetNode().GetComponent<ui::RectTransform>();
    scrollRect->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 200}, {kPanelSize.x - 80, kItemSize + 40});
    scroll->viewport->GetNode().SetName("AvatarsListViewport");
    ui::RectTransform* list = scroll->content.Get();
    list->GetNode().SetName("AvatarsListContent");
    const int count = CONFIG::AMOUNT_AVATAR;
    list->SetSizeDelta({2 * kListPadding + count * kItemSize + (count - 1) * kItemSpacing, 0});
    popup->scrollRect = scroll;
    for (int k = 0; k < count; ++k) popup->items.emplace_back(BuildItem(list, k, popup));
    return popup;
}

}  // namespace CoreUI
