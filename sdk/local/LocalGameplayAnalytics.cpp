/*
 * Start-up sets the flag that Initialized() returns and writes one log line.
 */
#include "sdk/local/LocalGameplayAnalytics.h"

#include <spdlog/spdlog.h>

namespace TavrickSDK {

void LocalGameplayAnalytics::Initialize() {
    initialized_ = true;
    spdlog::info("local gameplay analytics: started (the game sends it no events)");
}

}  // namespace TavrickSDK
