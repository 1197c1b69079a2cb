// The dressing screen's template in reference units. The doll stands in the upper part (the stage
// places it); the side buttons keep to the right edge around the middle, the back button and the
// money to the top corners, and the panel of tabs and items to the bottom edge.
#include <string>

#include "doll/CategoryController.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "screens/common/TemplateKit.h"
#include "screens/dressup/BodyTabItem.h"
#include "screens/dressup/BodyTypeRowItem.h"
#include "screens/dressup/BodyTypeScroller.h"
#include "screens/dressup/GameScreen.h"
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
using namespace templatekit;

// Room for every category the catalog can show.
constexpr int kTabCount = 18;
// The strip is 16 units taller than a tab, and the row's padding below is worked out from that
// difference, so change the two sizes together.
constexpr float kTabSize = 124;
constexpr float kStripHeight = 140;

// A round plate with an icon in the middle.
ui::Button* Round(const std::string& name, ui::RectTransform* parent, Vec2 anchor, Vec2 position, float size,
                  const char* colour, const char* icon) {
    // The icon is a child of the plate, takes 64% of its size and sits 4 units above its middle. A
    // 112 plate, for example, gets an icon of about 72.
    ui::RectTransform* rect = Node(name, parent, anchor, position, {size, size});
    Picture(rect, std::string("UI/Button/round_") + colour, true);
    Decor(name + "Icon", rect, std::string("Icons/") + icon, {0.5f, 0.5f}, {0, 4},
          {size * 0.64f, size * 0.64f});
    // The button goes on the plate's own node, so a caller can get the plate's rectangle back from
    // the button, as the shuffle button's badges do.
    return rect->GetNode().AddComponent<ui::Button>();
}

}  // namespace

GameScreen* BuildGameScreen(engine::Node* parent) {
    ui::RectTransform* root = CreateScreenRoot(parent, "GameScreen");
    // Without a root nothing else can be built, so the caller has to be ready for a null screen.
    if (!root)
        return nullptr;
    engine::Scene& scene = root->GetNode().GetScene();
    // The component is added before any widget so that each block below can store its references
    // in it as it goes.
    auto* screen = root->GetNode().AddComponent<GameScreen>();
    screen->hintData = LoadHintData();

    // Top corners.
    screen->backBtn = Round("GameBackBtn", root, {0, 1}, {73, -250}, 112, "peach", "back");
    {
        ui::RectTransform* money = Node("GameMoneyCounter", root, {1, 1}, {-150, -225}, {250, 84});
        ui::Text* text = CounterPlate("GameMoney", money, "Icons/coin", {{18, 4}, 100, 36, 92, 42}).number;
        auto* moneyUI = money->GetNode().AddComponent<MoneyUIController>();
        moneyUI->moneyTxt = text;
        screen->moneyUI = moneyUI;
    }

    // Right column, from the middle up.
    screen->undoBtn = Round("GameUndoBtn", root, {1, 0.5f}, {-75, 332}, 124, "sky", "undo");
    screen->shuffleBtn = Round("GameShuffleBtn", root, {1, 0.5f}, {-75, 140}, 124, "lilac", "shuffle");
    {
        // Both badges are children of the shuffle button, so they travel with it when it slides.
        // They take nearly the same corner and are meant to alternate, but this function does not
        // choose between them. The "3" is only a starting text and is not tied to amountShuffle,
        // which begins at 0.
        ui::RectTransform* shuffle = screen->shuffleBtn->GetNode().GetComponent<ui::RectTransform>();
        ui::RectTransform* count = Node("GameShuffleCount", shuffle, {1, 1}, {-14, -14}, {56, 56});
        Picture(count, "UI/Badge/count");
        screen->amountShuffleTxt = Label(Node("GameShuffleCountText", count, {0.5f, 0.5f}, {0, 2}, {56, 56}),
                                         "3", 34, engine::Color::White());
        screen->amountShuffleGO = &count->GetNode();
        screen->adsShuffleGO =
            &Decor("GameShuffleAd", shuffle, "UI/Badge/ad", {1, 1}, {-16, -14}, {72, 54})->GetNode();
    }
    // The camera and tick buttons share anchor, position and size, so they would lie on top of
    // each other if both were shown.
    screen->takeashotBtn = Round("GameTakeAShotBtn", root, {1, 0.5f}, {-103, 600}, 160, "rose", "camera");
    screen->tickBtn = Round("GameTickBtn", root, {1, 0.5f}, {-103, 600}, 160, "mint", "tick");

    // Review: the submit button rises from below the bottom edge.
    {
        ui::RectTransform* submit = Node("GameSubmitBtn", root, {0.5f, 0}, {0, -120}, {460, 170});
        SlicedPicture(submit, Sliced("UI/Button/rose", 60, 60, 48, 56), true);
        Decor("GameSubmitBtnIcon", submit, "Icons/submit", {0, 0.5f}, {92, 6}, {112, 112});
        Label(Node("GameSubmitBtnText", submit, {0.5f, 0.5f}, {52, 6}, {300, 140}), "Submit", 58,
              engine::Color::White());
        screen->submitBtn = submit->GetNode().AddComponent<ui::Button>();
    }

    // Bottom panel: the tab strip over the item grid.
    ui::RectTransform* bottom =
        Node("GameBottom", root, {0.5f, 0}, {0, 0}, {UIManager::true_wid, 490}, {0.5f, 0});
    // The pivot on the bottom edge makes the panel grow upwards when its height changes. Its 490
    // equals the default of bottomHei, and its width is read once, here.
    SlicedPicture(bottom, Sliced("UI/Panel/sheet", 72, 72, 80, 8), true);
    screen->bottomRect = bottom;

    ui::ScrollRect* strip = ui::CreateScrollView(scene, "GameTabs", bottom, false);
    // Stretched across the panel's top: 24 units narrower than the panel and 14 below its upper
    // edge, so the strip ends 154 units down.
    strip->GetNode().GetComponent<ui::RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -14},
                                                            {-24, kStripHeight});
    strip->movementType = ui::ScrollRect::MovementType::Elastic;
    {
        ui::RectTransform* content = strip->content.Get();
        auto* row = content->GetNode().AddComponent<ui::HorizontalLayoutGroup>();
        row->spacing = 14;
        // Gives (140 - 124) / 2 = 8 units above the tabs, which centres them in the strip's
        // height.
        row->padding = {16, 16, (kStripHeight - kTabSize) / 2, 0};
        row->childAlignment = ui::Alignment::MiddleLeft;
        // The content takes its width from the tabs, which is what gives the strip something to
        // scroll: 18 tabs of 124 with 17 gaps of 14 come to 2470 units before padding.
        row->horizontalFit = ui::FitMode::PreferredSize;
        for (int k = 0; k < kTabCount; ++k) screen->tabs.emplace_back(BuildBodyTab(*content, kTabSize));
    }
    screen->scrollTab = strip;

    ui::ScrollRect* grid = ui::CreateScrollView(scene, "GameGrid", bottom, true);
    // The grid fills the panel except for its top 158 units (140 + 18). Shrinking the height by
    // 158 and moving the centre down by half of that keeps the lower edge on the panel's: at a
    // height of 490 the grid is 332 tall and starts 4 units under the strip.
    const float gridTop = kStripHeight + 18;
    grid->GetNode().GetComponent<ui::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -gridTop / 2},
                                                           {0, -gridTop});
    grid->horizontal = false;
    auto* list = grid->GetNode().AddComponent<ui::RecyclingListView>();
    list->orientation = ui::RecyclingListView::Orientation::Vertical;
    auto* scroller = grid->GetNode().AddComponent<BodyTypeScroller>();
    scroller->scroller = list;
    screen->bodyTypeScroll = scroller;
    // The template outlives this function, so it holds the screen by a checked reference and falls
    // back to the header's default size and gap if the screen is gone. Cell size and gap are read
    // when a row is built, whereas the column count is copied now, so a later change to
    // scroller->columns does not reach it.
    list->SetCellTemplate([screen = engine::Ref<GameScreen>(screen),
                           columns = scroller->columns](ui::RectTransform& content) -> ui::CellView* {
        const float size = screen ? screen->GetCellSize() : 137;
        const float gap = screen ? screen->spacing : 35;
        return BuildBodyTypeRow(content, columns, size, gap);
    });
    return screen;
}

}  // namespace CoreUI
