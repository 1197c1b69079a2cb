#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "sdk/AdTypes.h"

namespace TavrickSDK {

// The interstitial format of the ad facade: the interval rule, the counters and events, and the
// load back-off.
class Interstitials : public engine::Component {
  public:
    // Frame times add up with rounding; an interval reached within this counts as reached.
    static constexpr double TIME_EPSILON = 1e-6;

    // Seconds before the next load after `attempt` consecutive failures: 2, 4, ... 64, then 64.
    static double RetryDelay(int attempt);

    void InitializeInterstitialAds();
    // Shows one when eligible and ready. Not initialised, or within the interval: the callback is
    // not called at all.
    void ShowInterstitial(bool isResume, std::function<void(bool)> callBack);

    void Update() override;
    void OnDestroy() override;

    bool IsInit() const { return _isInit; }
    // Seconds of game time since the last interstitial closed, or since initialisation.
    double TimeInter() const { return _timeInter; }
    int RetryAttempt() const { return _retryAttempt; }
    bool HasCallBack() const { return static_cast<bool>(_callBack); }

  private:
    // A false keeps the callback stored; a true forgets it.
    void CallBack(bool value);
    void LoadInterstitial();
    engine::Routine LoadAfter(double seconds);

    void OnAdReady();
    void OnAdLoadFailed(AdError error);
    void OnAdOpened();
    void OnAdShowSucceeded();
    void OnAdShowFailed(AdError error);
    void OnAdClicked();
    void OnAdClosed();

    int _retryAttempt = 0;
    double _timeInter = 0;
    std::function<void(bool)> _callBack;
    bool _isInit = false;
    engine::RoutineHandle retry_;
};

}  // namespace TavrickSDK
