#pragma once
// The drop-down list of poses under a pose button; remembers the chosen pose.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TweenManager.h"

namespace ui {
class RectTransform;
}

namespace CoreUI {

class PoseItemController;

class PoseTab : public engine::Component {
  public:
    static constexpr float wid = 160;
    static constexpr float maxHei = 450;
    static constexpr float duration = 0.35f;

    int currentPoseId = 1;
    engine::Ref<ui::RectTransform> myRect;
    std::vector<engine::Ref<PoseItemController>> items;

    void ScaleUp();
    void ScaleDown();
    void UpdateSelected(int id);

    bool IsOpen() const;

  private:
    void SetHeight(float h);
    PoseItemController* Item(int index) const;
    engine::TweenHandle sizeTween_;
};

// The list with its three poses, folded and inactive, pivot at its top centre so it unfolds
// downwards from where the caller puts it. Node names start with `namePrefix` ("HomePose" gives
// "HomePoseTab", "HomePoseItem1"...), so two screens' lists never share names.
PoseTab* BuildPoseTab(ui::RectTransform& parent, const std::string& namePrefix);

}  // namespace CoreUI
