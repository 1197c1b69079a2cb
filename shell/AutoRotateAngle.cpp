#include "shell/AutoRotateAngle.h"

#include "engine/Node.h"
#include "engine/NodeTweens.h"
#include "ui/RectTransform.h"

namespace CoreUI {

void AutoRotateAngle::OnEnable() {
    if (duration <= 0)
        duration = 0.5f;
    if (!myRect)
        return;
    engine::Node* node = &myRect->GetNode();
    engine::Tween::KillTweensOf(node);
    node->SetLocalEulerAngles(startVt);
    SwingOut();
}

// The tweens are bound to the rectangle, not to this component: they go on while it is inactive
// and end with the rectangle.
void AutoRotateAngle::SwingOut() {
    if (!myRect)
        return;
    engine::Tween::RotateLocal(&myRect->GetNode(), finishVt, duration)
        .SetDelay(0.5)
        .OnComplete([this, life = Life()] {
            if (!life.expired())
                SwingBack();
        });
}

void AutoRotateAngle::SwingBack() {
    if (!myRect)
        return;
    engine::Tween::RotateLocal(&myRect->GetNode(), startVt, 0.6 * duration).OnComplete([this, life = Life()] {
        if (!life.expired())
            SwingOut();
    });
}

}  // namespace CoreUI
