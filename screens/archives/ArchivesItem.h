#pragma once
// One saved look in the archives grid: its thumbnail and the OK (wear at home), edit and delete
// buttons.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace ui {
class Button;
class Image;
class LayoutElement;
}  // namespace ui

namespace CoreUI {

class ArchivesItem : public engine::Component {
  public:
    // Set on the template.
    engine::Ref<ui::Image> content;
    engine::Ref<ui::Button> okBtn, editBtn, deleteBtn;
    engine::Ref<ui::LayoutElement> myLayout;

    std::string myPath;
    int myId = 0;

    void Awake() override;

    // Shows look `id`, or hides this slot when the look has no thumbnail file.
    void Init(int id);
    void SetCellSize(float size);
    void OnClickOkButton();
    void OnClickEditButton();
    void OnClickDeleteButton();

  private:
    bool wired_ = false;
};

}  // namespace CoreUI
