#pragma once
// One entry of the ranking board: a generated player, or the player's own row.
#include <string>

#include "engine/Texture.h"

namespace CoreUI {

struct RankingPlayerData {
    bool isMine = false;
    int rank = 0;
    std::string name;
    engine::Sprite flag;  // none for the player's own entry
};

}  // namespace CoreUI
