// The dressing screen's template in reference units. The doll stands in the upper part (the stage
// places it); the side buttons keep to the right edge around the middle, the back button and the
// money to the top corners, and the panel of tabs and items to the bottom edge.
#include <string>

#include "doll/CategoryController.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "screens/dressup/BodyTabItem.h"
#include "screens/dressup/BodyTypeRowItem.h"
#include "screens/dressup/BodyTypeScroller.h"
#include "screens/dressup/GameScreen.h"
#include "shell/GameResources.h"
#include "shell/MoneyUIController.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/RecyclingListView.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/UiNode.h"

namespace CoreUI {

namespace {

using engine::Vec2;

const engine::Color kPlum = engine::Color::FromBytes(92, 38, 84);

// Room for every category the catalog can show.
constexpr int kTabCount = 18;
constexpr float kTabSize = 124;
constexpr float kStripHeight = 140;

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
    ui::Text* Label(const std::string& name, ui::RectTransform* parent, Vec2 position, Vec2 size,
                    const std::string& value, float fontSize, engine::Color colour) const {
        ui::RectTransform* at = Node(name, parent, {0.5f, 0.5f}, position, size);
        auto* text = at->GetNode().AddComponent<ui::Text>();
        text->text = value;
        text->fontSize = fontSize;
        text->bold = true;
        text->color = colour;
        text->horizontalAlign = ui::Text::HorizontalAlign::Center;
        text->verticalAlign = ui::Text::VerticalAlign::Middle;
        text->raycastTarget = false;
        return text;
    }
    ui::Button* Round(const std::string& name, ui::RectTransform* parent, Vec2 anchor, Vec2 position,
                      float size, const char* colour, const char* icon) const {
        ui::RectTransform* rect = Node(name, parent, anchor, position, {size, size});
        Picture(rect, GameResources::Sprite(std::string("UI/Button/round_") + colour));
        Decor(name + "Icon", rect, std::string("Icons/") + icon, {0.5f, 0.5f}, {0, 4},
              {size * 0.64f, size * 0.64f});
        return rect->GetNode().AddComponent<ui::Button>();
    }
};

}  // namespace

GameScreen* BuildGameScreen(engine::Node* parent) {
    engine::Scene* scene = parent ? &parent->GetScene() : engine::Scene::Current();
    if (!scene)
        return nullptr;
    ui::RectTransform* parentRect = parent ? parent->GetComponent<ui::RectTransform>() : nullptr;
    ui::RectTransform* root = ui::CreateUiNode(*scene, "GameScreen", parentRect);
    root->GetNode().SetActive(false);  // wired when first shown
    UIManager* hub = UIManager::Instance();
    if (parentRect) {
        root->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    } else {
        if (parent) {
            root->GetNode().SetParent(parent, false);
            root->GetNode().SetLayer(parent->Layer());
        }
        root->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                  hub ? Vec2{hub->UI_Width, hub->UI_Height} : Vec2{UIManager::true_wid, UIManager::true_hei});
    }
    const Kit kit{*scene};
    auto* screen = root->GetNode().AddComponent<GameScreen>();
    screen->hintData = LoadHintData();

    // Top corners.
    screen->backBtn = kit.Round("GameBackBtn", root, {0, 1}, {73, -250}, 112, "peach", "back");
    {
        ui::RectTransform* money = kit.Node("GameMoneyCounter", root, {1, 1}, {-150, -225}, {250, 84});
        kit.Picture(money, Sliced("UI/Counter/bg", 42, 42, 0, 0), true, false);
        kit.Decor("GameMoneyIcon", money, "Icons/coin", {0, 0.5f}, {18, 4}, {100, 100});
        ui::RectTransform* number = ui::CreateUiNode(*scene, "GameMoneyText", money);
        number->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {36, 0}, {-92, 0});
        auto* text = number->GetNode().AddComponent<ui::Text>();
        text->fontSize = 42;
        text->bold = true;
        text->color = kPlum;
        text->horizontalAlign = ui::Text::HorizontalAlign::Center;
        text->verticalAlign = ui::Text::VerticalAlign::Middle;
        text->raycastTarget = false;
        text->text = "0";
        auto* moneyUI = money->GetNode().AddComponent<MoneyUIController>();
        moneyUI->moneyTxt = text;
        screen->moneyUI = moneyUI;
    }

    // Right column, from the middle up.
    screen->undoBtn = kit.Round("GameUndoBtn", root, {1, 0.5f}, {-75, 332}, 124, "sky", "undo");
    screen->shuffleBtn = kit.Round("GameShuffleBtn", root, {1, 0.5f}, {-75, 140}, 124, "lilac", "shuffle");
    {
        ui::RectTransform* shuffle = screen->shuffleBtn->GetNode().GetComponent<ui::RectTransform>();
        ui::RectTransform* count = kit.Node("GameShuffleCount", shuffle, {1, 1}, {-14, -14}, {56, 56});
        kit.Picture(count, GameResources::Sprite("UI/Badge/count"), false, false);
        screen->amountShuffleTxt =
            kit.Label("GameShuffleCountText", count, {0, 2}, {56, 56}, "3", 34, engine::Color::White());
        screen->amountShuffleGO = &count->GetNode();
        screen->adsShuffleGO =
            &kit.Decor("GameShuffleAd", shuffle, "UI/Badge/ad", {1, 1}, {-16, -14}, {72, 54})->GetNode();
    }
    screen->takeashotBtn = kit.Round("GameTakeAShotBtn", root, {1, 0.5f}, {-103, 600}, 160, "rose", "camera");
    screen->tickBtn = kit.Round("GameTickBtn", root, {1, 0.5f}, {-103, 600}, 160, "mint", "tick");

    // Review: the submit button rises from below the bottom edge.
    {
        ui::RectTransform* submit = kit.Node("GameSubmitBtn", root, {0.5f, 0}, {0, -120}, {460, 170});
        kit.Picture(submit, Sliced("UI/Button/rose", 60, 60, 48, 56), true);
        kit.Decor("GameSubmitBtnIcon", submit, "Icons/submit", {0, 0.5f}, {92, 6}, {112, 112});
        kit.Label("GameSubmitBtnText", submit, {52, 6}, {300, 140}, "Submit", 58, engine::Color::White());
        screen->submitBtn = submit->GetNode().AddComponent<ui::Button>();
    }

    // Bottom panel: the tab strip over the item grid.
    ui::RectTransform* bottom = ui::CreateUiNode(*scene, "GameBottom", root);
    bottom->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {UIManager::true_wid, 490});
    kit.Picture(bottom, Sliced("UI/Panel/sheet", 72, 72, 80, 8), true, true);
    screen->bottomRect = bottom;

    ui::ScrollRect* strip = ui::CreateScrollView(*scene, "GameTabs", bottom, false);
    strip->GetNode().GetComponent<ui::RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -14},
                                                            {-24, kStripHeight});
    strip->movementType = ui::ScrollRect::MovementType::Elastic;
    {
        ui::RectTransform* content = strip->content.Get();
        auto* row = content->GetNode().AddComponent<ui::HorizontalLayoutGroup>();
        row->spacing = 14;
        row->padding = {16, 16, (kStripHeight - kTabSize) / 2, 0};
        row->childAlignment = ui::Alignment::MiddleLeft;
        row->horizontalFit = ui::FitMode::PreferredSize;
        for (int k = 0; k < kTabCount; ++k) screen->tabs.emplace_back(BuildBodyTab(*content, kTabSize));
    }
    screen->scrollTab = strip;

    ui::ScrollRect* grid = ui::CreateScrollView(*scene, "GameGrid", bottom, true);
    const float gridTop = kStripHeight + 18;
    grid->GetNode().GetComponent<ui::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -gridTop / 2},
                                                           {0, -gridTop});
    grid->horizontal = false;
    auto* list = grid->GetNode().AddComponent<ui::RecyclingListView>();
    list->orientation = ui::RecyclingListView::Orientation::Vertical;
    auto* scroller = grid->GetNode().AddComponent<BodyTypeScroller>();
    scroller->scroller = list;
    screen->bodyTypeScroll = scroller;
    list->SetCellTemplate([screen = engine::Ref<GameScreen>(screen),
                           columns = scroller->columns](ui::RectTransform& content) -> ui::CellView* {
        const float size = screen ? screen->GetCellSize() : 137;
        const float gap = screen ? screen->spacing : 35;
        return BuildBodyTypeRow(content, columns, size, gap);
    });
    return screen;
}

}  // namespace CoreUI
