#pragma once

#include <functional>

#include "engine/Component.h"
#include "sdk/AdTypes.h"

namespace TavrickSDK {

// The rewarded format of the ad facade. The callback hears true when the reward is earned, false
// when the ad is unavailable, fails, or is closed before the reward (a reward reported after the
// close then still gives true). Rewarded videos are loaded by the SDK itself.
class Rewarded : public engine::Component {
  public:
    void InitializeRewardedAds();
    // Not initialised: the callback is not called at all.
    void ShowRewarded(std::function<void(bool)> callBack);
    void OnDestroy() override;

    bool IsInit() const { return _isInit; }
    bool HasCallBack() const { return static_cast<bool>(_callBack); }

  private:
    void CallBack(bool value);

    void OnAdAvailable();
    void OnAdUnavailable();
    void OnAdOpened();
    void OnAdRewarded();
    void OnAdClosed();
    void OnAdShowFailed(AdError error);
    void OnAdClicked();

    std::function<void(bool)> _callBack;
    bool _isInit = false;
};

}  // namespace TavrickSDK
