// The ranking board in the booted game: opened from home, filled around the stored rank, made anew at
// every opening, its battle button, and its layout on the three phone shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "doll/CharacterController.h"
#include "engine/Node.h"
#include "screens/ranking/RankingPlayerItem.h"
#include "screens/ranking/RankingPopupController.h"
#include "screens/ranking/TopRankingPlayerItem.h"
#include "shell/GameResources.h"
#include "shell/GameScript.h"
#include "shell/SingleVFXController.h"
#include "shell/SpawnManager.h"
#include "shell/TransitionUI.h"
#include "tests/screens/HomeWorld.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using CoreUI::RankingPlayerItem;
using CoreUI::RankingPopupController;
using CoreUI::TopRankingPlayerItem;

namespace {

struct RankingWorld : hometest::HomeWorld {
    using HomeWorld::HomeWorld;
    // Null until the board has been spawned, and again after the hub lets go of it, as the battle
    // button test shows. Callers check it wherever either can be the case.
    RankingPopupController* Popup() {
        return dynamic_cast<RankingPopupController*>(Hub().leaderboardPop.Get());
    }
    // Home entered and settled, so its buttons take taps.
    bool SettleHome() {
        // The order matters: the home button is asked for only after home is reached and the
        // transition has ended. A wait that runs out ends the chain with false.
        return ReachHome() && game.StepUntil([this] { return !Hub().transitionUI->IsLoading(); }, 3) &&
               game.StepUntil([this] { return game.CanTap("HomeLeaderboardBtn"); }, 3);
    }
    // Taps the home button and waits for the zoom to end.
    bool Open() {
        if (!game.Tap("HomeLeaderboardBtn"))
            return false;
        return game.StepUntil(
            [this] { return Popup() && Popup()->GetNode().ActiveSelf() && !Popup()->IsScaling(); }, 1);
    }
};

// A copy of what one row shows at a given moment. Read fills it by position, so a change in the
// order of these fields must be made there too.
struct Row {
    std::string rank, name;
    bool flag, heart, avatar;
    std::string hearts;
};
Row Read(const RankingPlayerItem& item) {
    return {item.indexTxt->text,        item.nameTxt->text,          item.flagGO->ActiveSelf(),
            item.heartGO->ActiveSelf(), item.avatarGO->ActiveSelf(), item.heartTxt->text};
}

// Splits the text at newlines without trimming, so a line with stray blanks would not match a
// drawn name, which is trimmed. After the last line, end is the text's size and the next start
// lies one past it, which ends the loop. A missing text gives a set with one empty name, which the
// size check in the test catches.
std::set<std::string> NameList() {
    std::set<std::string> names;
    const std::string text = CoreUI::GameResources::Text("Name").value_or("");
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        names.insert(text.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

// Names and flag pictures of the generated players, podium first.
struct Others {
    // The lists differ in scope: ranks has all the list rows, the player's included, and nothing
    // from the podium, whereas names and flags leave the player out and cover both parts. The same
    // index in names and flags means the same player.
    std::vector<std::string> ranks, names;
    std::vector<const engine::Texture*> flags;
};
// The player's own entry is recognized by what it shows: an avatar on the podium, or no flag in a
// row.
Others ReadOthers(RankingPopupController& popup) {
    Others o;
    for (auto& top : popup.topPlayers) {
        if (!top->avatarGO->ActiveSelf()) {
            o.names.push_back(top->nameTxt->text);
            o.flags.push_back(top->flag->sprite.texture.get());
        }
    }
    for (auto& row : popup.otherPlayers) {
        o.ranks.push_back(row->indexTxt->text);
        if (row->flagGO->ActiveSelf()) {
            o.names.push_back(row->nameTxt->text);
            o.flags.push_back(row->flag->sprite.texture.get());
        }
    }
    return o;
}

// Allows half a unit on each side for rounding, so an edge at -0.4 still counts as inside one at
// 0.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

}  // namespace

TEST(RankingPopup, TheBoardShowsTheRanksAroundThePlayerWithThePlayersNameHeartsAndAvatar) {
    struct Case {
        int rank;  // 0: a new player's stored values (220000, "You", no hearts)
        int hearts;
        int mineRow, minePlace;  // -1: not there
        int firstRowRank;
    };
    // mineRow and minePlace count from 0. For the new player the rows start at 219998 and row 2 is
    // 220000; for rank 5 they start at 4 and row 1 is 5. Rank 2 is place 1 on the podium, so no
    // row is the player's and the rows start at 4.
    const Case cases[] = {
        {0, 0, 2, -1, 219998},
        {5, 340, 1, -1, 4},
        {2, 15, -1, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        RankingWorld w;
        ASSERT_TRUE(w.booted) << w.game.Error();
        const std::string me = c.rank ? "Mira" : "You";
        if (c.rank) {
            w.Db().SetUserRank(c.rank);
            w.Db().SetUserHeart(c.hearts);
            w.Db().SetDisplayName(me);
            w.Db().SetAvatarId(3);
        }
        ASSERT_TRUE(w.SettleHome());
        ASSERT_TRUE(w.Open());
        const std::set<std::string> nameList = NameList();
        // A draw takes ten consecutive lines and spares the last two, so twelve names are the
        // least that allows a full one.
        ASSERT_GE(nameList.size(), 12u);
        RankingPopupController& popup = *w.Popup();
        ASSERT_EQ(popup.topPlayers.size(), 3u);
        ASSERT_EQ(popup.otherPlayers.size(), 6u);
        // The picture is checked by identity, which relies on the same resource path giving the
        // same texture object here and in the popup.
        const engine::Texture* avatar =
            CoreUI::GameResources::Sprite("Avatars/" + std::to_string(w.Db().GetAvatarId())).texture.get();

        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE("place " + std::to_string(p + 1));
            TopRankingPlayerItem& top = *popup.topPlayers[static_cast<size_t>(p)];
            EXPECT_TRUE(top.GetNode().ActiveSelf());
            const bool mine = p == c.minePlace;
            // The flag's parent is looked at, because the frame around the flag has to disappear
            // with it on the player's own place.
            EXPECT_EQ(top.flag->GetNode().Parent()->ActiveSelf(), !mine) << "the medal frames only others";
            EXPECT_EQ(top.avatarGO->ActiveSelf(), mine);
            if (mine) {
                EXPECT_EQ(top.nameTxt->text, me);
                EXPECT_EQ(top.avatarImg->sprite.texture.get(), avatar);
            }
        }
        for (int r = 0; r < 6; ++r) {
            SCOPED_TRACE("row " + std::to_string(r + 1));
            RankingPlayerItem& item = *popup.otherPlayers[static_cast<size_t>(r)];
            const Row row = Read(item);
            EXPECT_TRUE(item.GetNode().ActiveSelf());
            EXPECT_EQ(row.rank, "#" + std::to_string(c.firstRowRank + r));
            const bool mine = r == c.mineRow;
            EXPECT_EQ(row.flag, !mine);
            EXPECT_EQ(row.heart, mine);
            EXPECT_EQ(row.avatar, mine);
            EXPECT_EQ(item.myBG->sprite.texture, mine ? item.mineSp.texture : item.otherSp.texture);
            EXPECT_EQ(item.myBG->color, mine ? engine::Color::White() : RankingPlayerItem::kOtherTint);
            if (mine) {
                EXPECT_EQ(row.name, me);
                EXPECT_EQ(row.hearts, std::to_string(c.hearts));
                EXPECT_EQ(item.avatarImg->sprite.texture.get(), avatar);
            }
        }

        // Everyone else: eight different names of the list, each with a flag used at most twice.
        const Others others = ReadOthers(popup);
        // Three places and six rows make nine entries, and one of them is the player.
        ASSERT_EQ(others.names.size(), 8u);
        EXPECT_EQ(std::set<std::string>(others.names.begin(), others.names.end()).size(), 8u);
        std::map<const engine::Texture*, int> uses;
        for (size_t i = 0; i < others.names.size(); ++i) {
            EXPECT_TRUE(nameList.count(others.names[i])) << others.names[i];
            EXPECT_NE(others.flags[i], nullptr);
            // The count starts at 0 for a new texture and is raised before the comparison, so the
            // third use of a flag is the one that fails.
            EXPECT_LE(++uses[others.flags[i]], 2);
        }
    }
}

TEST(RankingPopup, EachOpeningKeepsTheRanksAndDrawsNewNamesAndFlags) {
    RankingWorld w;
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.Db().SetUserRank(1234);
    ASSERT_TRUE(w.SettleHome());
    ASSERT_TRUE(w.Open());
    // The node's address is kept to show that the second opening fills the same popup again and
    // does not spawn another. The names must be copied out beforehand for the same reason, as
    // refilling overwrites them.
    const engine::Node* first = &w.Popup()->GetNode();
    const Others before = ReadOthers(*w.Popup());

    ASSERT_TRUE(w.game.Tap("RankingCloseBtn"));
    w.game.StepSeconds(0.4);
    ASSERT_FALSE(first->ActiveSelf());
    ASSERT_TRUE(w.Open());
    EXPECT_EQ(&w.Popup()->GetNode(), first);
    const Others after = ReadOthers(*w.Popup());
    EXPECT_EQ(after.ranks, before.ranks);
    // The player sits third in the list, so rank 1234 puts 1232 in the first row.
    EXPECT_EQ(after.ranks.front(), "#1232");
    // Either difference is enough, since a random draw may happen to repeat the names or the flags
    // alone.
    EXPECT_TRUE(after.names != before.names || after.flags != before.flags);
}

// The theme draw's own screen comes later; this stands in for it.
class ProbeThemeDraw : public CoreUI::RandomThemeScreenBase {
  public:
    // Static because the instance is created by the spawn template, out of the test's reach. It
    // outlives the world, so the test sets it to 0 before use.
    static inline int shown = 0;
    void ShowVer2() override { ++shown; }
};

TEST(RankingPopup, TheBattleButtonGoesToTheThemeDrawWithTheDefaultOutfitAndLeavesTheTutorialAlone) {
    RankingWorld w(1);
    ASSERT_TRUE(w.booted) << w.game.Error();
    ProbeThemeDraw::shown = 0;
    // The template has to be in place before the battle button is tapped, so that the theme draw
    // shown is the probe, whose calls can be counted.
    CoreUI::SpawnManager::Instance()->SetTemplate(CoreUI::SpawnKind::RandomTheme, [](engine::Node* parent) {
        engine::Node* node = parent->GetScene().CreateNode("ProbeThemeDraw", parent);
        node->AddComponent<ProbeThemeDraw>();
        return node;
    });
    ASSERT_TRUE(w.ReachHome());
    ASSERT_TRUE(w.game.StepUntil([&] { return !w.Hub().transitionUI->IsLoading(); }, 3));
    // Opened through the hub and not with SettleHome and Open, so the test does not depend on
    // home's own button being tappable.
    w.Hub().SpawnLeaderBoardPopup();
    ASSERT_TRUE(w.game.StepUntil([&] { return w.Popup() && !w.Popup()->IsScaling(); }, 1));
    SimpleDoll::CharacterController& doll = *w.Hub().player;
    // The doll must start in some other outfit, or finding the default one later would prove
    // nothing.
    ASSERT_NE(doll.GetDataAllItem(), SimpleDoll::CharacterController::GetDataDefault());
    const size_t events = w.Events().size();

    ASSERT_TRUE(w.game.Tap("RankingBattleBtn"));
    ASSERT_TRUE(w.game.StepUntil([] { return ProbeThemeDraw::shown == 1; }, 1));
    EXPECT_FALSE(w.Hub().leaderboardPop) << "the theme draw releases the popups";
    ASSERT_TRUE(w.game.StepUntil([&] { return doll.GetDataAllItem() == doll.GetDataDefault(); }, 3))
        << "the doll is dressed in the default outfit under the cover";
    EXPECT_FALSE(w.Hub().snowVfx->GetNode().ActiveSelf());
    EXPECT_FALSE(w.HomeActive());
    EXPECT_EQ(w.Db().GetTutId(), 1);
    EXPECT_EQ(w.Events().size(), events) << "no analytics";
    // Asked again at the end because the wait above stops at the first call; a second one during
    // the later steps would show here.
    EXPECT_EQ(ProbeThemeDraw::shown, 1);
}

namespace {

struct PhoneShape {
    const char* name;
    int width, height;
    int rank;
};

// The case's test name, also what a failure prints.
void PrintTo(const PhoneShape& c, std::ostream* os) {
    *os << c.name;
}

// The names give the real resolution and the numbers a smaller one of the same proportions: 540 by
// 960 is half of 1080 by 1920, and 600 by 960 is 0.375 of 1600 by 2560. The ranks put the player
// deep in the list, just below the podium and on it, so each shape is checked with a different
// arrangement.
const PhoneShape kPhones[] = {
    {"1080x1920", 540, 960, 220000}, {"1080x2400", 540, 1200, 5}, {"1600x2560", 600, 960, 2}};

class RankingLayout : public testing::TestWithParam<PhoneShape> {};

}  // namespace

TEST_P(RankingLayout, ThePanelFitsEachPhoneShapeWithItsButtonsTappable) {
    const PhoneShape& c = GetParam();
    RankingWorld w(2, {c.width, c.height});
    ASSERT_TRUE(w.booted) << w.game.Error();
    w.Db().SetUserRank(c.rank);
    w.Db().SetUserHeart(1250);
    ASSERT_TRUE(w.SettleHome());
    // A tap on the archives button under the backdrop would start the cover towards the archives.
    const auto under = CoreUI::FindTapTarget(w.game.Scene(), "HomeCharacterBtn");
    // Found before the board opens, while the button can still be hit. The pixel is needed later,
    // when the button is covered.
    ASSERT_TRUE(under.has_value());
    ASSERT_TRUE(w.Open());
    RankingPopupController& popup = *w.Popup();
    EXPECT_FALSE(w.game.CanTap("HomeCharacterBtn")) << "covered by the backdrop";
    // The popup's own rectangle should span the whole interface, within one unit. The panel is
    // then measured against it, and the rows and places against the panel.
    const engine::Rect canvas = popup.GetNode().GetComponent<ui::RectTransform>()->WorldRect();
    EXPECT_NEAR(canvas.width, w.Hub().UI_Width, 1);
    EXPECT_NEAR(canvas.height, w.Hub().UI_Height, 1);
    const engine::Rect panel = popup.content->GetComponent<ui::RectTransform>()->WorldRect();
    EXPECT_TRUE(Inside(panel, canvas));
    for (auto& row : popup.otherPlayers)
        EXPECT_TRUE(Inside(row->GetNode().GetComponent<ui::RectTransform>()->WorldRect(), panel));
    for (auto& top : popup.topPlayers)
        EXPECT_TRUE(Inside(top->GetNode().GetComponent<ui::RectTransform>()->WorldRect(), panel));
    EXPECT_TRUE(w.game.CanTap("RankingBattleBtn"));
    EXPECT_TRUE(w.game.CanTap("RankingCloseBtn"));
    // Taps the bare pixel, since the button cannot be tapped by name under the backdrop. The three
    // frames after it give a transition started by mistake time to show.
    w.game.TapPixel(*under);
    w.game.StepFrames(3);
    EXPECT_FALSE(w.Hub().transitionUI->IsLoading()) << "the backdrop takes the taps meant for home";
    EXPECT_TRUE(w.game.Screenshot(testsupport::GameHarness::BuildDir() / "test-output" /
                                  (std::string("ranking-") + c.name + ".png")));
}

INSTANTIATE_TEST_SUITE_P(Phones, RankingLayout, testing::ValuesIn(kPhones),
                         testing::PrintToStringParamName());
