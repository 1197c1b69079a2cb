/*
 * Runs the pulse as two legs that hand over to each other: each sets its starting scale, tweens to
 * the other size, and on completion starts the opposite leg.
 */
#include "shell/AutoZoomUI.h"

#include "engine/Node.h"
#include "engine/NodeTweens.h"

namespace CoreUI {

namespace {
bool NonZero(engine::Vec2 v) {
    return v.x != 0 || v.y != 0;
}
}  // namespace

void AutoZoomUI::OnEnable() {
    engine::Tween::KillTweensOf(&GetNode());
    // NonZero accepts a size with just one axis set, so {0, 1} pulses; a size of {0, 0} or a
    // duration of 0 leaves the node at scale 1 instead.
    if (NonZero(minSize) && NonZero(maxSize) && zoominDuration > 0 && zoomoutDuration > 0) {
        ZoomIn();
        return;
    }
    GetNode().SetLocalScale({1, 1, 0});
}

void AutoZoomUI::OnDisable() {
    engine::Tween::KillTweensOf(&GetNode());
}

void AutoZoomUI::ZoomIn() {
    GetNode().SetLocalScale({minSize.x, minSize.y, 0});
    engine::Tween::Scale(&GetNode(), {maxSize.x, maxSize.y, 0}, zoominDuration)
        .SetEase(zoominEase)
        .OnComplete([this] { ZoomOut(); });
}

void AutoZoomUI::ZoomOut() {
    GetNode().SetLocalScale({maxSize.x, maxSize.y, 0});
    engine::Tween::Scale(&GetNode(), {minSize.x, minSize.y, 0}, zoomoutDuration)
        .SetEase(zoomoutEase)
        .OnComplete([this] { ZoomIn(); });
}

}  // namespace CoreUI
