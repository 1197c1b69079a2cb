/*
 * Builds UI nodes in layers: Node and Fill create and place a rectangle, then Picture,
 * SlicedPicture and Label add a component to it, and CounterPlate and BuildFrame combine these
 * into finished parts. Placement goes through RectTransform::Set with two anchors, pivot, position
 * and size; where the anchors differ, the size is what is added to the parent's own. Apart from
 * CreateScreenRoot and BuildFrame, the helpers that make nodes dereference their parent, so it
 * must not be null.
 */
#include "screens/common/TemplateKit.h"

#include <utility>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "shell/BasePopupController.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiNode.h"

namespace CoreUI::templatekit {

using engine::Vec2;

ui::RectTransform* CreateScreenRoot(engine::Node* parent, const std::string& name) {
    engine::Scene* scene = parent ? &parent->GetScene() : engine::Scene::Current();
    if (!scene)
        return nullptr;
    // Null both without a parent and with a parent that is a plain node; either way the root gets
    // a fixed size below.
    ui::RectTransform* parentRect = parent ? parent->GetComponent<ui::RectTransform>() : nullptr;
    ui::RectTransform* root = ui::CreateUiNode(*scene, name, parentRect);
    root->GetNode().SetActive(false);  // the screen's Show turns it on
    if (parentRect) {
        root->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    } else {
        UIManager* hub = UIManager::Instance();
        // The hub's canvas size is preferred; the static true_wid by true_hei is used while there
        // is no hub.
        const Vec2 size =
            hub ? Vec2{hub->UI_Width, hub->UI_Height} : Vec2{UIManager::true_wid, UIManager::true_hei};
        if (parent) {
            // CreateUiNode got no parent in this branch, so the node is attached here and takes
            // the parent's layer.
            root->GetNode().SetParent(parent, false);
            root->GetNode().SetLayer(parent->Layer());
        }
        root->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    }
    return root;
}

engine::Sprite Sliced(std::string_view name, float left, float right, float top, float bottom) {
    // The borders go on a local copy, so another caller can cut the same image differently.
    engine::Sprite s = GameResources::Sprite(name);
    s.borderLeft = left;
    s.borderRight = right;
    s.borderTop = top;
    s.borderBottom = bottom;
    return s;
}

ui::RectTransform* Node(const std::string& name, ui::RectTransform* parent, Vec2 anchor, Vec2 position,
                        Vec2 size, Vec2 pivot) {
    ui::RectTransform* rect = ui::CreateUiNode(parent->GetNode().GetScene(), name, parent);
    rect->Set(anchor, anchor, pivot, position, size);
    return rect;
}

ui::RectTransform* Fill(const std::string& name, ui::RectTransform* parent) {
    ui::RectTransform* rect = ui::CreateUiNode(parent->GetNode().GetScene(), name, parent);
    // Anchors at opposite corners with zero extra size keep the rectangle equal to the parent,
    // whatever size that has.
    rect->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    return rect;
}

namespace {

ui::Image* AddImage(ui::RectTransform* rect, engine::Sprite sprite, ui::Image::Type type, bool hits) {
    auto* img = rect->GetNode().AddComponent<ui::Image>();
    img->sprite = std::move(sprite);
    img->type = type;
    img->raycastTarget = hits;
    return img;
}

}  // namespace

ui::Image* Picture(ui::RectTransform* rect, engine::Sprite sprite, bool hits) {
    return AddImage(rect, std::move(sprite), ui::Image::Type::Simple, hits);
}

ui::Image* Picture(ui::RectTransform* rect, std::string_view sprite, bool hits) {
    return Picture(rect, GameResources::Sprite(sprite), hits);
}

ui::Image* SlicedPicture(ui::RectTransform* rect, engine::Sprite sprite, bool hits) {
    return AddImage(rect, std::move(sprite), ui::Image::Type::Sliced, hits);
}

ui::Image* Decor(const std::string& name, ui::RectTransform* parent, std::string_view sprite, Vec2 anchor,
                 Vec2 position, Vec2 size) {
    return Picture(Node(name, parent, anchor, position, size), sprite);
}

CounterParts CounterPlate(const std::string& prefix, ui::RectTransform* plate, std::string_view iconSprite,
                          const CounterLayout& layout) {
    // With no top or bottom border, only the 42-pixel ends keep their shape; the middle stretches
    // with the plate's width.
    SlicedPicture(plate, Sliced("UI/Counter/bg", 42, 42, 0, 0));
    ui::Image* icon = Decor(prefix + "Icon", plate, iconSprite, {0, 0.5f}, layout.iconAt,
                            {layout.iconSize, layout.iconSize});
    ui::RectTransform* number = Fill(prefix + "Text", plate);
    // Replaces the plain fill. On a 300 wide plate, a shift of 20 and a shrink of 60 give a 240
    // wide box from 50 to 290.
    number->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {layout.textShift, 0}, {-layout.textShrink, 0});
    return {Label(number, "0", layout.fontSize, engine::Color::White()), icon->GetRectTransform()};
}

ui::Text* Label(ui::RectTransform* at, const std::string& value, float size, engine::Color colour,
                ui::Text::HorizontalAlign align) {
    auto* text = at->GetNode().AddComponent<ui::Text>();
    text->text = value;
    text->fontSize = size;
    text->bold = true;
    text->color = colour;
    text->horizontalAlign = align;
    text->verticalAlign = ui::Text::VerticalAlign::Middle;
    text->raycastTarget = false;
    return text;
}

ui::Text* Label(const std::string& name, ui::RectTransform* parent, const std::string& value, float size,
                engine::Color colour, ui::Text::HorizontalAlign align) {
    return Label(Fill(name, parent), value, size, colour, align);
}

ui::Image* Backdrop(const std::string& name, ui::RectTransform* root) {
    ui::Image* shadow = Picture(Fill(name, root), "UI/Panel/backdrop", true);
    shadow->color = engine::Color{0, 0, 0, 0};
    return shadow;
}

ui::Image* Panel(ui::RectTransform* at) {
    // Taking hits here keeps a tap on the panel from reaching the backdrop behind it.
    return SlicedPicture(at, Sliced("UI/Panel/popup", 72, 72, 72, 80), true);
}

ui::Image* Panel(const std::string& name, ui::RectTransform* content) {
    return Panel(Fill(name, content));
}

Frame BuildFrame(engine::Node* parent, const std::string& prefix, Vec2 panelSize, const std::string& title) {
    Frame f;
    f.root = CreateScreenRoot(parent, prefix);
    // The empty frame has only null parts, so a caller must test root before using or binding it.
    if (!f.root)
        return {};
    f.shadow = Backdrop(prefix + "Shadow", f.root);
    f.content = Node(prefix + "Content", f.root, {0.5f, 0.5f}, {0, 0}, panelSize);
    Panel(prefix + "Panel", f.content);

    // The ribbon straddles the panel's top edge.
    ui::RectTransform* header = Node(prefix + "Header", f.content, {0.5f, 1}, {0, 6}, {600, 140});
    SlicedPicture(header, Sliced("UI/Panel/header", 120, 120, 0, 0));
    // The label fills the ribbon first, then is narrowed by 160 to a 440 wide box and raised by 8.
    Label(prefix + "Title", header, title, 60, engine::Color::White())
        ->GetNode()
        .GetComponent<ui::RectTransform>()
        ->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 8}, {-160, 0});

    // Centred 34 in from the top right corner, the 116 wide button reaches 24 past both edges (58
    // - 34).
    ui::RectTransform* close = Node(prefix + "CloseBtn", f.content, {1, 1}, {-34, -34}, {116, 116});
    Picture(close, "UI/Button/round_rose", true);
    Decor(prefix + "CloseBtnIcon", close, "Icons/close", {0.5f, 0.5f}, {0, 4}, {72, 72});
    f.close = close->GetNode().AddComponent<ui::Button>();
    return f;
}

void Bind(BasePopupController& popup, const Frame& frame) {
    // Needs a built frame, since content is dereferenced here. The root is not handed over, so the
    // caller keeps track of it.
    popup.content = engine::Ref<engine::Node>(&frame.content->GetNode());
    popup.shadowImg = engine::Ref<ui::Image>(frame.shadow);
    popup.closeBtn = engine::Ref<ui::Button>(frame.close);
}

}  // namespace CoreUI::templatekit
