// A battle's first half on the real scene and the fixed clock, from home's "Battle": the theme and
// opponent draw, the versus intro and the hand-over to battle dressing with its hint popup.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "foundation/GameServices.h"
#include "screens/battle/HintPopup.h"
#include "screens/battle/PKAvatarItem.h"
#include "screens/battle/PKScreen.h"
#include "screens/battle/RandomThemeScreen.h"
#include "screens/battle/RecommendItem.h"
#include "screens/battle/ThemeItem.h"
#include "screens/dressup/GameScreen.h"
#include "shell/GameResources.h"
#include "shell/TripleVFXController.h"
#include "shell/UIManager.h"
#include "tests/support/harness/GameHarness.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using CoreUI::PKScreen;
using CoreUI::RandomThemeScreen;
using engine::Vec2;

constexpr double kFrame = 1.0 / 60;

struct BattleWorld {
    testsupport::GameHarness game;
    bool booted = false;

    explicit BattleWorld(testsupport::HarnessOptions options = {.render = false}) : game(options) {
        booted = game.Boot();
        if (!booted)
            return;
        DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
        db->SetTutId(2);
        db->SetShowedDailyBosnus(Services().Today());
    }
    CoreUI::UIManager& Hub() { return game.Hub(); }
    RandomThemeScreen* Draw() { return dynamic_cast<RandomThemeScreen*>(Hub().randThemeScr.Get()); }
    PKScreen* Intro() { return dynamic_cast<PKScreen*>(Hub().pkScr.Get()); }
    static bool Shown(const engine::Component* c) { return c && c->GetNode().ActiveInHierarchy(); }

    // Each theme's stage background as a picture of its own, so the switch is seen the frame it happens
    // (no decode in flight).
    void MarkBackgrounds() {
        for (int id = 1; id <= 10; ++id)
            Hub().dicBackground[id] = CoreUI::GameResources::Sprite("HintBG/" + std::to_string(id));
    }
    bool Home() {
        return booted &&
               game.StepUntil([this] { return Shown(Hub().homeScr.Get()) && !Hub().isFirstLoading; }, 12) &&
               (game.StepSeconds(2), true);
    }
    // Steps until `done`; the game time it held at, or -1.
    double TimeWhen(const std::function<bool()>& done, double maxSeconds) {
        return game.StepUntil(done, maxSeconds) ? game.Time() : -1;
    }
    bool AnyHighlight() {
        RandomThemeScreen* s = Draw();
        if (!s)
            return false;
        for (const auto& card : s->items)
            if (card && card->darkGO && card->darkGO->ActiveSelf())
                return true;
        return false;
    }
};

Vec2 At(const engine::Component* c) {
    return c->GetNode().GetComponent<ui::RectTransform>()->AnchoredPosition();
}
bool Near(Vec2 a, Vec2 b, float tolerance = 0.5f) {
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}
// Where a tween leaves it when it ends (an OutQuart is within half a unit well before).
bool Arrived(Vec2 a, Vec2 b) {
    return Near(a, b, 1e-3f);
}

TEST(BattleFlow, TheDrawChoosesAt165AndStartsByItselfAt515) {
    BattleWorld w;
    ASSERT_TRUE(w.Home()) << w.game.Error();
    CoreUI::UIManager& hub = w.Hub();
    hub.themeId = -1;
    ASSERT_TRUE(w.game.Tap("HomeBattleBtn"));
    ASSERT_TRUE(w.game.StepUntil([&] { return BattleWorld::Shown(w.Draw()); }, 3));
    RandomThemeScreen* draw = w.Draw();
    // The player's slot, the opponent still a question mark, the cards edge-on.
    EXPECT_TRUE(draw->rightAvatar->questionGO->ActiveSelf());
    EXPECT_EQ(draw->rightAvatar->nameTxt->text, "?");
    EXPECT_EQ(draw->leftAvatar->nameTxt->text, DataCore::DataBaseManager::Instance()->GetDisplayName());

    const double begin = w.TimeWhen([&] { return w.AnyHighlight(); }, 3);
    ASSERT_GT(begin, 0);
    // The clash is over: both slots beside the badge.
    EXPECT_TRUE(Near(At(draw->leftAvatar.Get()), RandomThemeScreen::kLeftRest));
    EXPECT_TRUE(Near(At(draw->rightAvatar.Get()), RandomThemeScreen::kRightRest));

    // The opponent draw ends at 1.05 s and leaves its opponent in the hub, before the theme.
    const double opponent = w.TimeWhen([&] { return draw->IsOpponentDrawn(); }, 2);
    EXPECT_NEAR(opponent - begin, 1.05, 1.5 * kFrame);
    EXPECT_FALSE(draw->IsThemeChosen());
    EXPECT_EQ(hub.opponentName, draw->opponentName);
    EXPECT_EQ(draw->rightAvatar->nameTxt->text, draw->opponentName);
    EXPECT_FALSE(draw->opponentName.empty());
    ASSERT_TRUE(hub.opponentAvatar.texture);
    EXPECT_EQ(hub.opponentAvatar.texture, hub.dicAvatars.at(draw->opponentId).texture);
    EXPECT_EQ(draw->rightAvatar->myImg->sprite.texture, hub.opponentAvatar.texture);

    const double chosen = w.TimeWhen([&] { return draw->IsThemeChosen(); }, 2);
    EXPECT_NEAR(chosen - begin, 1.65, 1.5 * kFrame);
    ASSERT_GE(hub.themeId, 1);
    ASSERT_LE(hub.themeId, 10);
    CoreUI::ThemeItem* card = draw->items[static_cast<size_t>(draw->HighlightedIndex())].Get();
    EXPECT_EQ(card->id, hub.themeId);
    // The chosen card blinks: its highlight toggles every 0.15 s; no other card shows one.
    EXPECT_TRUE(card->IsBlinking());
    const bool lit = card->darkGO->ActiveSelf();
    w.game.StepSeconds(0.15);
    EXPECT_NE(card->darkGO->ActiveSelf(), lit);
    for (const auto& other : draw->items) {
        if (other.Get() != card) {
            EXPECT_FALSE(other->darkGO->ActiveSelf()) << other->id;
        }
    }
    w.game.StepSeconds(0.4);
    EXPECT_TRUE(Near(At(draw->startBtn.Get()), RandomThemeScreen::kStartBtnIn));

    const double started = w.TimeWhen([&] { return BattleWorld::Shown(w.Intro()); }, 5);
    EXPECT_NEAR(started - begin, 5.15, 1.5 * kFrame);
    EXPECT_FALSE(draw->startBtn->Interactable());
}

TEST(BattleFlow, TheIntroMeetsSettlesSwitchesTheStageAndHandsOverToBattleDressing) {
    BattleWorld w;
    ASSERT_TRUE(w.Home()) << w.game.Error();
    w.MarkBackgrounds();
    CoreUI::UIManager& hub = w.Hub();
    ASSERT_TRUE(w.game.Tap("HomeBattleBtn"));
    ASSERT_TRUE(w.game.StepUntil([&] { return w.Draw() && w.Draw()->IsThemeChosen(); }, 6));
    const int theme = hub.themeId;
    const std::string opponent = hub.opponentName;
    w.game.StepFrames(30);
    ASSERT_TRUE(w.game.Tap("RandomThemeStartBtn"));
    const double begin = w.TimeWhen([&] { return BattleWorld::Shown(w.Intro()); }, 1);
    ASSERT_GT(begin, 0);
    PKScreen* intro = w.Intro();
    EXPECT_EQ(intro->rightAvatar->nameTxt->text, opponent);
    EXPECT_EQ(intro->rightAvatar->myImg->sprite.texture, hub.opponentAvatar.texture);
    EXPECT_FALSE(intro->rightAvatar->questionGO->ActiveSelf());
    EXPECT_TRUE(BattleWorld::Shown(w.Draw()));  // until the halves cover it

    const engine::Sprite themeBg = hub.dicBackground.at(theme);
    const double switched = w.TimeWhen([&] { return hub.gameBG->sprite.texture == themeBg.texture; }, 1);
    EXPECT_NEAR(switched - begin, PKScreen::kStageSwitchAt, 1.5 * kFrame);
    EXPECT_FALSE(BattleWorld::Shown(w.Draw()));

    const double meet =
        w.TimeWhen([&] { return Near(At(intro->leftAvatar.Get()), PKScreen::kPlayerMeet); }, 1);
    EXPECT_NEAR(meet - begin, 1.0, 1.5 * kFrame);
    EXPECT_TRUE(Near(At(intro->rightAvatar.Get()), PKScreen::kOpponentMeet));
    w.game.StepFrames(1);
    EXPECT_TRUE(intro->vsVfx->GetNode().ActiveSelf());  // the burst where they meet

    const double settled =
        w.TimeWhen([&] { return Arrived(At(intro->leftAvatar.Get()), PKScreen::kPlayerRest); }, 1.5);
    EXPECT_NEAR(settled - begin, 1.75, 1.5 * kFrame);
    EXPECT_TRUE(Near(At(intro->rightAvatar.Get()), PKScreen::kOpponentRest));
    EXPECT_LT(intro->leftName->alpha, 0.05f);

    // The dress-up screen opens in battle mode behind the intro at 2.4 s; the hint 0.25 s after it.
    const double dressing = w.TimeWhen([&] { return BattleWorld::Shown(hub.gameScr.Get()); }, 1.5);
    EXPECT_NEAR(dressing - begin, 2.4, 2.5 * kFrame);
    EXPECT_FLOAT_EQ(intro->leftName->alpha, 1);
    EXPECT_TRUE(Near(At(intro->vRect.Get()), PKScreen::kVIn));
    ASSERT_TRUE(BattleWorld::Shown(intro));
    auto* dressUp = dynamic_cast<CoreUI::GameScreen*>(hub.gameScr.Get());
    ASSERT_TRUE(dressUp);
    EXPECT_LT(dressUp->GetNode().SiblingIndex(), intro->GetNode().SiblingIndex());
    EXPECT_TRUE(dressUp->tickBtn->GetNode().ActiveSelf());
    EXPECT_FALSE(dressUp->takeashotBtn->GetNode().ActiveSelf());
    const double hint = w.TimeWhen([&] { return BattleWorld::Shown(hub.hintPop.Get()); }, 1);
    EXPECT_NEAR(hint - dressing, 0.25, 1.5 * kFrame);

    auto* popup = dynamic_cast<CoreUI::HintPopup*>(hub.hintPop.Get());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->description->text, CoreUI::HintPopup::Descriptions[static_cast<size_t>(theme - 1)]);
    for (size_t i = 0; i < popup->items.size(); ++i) {
        ASSERT_TRUE(popup->items[i]->GetNode().ActiveSelf()) << i;
        EXPECT_EQ(
            popup->items[i]->icon->sprite.texture,
            CoreUI::GameResources::Sprite("Thumbnails/" + dressUp->hintData[theme - 1].items[i]).texture);
    }
    // The intro leaves, the opponent doll comes in aside at 0.3 s of the popup.
    EXPECT_TRUE(w.game.StepUntil([&] { return !BattleWorld::Shown(intro); }, 1.2));
    EXPECT_TRUE(w.game.StepUntil([&] { return static_cast<bool>(hub.opponent); }, 0.5));
}

TEST(BattleFlow, ASecondIntroStartsFromItsStartPositionsWithNothingLeftOver) {
    BattleWorld w;
    ASSERT_TRUE(w.Home()) << w.game.Error();
    w.MarkBackgrounds();
    CoreUI::UIManager& hub = w.Hub();
    ASSERT_TRUE(w.game.Tap("HomeBattleBtn"));
    ASSERT_TRUE(w.game.StepUntil([&] { return BattleWorld::Shown(w.Intro()); }, 10));
    PKScreen* intro = w.Intro();
    w.game.StepSeconds(1.1);  // mid-bounce, the squash tweens running

    // Again, on the same instance: everything back at its start, and the first run's delays and
    // tweens do nothing more.
    intro->Show();
    EXPECT_TRUE(Near(At(intro->leftAvatar.Get()), PKScreen::kPlayerStart));
    EXPECT_TRUE(Near(At(intro->rightAvatar.Get()), PKScreen::kOpponentStart));
    EXPECT_TRUE(Near(At(intro->leftBGRect.Get()), PKScreen::kLeftBGStart));
    EXPECT_TRUE(Near(At(intro->vRect.Get()), PKScreen::kVStart));
    EXPECT_FLOAT_EQ(intro->leftAvatar->GetNode().LocalScale().x, 1);
    const double begin = w.game.Time();
    w.game.StepSeconds(0.7);
    // The first run's third step (due 0.65 s after the restart) would have lit the light.
    EXPECT_LT(intro->lightImg->color.a, 0.01f);
    EXPECT_FLOAT_EQ(intro->leftAvatar->GetNode().LocalScale().x, 1);
    const double meet =
        w.TimeWhen([&] { return Near(At(intro->leftAvatar.Get()), PKScreen::kPlayerMeet); }, 1.5);
    EXPECT_NEAR(meet - begin, 1.0, 1.5 * kFrame);
    const double settled =
        w.TimeWhen([&] { return Arrived(At(intro->leftAvatar.Get()), PKScreen::kPlayerRest); }, 1.5);
    EXPECT_NEAR(settled - begin, 1.75, 1.5 * kFrame);
    EXPECT_TRUE(w.game.StepUntil([&] { return !BattleWorld::Shown(intro); }, 3));

    // A second battle from the top, as play-again starts it: a fresh draw and a fresh intro.
    w.game.StepSeconds(1);
    hub.SpawnRandomThemeScreen();
    ASSERT_TRUE(w.game.StepUntil([&] { return BattleWorld::Shown(w.Intro()); }, 10));
    intro = w.Intro();
    EXPECT_TRUE(Near(At(intro->leftAvatar.Get()), PKScreen::kPlayerStart));
    const double again = w.game.Time();
    const double meetAgain =
        w.TimeWhen([&] { return Near(At(intro->leftAvatar.Get()), PKScreen::kPlayerMeet); }, 1.5);
    EXPECT_NEAR(meetAgain - again, 1.0, 1.5 * kFrame);
}

TEST(BattleFlow, AStartBeforeTheDrawsEndTakesWhatTheScreenShows) {
    struct Case {
        const char* name;
        double after;  // seconds after the draws began; negative: during the clash
    };
    for (const Case& c : {Case{"during the opponent draw", 0.5}, Case{"during the clash", -0.5}}) {
        BattleWorld w;
        ASSERT_TRUE(w.Home()) << w.game.Error();
        CoreUI::UIManager& hub = w.Hub();
        hub.themeId = -1;
        hub.opponentName = "Last Time";
        ASSERT_TRUE(w.game.Tap("HomeBattleBtn"));
        if (c.after < 0) {
            ASSERT_TRUE(w.game.StepUntil([&] { return BattleWorld::Shown(w.Draw()); }, 3)) << c.name;
            w.game.StepSeconds(-c.after);
            ASSERT_FALSE(w.AnyHighlight()) << c.name;
        } else {
            ASSERT_TRUE(w.game.StepUntil([&] { return w.AnyHighlight(); }, 4)) << c.name;
            w.game.StepSeconds(c.after);
        }
        RandomThemeScreen* draw = w.Draw();
        ASSERT_FALSE(draw->IsOpponentDrawn()) << c.name;
        // The button is still below the edge: tapped where it will be.
        draw->startBtn->Click();
        EXPECT_TRUE(draw->IsOpponentDrawn()) << c.name;
        EXPECT_TRUE(draw->IsThemeChosen()) << c.name;
        EXPECT_GE(hub.themeId, 1) << c.name;
        EXPECT_EQ(hub.opponentName, draw->opponentName) << c.name;
        EXPECT_EQ(draw->rightAvatar->nameTxt->text, hub.opponentName) << c.name;
        ASSERT_TRUE(w.game.StepUntil([&] { return BattleWorld::Shown(w.Intro()); }, 1)) << c.name;
        const std::string shown = hub.opponentName;
        const int theme = hub.themeId;
        w.game.StepSeconds(2);
        // The draws stopped where they were: nothing changes under the intro.
        EXPECT_EQ(w.Intro()->rightAvatar->nameTxt->text, shown) << c.name;
        EXPECT_EQ(hub.opponentName, shown) << c.name;
        EXPECT_EQ(hub.themeId, theme) << c.name;
    }
}

TEST(BattleFlow, ARemoteReplacementChangesTheCardAndTheHint) {
    BattleWorld w;
    ASSERT_TRUE(w.Home()) << w.game.Error();
    CoreUI::UIManager& hub = w.Hub();
    BackgroundConfigData entry;
    entry.id = 4;
    entry.isReplace = true;
    entry.replaceData = {
        "Neon Night", "Glow under the lights!", {"07_Dress_02", "../../secret", "16_Bag_02"}};
    hub.bgConfigData.data = {entry};
    ASSERT_TRUE(w.game.Tap("HomeBattleBtn"));
    ASSERT_TRUE(w.game.StepUntil([&] { return BattleWorld::Shown(w.Draw()); }, 3));
    RandomThemeScreen* draw = w.Draw();
    EXPECT_EQ(draw->items[3]->nameTxt->text, "NEON NIGHT");
    EXPECT_EQ(draw->items[3]->img->sprite.texture,
              CoreUI::GameResources::Sprite("ReplaceBg/RandomScreen/4").texture);
    EXPECT_EQ(draw->items[2]->nameTxt->text, "SPRING");

    hub.SpawnHintPopup(4);
    ASSERT_TRUE(w.game.StepUntil([&] { return BattleWorld::Shown(hub.hintPop.Get()); }, 1));
    auto* popup = dynamic_cast<CoreUI::HintPopup*>(hub.hintPop.Get());
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->bg->sprite.texture, CoreUI::GameResources::Sprite("ReplaceBg/HintBG/4").texture);
    EXPECT_EQ(popup->description->text, "Glow under the lights!");
    // Three names for four slots: the fourth is hidden; a name that leaves its folder is refused.
    ASSERT_EQ(popup->items.size(), 4u);
    EXPECT_TRUE(popup->items[0]->GetNode().ActiveSelf());
    EXPECT_EQ(popup->items[0]->icon->sprite.texture,
              CoreUI::GameResources::Sprite("Thumbnails/07_Dress_02").texture);
    EXPECT_FALSE(popup->items[1]->GetNode().ActiveSelf());
    EXPECT_TRUE(popup->items[2]->GetNode().ActiveSelf());
    EXPECT_FALSE(popup->items[3]->GetNode().ActiveSelf());

    // Its start button closes it and the doll makes her entrance.
    w.game.StepSeconds(0.5);
    popup->startBtn->Click();
    EXPECT_TRUE(w.game.StepUntil([&] { return !BattleWorld::Shown(popup); }, 0.5));
}

}  // namespace
