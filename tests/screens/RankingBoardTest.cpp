// How the ranking board is arranged around the player's rank, and how its names are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "foundation/Extensions.h"
#include "screens/ranking/RankingPopupController.h"

using CoreUI::ArrangeRankingBoard;
using CoreUI::DrawRankingNames;
using CoreUI::RankingPlayerData;

namespace {

// Names n0, n1, ... and flags told apart by their rectangle's x; a flag left out has no width.
std::vector<std::string> Names(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back("n" + std::to_string(i));
    return names;
}
std::vector<engine::Sprite> Flags(int n) {
    std::vector<engine::Sprite> flags(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) flags[static_cast<size_t>(i)].rect = {static_cast<float>(i), 0, 1, 1};
    return flags;
}

// "#rank name/flag", the player's own entry as "#rank me" when it has no flag.
std::vector<std::string> Describe(const std::vector<RankingPlayerData>& entries) {
    std::vector<std::string> out;
    for (const RankingPlayerData& e : entries) {
        std::string s = "#" + std::to_string(e.rank) + " ";
        if (e.isMine)
            s += e.flag.rect.width == 0 ? "me" : "me with a flag";
        else
            s += e.name + "/" + std::to_string(static_cast<int>(e.flag.rect.x));
        out.push_back(s);
    }
    return out;
}

}  // namespace

TEST(RankingBoard, ThePlayerSitsAmongTheGeneratedPlayersAtTheStoredRank) {
    struct Case {
        int rank;
        std::vector<std::string> top, rows;
    };
    const Case cases[] = {
        // A new player: the podium, then the player third in the list.
        {220000,
         {"#1 n0/0", "#2 n1/1", "#3 n2/2"},
         {"#219998 n3/3", "#219999 n4/4", "#220000 me", "#220001 n6/6", "#220002 n7/7", "#220003 n8/8"}},
        // Near the podium the list starts right under it; the player's row still uses up name 5 or 3.
        {6,
         {"#1 n0/0", "#2 n1/1", "#3 n2/2"},
         {"#4 n3/3", "#5 n4/4", "#6 me", "#7 n6/6", "#8 n7/7", "#9 n8/8"}},
        {5,
         {"#1 n0/0", "#2 n1/1", "#3 n2/2"},
         {"#4 n3/3", "#5 me", "#6 n5/5", "#7 n6/6", "#8 n7/7", "#9 n8/8"}},
        {4,
         {"#1 n0/0", "#2 n1/1", "#3 n2/2"},
         {"#4 me", "#5 n4/4", "#6 n5/5", "#7 n6/6", "#8 n7/7", "#9 n8/8"}},
        // On the podium: the list continues below it with the next names in order.
        {2,
         {"#1 n0/0", "#2 me", "#3 n2/2"},
         {"#4 n3/3", "#5 n4/4", "#6 n5/5", "#7 n6/6", "#8 n7/7", "#9 n8/8"}},
        {1,
         {"#1 me", "#2 n1/1", "#3 n2/2"},
         {"#4 n3/3", "#5 n4/4", "#6 n5/5", "#7 n6/6", "#8 n7/7", "#9 n8/8"}},
        {3,
         {"#1 n0/0", "#2 n1/1", "#3 me"},
         {"#4 n3/3", "#5 n4/4", "#6 n5/5", "#7 n6/6", "#8 n7/7", "#9 n8/8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        RankingPlayerData mine;
        mine.isMine = true;
        mine.rank = c.rank;
        mine.name = "You";
        const CoreUI::RankingBoard board = ArrangeRankingBoard(mine, 3, 6, Names(10), Flags(24));
        EXPECT_EQ(Describe(board.top), c.top);
        EXPECT_EQ(Describe(board.rows), c.rows);
        for (const auto* entries : {&board.top, &board.rows}) {
            for (const RankingPlayerData& e : *entries) {
                if (e.isMine) {
                    EXPECT_EQ(e.name, "You");
                }
            }
        }
    }
}

TEST(RankingBoard, TooFewNamesOrFlagsLeaveEntriesBlankInsteadOfReadingPastTheLists) {
    RankingPlayerData mine;
    mine.isMine = true;
    mine.rank = 50;
    const CoreUI::RankingBoard board = ArrangeRankingBoard(mine, 3, 6, Names(4), Flags(2));
    ASSERT_EQ(board.rows.size(), 6u);
    EXPECT_EQ(board.top[2].name, "n2");
    EXPECT_EQ(board.top[1].flag.rect.x, 1);
    EXPECT_EQ(board.top[2].flag.rect.width, 0) << "there is no third flag";
    EXPECT_EQ(board.rows[0].name, "n3");
    EXPECT_EQ(board.rows[1].name, "");
    EXPECT_EQ(board.rows[5].rank, 53);
}

TEST(RankingNames, TenTrimmedNamesFromConsecutiveLinesSparingTheLastTwo) {
    // Fourteen lines with stray blanks: starts 0 to 2 are possible, so lines 12 and 13 never show.
    std::string list;
    for (int i = 0; i < 14; ++i)
        list += (i ? "\n" : "") + std::string(i % 2 ? " \t" : "") + "L" + std::to_string(i) +
                (i % 3 ? "\r" : " ");
    Extensions::Rng().seed(11);
    std::set<int> starts;
    std::set<std::vector<std::string>> orders;
    for (int draw = 0; draw < 60; ++draw) {
        const std::vector<std::string> names = DrawRankingNames(list);
        ASSERT_EQ(names.size(), 10u);
        std::set<int> lines;
        for (const std::string& n : names) {
            ASSERT_EQ(n.rfind('L', 0), 0u) << "untrimmed: '" << n << "'";
            lines.insert(std::stoi(n.substr(1)));
        }
        ASSERT_EQ(lines.size(), 10u);
        ASSERT_EQ(*lines.rbegin() - *lines.begin(), 9) << "not consecutive";
        starts.insert(*lines.begin());
        if (*lines.begin() == 0)
            orders.insert(names);
    }
    EXPECT_EQ(starts, (std::set<int>{0, 1, 2}));
    EXPECT_GT(orders.size(), 1u) << "the names are shuffled";
}

TEST(RankingNames, AShortListGivesWhatItHas) {
    Extensions::Rng().seed(3);
    std::vector<std::string> names = DrawRankingNames("Ana\nBea\nCai\n");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"", "Ana", "Bea", "Cai"}));
    EXPECT_EQ(DrawRankingNames(""), std::vector<std::string>{""});
}
