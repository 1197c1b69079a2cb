#pragma once
// One avatar of the avatars popup's horizontal list: the picture, a ring tinted green while it is
// the chosen one, and a tick.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
class Image;
}  // namespace ui

namespace CoreUI {

class AvatarsPopup;

class AvatarItem : public engine::Component {
  public:
    static constexpr engine::Color kChosenTint = engine::Color::FromBytes(64, 229, 31, 255);

    int id = 0;
    // Set on the template.
    engine::Ref<ui::Image> myImg;
    engine::Ref<ui::Button> myBtn;
    engine::Ref<ui::Image> outline;
    engine::Ref<engine::Node> selection;
    engine::Ref<AvatarsPopup> popup;  // told about taps

    void Awake() override;

    // Takes avatar `id`: its look from the stored choice, its picture from the hub's cache; the
    // item stays hidden until the picture is in.
    void Init(int id);
    void ShowSelection();
    void ShowNormal();

  private:
    void OnClick();
    void Wire();

    bool wired_ = false;
};

}  // namespace CoreUI
