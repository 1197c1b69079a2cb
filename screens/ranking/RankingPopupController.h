#pragma once
// The ranking board: a podium of the top players and the ranks around the player's own, generated
// on the device at every opening from the stored rank, the name list and the flags. Its battle
// button starts a fashion battle.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Texture.h"
#include "screens/ranking/RankingPlayerData.h"
#include "shell/ScreenContracts.h"

namespace ui {
class Button;
}

namespace CoreUI {

class TopRankingPlayerItem;
class RankingPlayerItem;

class RankingPopupController : public RankingPopupBase {
  public:
    ui::Button* MainButton() const override { return battleBtn.Get(); }
    // Set on the template.
    std::vector<engine::Ref<TopRankingPlayerItem>> topPlayers;  // podium places, rank order
    std::vector<engine::Ref<RankingPlayerItem>> otherPlayers;   // list rows, top to bottom
    engine::Ref<ui::Button> battleBtn;
    std::vector<engine::Sprite> flag;

    void Awake() override;
    void Show() override;
    void RandomPlayers();
    void OnClickBattleButton();

  private:
    bool wired_ = false;
};

// What the board shows: one entry per podium place and per list row.
struct RankingBoard {
    std::vector<RankingPlayerData> top, rows;
};

// Ten consecutive lines of the name list from a random start (never among its last two lines),
// trimmed and shuffled. A list shorter than twelve lines starts at its top and gives what it has.
std::vector<std::string> DrawRankingNames(std::string_view nameList);

// Places the player (`mine`, with its rank) and the generated players: the podium holds ranks 1 to
// topCount; the list runs from just above the player's rank, or from the first rank below the
// podium when the player is on it or near it. Name and flag j go together; missing ones are empty.
RankingBoard ArrangeRankingBoard(const RankingPlayerData& mine, int topCount, int rowCount,
                                 const std::vector<std::string>& names,
                                 const std::vector<engine::Sprite>& flags);

// The popup's template under `parent` (the popups' container), inactive, with the component on its
// root: three podium places and six rows.
RankingPopupController* BuildLeaderBoardPopup(engine::Node* parent);

}  // namespace CoreUI
