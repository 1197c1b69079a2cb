// The chances of a battle's judging, over many seeded draws.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "foundation/Extensions.h"
#include "screens/battle/BattleScore.h"

namespace {

using CoreUI::BattleScores;
using CoreUI::DrawBattleScores;

constexpr int kDraws = 20000;

// Within five standard deviations of the binomial count.
void ExpectShare(int count, double p, const std::string& what) {
    const double mean = kDraws * p, sd = std::sqrt(kDraws * p * (1 - p));
    EXPECT_NEAR(count, mean, 5 * sd) << what << ": expected share " << p;
}

TEST(BattleScore, TheOpponentsBandsComeWithTheirChancesAndEveryValueOfEachBand) {
    Extensions::Rng().seed(20261226u);
    int low = 0, middle = 0, high = 0;
    std::array<bool, 81> seen{};
    for (int i = 0; i < kDraws; ++i) {
        const int v = CoreUI::DrawOpponentPoint();
        ASSERT_GE(v, 30);
        ASSERT_LE(v, 80);
        seen.at(v) = true;
        (v <= 50 ? low : v <= 65 ? middle : high)++;
    }
    ExpectShare(low, 0.6, "30 to 50");
    ExpectShare(middle, 0.3, "51 to 65");
    ExpectShare(high, 0.1, "66 to 80");
    for (int v = 30; v <= 80; ++v) EXPECT_TRUE(seen[v]) << v << " never drawn";
}

TEST(BattleScore, ThePlayersBaseIsEvenFrom51To70PlusTheBonus) {
    Extensions::Rng().seed(7u);
    for (int bonus : {0, 15, 40}) {
        int count[20] = {};
        for (int i = 0; i < kDraws; ++i) {
            const int base = CoreUI::DrawPlayerPoint(bonus) - bonus;
            ASSERT_GE(base, CoreUI::kPlayerBaseMin) << bonus;
            ASSERT_LE(base, CoreUI::kPlayerBaseMax) << bonus;
            ++count[base - CoreUI::kPlayerBaseMin];
        }
        for (int k = 0; k < 20; ++k) ExpectShare(count[k], 0.05, "base " + std::to_string(51 + k));
    }
}

TEST(BattleScore, ATieGoesToTheOpponentByOnePoint) {
    EXPECT_EQ(CoreUI::BreakTie(70, 70), 71);
    EXPECT_EQ(CoreUI::BreakTie(51, 51), 52);
    EXPECT_EQ(CoreUI::BreakTie(70, 69), 69);
    EXPECT_EQ(CoreUI::BreakTie(60, 61), 61);
    // Over whole battles a tie never stands, and the one-point wins of the opponent include the
    // broken ties on top of the drawn ones.
    Extensions::Rng().seed(99u);
    int oneAhead = 0;
    for (int i = 0; i < kDraws; ++i) {
        const BattleScores s = DrawBattleScores(0);
        ASSERT_NE(s.player, s.opponent);
        oneAhead += s.opponent == s.player + 1;
    }
    // Drawn ties alone: P(opponent = player) for player 51..65 in the middle band and 66..70 in
    // the high band: 15 * (1/20) * (0.3/15) + 5 * (1/20) * (0.1/15); the same again drawn one
    // ahead, so about twice that.
    const double tie = 15 * 0.05 * 0.02 + 5 * 0.05 * (0.1 / 15);
    const double oneAheadDrawn = 14 * 0.05 * 0.02 + 0.05 * (0.1 / 15) + 5 * 0.05 * (0.1 / 15);
    ExpectShare(oneAhead, tie + oneAheadDrawn, "opponent one point ahead");
}

TEST(BattleScore, WhoWinsFollowsTheBonus) {
    struct Case {
        const char* name;
        int bonus;
    };
    Extensions::Rng().seed(31337u);
    for (const Case& c : {Case{"bonus 30", 30}, Case{"bonus 45", 45}, Case{"bonus 100", 100}}) {
        for (int i = 0; i < kDraws; ++i) {
            const BattleScores s = DrawBattleScores(c.bonus);
            ASSERT_GE(s.player, 81) << c.name;
            ASSERT_TRUE(s.PlayerWins()) << c.name << ": " << s.player << " against " << s.opponent;
        }
    }
    // Bonus 0: the lowest band always loses to the player, 71 or more always beats her.
    int lowBand = 0, highBand = 0, playerWins = 0;
    for (int i = 0; i < kDraws; ++i) {
        const BattleScores s = DrawBattleScores(0);
        playerWins += s.PlayerWins();
        if (s.opponent <= 50) {
            ++lowBand;
            ASSERT_TRUE(s.PlayerWins()) << s.player << " against " << s.opponent;
        }
        if (s.opponent >= 71) {
            ++highBand;
            ASSERT_FALSE(s.PlayerWins()) << s.player << " against " << s.opponent;
        }
    }
    EXPECT_GT(lowBand, 0);
    EXPECT_GT(highBand, 0);
    // All of the low band, the middle band when her base is higher (0.6 of it), and the four
    // lowest of the top band now and then.
    ExpectShare(playerWins, 0.6 + 0.3 * 0.6 + 0.1 * (10.0 / 20 / 15), "player wins with bonus 0");
}

}  // namespace
