/*
 * Keeps the layer's one SdkState record, built and registered for global reset on first use; the
 * reset clears it in place, so references into it stay valid.
 */
#include "sdk/SdkState.h"

#include "foundation/GlobalState.h"

namespace TavrickSDK {

SdkState& SdkGlobals() {
    static SdkState state;
    [[maybe_unused]] static const bool registered =
        RegisterGlobalState("sdk state", [] { SdkGlobals().Reset(); });
    return state;
}

void SdkState::Reset() {
    onAdsStateChange.RemoveAllListeners();
    onAnalyticsInitSuccess.RemoveAllListeners();
    isSkipResumeAds = false;
    isShowingAds = false;
    isAnalyticsReady = false;
}

}  // namespace TavrickSDK
