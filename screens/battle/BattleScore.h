#pragma once
// The chances behind a battle's judging, apart from the screen so they can be checked over many
// draws. Every draw takes its numbers from the shared generator (Extensions::Rng).
namespace CoreUI {

inline constexpr int kPlayerBaseMin = 51, kPlayerBaseMax = 70;

// Both scores of one battle.
struct BattleScores {
    int player = 0;
    int opponent = 0;
    bool PlayerWins() const { return player > opponent; }
};

// The player's base, uniform 51 to 70, plus the bonus of the look.
int DrawPlayerPoint(int bonusPoint);
// 30 to 50 with chance 0.6, 51 to 65 with 0.3, 66 to 80 with 0.1.
int DrawOpponentPoint();
// A tie goes to the opponent: one point more.
int BreakTie(int playerPoint, int opponentPoint);
// The player's score first, then the opponent's, then the tie rule.
BattleScores DrawBattleScores(int bonusPoint);

}  // namespace CoreUI
