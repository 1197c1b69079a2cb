/*
 * Passes skin and animation requests to one skeleton and runs callbacks after a delay. The
 * skeleton methods do nothing while characterUI is null; the delayed actions do not need it and
 * run as routines of this component.
 */
#include "doll/UISkeletonController.h"

#include <algorithm>

#include "engine/Node.h"
#include "skeleton/SkeletonGraphic.h"

namespace SimpleDoll {

void UISkeletonController::SetSkin(std::string skin_name) {
    if (!characterUI)
        return;
    // Spaces are removed throughout, so "red hat" selects the skin "redhat".
    skin_name.erase(std::remove(skin_name.begin(), skin_name.end(), ' '), skin_name.end());
    skeleton::Skeleton& s = characterUI->GetSkeleton();
    s.SetSlotsToSetupPose();
    s.SetSkin(skin_name);
    // Repeated because the first reset ran under the old skin.
    s.SetSlotsToSetupPose();
    GetNode().SetActive(true);
}

void UISkeletonController::PlayAnimationNoLoop(const std::string& animation_name, int layer) {
    if (characterUI)
        characterUI->GetAnimationState().SetAnimation(layer, animation_name, false);
}

void UISkeletonController::PlayAnimationLooped(const std::string& animation_name, int layer) {
    if (characterUI)
        characterUI->GetAnimationState().SetAnimation(layer, animation_name, true);
}

void UISkeletonController::StartDelayAction(float time, std::function<void()> act) {
    // The values go in as parameters, which the coroutine copies; captures would die with this
    // temporary lambda while the routine still waits.
    StartRoutine([](float t, std::function<void()> a) -> engine::Routine {
        if (t > 0)
            co_await engine::WaitSeconds(t);
        if (a)
            a();
    }(time, std::move(act)));
}

void UISkeletonController::StartDelayAction(int frame, std::function<void()> act) {
    StartRoutine([](int f, std::function<void()> a) -> engine::Routine {
        for (int i = 0; i < f; ++i) co_await engine::WaitEndOfFrame();
        if (a)
            a();
    }(frame, std::move(act)));
}

void UISkeletonController::ResetAnim() {
    if (!characterUI)
        return;
    // Tracks go first so that no animation poses the skeleton again after the reset.
    characterUI->GetAnimationState().ClearTracks();
    characterUI->GetSkeleton().SetToSetupPose();
    characterUI->GetSkeleton().SetSlotsToSetupPose();
}

}  // namespace SimpleDoll
