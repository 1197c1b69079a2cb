/*
 * Builds the ranking board anew at each opening and hands the finished entries to the podium and
 * row items. Names are drawn from a text resource and flags are shuffled, then both are matched by
 * index with the ranks around the stored one. Drawing names and arranging the board are free
 * functions on plain data; RandomPlayers gathers their input from the database and resources and
 * passes the result on.
 */
#include "screens/ranking/RankingPopupController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <random>

#include "engine/Node.h"
#include "foundation/DataBaseManager.h"
#include "foundation/Extensions.h"
#include "screens/ranking/RankingPlayerItem.h"
#include "screens/ranking/TopRankingPlayerItem.h"
#include "shell/GameResources.h"
#include "shell/UIManager.h"
#include "ui/Button.h"

namespace CoreUI {

namespace {

constexpr size_t kNamesTaken = 10;
constexpr size_t kLinesSpared = 12;  // the start is drawn so that this many lines remain from it

std::string_view Trim(std::string_view s) {
    // Carriage returns too, so a name list saved with Windows line ends reads the same.
    constexpr std::string_view blank = "\n\r \t";
    const size_t first = s.find_first_not_of(blank);
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(blank) - first + 1);
}

RankingPlayerData Other(int rank, size_t j, const std::vector<std::string>& names,
                        const std::vector<engine::Sprite>& flags) {
    RankingPlayerData d;
    d.rank = rank;
    if (j < names.size())
        d.name = names[j];
    if (j < flags.size())
        d.flag = flags[j];
    return d;
}

}  // namespace

std::vector<std::string> DrawRankingNames(std::string_view nameList) {
    std::vector<std::string_view> lines;
    // The piece after the last newline is pushed too, so an empty list gives one empty line, and a
    // closing newline adds an empty line to the count below.
    for (size_t at = 0;;) {
        const size_t end = nameList.find('\n', at);
        lines.push_back(
            nameList.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    size_t start = 0;
    if (lines.size() >= kLinesSpared) {
        std::uniform_int_distribution<size_t> draw(0, lines.size() - kLinesSpared);
        start = draw(Extensions::Rng());
    } else {
        spdlog::warn("ranking: the name list has {} lines, fewer than {}", lines.size(), kLinesSpared);
    }
    std::vector<std::string> names;
    for (size_t i = start; i < lines.size() && names.size() < kNamesTaken; ++i)
        names.emplace_back(Trim(lines[i]));
    Extensions::Shuffle(names);
    return names;
}

RankingBoard ArrangeRankingBoard(const RankingPlayerData& mine, int topCount, int rowCount,
                                 const std::vector<std::string>& names,
                                 const std::vector<engine::Sprite>& flags) {
    RankingBoard board;
    const int myRank = mine.rank;
    size_t j = 0;
    // The index j moves on at the player's place as well, so the name and flag at that index go
    // unused.
    for (int r = 1; r <= topCount; ++r, ++j)
        board.top.push_back(r == myRank ? mine : Other(r, j, names, flags));
    j = static_cast<size_t>(std::max(topCount, 0));
    // On the podium the list simply continues below it; otherwise the player is normally third.
    const int first = myRank > topCount ? std::max(topCount + 1, myRank - 2) : topCount + 1;
    // With three podium places, rank 10 gives first = 8 and rows 8, 9, 10 and on, while rank 4
    // gives max(4, 2) = 4, which puts the player in the first row.
    for (int k = 0; k < rowCount; ++k) {
        const int rank = first + k;
        if (myRank > topCount && rank == myRank) {
            board.rows.push_back(mine);
            ++j;  // the player's row uses up a name and a flag too
        } else {
            board.rows.push_back(Other(rank, j++, names, flags));
        }
    }
    return board;
}

void RankingPopupController::Awake() {
    // A second call would add a second listener, and one tap would then run the handler twice.
    if (wired_)
        return;
    wired_ = true;
    if (battleBtn)
        battleBtn->onClick.AddListener([this] { OnClickBattleButton(); });
}

void RankingPopupController::Show() {
    // The items get their new entries before the base class takes over the opening.
    RandomPlayers();
    BasePopupController::Show();
}

void RankingPopupController::RandomPlayers() {
    std::vector<engine::Sprite> flags;
    // Each sprite goes in twice, so five flags are enough for nine entries, and a flag listed once
    // appears at most twice on a board.
    for (const engine::Sprite& f : flag) {
        flags.push_back(f);
        flags.push_back(f);
    }
    Extensions::Shuffle(flags);

    const std::optional<std::string> nameList = GameResources::Text("Name");
    // Without the name text the board is still filled: the empty string yields one blank name, and
    // Other leaves the remaining names empty.
    const std::vector<std::string> names = DrawRankingNames(nameList ? *nameList : std::string());

    DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
    RankingPlayerData mine;
    mine.isMine = true;
    mine.rank = db->GetUserRank();
    mine.name = db->GetDisplayName();

    // The counts are the sizes of the item vectors, so each index in the loops below has an entry.
    // A null item is skipped, but its rank is used up all the same.
    const RankingBoard board = ArrangeRankingBoard(mine, static_cast<int>(topPlayers.size()),
                                                   static_cast<int>(otherPlayers.size()), names, flags);
    for (size_t k = 0; k < topPlayers.size(); ++k)
        if (topPlayers[k])
            topPlayers[k]->SetData(board.top[k]);
    for (size_t k = 0; k < otherPlayers.size(); ++k)
        if (otherPlayers[k])
            otherPlayers[k]->SetData(board.rows[k]);
}

void RankingPopupController::OnClickBattleButton() {
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    // The callbacks look the manager up again instead of capturing hub, and the popup travels as a
    // reference that is tested, in case either is gone when they run.
    hub->ShowTransition(
        [] {
            if (UIManager* h = UIManager::Instance())
                h->SpawnRandomThemeScreen();
        },
        [self = engine::Ref<RankingPopupController>(this)] {
            if (UIManager* h = UIManager::Instance()) {
                if (h->homeScr)
                    h->homeScr->GetNode().SetActive(false);
                h->ResetItem();
                h->HideSnow();
            }
            if (self)
                self->GetNode().SetActive(false);
        },
        0.75f);
}

}  // namespace CoreUI
