#pragma once

#include <string>

namespace TavrickSDK {

// An error an ad SDK reports: its own code and message.
struct AdError {
    int code = 0;
    std::string message;

    std::string ToString() const { return std::to_string(code) + ": " + message; }
};

// The ad-revenue channel the attribution SDK files an ad network's revenue under, when the ad
// settings name none.
inline constexpr const char* DEFAULT_NETWORK_TYPE = "custom";

}  // namespace TavrickSDK
