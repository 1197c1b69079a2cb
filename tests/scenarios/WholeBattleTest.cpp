// Whole battles on the real scene and the fixed clock, from home's "Battle" through the draw, the
// intro, the hint, dressing with the theme's recommended items, the judging and the result, back to
// home or on to the next battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "foundation/Extensions.h"
#include "screens/battle/PKCompletedScreen.h"
#include "screens/battle/RandomThemeScreen.h"
#include "screens/battle/ScoringScreen.h"
#include "screens/dressup/GameScreen.h"
#include "tests/screens/ArchivesWorld.h"
#include "ui/Text.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct BattleGame : savelook::World {
    bool TapWhenReady(const std::string& name, double maxSeconds = 3) {
        return game.StepUntil([&] { return game.CanTap(name); }, maxSeconds) && game.Tap(name);
    }
    CoreUI::ScoringScreen* Judge() { return dynamic_cast<CoreUI::ScoringScreen*>(Hub().scoringScr.Get()); }
    CoreUI::PKCompletedScreen* Result() {
        return dynamic_cast<CoreUI::PKCompletedScreen*>(Hub().pkCompletedScr.Get());
    }
    CoreUI::RandomThemeScreen* Draw() {
        return dynamic_cast<CoreUI::RandomThemeScreen*>(Hub().randThemeScr.Get());
    }

    // How many of the theme's recommended items the doll wears, as the submit counts them.
    int WornRecommended(const CoreUI::GameScreen& dressUp) {
        std::string outfit = Hub().GetDataAllItem();
        std::replace(outfit.begin(), outfit.end(), '/', '_');
        int n = 0;
        for (const std::string& key : dressUp.lstHintItemName) n += outfit.find(key) != std::string::npos;
        return n;
    }
    static double Fail(const std::string& why) {
        ADD_FAILURE() << why;
        return -1;
    }
    // From home's battle button to the judging: `worn` of the theme's recommended items put on
    // (unlocked beforehand, so each is one tap), the review, submit. The game time the scoring screen
    // opened, or -1.
    double BattleToScoring(int worn) {
        if (!game.Tap("HomeBattleBtn") || !game.StepUntil([&] { return Live(Hub().hintPop.Get()); }, 15))
            return Fail("the hint popup did not open");
        auto* dressUp = dynamic_cast<CoreUI::GameScreen*>(Hub().gameScr.Get());
        if (!dressUp || static_cast<int>(dressUp->lstHintItemName.size()) < worn)
            return Fail("no battle dressing, or too few recommended items");
        game.StepSeconds(1);  // the popup takes no tap while it zooms in
        if (!game.Tap("HintStartBtn") || !game.StepUntil([&] { return !Live(Hub().hintPop.Get()); }, 2))
            return Fail("the hint popup did not close");
        game.StepSeconds(1);
        // A dress takes the place of a top and a skirt: put on recommended items until `worn` of them
        // are on together, from the tabs in view.
        for (const std::string& key : dressUp->lstHintItemName) {
            if (WornRecommended(*dressUp) >= worn)
                break;
            const std::string tab = "GameTab_" + key.substr(0, key.find('_', key.find('_') + 1));
            if (!game.CanTap(tab))
                continue;  // scrolled out of the tab strip
            Db().SetUnlockedItemUI(key);
            game.Tap(tab);
            game.StepSeconds(0.5);
            if (!TapWhenReady("GameItem_" + key))
                return Fail("no item GameItem_" + key);
            game.StepSeconds(0.5);
        }
        if (WornRecommended(*dressUp) != worn)
            return Fail("could not wear " + std::to_string(worn) + " recommended items together");
        if (!TapWhenReady("GameTickBtn") || !TapWhenReady("GameSubmitBtn"))
            return Fail("no review or submit");
        return game.StepUntil([&] { return Live(Judge()); }, 1) ? game.Time() : Fail("no scoring screen");
    }
};

TEST(WholeBattle, FromHomeToHomeAWinClaimedPaysItsHeartsAndMoneyAndRaisesTheRankToTheTop) {
    BattleGame w;
    ASSERT_TRUE(w.ReachHome()) << w.game.Error();
    w.Db().SetUserRank(3000);
    const int hearts = w.Db().GetUserHeart(), money = w.Db().GetMoney();
    Extensions::Rng().seed(7);  // a draw the player wins, checked below

    const double scoring = w.BattleToScoring(2);
    ASSERT_GT(scoring, 0);
    CoreUI::ScoringScreen* judge = w.Judge();
    EXPECT_EQ(judge->bonusPlayerPoint, 2 * CoreUI::GameScreen::kBonusHint);
    ASSERT_TRUE(w.game.StepUntil([&] { return judge->IsJudged(); }, 4));
    ASSERT_GT(judge->Scores().player, judge->Scores().opponent)
        << "seed 7 no longer gives a win: pick another";

    // The result 12.5 s after the scoring screen opened; the rank rises as it opens.
    ASSERT_TRUE(w.game.StepUntil([&] { return w.Live(w.Result()); }, 12));
    EXPECT_NEAR(w.game.Time() - scoring, 12.5, 2.5 * kFrame);
    CoreUI::PKCompletedScreen* result = w.Result();
    EXPECT_TRUE(result->isWin);
    EXPECT_EQ(w.Db().GetUserRank(), 1);
    EXPECT_EQ(result->adsHeartTxt->text, "300");
    EXPECT_FALSE(w.Live(w.Judge()));

    // The claim pays hearts and money at once; home once the final buttons are in.
    ASSERT_TRUE(w.TapWhenReady("PKCompletedClaimBtn"));
    EXPECT_EQ(w.Db().GetUserHeart(), hearts + 100);
    EXPECT_EQ(w.Db().GetMoney(), money + 500);
    ASSERT_TRUE(w.TapWhenReady("PKCompletedHomeBtn", 10));
    EXPECT_TRUE(w.game.StepUntil([&] { return w.Live(w.Hub().homeScr.Get()) && !w.Covered(); }, 4));
    EXPECT_FALSE(w.Live(w.Result()));
    EXPECT_EQ(w.Db().GetUserHeart(), hearts + 100);
    EXPECT_EQ(w.Db().GetMoney(), money + 500);
    EXPECT_EQ(w.Db().GetUserRank(), 1);
}

TEST(WholeBattle, ALossClaimedByAnAdPaysTripleHeartsAndPlayAgainStartsTheNextDraw) {
    BattleGame w;
    ASSERT_TRUE(w.ReachHome()) << w.game.Error();
    const int hearts = w.Db().GetUserHeart(), money = w.Db().GetMoney(), rank = w.Db().GetUserRank();
    Extensions::Rng().seed(18);  // a draw the opponent wins, checked below

    ASSERT_GT(w.BattleToScoring(0), 0);
    CoreUI::ScoringScreen* judge = w.Judge();
    ASSERT_TRUE(w.game.StepUntil([&] { return judge->IsJudged(); }, 4));
    ASSERT_LE(judge->Scores().player, judge->Scores().opponent)
        << "seed 18 no longer gives a loss: pick another";
    ASSERT_TRUE(w.game.StepUntil([&] { return w.Live(w.Result()); }, 12));
    EXPECT_FALSE(w.Result()->isWin);
    EXPECT_LT(w.Db().GetUserRank(), rank);

    ASSERT_TRUE(w.TapWhenReady("PKCompletedAdsBtn"));
    w.FinishAd(true);
    EXPECT_EQ(w.Db().GetUserHeart(), hearts + 60);
    EXPECT_EQ(w.Db().GetMoney(), money + 250);

    // Play again: the next battle's draw, which runs to a chosen theme.
    ASSERT_TRUE(w.TapWhenReady("PKCompletedUndoBtn", 10));
    ASSERT_TRUE(w.game.StepUntil([&] { return w.Live(w.Draw()); }, 3));
    EXPECT_TRUE(w.game.StepUntil([&] { return w.Draw()->IsThemeChosen(); }, 6));
    EXPECT_EQ(w.Db().GetUserHeart(), hearts + 60);
}

}  // namespace
