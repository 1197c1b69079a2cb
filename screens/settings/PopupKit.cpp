/*
 * Builds the common skeleton of a popup out of UI nodes. BuildFrame makes an inactive root, a
 * backdrop over all of it, and a centred content node that carries the panel, ribbon and close
 * button; Bind then hands the content, backdrop and button to a BasePopupController. The small
 * builders place a node (Node, Fill) or put a picture or text on one (Picture, Sliced, Label).
 * Creation order matters, since later siblings draw over earlier ones: backdrop before content,
 * panel before header and close button.
 */
#include "screens/settings/PopupKit.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "shell/BasePopupController.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace CoreUI::popupkit {

// Both anchors are the same point, so `size` is the real size and `position` is the offset of the
// node's centre from that point of the parent.
ui::RectTransform* Node(const std::string& name, ui::RectTransform* parent, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 size) {
    ui::RectTransform* rect = ui::CreateUiNode(parent->GetNode().GetScene(), name, parent);
    rect->Set(anchor, anchor, {0.5f, 0.5f}, position, size);
    return rect;
}

namespace {

// Anchored to the parent's opposite corners with no size of its own, so it follows the parent's
// size.
ui::RectTransform* Fill(const std::string& name, ui::RectTransform* parent) {
    ui::RectTransform* rect = ui::CreateUiNode(parent->GetNode().GetScene(), name, parent);
    rect->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rect;
}

}  // namespace

ui::Image* Picture(ui::RectTransform* rect, std::string_view sprite, bool hits) {
    auto* img = rect->GetNode().AddComponent<ui::Image>();
    img->sprite = GameResources::Sprite(sprite);
    img->raycastTarget = hits;
    return img;
}

ui::Image* Sliced(ui::RectTransform* rect, std::string_view sprite, float left, float right, float top,
                  float bottom, bool hits) {
    // Picture assigns the whole sprite, so the borders have to be written after it.
    ui::Image* img = Picture(rect, sprite, hits);
    img->sprite.borderLeft = left;
    img->sprite.borderRight = right;
    img->sprite.borderTop = top;
    img->sprite.borderBottom = bottom;
    img->type = ui::Image::Type::Sliced;
    return img;
}

// The text gets a child node that fills `parent`, so it is centred in that rectangle. It takes no
// raycasts, which leaves taps to what lies beneath.
ui::Text* Label(const std::string& name, ui::RectTransform* parent, const std::string& value, float size,
                engine::Color colour) {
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

Frame BuildFrame(engine::Node* parent, const std::string& prefix, engine::Vec2 panelSize,
                 const std::string& title) {
    // Without a parent the popup goes into the current scene; when there is none either, the
    // caller gets a Frame of nulls and has to test `root`.
    engine::Scene* scene = parent ? &parent->GetScene() : engine::Scene::Current();
    if (!scene)
        return {};
    ui::RectTransform* parentRect = parent ? parent->GetComponent<ui::RectTransform>() : nullptr;
    Frame f;
    f.root = ui::CreateUiNode(*scene, prefix, parentRect);
    f.root->GetNode().SetActive(false);  // opened by its Show
    if (parentRect) {
        f.root->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    } else {
        UIManager* hub = UIManager::Instance();
        // A parent without a RectTransform gives nothing to stretch over, so the root takes the UI
        // size from the live UIManager, or the static default when there is none.
        const engine::Vec2 size = hub ? engine::Vec2{hub->UI_Width, hub->UI_Height}
                                      : engine::Vec2{UIManager::true_wid, UIManager::true_hei};
        if (parent) {
            // CreateUiNode was given a null parent in this case, so the plain node is attached
            // here and its layer copied by hand.
            f.root->GetNode().SetParent(parent, false);
            f.root->GetNode().SetLayer(parent->Layer());
        }
        f.root->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    }

    // The backdrop takes every tap that misses the panel, so nothing behind the popup reacts.
    f.shadow = Picture(Fill(prefix + "Shadow", f.root), "UI/Panel/backdrop", true);
    // Starts fully transparent; raycastTarget stays on, so it is a tap catcher regardless of its
    // colour.
    f.shadow->color = engine::Color{0, 0, 0, 0};

    f.content = Node(prefix + "Content", f.root, {0.5f, 0.5f}, {0, 0}, panelSize);
    Sliced(Fill(prefix + "Panel", f.content), "UI/Panel/popup", 72, 72, 72, 80, true);

    // The ribbon straddles the panel's top edge.
    ui::RectTransform* header = Node(prefix + "Header", f.content, {0.5f, 1}, {0, 6}, {600, 140});
    // Only the left and right borders are set, so the ribbon's ends keep their shape while its
    // middle stretches.
    Sliced(header, "UI/Panel/header", 120, 120, 0, 0);
    Label(prefix + "Title", header, title, 60, engine::Color::White())
        ->GetNode()
        .GetComponent<ui::RectTransform>()
        ->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 8}, {-160, 0});

    // Hung from the panel's top right corner: on an 820 by 640 panel its centre is 376 right of
    // and 286 above the panel's centre.
    ui::RectTransform* close = Node(prefix + "CloseBtn", f.content, {1, 1}, {-34, -34}, {116, 116});
    Picture(close, "UI/Button/round_rose", true);
    Picture(Node(prefix + "CloseBtnIcon", close, {0.5f, 0.5f}, {0, 4}, {72, 72}), "Icons/close");
    f.close = close->GetNode().AddComponent<ui::Button>();
    return f;
}

void Bind(BasePopupController& popup, const Frame& frame) {
    popup.content = engine::Ref<engine::Node>(&frame.content->GetNode());
    popup.shadowImg = engine::Ref<ui::Image>(frame.shadow);
    popup.closeBtn = engine::Ref<ui::Button>(frame.close);
}

}  // namespace CoreUI::popupkit
