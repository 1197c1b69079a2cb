#pragma once

#include "sdk/AttributionSdk.h"

namespace TavrickSDK {

// The local game analytics SDK: only started, as the game sends it nothing.
class LocalGameAnalytics final : public GameAnalyticsSdk {
  public:
    void Initialize() override;
    bool Initialized() const { return initialized_; }

  private:
    bool initialized_ = false;
};

}  // namespace TavrickSDK
