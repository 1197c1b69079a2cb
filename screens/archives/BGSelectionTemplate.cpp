// Background selection's template in reference units: the camera frame around the doll in the
// middle, the back button top left, the pose button on the right, and at the bottom the download
// and save buttons rising from behind the strip of backgrounds.
#include <string>

#include "engine/Node.h"
#include "screens/archives/BGSelectionItem.h"
#include "screens/archives/BGSelectionScreen.h"
#include "screens/archives/CameraFrame.h"
#include "screens/common/TemplateKit.h"
#include "screens/dressup/PoseTab.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/UiNode.h"

namespace CoreUI {

namespace {

using engine::Vec2;
using namespace templatekit;

// Home and the ten backgrounds.
constexpr int kBackgroundCount = 11;
// Eleven tiles of this width with ten gaps of 22 take 2035 units before padding.
constexpr float kTileWidth = 165, kTileHeight = 220;

// The icon is sized from the button, at 64 percent of it, and sits 4 units above the centre: a
// button of 150 gets an icon of 96.
ui::Button* Round(const std::string& name, ui::RectTransform* parent, Vec2 anchor, Vec2 position, float size,
                  const char* colour, const char* icon) {
    ui::RectTransform* rect = Node(name, parent, anchor, position, {size, size});
    Picture(rect, std::string("UI/Button/round_") + colour, true);
    Decor(name + "Icon", rect, std::string("Icons/") + icon, {0.5f, 0.5f}, {0, 4},
          {size * 0.64f, size * 0.64f});
    return rect->GetNode().AddComponent<ui::Button>();
}

// A candy button with an icon and a caption, its bottom edge on its anchor.
ui::Button* Candy(const std::string& name, ui::RectTransform* parent, Vec2 position, const char* colour,
                  const char* icon, const std::string& caption) {
    ui::RectTransform* rect = Node(name, parent, {0.5f, 0}, position, {330, 150}, {0.5f, 0});
    SlicedPicture(rect, Sliced(std::string("UI/Button/") + colour, 60, 60, 48, 56), true);
    Decor(name + "Icon", rect, std::string("Icons/") + icon, {0, 0.5f}, {72, 6}, {96, 96});
    Label(Node(name + "Text", rect, {0.5f, 0.5f}, {44, 6}, {210, 120}), caption, 46, engine::Color::White());
    return rect->GetNode().AddComponent<ui::Button>();
}

// Builds the frame and ties its corner marks to the component. Each table row carries a pointer to
// the CameraFrame field it fills, so a mark and its Ref cannot be mixed up further down the loop.
CameraFrame* BuildCameraFrame(ui::RectTransform* root) {
    ui::RectTransform* frame = Node("BGCameraFrame", root, {0.5f, 0.5f}, {0, 150}, {780, 1180});
    auto* camera = frame->GetNode().AddComponent<CameraFrame>();
    struct Corner {
        const char* name;
        const char* sprite;
        Vec2 corner;
        engine::Ref<ui::RectTransform> CameraFrame::*field;
    };
    for (const Corner& c : {Corner{"BGCameraTL", "UI/CameraFrame/tl", {0, 1}, &CameraFrame::tl},
                            Corner{"BGCameraTR", "UI/CameraFrame/tr", {1, 1}, &CameraFrame::tr},
                            Corner{"BGCameraBL", "UI/CameraFrame/bl", {0, 0}, &CameraFrame::bl},
                            Corner{"BGCameraBR", "UI/CameraFrame/br", {1, 0}, &CameraFrame::br}}) {
        // The same corner serves as anchor and pivot, so position {0, 0} puts the mark flush
        // inside that corner of the frame. CameraFrame::Effect sets the marks back to {0, 0} and
        // relies on this.
        ui::RectTransform* rect = Node(c.name, frame, c.corner, {0, 0}, {160, 160}, c.corner);
        Picture(rect, c.sprite);
        camera->*c.field = rect;
    }
    return camera;
}

// Builds one tile as a layout child of the strip and hands its parts to the item's fields. Nothing
// is marked or locked here; BGSelectionItem::Init settles both when the screen is shown.
BGSelectionItem* BuildItem(ui::RectTransform& content, int id) {
    const std::string name = "BGItem" + std::to_string(id);
    ui::RectTransform* rect = ui::CreateUiNode(content.GetNode().GetScene(), name, &content);
    rect->SetSizeDelta({kTileWidth, kTileHeight});
    auto* element = rect->GetNode().AddComponent<ui::LayoutElement>();
    // Minimum and preferred size are equal, so the row has no slack by which to squeeze a tile
    // when the strip is narrower than its content.
    element->minWidth = element->preferredWidth = kTileWidth;
    element->minHeight = element->preferredHeight = kTileHeight;
    auto* item = rect->GetNode().AddComponent<BGSelectionItem>();

    ui::RectTransform* picture = Fill(name + "Picture", rect);
    // The anchors stretch over the tile and the size is 16 less each way, so the picture is 149 by
    // 204 and leaves 8 units on each side for the border.
    picture->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-16, -16});
    item->myImg = Picture(picture, GameResources::Sprite("BgThumbnail/" + std::to_string(id)), true);
    item->border =
        SlicedPicture(Fill(name + "Border", rect), Sliced("UI/Panel/thumb_border", 40, 40, 40, 40));
    item->myBtn = picture->GetNode().AddComponent<ui::Button>();

    ui::RectTransform* chosen = Node(name + "Chosen", rect, {1, 0}, {-10, 10}, {64, 64}, {1, 0});
    Picture(chosen, "UI/Badge/worn");
    item->selectedGO = &chosen->GetNode();
    ui::RectTransform* ad = Node(name + "Ad", rect, {1, 1}, {-6, -6}, {80, 60}, {1, 1});
    Picture(ad, "UI/Badge/ad");
    item->adsGO = &ad->GetNode();
    return item;
}

}  // namespace

// Builds the tree once and returns the screen component, or null when no root could be made. The
// button positions given here are also the resting places in
// BGSelectionScreen::TransitionEffectUI, so the two must agree.
BGSelectionScreen* BuildBGSelectionScreen(engine::Node* parent) {
    ui::RectTransform* root = CreateScreenRoot(parent, "BGSelectionScreen");
    if (!root)
        return nullptr;
    engine::Scene& scene = root->GetNode().GetScene();
    auto* screen = root->GetNode().AddComponent<BGSelectionScreen>();

    screen->camFrame = BuildCameraFrame(root);
    screen->backBtn = Round("BGBackBtn", root, {0, 1}, {73, -250}, 112, "peach", "back");
    screen->poseBtn = Round("BGPoseBtn", root, {1, 0}, {-107, 760}, 150, "sky", "pose");
    PoseTab* poses = BuildPoseTab(*root, "BGPose");
    // The pivot is at the top edge and the height starts at 0, so the list hangs from y 670, 90
    // units below the pose button's position, and any height it gains extends downwards.
    if (auto* rect = poses->GetNode().GetComponent<ui::RectTransform>())
        rect->Set({1, 0}, {1, 0}, {0.5f, 1}, {-107, 670}, {PoseTab::wid, 0});
    screen->poseTab = poses;

    // The two actions sit on the strip's top edge and rise from behind it.
    ui::RectTransform* actions =
        Node("BGActions", root, {0.5f, 0}, {0, BGSelectionScreen::kStripHeight}, {0, 0}, {0.5f, 0});
    screen->downloadBtn = Candy("BGDownloadBtn", actions, {-180, -7}, "lilac", "download", "Gallery");
    screen->saveBtn = Candy("BGSaveBtn", actions, {180, -7}, "rose", "save", "Save");

    // The strip is created after BGActions and so comes later among the root's children. That
    // order lets the buttons rise from behind it; creating it earlier would put them in front.
    ui::ScrollRect* strip = ui::CreateScrollView(scene, "BGStrip", root, false);
    // This width only holds until the first opening, when TransitionEffectUI sets it from the
    // hub's UI_Width.
    strip->GetNode().GetComponent<ui::RectTransform>()->Set(
        {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {UIManager::true_wid, BGSelectionScreen::kStripHeight});
    strip->vertical = false;
    strip->movementType = ui::ScrollRect::MovementType::Elastic;
    if (auto* sheet = strip->GetNode().GetComponent<ui::Image>()) {
        sheet->sprite = Sliced("UI/Panel/sheet", 72, 72, 80, 8);
        sheet->type = ui::Image::Type::Sliced;
        sheet->color = engine::Color::White();
    }
    {
        ui::RectTransform* content = strip->content.Get();
        auto* row = content->GetNode().AddComponent<ui::HorizontalLayoutGroup>();
        row->spacing = 22;
        // The third value comes to 27: half of the 42 units left between strip and tile height,
        // plus 6.
        row->padding = {28, 28, (BGSelectionScreen::kStripHeight - kTileHeight) / 2 + 6, 0};
        row->childAlignment = ui::Alignment::MiddleLeft;
        row->horizontalFit = ui::FitMode::PreferredSize;
        // Tiles must be added in id order, without gaps, because Show passes each index to Init as
        // the id and finds the chosen tile by indexing with the theme id.
        for (int id = 0; id < kBackgroundCount; ++id) screen->items.emplace_back(BuildItem(*content, id));
    }
    screen->bgScroll = strip;
    return screen;
}

}  // namespace CoreUI
