// The chances of the theme and opponent draw, over many seeded draws.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/Extensions.h"
#include "screens/battle/BattleDraw.h"
#include "shell/BackgroundConfigJson.h"

namespace {

using CoreUI::DrawOpponents;
using CoreUI::FinalThemeIndex;
using CoreUI::OpponentLineup;

constexpr int kDraws = 20000;

std::vector<int> Ids(int from, int to) {
    std::vector<int> ids;
    for (int id = from; id <= to; ++id) ids.push_back(id);
    return ids;
}

// The configuration as the hub keeps it: a document that does not parse leaves none.
std::vector<BackgroundConfigData> Config(const std::string& json) {
    const CoreUI::BackgroundConfigParse parsed = CoreUI::ParseBackgroundConfigJson(json);
    return parsed.status == CoreUI::BackgroundConfigParse::Status::Parsed
               ? parsed.value.data
               : std::vector<BackgroundConfigData>{};
}

// One whole draw as the screen runs it: the shuffled run, then the final choice from where it stopped.
int DrawTheme(const std::vector<BackgroundConfigData>& config, const std::vector<int>& cards) {
    const std::vector<int> run = CoreUI::ShuffledThemeRun(cards);
    const int stop = static_cast<int>(std::find(cards.begin(), cards.end(), run.back()) - cards.begin());
    return cards[static_cast<size_t>(FinalThemeIndex(config, cards, stop))];
}

// Within five standard deviations of the binomial count; never for a chance of 0.
void ExpectShare(int count, double p, const std::string& what) {
    if (p == 0) {
        EXPECT_EQ(count, 0) << what;
        return;
    }
    const double mean = kDraws * p, sd = std::sqrt(kDraws * p * (1 - p));
    EXPECT_NEAR(count, mean, 5 * sd) << what << ": expected share " << p;
}

TEST(ThemeDraw, EachConfigurationGivesItsSharesOfTheThemes) {
    struct Case {
        const char* name;
        std::string json;
        std::vector<int> cards;
        std::map<int, double> expected;  // theme id -> chance; ids left out have chance 0
    };
    auto even = [](const std::vector<int>& ids, double total) {
        std::map<int, double> m;
        for (int id : ids) m[id] = total / static_cast<double>(ids.size());
        return m;
    };
    std::map<int, double> half3 = even({1, 2, 4, 5, 6, 7, 8, 9, 10}, 0.5);
    half3[3] = 0.5;
    const std::vector<Case> cases = {
        {"no configuration", "", Ids(1, 10), even(Ids(1, 10), 1)},
        {"rate 0.5 on theme 3", R"({"data":[{"id":3,"rate":0.5},{"id":5,"rate":0}]})", Ids(1, 10), half3},
        {"0.6 and 0.6 on themes 1 and 2",
         R"({"data":[{"id":1,"rate":0.6},{"id":2,"rate":0.6}]})",
         Ids(1, 10),
         {{1, 0.6}, {2, 0.4}}},
        {"a rated theme without a card", R"({"data":[{"id":10,"rate":0.5}]})", Ids(1, 9), even(Ids(1, 9), 1)},
        {"malformed", R"({"data":[{"id":3,"rate":"much"}]})", Ids(1, 10), even(Ids(1, 10), 1)},
        {"replacement only", R"({"data":[{"id":4,"isReplace":true}]})", Ids(1, 10), even(Ids(1, 10), 1)},
    };
    for (const Case& c : cases) {
        Extensions::Rng().seed(20240611);
        const std::vector<BackgroundConfigData> config = Config(c.json);
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) ++counts[DrawTheme(config, c.cards)];
        for (int id = 1; id <= 10; ++id) {
            const auto it = c.expected.find(id);
            ExpectShare(counts[id], it == c.expected.end() ? 0 : it->second,
                        std::string(c.name) + ", theme " + std::to_string(id));
        }
    }
}

TEST(ThemeDraw, WithoutAConfigurationTheRunsLastCardStands) {
    for (int source : {0, 4, 9}) EXPECT_EQ(FinalThemeIndex({}, Ids(1, 10), source), source);
    // Every theme rated and none drawn (rates short of 1): nothing is left to draw evenly.
    std::vector<BackgroundConfigData> all;
    for (int id = 1; id <= 10; ++id) all.push_back({"", id, 0.01f, false, {}});
    Extensions::Rng().seed(7);
    int kept = 0;
    for (int i = 0; i < 200; ++i) kept += FinalThemeIndex(all, Ids(1, 10), 6) == 6;
    EXPECT_GT(kept, 150);
}

std::string NameList(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += (i ? "\n" : "") + std::string(i % 3 ? " " : "\t") + "N" + (i < 10 ? "0" : "") +
                std::to_string(i) + "\r";
    return text;
}

int LineOf(const std::string& name) {
    return std::stoi(name.substr(1));
}

TEST(OpponentDraw, EightConsecutiveNamesAndIdsOneToEightShuffledIndependently) {
    Extensions::Rng().seed(99);
    const std::string names = NameList(30);
    std::set<int> starts;
    int idOneWithFirstName = 0, firstIdIsOne = 0, firstNameIsFirst = 0;
    constexpr int kRounds = 8000;
    for (int round = 0; round < kRounds; ++round) {
        const OpponentLineup lineup = DrawOpponents(names);
        ASSERT_EQ(lineup.ids.size(), 8u);
        ASSERT_EQ(lineup.names.size(), 8u);
        std::vector<int> ids = lineup.ids, lines;
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, Ids(1, 8));
        for (const std::string& n : lineup.names) lines.push_back(LineOf(n));  // trimmed, or stoi throws
        std::sort(lines.begin(), lines.end());
        for (size_t k = 1; k < lines.size(); ++k) ASSERT_EQ(lines[k], lines[0] + static_cast<int>(k));
        starts.insert(lines[0]);
        const int firstLine = lines[0];
        firstIdIsOne += lineup.ids[0] == 1;
        firstNameIsFirst += LineOf(lineup.names[0]) == firstLine;
        for (size_t k = 0; k < 8; ++k)
            idOneWithFirstName += lineup.ids[k] == 1 && LineOf(lineup.names[k]) == firstLine;
    }
    // Start lines 0 to 17: all but the last twelve lines.
    const std::vector<int> expected = Ids(0, 17);
    EXPECT_EQ(starts, std::set<int>(expected.begin(), expected.end()));
    const double p = 1.0 / 8, sd = std::sqrt(kRounds * p * (1 - p));
    EXPECT_NEAR(firstIdIsOne, kRounds * p, 5 * sd);
    EXPECT_NEAR(firstNameIsFirst, kRounds * p, 5 * sd);
    // Independent shuffles: avatar 1 goes with the first name one time in eight.
    EXPECT_NEAR(idOneWithFirstName, kRounds * p, 5 * sd);
}

TEST(OpponentDraw, AShortNameListDrawsFromTheNamesThereAre) {
    struct Case {
        int lines;
        std::set<int> starts;  // the smallest line drawn
        std::set<int> lines8;  // the lines the eight names may come from
    };
    const std::vector<Case> cases = {
        {12, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {9, {0, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {5, {0}, {0, 1, 2, 3, 4}},
    };
    // Every draw here warns about the short list.
    struct Quiet {
        spdlog::level::level_enum level = spdlog::get_level();
        Quiet() { spdlog::set_level(spdlog::level::err); }
        ~Quiet() { spdlog::set_level(level); }
    } quiet;
    for (const Case& c : cases) {
        Extensions::Rng().seed(5);
        std::set<int> starts;
        for (int round = 0; round < 400; ++round) {
            const OpponentLineup lineup = DrawOpponents(NameList(c.lines));
            ASSERT_EQ(lineup.names.size(), 8u) << c.lines;
            std::set<int> seen;
            for (const std::string& n : lineup.names) {
                ASSERT_FALSE(n.empty()) << c.lines;
                seen.insert(LineOf(n));
                EXPECT_TRUE(c.lines8.count(LineOf(n))) << c.lines << ": " << n;
            }
            // Eight in a row, or every name when there are fewer than eight.
            EXPECT_EQ(seen.size(), std::min<size_t>(8, static_cast<size_t>(c.lines))) << c.lines;
            starts.insert(*seen.begin());
        }
        EXPECT_EQ(starts, c.starts) << c.lines << " lines";
    }
    const OpponentLineup none = DrawOpponents("");
    EXPECT_EQ(none.names, std::vector<std::string>(8, ""));
    EXPECT_EQ(none.ids.size(), 8u);
}

}  // namespace
