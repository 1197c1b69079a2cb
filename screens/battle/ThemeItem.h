#pragma once
// One theme card of the draw: picture, title, and the highlight that runs over the cards and blinks
// on the chosen one. The card turns about its vertical axis; the flat UI draws that as a narrowing.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

struct BackgroundConfigData;

namespace engine {
class Node;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace CoreUI {

class ThemeItem : public engine::Component {
  public:
    static constexpr float kBlinkInterval = 0.15f;

    // Set on the template.
    int id = 0;
    engine::Ref<ui::Image> img;
    engine::Ref<engine::Node> darkGO;
    engine::Ref<ui::Text> nameTxt;

    // Highlight hidden, blinking stopped, card shown.
    void Init();
    // The remote replacement: its name as the title (upper case) and its own picture.
    void UpdateContent(const BackgroundConfigData& data);
    void ShowDark();
    void HideDark();
    // Blinks the highlight until the next Init.
    void HighlightDark();
    bool IsBlinking() const { return blink_.IsRunning(); }

    void LateUpdate() override;

  private:
    engine::Routine Blink();

    engine::RoutineHandle blink_;
    float shownYaw_ = 0;
};

}  // namespace CoreUI
