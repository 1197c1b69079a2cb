#pragma once
// The saved looks, newest first, two to a row, each to wear at home, edit again or delete.
#include "engine/Ref.h"
#include "shell/KeyButtons.h"
#include "shell/ScreenContracts.h"
#include "ui/Canvas.h"

namespace ui {
class Button;
class RectTransform;
}  // namespace ui

namespace CoreUI {

class ArchivesScroller;

class ArchivesScreen : public ArchivesScreenBase, public KeyButtons {
  public:
    ui::Button* BackButton() const override { return backBtn.Get(); }
    // Set on the template.
    engine::Ref<ui::Button> backBtn;
    engine::Ref<ArchivesScroller> archivesScroll;
    engine::Ref<ui::RectTransform> archivesRect, bannerRect;

    // Laid out for the canvas by MultiScreen.
    float cellSize = kCellSize, archivesHei = ui::kReferenceHeight - kTopHeight;
    float gap = 90;

    static constexpr float kCellSize = 366;
    static constexpr float kTopHeight = 330;  // above the grid: the back button and the banner
    static constexpr float kMoveTime = 0.5f;

    void Awake() override;

    void Show() override;
    void TransitionEffectUI();
    void MultiScreen();
    float GetCellSize() const { return cellSize; }
    // Rebuilds the grid from the stored looks.
    void ReloadData();
    void OnClickBackButton();

  private:
    void Reveal();
    bool wired_ = false;
};

// The screen's template: the whole screen under `parent` (the screens' container), inactive, with
// the component on its root.
ArchivesScreen* BuildArchivesScreen(engine::Node* parent);

}  // namespace CoreUI
