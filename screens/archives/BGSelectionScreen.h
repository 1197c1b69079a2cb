#pragma once
// Background selection, over the dressing screen: the doll in a camera frame, a strip of
// backgrounds (some locked until an ad), the pose list, and the ways out: back to dressing, the
// picture to the gallery, or the look into the archives.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "shell/KeyButtons.h"
#include "shell/ScreenContracts.h"

namespace ui {
class Button;
class RectTransform;
class ScrollRect;
}  // namespace ui

namespace CoreUI {

class BGSelectionItem;
class CameraFrame;
class PoseTab;

class BGSelectionScreen : public BGSelectionScreenBase, public KeyButtons {
  public:
    ui::Button* BackButton() const override { return backBtn.Get(); }
    // Set on the template.
    engine::Ref<ui::Button> backBtn, downloadBtn, saveBtn, poseBtn;
    engine::Ref<ui::ScrollRect> bgScroll;
    std::vector<engine::Ref<BGSelectionItem>> items;  // index = background id
    engine::Ref<CameraFrame> camFrame;
    engine::Ref<PoseTab> poseTab;

    engine::Ref<BGSelectionItem> currentItem;
    bool isUpdateContentCompleted = false;
    std::string currentVoicce;

    static constexpr float kMoveTime = 0.5f;
    static constexpr float kStripHeight = 262;
    static constexpr float kRatingDelay = 1.0f;
    static constexpr int kVoiceLines = 11;

    void Awake() override;

    void Show() override;
    void TransitionEffectUI();
    void OnClickBgItem(BGSelectionItem& item);

  private:
    void OnClickBackButton();
    void OnClickDownloadButton();
    void OnClickSaveButton();
    void OnClickPoseButton();
    void OnSaved(bool success);
    void PlayVoice();

    bool wired_ = false;
};

// The screen's template: the whole screen under `parent` (the screens' container), inactive, with
// the component on its root.
BGSelectionScreen* BuildBGSelectionScreen(engine::Node* parent);

}  // namespace CoreUI
