#pragma once
// One pose button of a pose list: plays its pose, unlocking it first by a rewarded ad when locked.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Node;
}
namespace ui {
class Button;
}

namespace CoreUI {

class PoseTab;

class PoseItemController : public engine::Component {
  public:
    int id = 0;               // pose number, given by the tab
    bool backToIdle = false;  // set per pose on the template
    engine::Ref<PoseTab> tab;
    engine::Ref<ui::Button> myBtn;
    engine::Ref<engine::Node> adsGO;       // locked badge
    engine::Ref<engine::Node> selectedGO;  // selection mark

    void Awake() override;

    void Init(int _id);
    void ShowSelected();
    void HideSelected();
    void OnClick();

  private:
    void PlayPose();
    bool wired_ = false;
};

}  // namespace CoreUI
