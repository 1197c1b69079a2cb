#pragma once
// The chances behind the theme and opponent draw, apart from the screen so they can be checked over
// many draws. Every draw takes its numbers from the shared generator (Extensions::Rng).
#include <string>
#include <string_view>
#include <vector>

#include "shell/BackgroundConfigData.h"

namespace CoreUI {

inline constexpr int kBattleThemeCount = 10;
inline constexpr int kOpponentDrawCount = 8;

// The card ids in the order the highlight runs over them.
std::vector<int> ShuffledThemeRun(const std::vector<int>& cardIds);

// The index in cardIds of the finally chosen card. Without a configuration the run's own last card
// (sourceIndex) stands. Otherwise each theme with a positive rate is taken with that chance, in list
// order, and whatever is left of 1 goes evenly to the unrated ids 1 to 10; a rated theme without a
// card falls back to that even draw. sourceIndex when nothing can be drawn.
int FinalThemeIndex(const std::vector<BackgroundConfigData>& config, const std::vector<int>& cardIds,
                    int sourceIndex);

// Eight opponents: avatar ids 1 to 8 and eight consecutive lines of the name list, each shuffled on
// its own, so a name and a face are drawn independently.
struct OpponentLineup {
    std::vector<int> ids;
    std::vector<std::string> names;
};
OpponentLineup DrawOpponents(std::string_view nameText);

}  // namespace CoreUI
