#pragma once
// One audience comment of the judging: its text, a row of reaction icons and a reaction count.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace ui {
class Text;
}

namespace CoreUI {

class ReactIcon;

class CommentItem : public engine::Component {
  public:
    static constexpr int kMinReacts = 200, kMaxReacts = 600;

    // Set on the template.
    engine::Ref<ui::Text> commentTxt;
    std::vector<engine::Ref<ReactIcon>> icons;
    engine::Ref<ui::Text> reactTxt;

    // Icon j shows sprite j; an icon without a sprite is left as it is.
    void Show(const std::string& value, const std::vector<engine::Sprite>& sprites);
};

}  // namespace CoreUI
