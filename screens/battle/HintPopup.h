#pragma once
// The battle theme's hint, opened over the dress-up screen as a battle begins: the theme's picture,
// its one-line description and the recommended items (the remote configuration may replace all
// three). Opening it also brings in the opponent's doll, aside, if it is not there yet.
#include <array>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "shell/ScreenContracts.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

namespace CoreUI {

class RecommendItem;

class HintPopup : public HintPopupBase {
  public:
    ui::Button* MainButton() const override { return startBtn.Get(); }
    static constexpr float kOpponentDelay = 0.3f;
    static constexpr std::array<const char*, 10> Descriptions = {
        "Friends gather for the best time of our lives!",
        "Summer is here, let's dress to impress.",
        "A cool spring wind breezes through you.",
        "The music is all that matters! Let's dance!",
        "Time to take the spotlight! You are a star!",
        "Dress up to suit the mature atmosphere.",
        "Romantic is the best word to describe this scenery.",
        "A healthy body makes a healthy mind. Time to exercise!",
        "A place of dreams, magic, and adventures!",
        "There is no place like home, where our true self is.",
    };

    // Set on the template.
    engine::Ref<ui::Image> bg;
    engine::Ref<ui::Button> startBtn;
    engine::Ref<ui::Text> description;
    std::vector<engine::Ref<RecommendItem>> items;

    void Awake() override;

    void Show(int themeId) override;
    using HintPopupBase::Show;

  private:
    void Fill(int themeId);
    void OnClickStartButton();

    bool wired_ = false;
};

// The popup's template under `parent` (the popups' container), inactive, with the component on its
// root and four recommended-item slots.
HintPopup* BuildHintPopup(engine::Node* parent);

}  // namespace CoreUI
