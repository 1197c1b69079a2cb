// The archives screen, its row and the delete confirmation, in reference units. The banner and the
// back button share the top; the grid fills the rest of the canvas, each look a framed picture
// with its three buttons hanging below it.
#include <string>

#include "engine/Node.h"
#include "screens/archives/ArchivesDoubleItem.h"
#include "screens/archives/ArchivesItem.h"
#include "screens/archives/ArchivesScreen.h"
#include "screens/archives/ArchivesScroller.h"
#include "screens/archives/ConfirmPopup.h"
#include "screens/common/TemplateKit.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/RecyclingListView.h"
#include "ui/ScrollRect.h"
#include "ui/UiNode.h"

namespace CoreUI {

namespace {

using engine::Vec2;
using namespace templatekit;

// The icon is scaled from the button and sits 4 units above its middle: a size of 112 gives an
// icon of about 72.
ui::Button* Round(const std::string& name, ui::RectTransform* parent, Vec2 anchor, Vec2 position, float size,
                  const char* colour, const char* icon) {
    ui::RectTransform* rect = Node(name, parent, anchor, position, {size, size});
    Picture(rect, std::string("UI/Button/round_") + colour, true);
    Decor(name + "Icon", rect, std::string("Icons/") + icon, {0.5f, 0.5f}, {0, 4},
          {size * 0.64f, size * 0.64f});
    return rect->GetNode().AddComponent<ui::Button>();
}

// One square slot of a row. Its picture stays empty here, and Init fills it once the row is given
// an index.
ArchivesItem* BuildArchivesItem(ui::RectTransform& row, const std::string& name, float size) {
    ui::RectTransform* rect = Node(name, &row, {0, 1}, {0, 0}, {size, size});
    auto* item = rect->GetNode().AddComponent<ArchivesItem>();
    // Set before SetCellSize, which does nothing without a layout element.
    item->myLayout = rect->GetNode().AddComponent<ui::LayoutElement>();
    item->SetCellSize(size);

    // The frame reaches a little past the picture; the picture takes the taps no button takes.
    ui::RectTransform* frame = Fill("ArchivesFrame", rect);
    // 36 units more than the slot in each direction: a 366 cell gets a 402 frame, while the
    // picture below is 8 smaller, 358.
    frame->SetSizeDelta({36, 36});
    SlicedPicture(frame, Sliced("UI/Archive/cell", 48, 48, 48, 48));
    ui::RectTransform* picture = Fill("ArchivesPicture", rect);
    picture->SetSizeDelta({-8, -8});
    item->content = Picture(picture, engine::Sprite{}, true);
    // Keeps a thumbnail that is not square from being stretched to the square slot.
    item->content->preserveAspect = true;

    // Relative to the picture's bottom centre, hanging into the row spacing below.
    constexpr float kButton = 112, kStep = 128, kDrop = -72;
    // A step of 128 leaves 16 units between buttons 112 wide. The three together span 2 * 128 +
    // 112 = 368, about the width of a 366 cell.
    item->okBtn = Round("ArchivesOkBtn", rect, {0.5f, 0}, {-kStep, kDrop}, kButton, "mint", "tick");
    item->editBtn = Round("ArchivesEditBtn", rect, {0.5f, 0}, {0, kDrop}, kButton, "sky", "edit");
    item->deleteBtn = Round("ArchivesDeleteBtn", rect, {0.5f, 0}, {kStep, kDrop}, kButton, "rose", "delete");
    return item;
}

}  // namespace

// The size and gap passed in are only starting values: SetData applies the screen's current ones
// each time the row is filled.
ArchivesDoubleItem* BuildArchivesDoubleItem(ui::RectTransform& content, float cellSize, float gap) {
    ui::RectTransform* rect = ui::CreateUiNode(content.GetNode().GetScene(), "Cell", &content);
    // Spans the width of the content along its top edge, with a fixed height of one cell.
    rect->Set({0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, cellSize});
    auto* layout = rect->GetNode().AddComponent<ui::HorizontalLayoutGroup>();
    layout->spacing = gap;
    // The group sizes its children, so the cell size takes effect through each item's layout
    // element, not through its rect.
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childAlignment = ui::Alignment::MiddleLeft;
    auto* row = rect->GetNode().AddComponent<ArchivesDoubleItem>();
    row->layout = layout;
    row->leftItem = BuildArchivesItem(*rect, "ArchivesLeft", cellSize);
    row->rightItem = BuildArchivesItem(*rect, "ArchivesRight", cellSize);
    return row;
}

ArchivesScreen* BuildArchivesScreen(engine::Node* parent) {
    ui::RectTransform* root = CreateScreenRoot(parent, "ArchivesScreen");
    if (!root)
        return nullptr;
    engine::Scene& scene = root->GetNode().GetScene();
    // Added before the children because the grid area reads `archivesHei` from it. That height is
    // the default one until MultiScreen fits the area to the canvas.
    auto* screen = root->GetNode().AddComponent<ArchivesScreen>();

    ui::RectTransform* area =
        Node("ArchivesGrid", root, {0.5f, 0}, {0, 0}, {UIManager::true_wid, screen->archivesHei}, {0.5f, 0});
    screen->archivesRect = area;
    ui::ScrollRect* scroll = ui::CreateScrollView(scene, "ArchivesList", area, true);
    // Stretched over the whole area, so the list follows when MultiScreen resizes `archivesRect`.
    scroll->GetNode().GetComponent<ui::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    scroll->horizontal = false;
    auto* list = scroll->GetNode().AddComponent<ui::RecyclingListView>();
    list->orientation = ui::RecyclingListView::Orientation::Vertical;
    // The grid is built each time it becomes active (with the screen).
    auto* grid = scroll->GetNode().AddComponent<ArchivesScroller>();
    // The scroller skips both the delegate and the reload while this is unset, so it has to be in
    // place before the screen is first activated.
    grid->scroller = list;
    screen->archivesScroll = grid;
    // The size and gap are read when a row is made, not here, so rows made after MultiScreen get
    // the scaled values. The Ref lets the template fall back to the defaults when the screen is
    // gone.
    list->SetCellTemplate([screen = engine::Ref<ArchivesScreen>(screen)](
                              ui::RectTransform& content) -> ui::CellView* {
        return BuildArchivesDoubleItem(content, screen ? screen->GetCellSize() : ArchivesScreen::kCellSize,
                                       screen ? screen->gap : 90);
    });

    // This position and the back button's below are also the end points of the slides in
    // TransitionEffectUI; a change here has to be made there too.
    ui::RectTransform* banner = Node("ArchivesBanner", root, {0.5f, 1}, {0, -250}, {560, 170});
    Picture(banner, "UI/Archive/banner");
    screen->bannerRect = banner;
    screen->backBtn = Round("ArchivesBackBtn", root, {0, 1}, {73, -250}, 112, "peach", "back");
    return screen;
}

// Builds the delete question on the shared popup frame. Without a frame root nothing is built and
// the result is null.
ConfirmPopup* BuildConfirmPopup(engine::Node* parent) {
    Frame f = BuildFrame(parent, "Confirm", {820, 760}, "Delete");
    if (!f.root)
        return nullptr;
    auto* popup = f.root->GetNode().AddComponent<ConfirmPopup>();
    Bind(*popup, f);
    Decor("ConfirmArt", f.content, "UI/Archive/confirm", {0.5f, 1}, {0, -230}, {260, 220});
    Label(Node("ConfirmText", f.content, {0.5f, 0.5f}, {0, -40}, {680, 160}),
          "Delete this look?\nIt cannot be brought back.", 46, kPlum);

    // Shared by both answers, which differ only in name, place, colour and caption. The returned
    // button sits on the same node as its background picture.
    auto button = [&](const std::string& name, float x, const char* colour, const std::string& caption) {
        ui::RectTransform* rect = Node(name, f.content, {0.5f, 0}, {x, 150}, {300, 140});
        SlicedPicture(rect, Sliced(std::string("UI/Button/") + colour, 60, 60, 48, 56), true);
        Label(Node(name + "Text", rect, {0.5f, 0.5f}, {0, 6}, {260, 110}), caption, 54,
              engine::Color::White());
        return rect->GetNode().AddComponent<ui::Button>();
    };
    // Centred 340 units apart and 300 wide, the two buttons leave a gap of 40.
    popup->noBtn = button("ConfirmNoBtn", -170, "mint", "No");
    popup->yesBtn = button("ConfirmYesBtn", 170, "rose", "Yes");
    return popup;
}

}  // namespace CoreUI
