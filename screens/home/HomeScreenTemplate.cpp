// The home screen's template, laid out in reference units (1080 wide; taller and wider screens
// stretch the root, and every element keeps to its anchor: the top bar at the top, the side columns
// and the two main buttons at the bottom).
#include <string>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "screens/dressup/PoseTab.h"
#include "screens/dressup/UIGuideController.h"
#include "screens/home/HomeScreen.h"
#include "shell/GameResources.h"
#include "shell/HeartUIController.h"
#include "shell/MoneyUIController.h"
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
const engine::Color kClear{1, 1, 1, 0};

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
                       bool hits = true) const {
        auto* img = rect->GetNode().AddComponent<ui::Image>();
        img->sprite = std::move(sprite);
        img->type = sliced ? ui::Image::Type::Sliced : ui::Image::Type::Simple;
        img->raycastTarget = hits;
        return img;
    }
    ui::Image* Decor(const std::string& name, ui::RectTransform* parent, std::string_view sprite, Vec2 anchor,
                     Vec2 position, Vec2 size) const {
        return Picture(Node(name, parent, anchor, position, size), GameResources::Sprite(sprite), false,
                       false);
    }
    ui::Text* Label(const std::string& name, ui::RectTransform* rect, const std::string& value, float size,
                    engine::Color colour) const {
        ui::RectTransform* at = Fill(name, rect);
        auto* text = at->GetNode().AddComponent<ui::Text>();
        text->text = value;
        text->fontSize = size;
        text->bold = true;
        text->color = colour;
        text->horizontalAlign = ui::Text::HorizontalAlign::Center;
        text->verticalAlign = ui::Text::VerticalAlign::Middle;
        text->raycastTarget = false;
        return text;
    }
    // An invisible area that takes taps.
    ui::Button* Area(ui::RectTransform* rect) const {
        auto* img = Picture(rect, {});
        img->color = kClear;
        auto* button = rect->GetNode().AddComponent<ui::Button>();
        button->pressedColor = engine::Color::White();
        return button;
    }
    // A round icon button with its name on a pill below.
    ui::Button* Round(const std::string& name, ui::RectTransform* parent, Vec2 anchor, Vec2 position,
                      const char* colour, const char* icon, const std::string& caption) const {
        ui::RectTransform* rect = Node(name, parent, anchor, position, {150, 150});
        Picture(rect, GameResources::Sprite(std::string("UI/Button/round_") + colour));
        Decor(name + "Icon", rect, std::string("Icons/") + icon, {0.5f, 0.5f}, {0, 6}, {100, 100});
        ui::RectTransform* pill = Node(name + "Caption", rect, {0.5f, 0}, {0, -8}, {168, 48});
        Picture(pill, Sliced("UI/Panel/toast", 50, 50, 50, 50), true, false);
        Label(name + "Text", pill, caption, 28, engine::Color::White());
        return rect->GetNode().AddComponent<ui::Button>();
    }
    // One of the two big buttons at the bottom: candy plate, icon on the left, caption on the right.
    ui::Button* Big(const std::string& name, ui::RectTransform* parent, Vec2 position, const char* colour,
                    const char* icon, const std::string& caption) const {
        ui::RectTransform* rect = Node(name, parent, {0.5f, 0}, position, {460, 190});
        Picture(rect, Sliced(std::string("UI/Button/") + colour, 60, 60, 48, 56), true);
        Decor(name + "Icon", rect, std::string("Icons/") + icon, {0, 0.5f}, {92, 6}, {128, 128});
        ui::RectTransform* caption_at = Node(name + "Caption", rect, {0.5f, 0.5f}, {62, 6}, {300, 150});
        Label(name + "Text", caption_at, caption, 58, engine::Color::White());
        return rect->GetNode().AddComponent<ui::Button>();
    }
    // A counter of the top bar: plate, icon at the left end, number in the rest.
    ui::Text* Counter(const std::string& name, ui::RectTransform* rect, std::string_view icon) const {
        Picture(rect, Sliced("UI/Counter/bg", 42, 42, 0, 0), true, false);
        Decor(name + "Icon", rect, icon, {0, 0.5f}, {18, 4}, {104, 104});
        ui::RectTransform* number = ui::CreateUiNode(scene, name + "Text", rect);
        number->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-100, 0});
        ui::Text* text = number->GetNode().AddComponent<ui::Text>();
        text->fontSize = 44;
        text->bold = true;
        text->color = kPlum;
        text->horizontalAlign = ui::Text::HorizontalAlign::Center;
        text->verticalAlign = ui::Text::VerticalAlign::Middle;
        text->raycastTarget = false;
        text->text = "0";
        return text;
    }
};

}  // namespace

HomeScreen* BuildHomeScreen(engine::Node* parent) {
    engine::Scene* scene = parent ? &parent->GetScene() : engine::Scene::Current();
    if (!scene)
        return nullptr;
    ui::RectTransform* parentRect = parent ? parent->GetComponent<ui::RectTransform>() : nullptr;
    ui::RectTransform* root = ui::CreateUiNode(*scene, "HomeScreen", parentRect);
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
    auto* home = root->GetNode().AddComponent<HomeScreen>();

    // Behind everything: taps that land on no button only close the pose list.
    home->bgBtn = kit.Area(kit.Fill("HomeBgBtn", root));
    // Over the doll, who stands in the middle with her feet above the two big buttons.
    home->characterAreaBtn =
        kit.Area(kit.Node("HomeCharacterAreaBtn", root, {0.5f, 0.5f}, {0, -90}, {520, 1080}));

    // Top bar: avatar (tap to change it), hearts, money, settings.
    ui::RectTransform* avatar = kit.Node("HomeChangeAvatarBtn", root, {0, 1}, {122, -265}, {190, 190});
    kit.Picture(avatar, GameResources::Sprite("UI/Button/round_lilac"));
    // Square faces sized so their corners hide under the ring.
    home->avatarImg = kit.Decor("HomeAvatarPicture", avatar, "Avatars/1", {0.5f, 0.5f}, {0, 0}, {128, 128});
    kit.Decor("HomeAvatarFrame", avatar, "UI/Avatar/frame", {0.5f, 0.5f}, {0, 0}, {190, 190});
    kit.Decor("HomeAvatarEdit", avatar, "Icons/edit", {1, 0}, {-22, 22}, {64, 64});
    home->changeAvatarBtn = avatar->GetNode().AddComponent<ui::Button>();
    home->avatarRect = avatar;

    ui::RectTransform* hearts = kit.Node("HomeHeartCounter", root, {0.5f, 1}, {-53, -225}, {270, 84});
    home->heartTxt = kit.Counter("HomeHeart", hearts, "Icons/heart");
    hearts->GetNode().AddComponent<HeartUIController>()->heartTxt = home->heartTxt;
    home->heartRect = hearts;

    ui::RectTransform* money = kit.Node("HomeMoneyCounter", root, {0.5f, 1}, {263, -225}, {270, 84});
    auto* moneyUI = money->GetNode().AddComponent<MoneyUIController>();
    moneyUI->moneyTxt = kit.Counter("HomeMoney", money, "Icons/coin");
    home->moneyUI = moneyUI;

    {
        ui::RectTransform* settings = kit.Node("HomeSettingBtn", root, {1, 1}, {-68, -225}, {112, 112});
        kit.Picture(settings, GameResources::Sprite("UI/Button/round_peach"));
        kit.Decor("HomeSettingBtnIcon", settings, "Icons/settings", {0.5f, 0.5f}, {0, 4}, {80, 80});
        home->settingBtn = settings->GetNode().AddComponent<ui::Button>();
    }

    // Side columns.
    home->leaderboardBtn =
        kit.Round("HomeLeaderboardBtn", root, {0, 0}, {107, 435}, "gold", "ranking", "Ranking");
    home->dailyBtn = kit.Round("HomeDailyBtn", root, {0, 0}, {107, 630}, "rose", "gift", "Daily");
    home->characterBtn =
        kit.Round("HomeCharacterBtn", root, {1, 0}, {-107, 435}, "lilac", "archives", "Archives");
    home->poseBtn = kit.Round("HomePoseBtn", root, {1, 0}, {-107, 630}, "sky", "pose", "Pose");

    // The two main buttons.
    home->battleBtn = kit.Big("HomeBattleBtn", root, {-268, 200}, "rose", "battle", "Battle");
    home->avatarBtn = kit.Big("HomeAvatarBtn", root, {268, 200}, "lilac", "dress", "Dress Up");

    // The pose list unfolds downwards from under the pose button, over the column below it.
    PoseTab* poses = BuildPoseTab(*root, "HomePose");
    if (auto* rect = poses->myRect.Get())
        rect->Set({1, 0}, {1, 0}, {0.5f, 1}, {-107, 515}, {PoseTab::wid, 0});
    home->poseTab = poses;

    home->guide = BuildUIGuide(*root, "Home");
    return home;
}

}  // namespace CoreUI
