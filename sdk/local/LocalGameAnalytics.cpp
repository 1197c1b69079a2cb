/*
 * Start-up sets the flag that Initialized() returns and logs one line.
 */
#include "sdk/local/LocalGameAnalytics.h"

#include <spdlog/spdlog.h>

namespace TavrickSDK {

void LocalGameAnalytics::Initialize() {
    initialized_ = true;
    spdlog::info("local game analytics: started (the game sends it no events)");
}

}  // namespace TavrickSDK
