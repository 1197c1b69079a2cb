#pragma once
// The transition cover: a wide strip that slides in from the right until it covers the screen, lets
// the caller swap screens underneath, and slides out to the left.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ui {
class RectTransform;
}

namespace CoreUI {

class TransitionUI : public engine::Component {
  public:
    using Action = std::function<void()>;

    // The sliding strip; its pivot and anchors sit on the left edge of the cover's rectangle.
    engine::Ref<ui::RectTransform> contentRect;

    engine::Vec2 mySize{};
    engine::Vec2 startPos{};   // just beyond the right edge
    engine::Vec2 midPos{};     // covering the screen
    engine::Vec2 finishPos{};  // just beyond the left edge
    bool isLoading = false;    // from ShowTransition until the cover has left
    bool isGoingMid = false;   // the cover rests over the screen

    // Strip room beyond the screen while covering: on the left and on the right.
    static constexpr float kSpareLeft = 918;
    static constexpr float kSpareRight = 1183;
    static constexpr float kHideDuration = 1;

    void MultiScreen(float totalWid, float totalHei);
    bool IsLoading() const { return isLoading; }
    void ShowTransition(Action act1, Action act2, float timeWait);
    void HideTransition(Action act);

    void OnDisable() override;

  private:
    void StartLoading(float duration, Action act);
    void FinishLoading(float duration, Action act);
    engine::Routine WaitingToGoMid(Action act);
    void Deactivate();
};

// The cover as the scene needs it, last child of `parent` (the topmost canvas, above screens and
// popups), laid out for the parent's size. The hub lays it out again from its own canvas size.
TransitionUI* BuildTransitionUI(ui::RectTransform& parent);

}  // namespace CoreUI
