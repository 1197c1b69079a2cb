// The hint popup's template, in reference units: the standard popup frame with the theme's picture
// in its own frame at the top, the description under it, a row of four recommended items, and the
// start button at the bottom.
#include <string>

#include "engine/Node.h"
#include "screens/battle/HintPopup.h"
#include "screens/battle/RecommendItem.h"
#include "screens/common/TemplateKit.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace CoreUI {

namespace {

using engine::Vec2;
using namespace templatekit;

// The item row takes its width from here too. Four slots of 190 with three gaps of 24 need 832
// units, so the width of 940 leaves 54 on each side.
constexpr Vec2 kPanelSize{940, 1320};
constexpr int kSlots = 4;
constexpr float kSlotSize = 190, kSlotGap = 24;

RecommendItem* Slot(ui::RectTransform* row, int index) {
    const std::string name = "HintItem" + std::to_string(index + 1);
    // Centres the row on 0: the slots land at -321, -107, 107 and 321. Dividing by 2.0f keeps the
    // half of 1.5, which integer division would drop.
    const float x = (index - (kSlots - 1) / 2.0f) * (kSlotSize + kSlotGap);
    ui::RectTransform* rect = Node(name, row, {0.5f, 0.5f}, {x, 0}, {kSlotSize, kSlotSize});
    Picture(rect, "UI/Hint/slot");
    auto* slot = rect->GetNode().AddComponent<RecommendItem>();
    // Starts without a sprite, since the item is known only once the popup is filled. At 0.74 of
    // the slot the icon is about 141 units wide.
    slot->icon =
        Picture(Node(name + "Icon", rect, {0.5f, 0.5f}, {0, 4}, {kSlotSize * 0.74f, kSlotSize * 0.74f}),
                engine::Sprite{});
    slot->icon->preserveAspect = true;
    Decor(name + "Like", rect, "UI/Badge/like", {1, 1}, {-16, -16}, {64, 64});
    return slot;
}

}  // namespace

// Returns null when the frame has no root, so callers must check the result before using it.
HintPopup* BuildHintPopup(engine::Node* parent) {
    const Frame f = BuildFrame(parent, "HintPopup", kPanelSize, "Battle Theme");
    if (!f.root)
        return nullptr;
    auto* popup = f.root->GetNode().AddComponent<HintPopup>();
    Bind(*popup, f);

    ui::RectTransform* picture = Node("HintPicture", f.content, {0.5f, 1}, {0, -370}, {800, 450});
    popup->bg = Picture(picture, engine::Sprite{});
    // Shares the picture's centre and is 40 units larger each way, which leaves a border of 20 on
    // every side. Move or resize the two together.
    Decor("HintPictureFrame", f.content, "UI/Hint/frame", {0.5f, 1}, {0, -370}, {840, 490});

    ui::RectTransform* words = Node("HintDescription", f.content, {0.5f, 1}, {0, -725}, {800, 150});
    popup->description = Label(words, "", 46, kPlum);
    // The descriptions differ in length, so longer ones break into lines within the 800 units.
    popup->description->wrap = true;

    Label("HintRecommended", Node("HintRecommendedCaption", f.content, {0.5f, 1}, {0, -840}, {800, 60}),
          "Recommended items", 38, kPlum);
    ui::RectTransform* row = Node("HintItems", f.content, {0.5f, 1}, {0, -990}, {kPanelSize.x, kSlotSize});
    // Added from left to right; Fill gives items[i] the i-th name, so this order is also the order
    // on screen.
    for (int i = 0; i < kSlots; ++i) popup->items.emplace_back(Slot(row, i));

    // Anchored to the bottom edge while the parts above hang from the top, so a change of the
    // panel's height alters the gap between the items and the button.
    ui::RectTransform* start = Node("HintStartBtn", f.content, {0.5f, 0}, {0, 140}, {460, 170});
    SlicedPicture(start, Sliced("UI/Button/mint", 60, 60, 48, 56), true);
    Label("HintStartBtnText", start, "Let's Dress!", 56, engine::Color::White());
    popup->startBtn = start->GetNode().AddComponent<ui::Button>();
    return popup;
}

}  // namespace CoreUI
