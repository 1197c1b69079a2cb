#pragma once
// The theme and opponent draw that opens a battle: the two slots clash in, the theme cards turn
// face up, a highlight runs over them while the opponent slot flickers through eight opponents, and
// one card is chosen and blinks. Start by tap, or by itself 3.5 s later; the versus intro follows.
// What was drawn is left in the hub: themeId, opponentName, opponentAvatar.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "screens/battle/BattleDraw.h"
#include "shell/ScreenContracts.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
}

namespace CoreUI {

class PKAvatarItem;
class ThemeItem;

class RandomThemeScreen : public RandomThemeScreenBase {
  public:
    static constexpr engine::Vec2 kLeftStart{-725, 21}, kRightStart{725, 21};
    static constexpr engine::Vec2 kLeftRest{-172, 21}, kRightRest{172, 21};
    static constexpr engine::Vec2 kStartBtnAway{0, -370}, kStartBtnIn{0, 0};
    static constexpr float kDrawsAfter = 1.0f;  // after the clash began
    static constexpr float kStepTime = 0.15f;   // one highlight, one opponent
    static constexpr float kAutoStart = 3.5f;   // after the final card

    // Set on the template.
    engine::Ref<PKAvatarItem> leftAvatar;
    engine::Ref<PKAvatarItem> rightAvatar;
    engine::Ref<engine::Node> vsGO;
    engine::Ref<ui::Button> startBtn;
    std::vector<engine::Ref<ThemeItem>> items;  // one card per theme id

    // What the opponent slot shows now.
    std::string opponentName;
    int opponentId = 0;
    engine::RoutineHandle randomThemeCorou;

    void Awake() override;

    void ShowVer2() override;
    void OnClickStartButton();
    int GetFinalBackgroundIndex(int sourceIndex);

    bool IsThemeChosen() const { return themeChosen_; }
    bool IsOpponentDrawn() const { return opponentDrawn_; }
    // The card the highlight is on, or -1.
    int HighlightedIndex() const { return current_; }

  private:
    void SetDefault();
    void Reveal();
    void Step1();
    engine::Routine RandomThemeCorou();
    void StartRandomOpponent();
    engine::Routine RandomOpponentCorou(OpponentLineup lineup);
    void ShowOpponent(int id, const std::string& name);
    // The opponent in the slot becomes the battle's.
    void CommitOpponent();
    void ChooseTheme(int index);
    int IndexOfId(int id) const;
    ThemeItem* Card(int index) const;

    int current_ = -1;
    bool themeChosen_ = false;
    bool opponentDrawn_ = false;
    bool wired_ = false;
};

// The screen's template under `parent` (the screens' container), inactive, with the component on
// its root and one card per theme.
RandomThemeScreen* BuildRandomThemeScreen(engine::Node* parent);

}  // namespace CoreUI
