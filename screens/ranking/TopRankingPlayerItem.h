#pragma once
// One podium place of the ranking board: a flag in its medal frame and a name.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "screens/ranking/RankingPlayerData.h"

namespace engine {
class Node;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace CoreUI {

class TopRankingPlayerItem : public engine::Component {
  public:
    // Set on the template. The flag's parent is its medal frame.
    engine::Ref<ui::Image> flag;
    engine::Ref<ui::Text> nameTxt;
    // The player's own place shows the player's avatar where the medal would be.
    engine::Ref<engine::Node> avatarGO;
    engine::Ref<ui::Image> avatarImg;

    void SetData(const RankingPlayerData& data);
    std::string StandardizeName(const std::string& name) const { return name; }
};

}  // namespace CoreUI
