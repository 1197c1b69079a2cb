#pragma once

#include "sdk/AttributionSdk.h"

namespace TavrickSDK {

// The local gameplay analytics SDK: only started, as the game sends it nothing.
class LocalGameplayAnalytics final : public GameplayAnalyticsSdk {
  public:
    void Initialize() override;
    bool Initialized() const { return initialized_; }

  private:
    bool initialized_ = false;
};

}  // namespace TavrickSDK
