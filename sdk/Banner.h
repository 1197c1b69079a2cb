#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "sdk/AdTypes.h"

namespace TavrickSDK {

// The banner format of the ad facade: loads once at the facade's position, backs off on failures.
class Banner : public engine::Component {
  public:
    void InitializeBannerAds();
    // Displays (true) or hides (false) the banner, once initialised.
    void ShowBanner(bool isEnable);
    void OnDestroy() override;

    bool IsInit() const { return _isInit; }
    int RetryAttempt() const { return _retryAttempt; }

  private:
    void LoadBanner();
    engine::Routine LoadAfter(double seconds);

    void OnAdLoaded();
    void OnAdLoadFailed(AdError error);
    void OnAdClicked();
    void OnAdScreenPresented();
    void OnAdScreenDismissed();
    void OnAdLeftApplication();

    bool _isInit = false;
    int _retryAttempt = 0;
    engine::RoutineHandle retry_;
};

}  // namespace TavrickSDK
