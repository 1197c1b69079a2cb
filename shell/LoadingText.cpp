/*
 * Cycles a caption's dots from a routine that runs only while the component is enabled, starting
 * again from the bare word on each activation.
 */
#include "shell/LoadingText.h"

#include "ui/Text.h"

namespace CoreUI {

void LoadingText::OnEnable() {
    if (loadingTxt)
        loadingTxt->text = std::string(kFrames[0]);
    StartRoutine(WaitingCorou());
}

void LoadingText::OnDisable() {
    // Starts afresh on the next activation.
    StopAllRoutines();
}

engine::Routine LoadingText::WaitingCorou() {
    if (loadingTxt)
        loadingTxt->text = std::string(kFrames[0]);
    size_t counter = 0;
    for (;;) {
        co_await engine::WaitSeconds(kStepSeconds);
        if (loadingTxt)
            loadingTxt->text = std::string(kFrames[counter]);
        // Wraps from 3 to 0, so a cycle lasts 0.8 s.
        counter = (counter + 1) % kFrames.size();
    }
}

}  // namespace CoreUI
