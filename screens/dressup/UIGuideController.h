#pragma once
// The tutorial overlay: an optional dark backdrop and a hand sliding back and forth beside a button
// that is lifted above the backdrop.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/Button.h"

namespace engine {
class Node;
}
namespace ui {
class Image;
class RectTransform;
}  // namespace ui

namespace CoreUI {

class UIGuideController : public engine::Component {
  public:
    static constexpr float kDarkAlpha = 0.75f;
    static constexpr float kFade = 0.25f;

    ui::UiEvent cancelEvent;  // raised by the template (a tap on the backdrop)
    engine::Ref<ui::RectTransform> handRect;
    engine::Ref<ui::Image> darkImg;
    engine::Vec2 startPos{}, endPos{};
    float duration = 0.3f;

    void Awake() override;

    void StartGuiding(ui::RectTransform* target, engine::Vec2 start, engine::Vec2 end, float angle,
                      float _duration, bool isShowDark);
    void MoveFromStartPos();
    void MoveFromEndPos();
    void Cancel();
    // Inactive at once, the highlighted element back in its place.
    void Hide();

    ui::RectTransform* Target() const { return target_.Get(); }

  private:
    void StopTweens();
    void PutTargetBack();

    engine::Ref<ui::RectTransform> target_;
    engine::Ref<engine::Node> targetParent_;
    int targetSibling_ = 0;
    bool wired_ = false;
};

// The overlay filling `parent`, inactive. Node names: namePrefix + "Guide", "GuideBackdrop",
// "GuideHand".
UIGuideController* BuildUIGuide(ui::RectTransform& parent, const std::string& namePrefix);

}  // namespace CoreUI
