/*
 * Draws the two scores of a battle in a fixed order from the shared generator, so changing the
 * order of the calls changes the results for a given generator state.
 */
#include "screens/battle/BattleScore.h"

#include <cmath>
#include <random>

#include "foundation/Extensions.h"

namespace CoreUI {

namespace {

int Uniform(int lo, int hiInclusive) {
    return std::uniform_int_distribution<int>(lo, hiInclusive)(Extensions::Rng());
}

}  // namespace

int DrawPlayerPoint(int bonusPoint) {
    return Uniform(kPlayerBaseMin, kPlayerBaseMax) + bonusPoint;
}

int DrawOpponentPoint() {
    // 0 to 1, both ends included.
    const double v = std::uniform_real_distribution<double>(0.0, std::nextafter(1.0, 2.0))(Extensions::Rng());
    // One draw picks the band and a second the value within it: 0.75 misses the first limit, meets
    // the second and gives 51 to 65.
    if (v <= 0.6)
        return Uniform(30, 50);
    if (v <= 0.9)
        return Uniform(51, 65);
    return Uniform(66, 80);
}

int BreakTie(int playerPoint, int opponentPoint) {
    // With 60 against 60 the opponent gets 61, so no battle ends level.
    return opponentPoint == playerPoint ? opponentPoint + 1 : opponentPoint;
}

BattleScores DrawBattleScores(int bonusPoint) {
    BattleScores scores;
    scores.player = DrawPlayerPoint(bonusPoint);
    scores.opponent = BreakTie(scores.player, DrawOpponentPoint());
    return scores;
}

}  // namespace CoreUI
