// The avatars popup's template, in reference units: a cream panel in the middle of the screen with
// the chosen avatar large at the top, the name field with its edit button below it, and the avatar
// row at the bottom, which scrolls sideways.
#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "foundation/Config.h"
#include "screens/profile/AvatarItem.h"
#include "screens/profile/AvatarsPopup.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace CoreUI {

namespace {

using engine::Vec2;

const engine::Color kPlum = engine::Color::FromBytes(92, 38, 84);
const engine::Color kBacking = engine::Color::FromBytes(246, 214, 236);  // behind the square faces

constexpr Vec2 kPanelSize{920, 1040};
constexpr float kItemSize = 200;
constexpr float kItemSpacing = 24;
constexpr float kListPadding = 20;
// Square faces inside a round frame: the corners stay under the ring, the disc behind fills the
// rest of the ring's hole.
constexpr float kFaceShare = 0.68f;

engine::Sprite Sliced(std::string_view name, float left, float right, float top, float bottom) {
    engine::Sprite s = GameResources::Sprite(name);
    s.borderLeft = left;
    s.borderRight = right;
    s.borderTop = top;
    s.borderBottom = bottom;
    return s;
}

struct Kit {
    engine::Scene& scene;

    ui::RectTransform* Node(const std::string& name, ui::RectTransform* parent, Vec2 anchor, Vec2 position,
                            Vec2 size) const {
        ui::RectTransform* rect = ui::CreateUiNode(scene, name, parent);
        rect->Set(anchor, anchor, {0.5f, 0.5f}, position, size);
        return rect;
    }
    ui::RectTransform* Fill(const std::string& name, ui::RectTransform* parent) const {
        ui::RectTransform* rect = ui::CreateUiNode(scene, name, parent);
        rect->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        return rect;
    }
    ui::Image* Picture(ui::RectTransform* rect, engine::Sprite sprite, bool sliced = false,
                       bool hits = false) const {
        auto* img = rect->GetNode().AddComponent<ui::Image>();
        img->sprite = std::move(sprite);
        img->type = sliced ? ui::Image::Type::Sliced : ui::Image::Type::Simple;
        img->raycastTarget = hits;
        return img;
    }
    ui::Text* Label(const std::string& name, ui::RectTransform* parent, const std::string& value, float size,
                    engine::Color colour) const {
        auto* text = Fill(name, parent)->GetNode().AddComponent<ui::Text>();
        text->text = value;
        text->fontSize = size;
        text->bold = true;
        text->color = colour;
        text->horizontalAlign = ui::Text::HorizontalAlign::Center;
        text->verticalAlign = ui::Text::VerticalAlign::Middle;
        text->raycastTarget = false;
        return text;
    }
    // A round button with an icon on it.
    ui::Button* Round(const std::string& name, ui::RectTransform* parent, Vec2 anchor, Vec2 position,
                      float size, const char* colour, const char* icon) const {
        ui::RectTransform* rect = Node(name, parent, anchor, position, {size, size});
        Picture(rect, GameResources::Sprite(std::string("UI/Button/round_") + colour), false, true);
        Picture(Node(name + "Icon", rect, {0.5f, 0.5f}, {0, 3}, {size * 0.62f, size * 0.62f}),
                GameResources::Sprite(std::string("Icons/") + icon));
        return rect->GetNode().AddComponent<ui::Button>();
    }
    // A face in a ring: the tinted disc, the square picture, the ring; the picture is returned.
    ui::Image* Face(const std::string& name, ui::RectTransform* parent, float size,
                    std::string_view ring) const {
        ui::Image* disc = Picture(Node(name + "Backing", parent, {0.5f, 0.5f}, {0, 0}, {size, size}),
                                  GameResources::Sprite("UI/Avatar/mask"));
        disc->color = kBacking;
        const float face = size * kFaceShare;
        ui::Image* picture = Picture(Node(name + "Picture", parent, {0.5f, 0.5f}, {0, 0}, {face, face}),
                                     GameResources::Sprite("Avatars/1"));
        Picture(Node(name + "Ring", parent, {0.5f, 0.5f}, {0, 0}, {size, size}), GameResources::Sprite(ring));
        return picture;
    }
};

AvatarItem* BuildItem(const Kit& kit, ui::RectTransform* list, int index, AvatarsPopup* popup) {
    const std::string name = "AvatarsItem" + std::to_string(index + 1);
    const float x = kListPadding + kItemSize / 2 + index * (kItemSize + kItemSpacing);
    ui::RectTransform* rect = kit.Node(name, list, {0, 0.5f}, {x, 0}, {kItemSize, kItemSize});
    // The whole square takes the tap.
    ui::Image* hit = kit.Picture(rect, {}, false, true);
    hit->color = engine::Color::Clear();
    auto* item = rect->GetNode().AddComponent<AvatarItem>();
    item->myBtn = rect->GetNode().AddComponent<ui::Button>();
    item->myBtn->pressedColor = engine::Color::White();
    ui::Image* disc =
        kit.Picture(kit.Node(name + "Backing", rect, {0.5f, 0.5f}, {0, 0}, {kItemSize, kItemSize}),
                    GameResources::Sprite("UI/Avatar/mask"));
    disc->color = kBacking;
    const float face = kItemSize * kFaceShare;
    item->myImg = kit.Picture(kit.Node(name + "Picture", rect, {0.5f, 0.5f}, {0, 0}, {face, face}), {});
    item->outline =
        kit.Picture(kit.Node(name + "Outline", rect, {0.5f, 0.5f}, {0, 0}, {kItemSize, kItemSize}),
                    GameResources::Sprite("UI/Avatar/outline"));
    ui::RectTransform* tick = kit.Node(name + "Selection", rect, {1, 0}, {-26, 26}, {64, 64});
    kit.Picture(tick, GameResources::Sprite("UI/Badge/worn"));
    item->selection = &tick->GetNode();
    item->popup = popup;
    // Shown once its picture is in.
    rect->GetNode().SetActive(false);
    return item;
}

}  // namespace

AvatarsPopup* BuildAvatarsPopup(engine::Node* parent) {
    engine::Scene* scene = parent ? &parent->GetScene() : engine::Scene::Current();
    if (!scene)
        return nullptr;
    ui::RectTransform* parentRect = parent ? parent->GetComponent<ui::RectTransform>() : nullptr;
    ui::RectTransform* root = ui::CreateUiNode(*scene, "AvatarsPopup", parentRect);
    root->GetNode().SetActive(false);  // opened by Show
    if (parentRect) {
        root->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    } else {
        UIManager* hub = UIManager::Instance();
        const Vec2 size =
            hub ? Vec2{hub->UI_Width, hub->UI_Height} : Vec2{UIManager::true_wid, UIManager::true_hei};
        if (parent) {
            root->GetNode().SetParent(parent, false);
            root->GetNode().SetLayer(parent->Layer());
        }
        root->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    }
    const Kit kit{*scene};
    auto* popup = root->GetNode().AddComponent<AvatarsPopup>();

    // The backdrop takes every tap that misses the panel, so nothing behind reacts.
    ui::Image* shadow =
        kit.Picture(kit.Fill("AvatarsShadow", root), GameResources::Sprite("UI/Panel/backdrop"), false, true);
    shadow->color = engine::Color{0, 0, 0, 0};
    popup->shadowImg = shadow;

    ui::RectTransform* content = kit.Node("AvatarsContent", root, {0.5f, 0.5f}, {0, 0}, kPanelSize);
    popup->content = &content->GetNode();
    kit.Picture(kit.Fill("AvatarsPanel", content), Sliced("UI/Panel/popup", 72, 72, 72, 80), true, true);

    ui::RectTransform* header = kit.Node("AvatarsHeader", content, {0.5f, 1}, {0, -6}, {560, 140});
    kit.Picture(header, Sliced("UI/Panel/header", 120, 120, 0, 0), true);
    kit.Label("AvatarsTitle", header, "Profile", 60, engine::Color::White());

    popup->trueCloseBtn = kit.Round("AvatarsCloseBtn", content, {1, 1}, {-34, -34}, 124, "rose", "close");

    ui::RectTransform* avatar = kit.Node("AvatarsCurrent", content, {0.5f, 1}, {0, -300}, {340, 340});
    popup->currentAvatar = kit.Face("AvatarsCurrent", avatar, 340, "UI/Avatar/frame");

    // The name: the field and the button that puts the keyboard into it.
    ui::RectTransform* nameRow = kit.Node("AvatarsNameRow", content, {0.5f, 1}, {0, -570}, {680, 112});
    ui::InputField* input =
        ui::InputField::Create(*scene, "AvatarsNameInput", nameRow, {540, 112}, 56, "Your name");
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
    popup->editBtn = kit.Round("AvatarsEditBtn", nameRow, {1, 0.5f}, {-56, 0}, 112, "sky", "edit");

    // The avatar row.
    ui::ScrollRect* scroll = ui::CreateScrollView(*scene, "AvatarsList", content, false);
    ui::RectTransform* scrollRect = scroll->GetNode().GetComponent<ui::RectTransform>();
    scrollRect->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 200}, {kPanelSize.x - 80, kItemSize + 40});
    scroll->viewport->GetNode().SetName("AvatarsListViewport");
    ui::RectTransform* list = scroll->content.Get();
    list->GetNode().SetName("AvatarsListContent");
    const int count = CONFIG::AMOUNT_AVATAR;
    list->SetSizeDelta({2 * kListPadding + count * kItemSize + (count - 1) * kItemSpacing, 0});
    popup->scrollRect = scroll;
    for (int k = 0; k < count; ++k) popup->items.emplace_back(BuildItem(kit, list, k, popup));
    return popup;
}

}  // namespace CoreUI
