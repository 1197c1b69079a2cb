// The theme draw's template, in reference units: a title ribbon at the top, the two contestants'
// slots with the small versus badge between them, the ten theme cards in two rows of five, and the
// start button that rises from below the bottom edge once the theme is chosen.
#include <array>
#include <string>

#include "engine/Node.h"
#include "screens/battle/PKAvatarItem.h"
#include "screens/battle/RandomThemeScreen.h"
#include "screens/battle/ThemeItem.h"
#include "screens/common/TemplateKit.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace CoreUI {

namespace {

using engine::Vec2;
using namespace templatekit;

// The cards' own titles; a remote replacement brings its own.
constexpr std::array<const char*, kBattleThemeCount> kThemeTitles = {
    "PARTY", "BEACH", "SPRING", "DANCE", "STAR STAGE", "EVENING", "ROMANTIC", "SPORT", "FANTASY", "HOME"};

constexpr Vec2 kCardSize{184, 230};
// With these gaps cards repeat every 206 across and 314 down. Five columns take 5 * 184 + 4 * 22 =
// 1008, which fits the 1080 wide container. The taller vertical gap leaves room for the title
// plates at the cards' lower edges.
constexpr float kCardGapX = 22, kCardGapY = 84;
constexpr int kColumns = 5;
constexpr float kSlotSize = 270;

const engine::Color kVeil = engine::Color::FromBytes(70, 30, 80, 150);

// A contestant: the question mark under the face (the face covers it once drawn), the ring, and the
// name on a dark pill below.
PKAvatarItem* Slot(const std::string& name, ui::RectTransform* parent, Vec2 at) {
    // The extra 90 makes the slot 360 tall: the 270 square face takes the top and the name pill
    // sits in the strip below.
    ui::RectTransform* rect = Node(name, parent, {0.5f, 0.5f}, at, {kSlotSize, kSlotSize + 90});
    auto* slot = rect->GetNode().AddComponent<PKAvatarItem>();
    ui::RectTransform* face =
        Node(name + "Face", rect, {0.5f, 1}, {0, -kSlotSize / 2}, {kSlotSize, kSlotSize});
    Decor(name + "Backing", face, "UI/Avatar/mask", {0.5f, 0.5f}, {0, 0}, {kSlotSize, kSlotSize})->color =
        engine::Color::FromBytes(246, 214, 236);
    slot->questionGO = engine::Ref<engine::Node>(
        &Decor(name + "Question", face, "UI/Avatar/question", {0.5f, 0.5f}, {0, 0}, {kSlotSize, kSlotSize})
             ->GetNode());
    // The picture starts without a sprite, so the question mark shows through until an avatar is
    // loaded into myImg. At 0.68 of the slot, about 184, it stays inside the ring.
    slot->myImg =
        Picture(Node(name + "Avatar", face, {0.5f, 0.5f}, {0, 0}, {kSlotSize * 0.68f, kSlotSize * 0.68f}),
                engine::Sprite{});
    Decor(name + "Ring", face, "UI/Avatar/frame", {0.5f, 0.5f}, {0, 0}, {kSlotSize, kSlotSize});
    ui::RectTransform* pill = Node(name + "Plate", rect, {0.5f, 0}, {0, 34}, {kSlotSize + 20, 70});
    SlicedPicture(pill, Sliced("UI/Panel/toast", 50, 50, 50, 50));
    slot->nameTxt = Label(name + "Name", pill, "", 40, engine::Color::White());
    return slot;
}

// `id` counts from 1 and must not exceed kBattleThemeCount, as it also selects the title: id 1
// loads "RandomScreen/1" and reads kThemeTitles[0], "PARTY".
ThemeItem* Card(ui::RectTransform* parent, int id, Vec2 at) {
    const std::string name = "ThemeCard" + std::to_string(id);
    ui::RectTransform* rect = Node(name, parent, {0.5f, 0.5f}, at, kCardSize);
    auto* card = rect->GetNode().AddComponent<ThemeItem>();
    card->id = id;
    card->img = Picture(Fill(name + "Picture", rect), "RandomScreen/" + std::to_string(id));
    // The highlight is larger than the card so its rim shows around it: 184 * 276 / 256 is about
    // 198 and 230 * 340 / 320 about 244. The card size must come first in the product, since 276 /
    // 256 alone is an integer division giving 1.
    const Vec2 glow{kCardSize.x * 276 / 256, kCardSize.y * 340 / 320};
    card->darkGO = engine::Ref<engine::Node>(
        &Decor(name + "Highlight", rect, "UI/Theme/highlight", {0.5f, 0.5f}, {0, 0}, glow)->GetNode());
    ui::RectTransform* plate = Node(name + "Title", rect, {0.5f, 0}, {0, -18}, {kCardSize.x + 24, 72});
    Picture(plate, "UI/Theme/title");
    ui::RectTransform* text = Fill(name + "TitleText", plate);
    // The text stretches with its plate but is 36 narrower and 12 lower in height, leaving 172 by
    // 60 of the 208 by 72 plate.
    text->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 4}, {-36, -12});
    card->nameTxt = Label(text, kThemeTitles[static_cast<size_t>(id - 1)], 24, engine::Color::White());
    card->nameTxt->wrap = true;
    return card;
}

}  // namespace

RandomThemeScreen* BuildRandomThemeScreen(engine::Node* parent) {
    ui::RectTransform* root = CreateScreenRoot(parent, "RandomThemeScreen");
    if (!root)
        return nullptr;
    auto* screen = root->GetNode().AddComponent<RandomThemeScreen>();

    // A veil over the stage; it also keeps taps from the stage.
    Picture(Fill("RandomThemeVeil", root), "UI/Panel/backdrop", true)->color = kVeil;

    ui::RectTransform* header = Node("RandomThemeHeader", root, {0.5f, 1}, {0, -170}, {700, 150});
    SlicedPicture(header, Sliced("UI/Panel/header", 120, 120, 0, 0));
    Label("RandomThemeTitle", header, "Fashion Battle", 64, engine::Color::White())
        ->GetNode()
        .GetComponent<ui::RectTransform>()
        ->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 8}, {-160, 0});

    ui::RectTransform* versus = Node("RandomThemeVersus", root, {0.5f, 1}, {0, -520}, {1080, 420});
    // The slots are built where SetDefault puts them back. At 725 from the centre the inner edge
    // of a 270 wide slot is at 590, beyond the 540 half width of this row.
    screen->leftAvatar = Slot("RandomThemePlayer", versus, RandomThemeScreen::kLeftStart);
    screen->rightAvatar = Slot("RandomThemeOpponent", versus, RandomThemeScreen::kRightStart);
    // Added after the slots so it is drawn over them: at rest their inner edges are 37 from the
    // centre, and the 220 wide badge overlaps both.
    screen->vsGO = engine::Ref<engine::Node>(
        &Decor("RandomThemeVS", versus, "UI/Versus/badge", {0.5f, 0.5f}, {0, 70}, {220, 160})->GetNode());

    ui::RectTransform* cards = Node("RandomThemeCards", root, {0.5f, 0.5f}, {0, -190}, {1080, 640});
    for (int id = 1; id <= kBattleThemeCount; ++id) {
        const int col = (id - 1) % kColumns, row = (id - 1) / kColumns;
        // Columns are centred on the middle one and the two rows lie on either side of y = 20.
        // Card 7 has column 1 and row 1, so it lands at x = (1 - 2) * 206 = -206 and y = -0.5 *
        // 314 + 20 = -137.
        const Vec2 at{(col - (kColumns - 1) / 2.0f) * (kCardSize.x + kCardGapX),
                      (0.5f - row) * (kCardSize.y + kCardGapY) + 20};
        screen->items.emplace_back(Card(cards, id, at));
    }

    // An empty anchor 250 above the bottom edge, which is where the button rests. Its starting
    // offset of -370 puts its centre 120 below the edge and, at 190 tall, its top 25 below, so it
    // is out of sight until RandomThemeCorou moves it in.
    ui::RectTransform* bottom = Node("RandomThemeBottom", root, {0.5f, 0}, {0, 250}, {0, 0});
    ui::RectTransform* start =
        Node("RandomThemeStartBtn", bottom, {0.5f, 0.5f}, RandomThemeScreen::kStartBtnAway, {520, 190});
    SlicedPicture(start, Sliced("UI/Button/rose", 60, 60, 48, 56), true);
    Decor("RandomThemeStartBtnIcon", start, "Icons/battle", {0, 0.5f}, {96, 6}, {128, 128});
    ui::RectTransform* caption = Node("RandomThemeStartBtnCaption", start, {0.5f, 0.5f}, {62, 6}, {340, 150});
    Label("RandomThemeStartBtnText", caption, "Start", 64, engine::Color::White());
    screen->startBtn = start->GetNode().AddComponent<ui::Button>();
    return screen;
}

}  // namespace CoreUI
