#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "sdk/AdMediationSdk.h"
#include "sdk/AnalyticsService.h"
#include "sdk/AttributionSdk.h"
#include "sdk/Signal.h"
#include "sdk/TK_Singleton.h"

namespace TavrickSDK {

class Interstitials;
class Rewarded;
class Banner;

// The one place through which the game shows full-screen and banner ads. Drives the mediation SDK
// through its three format components on the same node, forwards impression revenue to analytics
// and attribution, and shows an interstitial when the app returns to the foreground.
class MediationManager : public TK_Singleton<MediationManager> {
  public:
    static constexpr double RESUME_DELAY_SECONDS = 0.5;

    // Raised when IsShowingAds changes. (Both static fields live in SdkGlobals().)
    static Signal<bool>& onAdsStateChange;
    // A full-screen ad covers the game.
    static bool IsShowingAds();
    // Skips the next resume ad; set just before the app loses focus for its own reasons.
    static bool& IsSkipResumeAds;

    std::string APP_KEY = "velmora-local";  // a setting of the build

    BannerPosition BANNER_POSITION() const { return _bannerPosition; }

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focus) override;

    // An interstitial if one is due; the callback may be empty.
    void ShowInterstitials(bool isResume, std::function<void(bool)> callBack);
    void ShowRewarded(std::function<void(bool)> callBack);
    void ShowBanner(bool isEnable);

    static void ToggleIsShowingAds(bool isShowing);
    static void LogAdRevenue(const std::string& adsNetwork, const std::string& networkType, double revenue,
                             const std::string& currency, const StringMap& dictionary);
    // Closes the ad-break countdown through the hub; a failure there is ignored.
    static void HideAdBreak();

    Interstitials* InterAd() const { return _interAd.Get(); }
    Rewarded* RewardAd() const { return _rewardAd.Get(); }
    Banner* BannerAd() const { return _bannerAd.Get(); }
    size_t PendingImpressions() const { return _listTempImpressionData.size(); }

  protected:
    void OnSingletonDestroy() override;

  private:
    void OnInitCompleted();
    void OnImpressionDataReady(ImpressionData impression);
    void OnAnalyticsInitSuccess();
    engine::Routine ResumeAdsCorou();

    engine::Ref<Interstitials> _interAd;
    engine::Ref<Rewarded> _rewardAd;
    engine::Ref<Banner> _bannerAd;
    BannerPosition _bannerPosition = BannerPosition::Bottom;
    std::vector<std::vector<AnalyticsParameter>> _listTempImpressionData;
    Signal<>::Id analyticsListener_ = 0;
    engine::RoutineHandle resume_;
};

}  // namespace TavrickSDK
