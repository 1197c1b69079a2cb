// The home screen's template, laid out in reference units (1080 wide; taller and wider screens
// stretch the root, and every element keeps to its anchor: the top bar at the top, the side columns
// and the two main buttons at the bottom).
#include <string>

#include "engine/Node.h"
#include "screens/common/TemplateKit.h"
#include "screens/dressup/PoseTab.h"
#include "screens/dressup/UIGuideController.h"
#include "screens/home/HomeScreen.h"
#include "shell/HeartUIController.h"
#include "shell/MoneyUIController.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace CoreUI {

namespace {

using engine::Vec2;
using namespace templatekit;

const engine::Color kClear{1, 1, 1, 0};

// An invisible area that takes taps.
ui::Button* Area(ui::RectTransform* rect) {
    auto* img = Picture(rect, engine::Sprite{}, true);
    img->color = kClear;
    auto* button = rect->GetNode().AddComponent<ui::Button>();
    button->pressedColor = engine::Color::White();
    return button;
}

// A round icon button with its name on a pill below.
ui::Button* Round(const std::string& name, ui::RectTransform* parent, Vec2 anchor, Vec2 position,
                  const char* colour, const char* icon, const std::string& caption) {
    ui::RectTransform* rect = Node(name, parent, anchor, position, {150, 150});
    Picture(rect, std::string("UI/Button/round_") + colour, true);
    Decor(name + "Icon", rect, std::string("Icons/") + icon, {0.5f, 0.5f}, {0, 6}, {100, 100});
    ui::RectTransform* pill = Node(name + "Caption", rect, {0.5f, 0}, {0, -8}, {168, 48});
    SlicedPicture(pill, Sliced("UI/Panel/toast", 50, 50, 50, 50));
    Label(name + "Text", pill, caption, 28, engine::Color::White());
    return rect->GetNode().AddComponent<ui::Button>();
}

// One of the two big buttons at the bottom: candy plate, icon on the left, caption on the right.
ui::Button* Big(const std::string& name, ui::RectTransform* parent, Vec2 position, const char* colour,
                const char* icon, const std::string& caption) {
    ui::RectTransform* rect = Node(name, parent, {0.5f, 0}, position, {460, 190});
    SlicedPicture(rect, Sliced(std::string("UI/Button/") + colour, 60, 60, 48, 56), true);
    Decor(name + "Icon", rect, std::string("Icons/") + icon, {0, 0.5f}, {92, 6}, {128, 128});
    ui::RectTransform* caption_at = Node(name + "Caption", rect, {0.5f, 0.5f}, {62, 6}, {300, 150});
    Label(name + "Text", caption_at, caption, 58, engine::Color::White());
    return rect->GetNode().AddComponent<ui::Button>();
}

// A counter of the top bar.
ui::Text* Counter(const std::string& name, ui::RectTransform* rect, std::string_view icon) {
    return CounterPlate(name, rect, icon, {{18, 4}, 104, 40, 100, 44}).number;
}

}  // namespace

HomeScreen* BuildHomeScreen(engine::Node* parent) {
    ui::RectTransform* root = CreateScreenRoot(parent, "HomeScreen");
    if (!root)
        return nullptr;
    auto* home = root->GetNode().AddComponent<HomeScreen>();

    // Behind everything: taps that land on no button only close the pose list.
    home->bgBtn = Area(Fill("HomeBgBtn", root));
    // Over the doll, who stands in the middle with her feet above the two big buttons.
    home->characterAreaBtn = Area(Node("HomeCharacterAreaBtn", root, {0.5f, 0.5f}, {0, -90}, {520, 1080}));

    // Top bar: avatar (tap to change it), hearts, money, settings.
    ui::RectTransform* avatar = Node("HomeChangeAvatarBtn", root, {0, 1}, {122, -265}, {190, 190});
    Picture(avatar, "UI/Button/round_lilac", true);
    // Square faces sized so their corners hide under the ring.
    home->avatarImg = Decor("HomeAvatarPicture", avatar, "Avatars/1", {0.5f, 0.5f}, {0, 0}, {128, 128});
    Decor("HomeAvatarFrame", avatar, "UI/Avatar/frame", {0.5f, 0.5f}, {0, 0}, {190, 190});
    Decor("HomeAvatarEdit", avatar, "Icons/edit", {1, 0}, {-22, 22}, {64, 64});
    home->changeAvatarBtn = avatar->GetNode().AddComponent<ui::Button>();
    home->avatarRect = avatar;

    ui::RectTransform* hearts = Node("HomeHeartCounter", root, {0.5f, 1}, {-53, -225}, {270, 84});
    home->heartTxt = Counter("HomeHeart", hearts, "Icons/heart");
    hearts->GetNode().AddComponent<HeartUIController>()->heartTxt = home->heartTxt;
    home->heartRect = hearts;

    ui::RectTransform* money = Node("HomeMoneyCounter", root, {0.5f, 1}, {263, -225}, {270, 84});
    auto* moneyUI = money->GetNode().AddComponent<MoneyUIController>();
    moneyUI->moneyTxt = Counter("HomeMoney", money, "Icons/coin");
    home->moneyUI = moneyUI;

    {
        ui::RectTransform* settings = Node("HomeSettingBtn", root, {1, 1}, {-68, -225}, {112, 112});
        Picture(settings, "UI/Button/round_peach", true);
        Decor("HomeSettingBtnIcon", settings, "Icons/settings", {0.5f, 0.5f}, {0, 4}, {80, 80});
        home->settingBtn = settings->GetNode().AddComponent<ui::Button>();
    }

    // Side columns.
    home->leaderboardBtn =
        Round("HomeLeaderboardBtn", root, {0, 0}, {107, 435}, "gold", "ranking", "Ranking");
    home->dailyBtn = Round("HomeDailyBtn", root, {0, 0}, {107, 630}, "rose", "gift", "Daily");
    home->characterBtn =
        Round("HomeCharacterBtn", root, {1, 0}, {-107, 435}, "lilac", "archives", "Archives");
    home->poseBtn = Round("HomePoseBtn", root, {1, 0}, {-107, 630}, "sky", "pose", "Pose");

    // The two main buttons.
    home->battleBtn = Big("HomeBattleBtn", root, {-268, 200}, "rose", "battle", "Battle");
    home->avatarBtn = Big("HomeAvatarBtn", root, {268, 200}, "lilac", "dress", "Dress Up");

    // The pose list unfolds downwards from under the pose button, over the column below it.
    PoseTab* poses = BuildPoseTab(*root, "HomePose");
    if (auto* rect = poses->myRect.Get())
        rect->Set({1, 0}, {1, 0}, {0.5f, 1}, {-107, 515}, {PoseTab::wid, 0});
    home->poseTab = poses;

    home->guide = BuildUIGuide(*root, "Home");
    return home;
}

}  // namespace CoreUI
