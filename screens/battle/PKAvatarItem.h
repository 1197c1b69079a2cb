#pragma once
// A contestant's slot on the battle screens: the avatar, the name below it, and the question mark
// shown while the opponent is still unknown.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace engine {
class Node;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace CoreUI {

class PKAvatarItem : public engine::Component {
  public:
    // Set on the template.
    engine::Ref<ui::Image> myImg;
    engine::Ref<ui::Text> nameTxt;
    engine::Ref<engine::Node> questionGO;

    // No picture, no name, no question mark; the slot shown.
    void Init();
    void ShowName(const std::string& name);
    void SetAvatar(const engine::Sprite& sprite);
    void ShowQuestionUI();
};

}  // namespace CoreUI
