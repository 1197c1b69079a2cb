#pragma once
// One row of the ranking board's list: rank, flag and name; the player's own row is highlighted and
// shows the player's hearts instead of a flag.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Texture.h"
#include "screens/ranking/RankingPlayerData.h"

namespace engine {
class Node;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace CoreUI {

class RankingPlayerItem : public engine::Component {
  public:
    static constexpr engine::Color kOtherTint = engine::Color::FromBytes(255, 250, 237, 255);

    // Set on the template.
    engine::Ref<ui::Image> myBG;
    engine::Sprite mineSp, otherSp;
    engine::Ref<ui::Text> indexTxt;
    engine::Ref<ui::Text> nameTxt;
    engine::Ref<ui::Image> flag;
    engine::Ref<engine::Node> flagGO;
    engine::Ref<engine::Node> heartGO;
    engine::Ref<ui::Text> heartTxt;
    // The player's row shows the player's avatar where the flag would be.
    engine::Ref<engine::Node> avatarGO;
    engine::Ref<ui::Image> avatarImg;

    void SetData(const RankingPlayerData& data);
    std::string StandardizeName(const std::string& name) const { return name; }
};

}  // namespace CoreUI
