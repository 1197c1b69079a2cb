// The ranking board's template, laid out in reference units: a panel of 960 x 1600 in the middle of
// the canvas (it fits the shortest canvas, 1920 high) with the title ribbon, the podium, six rows and
// the battle button.
#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "screens/ranking/RankingPlayerItem.h"
#include "screens/ranking/RankingPopupController.h"
#include "screens/ranking/TopRankingPlayerItem.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace CoreUI {

namespace {

using engine::Vec2;

const engine::Color kPlum = engine::Color::FromBytes(92, 38, 84);
constexpr int kPodiumPlaces = 3;
constexpr int kRows = 6;
constexpr int kFlagPictures = 12;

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
                            Vec2 size, Vec2 pivot = {0.5f, 0.5f}) const {
        ui::RectTransform* rect = ui::CreateUiNode(scene, name, parent);
        rect->Set(anchor, anchor, pivot, position, size);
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
    ui::Image* Decor(const std::string& name, ui::RectTransform* parent, std::string_view sprite, Vec2 anchor,
                     Vec2 position, Vec2 size) const {
        return Picture(Node(name, parent, anchor, position, size), GameResources::Sprite(sprite));
    }
    ui::Text* Label(ui::RectTransform* at, const std::string& value, float size, engine::Color colour,
                    ui::Text::HorizontalAlign align = ui::Text::HorizontalAlign::Center) const {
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
    // The player's avatar in its gold ring; square faces sized so their corners hide under the ring.
    ui::Image* Avatar(const std::string& name, ui::RectTransform* parent, Vec2 position, float size,
                      ui::RectTransform** holder) const {
        ui::RectTransform* rect = Node(name, parent, {0.5f, 0.5f}, position, {size, size});
        Picture(rect, GameResources::Sprite("UI/Button/round_lilac"));
        ui::Image* face =
            Decor(name + "Picture", rect, "Avatars/1", {0.5f, 0.5f}, {0, 0}, {size * 0.67f, size * 0.67f});
        Decor(name + "Frame", rect, "UI/Avatar/frame", {0.5f, 0.5f}, {0, 0}, {size, size});
        *holder = rect;
        return face;
    }
};

TopRankingPlayerItem* BuildPodiumPlace(const Kit& kit, ui::RectTransform* content, int place, Vec2 position) {
    const std::string name = "RankingTop" + std::to_string(place);
    ui::RectTransform* rect = kit.Node(name, content, {0.5f, 1}, position, {280, 330});
    auto* item = rect->GetNode().AddComponent<TopRankingPlayerItem>();
    const float medal = place == 1 ? 240 : 210;
    ui::RectTransform* frame = kit.Node(name + "Medal", rect, {0.5f, 0}, {0, 90 + medal / 2}, {medal, medal});
    kit.Picture(frame, GameResources::Sprite("UI/Ranking/medal_" + std::to_string(place)));
    // Inside the ring, a little above its middle (the ribbon hangs below).
    item->flag = kit.Decor(name + "Flag", frame, "Flags/1", {0.5f, 0.5f}, {0, medal * 0.02f},
                           {medal * 0.5f, medal * 0.5f * 2 / 3});
    ui::RectTransform* avatar = nullptr;
    item->avatarImg = kit.Avatar(name + "Avatar", rect, {0, 90 + medal / 2 - 165}, medal * 0.8f, &avatar);
    item->avatarGO = engine::Ref<engine::Node>(&avatar->GetNode());
    avatar->GetNode().SetActive(false);
    ui::RectTransform* label = kit.Node(name + "Name", rect, {0.5f, 0}, {0, 40}, {280, 70});
    item->nameTxt = kit.Label(label, "", 44, kPlum);
    return item;
}

RankingPlayerItem* BuildRow(const Kit& kit, ui::RectTransform* content, int row, float top) {
    const std::string name = "RankingRow" + std::to_string(row);
    ui::RectTransform* rect = kit.Node(name, content, {0.5f, 1}, {0, top}, {880, 112}, {0.5f, 1});
    auto* item = rect->GetNode().AddComponent<RankingPlayerItem>();
    item->mineSp = Sliced("UI/Panel/row_mine", 48, 48, 48, 56);
    item->otherSp = Sliced("UI/Panel/row", 48, 48, 48, 56);
    item->myBG = kit.Picture(rect, item->otherSp, true);

    item->indexTxt = kit.Label(kit.Node(name + "Index", rect, {0, 0.5f}, {118, 2}, {200, 80}), "", 36, kPlum);

    ui::RectTransform* flag = kit.Node(name + "Flag", rect, {0, 0.5f}, {292, 2}, {102, 68});
    item->flag = kit.Picture(flag, GameResources::Sprite("Flags/1"));
    item->flagGO = engine::Ref<engine::Node>(&flag->GetNode());
    ui::RectTransform* avatar = nullptr;
    item->avatarImg = kit.Avatar(name + "Avatar", rect, {0, 0}, 92, &avatar);
    avatar->Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {292, 2}, {92, 92});
    item->avatarGO = engine::Ref<engine::Node>(&avatar->GetNode());
    avatar->GetNode().SetActive(false);

    ui::RectTransform* label = kit.Node(name + "Name", rect, {0, 0.5f}, {364, 2}, {270, 80}, {0, 0.5f});
    item->nameTxt = kit.Label(label, "", 42, kPlum, ui::Text::HorizontalAlign::Left);

    ui::RectTransform* heart = kit.Node(name + "Heart", rect, {1, 0.5f}, {-128, 2}, {210, 72});
    kit.Picture(heart, Sliced("UI/Counter/bg", 42, 42, 0, 0), true);
    kit.Decor(name + "HeartIcon", heart, "Icons/heart", {0, 0.5f}, {14, 2}, {84, 84});
    ui::RectTransform* count = ui::CreateUiNode(kit.scene, name + "HeartText", heart);
    count->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-72, 0});
    item->heartTxt = kit.Label(count, "0", 38, kPlum);
    item->heartGO = engine::Ref<engine::Node>(&heart->GetNode());
    heart->GetNode().SetActive(false);
    return item;
}

}  // namespace

RankingPopupController* BuildLeaderBoardPopup(engine::Node* parent) {
    engine::Scene* scene = parent ? &parent->GetScene() : engine::Scene::Current();
    if (!scene)
        return nullptr;
    ui::RectTransform* parentRect = parent ? parent->GetComponent<ui::RectTransform>() : nullptr;
    ui::RectTransform* root = ui::CreateUiNode(*scene, "RankingPopup", parentRect);
    root->GetNode().SetActive(false);  // wired when first shown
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
    auto* popup = root->GetNode().AddComponent<RankingPopupController>();

    // The backdrop takes the taps meant for the screen below.
    ui::Image* shadow =
        kit.Picture(kit.Fill("RankingShadow", root), GameResources::Sprite("UI/Panel/backdrop"), false, true);
    shadow->color = engine::Color{0, 0, 0, 0};
    popup->shadowImg = shadow;

    ui::RectTransform* content = kit.Node("RankingContent", root, {0.5f, 0.5f}, {0, -10}, {960, 1600});
    popup->content = engine::Ref<engine::Node>(&content->GetNode());
    kit.Picture(kit.Fill("RankingPanel", content), Sliced("UI/Panel/popup", 72, 72, 72, 80), true, true);

    ui::RectTransform* header =
        kit.Node("RankingHeader", content, {0.5f, 1}, {0, -20}, {640, 140}, {0.5f, 1});
    kit.Picture(header, Sliced("UI/Panel/header", 120, 120, 0, 0), true);
    ui::RectTransform* title = kit.Fill("RankingTitle", header);
    title->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 8}, {-200, 0});
    kit.Label(title, "Ranking", 60, engine::Color::White());

    {
        ui::RectTransform* close = kit.Node("RankingCloseBtn", content, {1, 1}, {-62, -62}, {116, 116});
        kit.Picture(close, GameResources::Sprite("UI/Button/round_rose"), false, true);
        kit.Decor("RankingCloseBtnIcon", close, "Icons/close", {0.5f, 0.5f}, {0, 4}, {80, 80});
        popup->closeBtn = close->GetNode().AddComponent<ui::Button>();
    }

    // The winner in the middle and higher, second on the left, third on the right.
    const Vec2 places[kPodiumPlaces] = {{0, -335}, {-300, -385}, {300, -385}};
    for (int p = 1; p <= kPodiumPlaces; ++p)
        popup->topPlayers.emplace_back(BuildPodiumPlace(kit, content, p, places[p - 1]));
    for (int r = 1; r <= kRows; ++r)
        popup->otherPlayers.emplace_back(
            BuildRow(kit, content, r, -590 - 124.0f * static_cast<float>(r - 1)));

    {
        ui::RectTransform* battle = kit.Node("RankingBattleBtn", content, {0.5f, 0}, {0, 125}, {460, 170});
        kit.Picture(battle, Sliced("UI/Button/rose", 60, 60, 48, 56), true, true);
        kit.Decor("RankingBattleBtnIcon", battle, "Icons/battle", {0, 0.5f}, {92, 6}, {116, 116});
        ui::RectTransform* caption =
            kit.Node("RankingBattleBtnText", battle, {0.5f, 0.5f}, {62, 6}, {300, 140});
        kit.Label(caption, "Battle", 56, engine::Color::White());
        popup->battleBtn = battle->GetNode().AddComponent<ui::Button>();
    }

    for (int f = 1; f <= kFlagPictures; ++f) {
        engine::Sprite picture = GameResources::Sprite("Flags/" + std::to_string(f));
        if (picture.texture)
            popup->flag.push_back(std::move(picture));
    }
    return popup;
}

}  // namespace CoreUI
