#pragma once
// One background of the selection strip: its thumbnail in a tinted border, the chosen mark and the
// ad badge of a background still locked.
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

class BGSelectionScreen;

class BGSelectionItem : public engine::Component {
  public:
    // Set on the template.
    engine::Ref<ui::Image> myImg, border;
    engine::Ref<ui::Button> myBtn;
    engine::Ref<engine::Node> selectedGO, adsGO;
    engine::Color greenCol = engine::Color::FromBytes(120, 220, 170);
    engine::Color purpleCol = engine::Color::FromBytes(190, 158, 238);

    int id = 0;

    // Backgrounds below this id never lock.
    static constexpr int kFirstLocked = 2;

    void Awake() override;

    void Init(int _id);
    // The remote replacement's thumbnail.
    void UpdateContent();
    void SetNormalUI();
    void SetChoosedUI();
    bool IsLocked() const;
    void OnClick();

  private:
    bool wired_ = false;
};

}  // namespace CoreUI
