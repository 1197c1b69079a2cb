/*
 * Applies the enabled flag through the scene and hands routines to the scene's scheduler with this
 * component as owner.
 */
#include "engine/Component.h"

#include "engine/Node.h"
#include "engine/Scene.h"

namespace engine {

Scene& Component::GetScene() const {
    return node_->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Stored before the early return, so a change made under an inactive node is still remembered.
    enabled_ = enabled;
    if (!node_->ActiveInHierarchy() || destroying_)
        return;
    if (enabled) {
        GetScene().AwakeAndEnable(this);
    } else if (live_) {
        GetScene().LeaveLive(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return live_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return GetScene().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    GetScene().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    GetScene().Routines().StopAll(this);
}

}  // namespace engine
