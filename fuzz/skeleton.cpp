// The skeleton JSON, and a skeleton posed from what it gives: every skin worn, every animation
// played through.
#include "skeleton/Skeleton.h"
#include "fuzz/FuzzSupport.h"
#include "skeleton/AnimationState.h"
#include "skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const skeleton::SkeletonData::LoadResult loaded =
        skeleton::SkeletonData::LoadFromText(fuzz::Text(data, size), "fuzz-skeleton");
    // Refused input is an ordinary outcome here; only a crash or a sanitizer report counts as a
    // failure.
    if (!loaded)
        return 0;
    skeleton::Skeleton sk(loaded.data);
    sk.SetToSetupPose();
    sk.UpdateWorldTransform();
    for (const skeleton::Skin& skin : loaded.data->Skins()) {
        sk.SetSkin(&skin);
        // Repeated for each skin, so the slots are set up under every one and not just the last.
        sk.SetSlotsToSetupPose();
    }
    skeleton::AnimationState state(loaded.data);
    for (const skeleton::Animation& animation : loaded.data->Animations()) {
        // The skeleton is not reset in between, so each animation starts from the pose the
        // previous one left.
        state.SetAnimation(0, animation, true);
        // Four steps of 0.25 advance the animation by 1 in total.
        for (int i = 0; i < 4; ++i) {
            state.Update(0.25f);
            state.Apply(sk);
            // Comes after Apply, because world transforms are worked out from the pose it sets.
            sk.UpdateWorldTransform();
        }
    }
    return 0;
}
