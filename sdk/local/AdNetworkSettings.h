#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "sdk/AdTypes.h"

namespace TavrickSDK {

// How the local ad network behaves for one ad format.
struct AdFormatSettings {
    double fillRate = 1;            // 0..1: share of loads that get an ad
    double loadLatencySeconds = 1;  // >= 0: time a load takes
    double loadFailureRate = 0;     // 0..1: share of loads that fail with a network error
    double showFailureRate = 0;     // 0..1: share of shows that fail
    double seconds = 5;             // > 0: countdown of a full-screen ad (rewarded: watch time)
    double revenueUsd = 0.01;       // >= 0: revenue of one impression
};

// The local ad network's settings, read from <data folder>/ad_network.json. Top-level values apply
// to every format; an object named after a format ("interstitial", "rewarded", "banner",
// "app_open") overrides them for that format. Anything missing keeps its default; anything that
// makes no sense is logged and keeps its default.
struct AdNetworkSettings {
    static constexpr const char* FILE_NAME = "ad_network.json";

    AdFormatSettings interstitial{1, 1, 0, 0, 5, 0.012};
    AdFormatSettings rewarded{1, 1, 0, 0, 15, 0.02};
    AdFormatSettings banner{1, 1, 0, 0, 5, 0.0008};
    AdFormatSettings appOpen{1, 1, 0, 0, 5, 0.006};
    bool autoClose = false;  // a full-screen ad closes itself when its countdown ends
    uint32_t seed = 0;       // 0: a new random sequence every run
    // The ad-revenue channel of every format: lower-case letters, digits and '_', up to 32.
    std::string networkType = DEFAULT_NETWORK_TYPE;

    static AdNetworkSettings Load(const std::filesystem::path& dataDir);
    static AdNetworkSettings Parse(std::string_view text, std::string_view origin);
};

}  // namespace TavrickSDK
