#pragma once
// The audience's comments under the judging: every card gets one of five compliments and a
// shuffled row of reactions, then the column scrolls up slowly for half a minute.
#include <array>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Texture.h"

namespace ui {
class RectTransform;
}

namespace CoreUI {

class CommentItem;

class BattleCommentsController : public engine::Component {
  public:
    static constexpr std::array<std::string_view, 5> comments = {
        "You are gorgeous!", "Absolute angel on earth", "You look perfect without\nany makeup",
        "You are so radiant", "Teach me how to be like you"};
    static constexpr engine::Vec2 kLayoutStart{0, -460}, kLayoutEnd{0, 5300};
    static constexpr double kScrollTime = 30;

    // Set on the template.
    engine::Ref<ui::RectTransform> layout;
    std::vector<engine::Ref<CommentItem>> items;
    std::vector<engine::Sprite> lstSp;

    void Show();
};

}  // namespace CoreUI
