/*
 * Makes the random draws for a battle: the order of the theme cards, the theme that wins, and the
 * opponents' ids and names. The theme functions work on a list of card ids, and FinalThemeIndex
 * answers with a position in that list, not with an id. The draws share the generator from
 * Extensions::Rng.
 */
#include "screens/battle/BattleDraw.h"

#include <spdlog/spdlog.h>
#include <algorithm>
#include <cmath>
#include <random>

#include "foundation/Extensions.h"

namespace CoreUI {

namespace {

// The start line is drawn from all lines but the last twelve.
constexpr size_t kLinesAfterStart = 12;

int IndexOfId(const std::vector<int>& cardIds, int id) {
    const auto it = std::find(cardIds.begin(), cardIds.end(), id);
    return it == cardIds.end() ? -1 : static_cast<int>(it - cardIds.begin());
}

std::string Trimmed(std::string_view line) {
    constexpr std::string_view kBlank = " \t\r\n";
    const size_t first = line.find_first_not_of(kBlank);
    if (first == std::string_view::npos)
        return {};
    const size_t last = line.find_last_not_of(kBlank);
    return std::string(line.substr(first, last - first + 1));
}

// The views point into the caller's text, which must outlive them. A closing newline yields one
// more, empty line, and an empty text yields a single empty line, so the result is never empty.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

}  // namespace

std::vector<int> ShuffledThemeRun(const std::vector<int>& cardIds) {
    std::vector<int> run = cardIds;
    Extensions::Shuffle(run);
    return run;
}

// Walks the rated entries, adding up their rates until the sum reaches v. With rates 0.5 and 0.25,
// v = 0.6 picks the second entry, while v = 0.9 passes both and leads to an even draw among the
// themes not yet struck from ids.
int FinalThemeIndex(const std::vector<BackgroundConfigData>& config, const std::vector<int>& cardIds,
                    int sourceIndex) {
    if (config.empty())
        return sourceIndex;
    std::vector<int> ids;
    for (int id = 1; id <= kBattleThemeCount; ++id) ids.push_back(id);
    std::mt19937& rng = Extensions::Rng();
    // 0 to 1, both ends included.
    const double v = std::uniform_real_distribution<double>(0.0, std::nextafter(1.0, 2.0))(rng);
    double sum = 0;
    for (const BackgroundConfigData& entry : config) {
        // An entry without a positive rate is skipped before the erase, so its theme stays open to
        // the even draw.
        if (!(entry.rate > 0))
            continue;
        ids.erase(std::remove(ids.begin(), ids.end(), entry.id), ids.end());
        sum += entry.rate;
        if (v <= sum) {
            const int index = IndexOfId(cardIds, entry.id);
            if (index >= 0)
                return index;
            spdlog::warn("theme draw: rated theme {} has no card; drawing evenly", entry.id);
            break;
        }
    }
    if (ids.empty()) {
        spdlog::warn("theme draw: every theme is rated and none was drawn; keeping card {}", sourceIndex);
        return sourceIndex;
    }
    const size_t r = std::uniform_int_distribution<size_t>(0, ids.size() - 1)(rng);
    const int index = IndexOfId(cardIds, ids[r]);
    return index >= 0 ? index : sourceIndex;
}

OpponentLineup DrawOpponents(std::string_view nameText) {
    const std::vector<std::string_view> lines = SplitLines(nameText);
    std::mt19937& rng = Extensions::Rng();
    OpponentLineup lineup;
    for (int k = 0; k < kOpponentDrawCount; ++k) lineup.ids.push_back(k + 1);

    if (lines.size() > kLinesAfterStart) {
        // With 20 lines the start falls between 0 and 7, so twelve lines or more follow it and the
        // run stays inside the list.
        const size_t start =
            std::uniform_int_distribution<size_t>(0, lines.size() - kLinesAfterStart - 1)(rng);
        for (int k = 0; k < kOpponentDrawCount; ++k) lineup.names.push_back(Trimmed(lines[start + k]));
    } else {
        // A short list: eight in a row from the names there are, round again when there are fewer.
        std::vector<std::string> names;
        for (std::string_view line : lines)
            if (std::string name = Trimmed(line); !name.empty())
                names.push_back(std::move(name));
        spdlog::warn("opponent draw: the name list has {} lines, fewer than {}; drawing from its {} names",
                     lines.size(), kLinesAfterStart + 1, names.size());
        const size_t count = names.size();
        // Ten names give room 3, so the start is 0 to 2 and nothing wraps. Five names give room 1:
        // the start is 0 and the first three names come round again.
        const size_t room = count > kOpponentDrawCount ? count - kOpponentDrawCount + 1 : 1;
        const size_t start = count ? std::uniform_int_distribution<size_t>(0, room - 1)(rng) : 0;
        for (size_t k = 0; k < kOpponentDrawCount; ++k)
            lineup.names.push_back(count ? names[(start + k) % count] : std::string());
    }
    // Ids and names are shuffled separately, so neither the id order nor the list order decides
    // who gets which name.
    Extensions::Shuffle(lineup.ids);
    Extensions::Shuffle(lineup.names);
    return lineup;
}

}  // namespace CoreUI
