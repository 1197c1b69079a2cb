// The local ad network's settings file (ad_network.json).
#include "fuzz/FuzzSupport.h"
#include "sdk/local/AdNetworkSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const TavrickSDK::AdNetworkSettings s =
        TavrickSDK::AdNetworkSettings::Parse(fuzz::Text(data, size), "fuzz");
    // Whatever the file says, what comes out is in range.
    for (const TavrickSDK::AdFormatSettings* f : {&s.interstitial, &s.rewarded, &s.banner, &s.appOpen}) {
        const bool sane = f->fillRate >= 0 && f->fillRate <= 1 && f->loadFailureRate >= 0 &&
                          f->loadFailureRate <= 1 && f->showFailureRate >= 0 && f->showFailureRate <= 1 &&
                          f->loadLatencySeconds >= 0 && f->seconds > 0 && f->revenueUsd >= 0;
        if (!sane)
            __builtin_trap();
    }
    return 0;
}
