#pragma once

#include <string>

namespace TavrickSDK {

// An error an ad SDK reports: its own code and message.
struct AdError {
    int code = 0;
    std::string message;

    std::string ToString() const { return std::to_string(code) + ": " + message; }
};

// Mediation networks as the attribution SDK's ad-revenue channel names them.
enum class MediationNetwork { Custom, IronSource, GoogleAdMob, ApplovinMax };

inline const char* MediationNetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::IronSource:
            return "ironsource";
        case MediationNetwork::GoogleAdMob:
            return "googleadmob";
        case MediationNetwork::ApplovinMax:
            return "applovinmax";
        case MediationNetwork::Custom:
            break;
    }
    return "custom";
}

}  // namespace TavrickSDK
