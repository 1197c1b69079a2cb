#pragma once

#include "sdk/Signal.h"

namespace TavrickSDK {

// The SDK layer's process-wide flags and signals, in one record that ResetGlobalState puts back.
// The managers' static fields of the same names refer into it.
struct SdkState {
    Signal<bool> onAdsStateChange;    // MediationManager: IsShowingAds changed
    bool isSkipResumeAds = false;     // MediationManager: skip the next resume ad
    bool isShowingAds = false;        // MediationManager: a full-screen ad covers the game
    Signal<> onAnalyticsInitSuccess;  // AnalyticsManager: the service is ready
    bool isAnalyticsReady = false;    // AnalyticsManager: the service has started

    // Back as at start: no listeners, every flag down. (Events are not copied: their listeners
    // belong to them.)
    void Reset();
};

SdkState& SdkGlobals();

}  // namespace TavrickSDK
