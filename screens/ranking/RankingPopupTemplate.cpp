// The ranking board's template, laid out in reference units: a panel of 960 x 1600 in the middle of
// the canvas (it fits the shortest canvas, 1920 high) with the title ribbon, the podium, six rows and
// the battle button.
#include <string>

#include "engine/Node.h"
#include "screens/common/TemplateKit.h"
#include "screens/ranking/RankingPlayerItem.h"
#include "screens/ranking/RankingPopupController.h"
#include "screens/ranking/TopRankingPlayerItem.h"
#include "shell/GameResources.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace CoreUI {

namespace {

using engine::Vec2;
using namespace templatekit;

constexpr int kPodiumPlaces = 3;
constexpr int kRows = 6;
constexpr int kFlagPictures = 12;

// The player's avatar in its gold ring; square faces sized so their corners hide under the ring.
ui::Image* Avatar(const std::string& name, ui::RectTransform* parent, Vec2 position, float size,
                  ui::RectTransform** holder) {
    ui::RectTransform* rect = Node(name, parent, {0.5f, 0.5f}, position, {size, size});
    Picture(rect, "UI/Button/round_lilac");
    // The half diagonal of the face is 0.67 * 1.414 / 2, about 0.47 of the size, so its corners
    // stay within the outer radius of 0.5.
    ui::Image* face =
        Decor(name + "Picture", rect, "Avatars/1", {0.5f, 0.5f}, {0, 0}, {size * 0.67f, size * 0.67f});
    Decor(name + "Frame", rect, "UI/Avatar/frame", {0.5f, 0.5f}, {0, 0}, {size, size});
    *holder = rect;
    // The caller gets two handles: the returned image takes the player's picture, and the holder
    // is the node to show or hide with disc, face and ring together.
    return face;
}

// The place counts from 1 and selects the node names, the medal picture and the medal size.
TopRankingPlayerItem* BuildPodiumPlace(ui::RectTransform* content, int place, Vec2 position) {
    const std::string name = "RankingTop" + std::to_string(place);
    ui::RectTransform* rect = Node(name, content, {0.5f, 1}, position, {280, 330});
    auto* item = rect->GetNode().AddComponent<TopRankingPlayerItem>();
    const float medal = place == 1 ? 240 : 210;
    // Adding half the medal to 90 puts the centre at 210 for the winner and 195 for the others, so
    // both sizes rest at the same height. The flag has to be a direct child of this frame, because
    // SetData hides the medal through the flag's parent.
    ui::RectTransform* frame = Node(name + "Medal", rect, {0.5f, 0}, {0, 90 + medal / 2}, {medal, medal});
    Picture(frame, "UI/Ranking/medal_" + std::to_string(place));
    // Inside the ring, a little above its middle (the ribbon hangs below).
    item->flag = Decor(name + "Flag", frame, "Flags/1", {0.5f, 0.5f}, {0, medal * 0.02f},
                       {medal * 0.5f, medal * 0.5f * 2 / 3});
    ui::RectTransform* avatar = nullptr;
    // The medal is placed from the bottom edge but Avatar anchors to the middle, so half the
    // height of 330 is taken off: 210 - 165 = 45 for the winner, the same centre as the medal.
    item->avatarImg = Avatar(name + "Avatar", rect, {0, 90 + medal / 2 - 165}, medal * 0.8f, &avatar);
    item->avatarGO = engine::Ref<engine::Node>(&avatar->GetNode());
    // Hidden until SetData receives the player's own entry and swaps it with the medal.
    avatar->GetNode().SetActive(false);
    ui::RectTransform* label = Node(name + "Name", rect, {0.5f, 0}, {0, 40}, {280, 70});
    item->nameTxt = Label(label, "", 44, kPlum);
    return item;
}

RankingPlayerItem* BuildRow(ui::RectTransform* content, int row, float top) {
    const std::string name = "RankingRow" + std::to_string(row);
    // Anchor and pivot are both at the top middle, so the offset given is that of the row's upper
    // edge, negative below the panel's top.
    ui::RectTransform* rect = Node(name, content, {0.5f, 1}, {0, top}, {880, 112}, {0.5f, 1});
    auto* item = rect->GetNode().AddComponent<RankingPlayerItem>();
    // Both backgrounds stay with the item, since the same row may hold the player at one opening
    // and someone else at the next.
    item->mineSp = Sliced("UI/Panel/row_mine", 48, 48, 48, 56);
    item->otherSp = Sliced("UI/Panel/row", 48, 48, 48, 56);
    item->myBG = SlicedPicture(rect, item->otherSp);

    item->indexTxt = Label(Node(name + "Index", rect, {0, 0.5f}, {118, 2}, {200, 80}), "", 36, kPlum);

    ui::RectTransform* flag = Node(name + "Flag", rect, {0, 0.5f}, {292, 2}, {102, 68});
    item->flag = Picture(flag, "Flags/1");
    item->flagGO = engine::Ref<engine::Node>(&flag->GetNode());
    ui::RectTransform* avatar = nullptr;
    item->avatarImg = Avatar(name + "Avatar", rect, {0, 0}, 92, &avatar);
    // Avatar anchors to the middle, so the holder is anchored again to the left edge, at the
    // flag's own spot. SetData shows one of the two there.
    avatar->Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {292, 2}, {92, 92});
    item->avatarGO = engine::Ref<engine::Node>(&avatar->GetNode());
    avatar->GetNode().SetActive(false);

    // With its pivot on the left edge the name runs from 364 to 634, between the flag's right edge
    // at 292 + 51 = 343 and the heart plate's left edge at 752 - 105 = 647.
    ui::RectTransform* label = Node(name + "Name", rect, {0, 0.5f}, {364, 2}, {270, 80}, {0, 0.5f});
    item->nameTxt = Label(label, "", 42, kPlum, ui::Text::HorizontalAlign::Left);

    ui::RectTransform* heart = Node(name + "Heart", rect, {1, 0.5f}, {-128, 2}, {210, 72});
    item->heartTxt = CounterPlate(name + "Heart", heart, "Icons/heart", {{14, 2}, 84, 30, 72, 38}).number;
    item->heartGO = engine::Ref<engine::Node>(&heart->GetNode());
    heart->GetNode().SetActive(false);
    return item;
}

}  // namespace

RankingPopupController* BuildLeaderBoardPopup(engine::Node* parent) {
    ui::RectTransform* root = CreateScreenRoot(parent, "RankingPopup");
    // Without a root nothing is built, and the caller gets null.
    if (!root)
        return nullptr;
    auto* popup = root->GetNode().AddComponent<RankingPopupController>();

    popup->shadowImg = Backdrop("RankingShadow", root);

    ui::RectTransform* content = Node("RankingContent", root, {0.5f, 0.5f}, {0, -10}, {960, 1600});
    popup->content = engine::Ref<engine::Node>(&content->GetNode());
    Panel("RankingPanel", content);

    ui::RectTransform* header = Node("RankingHeader", content, {0.5f, 1}, {0, -20}, {640, 140}, {0.5f, 1});
    SlicedPicture(header, Sliced("UI/Panel/header", 120, 120, 0, 0));
    ui::RectTransform* title = Fill("RankingTitle", header);
    // The anchors span the header, so the size is a difference from it: 640 - 200 leaves a title
    // 440 wide.
    title->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 8}, {-200, 0});
    Label(title, "Ranking", 60, engine::Color::White());

    {
        ui::RectTransform* close = Node("RankingCloseBtn", content, {1, 1}, {-62, -62}, {116, 116});
        Picture(close, "UI/Button/round_rose", true);
        Decor("RankingCloseBtnIcon", close, "Icons/close", {0.5f, 0.5f}, {0, 4}, {80, 80});
        popup->closeBtn = close->GetNode().AddComponent<ui::Button>();
    }

    // The winner in the middle and higher, second on the left, third on the right.
    const Vec2 places[kPodiumPlaces] = {{0, -335}, {-300, -385}, {300, -385}};
    // The order of adding matters: RandomPlayers gives the entry for rank k + 1 to topPlayers[k],
    // so place 1 has to go in first.
    for (int p = 1; p <= kPodiumPlaces; ++p)
        popup->topPlayers.emplace_back(BuildPodiumPlace(content, p, places[p - 1]));
    // Rows of 112 at steps of 124 leave gaps of 12. The sixth starts at -590 - 620 = -1210 and
    // ends at -1322, above the battle button, whose upper edge is at -1390.
    for (int r = 1; r <= kRows; ++r)
        popup->otherPlayers.emplace_back(BuildRow(content, r, -590 - 124.0f * static_cast<float>(r - 1)));

    {
        ui::RectTransform* battle = Node("RankingBattleBtn", content, {0.5f, 0}, {0, 125}, {460, 170});
        SlicedPicture(battle, Sliced("UI/Button/rose", 60, 60, 48, 56), true);
        Decor("RankingBattleBtnIcon", battle, "Icons/battle", {0, 0.5f}, {92, 6}, {116, 116});
        ui::RectTransform* caption = Node("RankingBattleBtnText", battle, {0.5f, 0.5f}, {62, 6}, {300, 140});
        Label(caption, "Battle", 56, engine::Color::White());
        popup->battleBtn = battle->GetNode().AddComponent<ui::Button>();
    }

    for (int f = 1; f <= kFlagPictures; ++f) {
        engine::Sprite picture = GameResources::Sprite("Flags/" + std::to_string(f));
        // Pictures without a texture are left out, so the list may be shorter than kFlagPictures.
        // Entries beyond the shuffled flags then have an empty one.
        if (picture.texture)
            popup->flag.push_back(std::move(picture));
    }
    return popup;
}

}  // namespace CoreUI
