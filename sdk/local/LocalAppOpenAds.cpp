/*
 * Serves full-screen app-open ads from local settings and tells the game when the app moves
 * between foreground and background. A load waits out the configured latency on the house-ad
 * view's timer, rolls for failure and fill, and hands the caller an error or a one-use Ad. That ad
 * draws through the same view and reports its own events. Timers and listeners in the view can
 * outlive this object, so they hold a weak pointer to alive_ and do nothing once it has expired.
 */
#include "sdk/local/LocalAppOpenAds.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "foundation/GameServices.h"
#include "platform/Reachability.h"
#include "sdk/local/HouseAdView.h"

namespace TavrickSDK {

// One loaded house app-open ad; usable once.
class LocalAppOpenAds::Ad final : public AppOpenAd, public std::enable_shared_from_this<LocalAppOpenAds::Ad> {
  public:
    Ad(const AdFormatSettings& format, bool autoClose, bool showFails, std::string responseId)
        : format_(format), autoClose_(autoClose), showFails_(showFails), responseId_(std::move(responseId)) {}

    // Destroy() sets used_ as well, so a destroyed ad cannot be shown either.
    bool CanShowAd() override { return !used_; }
    void SetEvents(AppOpenAdEvents events) override { events_ = std::move(events); }
    std::optional<ResponseInfo> GetResponseInfo() const override {
        // The info stays readable after the ad was shown; only Destroy() withdraws it.
        if (destroyed_)
            return std::nullopt;
        return ResponseInfo{responseId_, AdapterResponseInfo{SOURCE_ID, SOURCE_NAME}};
    }
    void Destroy() override {
        destroyed_ = true;
        used_ = true;
        // The click and close callbacks read events_ when they fire, so clearing it also silences
        // an ad that is still on screen.
        events_ = {};
    }

    void Show() override {
        HouseAdView* view = HouseAdView::Instance();
        // The first match wins: a used ad reports that reason even if it was also rolled to fail.
        const char* failure = used_        ? "Ad already used"
                              : showFails_ ? "Show failed"
                              : !view      ? "No scene"
                                           : nullptr;
        if (failure) {
            // A failed attempt spends the ad too, so trying again reports "Ad already used".
            used_ = true;
            if (events_.onAdFullScreenContentFailed)
                events_.onAdFullScreenContentFailed(AdError{520, failure});
            return;
        }
        // The callbacks hold the ad weakly: if its owner drops it while it is on screen, later
        // clicks and the close go unreported. This needs the ad to be owned by a shared_ptr, as
        // Load() makes it.
        std::weak_ptr<Ad> self = weak_from_this();
        HouseAdRequest request;
        request.kind = HouseAdKind::AppOpen;
        request.seconds = format_.seconds;
        request.autoClose = autoClose_;
        request.onClicked = [self] {
            if (auto ad = self.lock(); ad && ad->events_.onAdClicked)
                ad->events_.onAdClicked();
        };
        request.onClosed = [self](bool) {
            if (auto ad = self.lock(); ad && ad->events_.onAdFullScreenContentClosed)
                ad->events_.onAdFullScreenContentClosed();
        };
        // Set before the view is asked, so the ad stays spent even when the view refuses it.
        used_ = true;
        if (!view->ShowFullScreen(std::move(request))) {
            if (events_.onAdFullScreenContentFailed)
                events_.onAdFullScreenContentFailed(AdError{520, "Another ad is on screen"});
            return;
        }
        // Copies: a handler may destroy this ad.
        AppOpenAdEvents events = events_;
        if (events.onAdFullScreenContentOpened)
            events.onAdFullScreenContentOpened();
        if (events.onAdImpressionRecorded)
            events.onAdImpressionRecorded();
        // Revenue goes out in millionths of a dollar: 0.0125 becomes 12500. Rounding keeps a
        // product just under a whole number from losing one.
        if (events.onAdPaid)
            events.onAdPaid(AdValue{static_cast<int64_t>(std::llround(format_.revenueUsd * 1e6)), "USD"});
    }

  private:
    AdFormatSettings format_;
    bool autoClose_;
    bool showFails_;
    std::string responseId_;
    AppOpenAdEvents events_;
    bool used_ = false;
    bool destroyed_ = false;
};

// A nonzero seed makes the rolls repeatable (7 starts the generator at 8); zero draws a random
// seed.
LocalAppOpenAds::LocalAppOpenAds(AdNetworkSettings settings)
    : settings_(settings), rng_(settings.seed != 0 ? settings.seed + 1 : std::random_device{}()) {}

LocalAppOpenAds::~LocalAppOpenAds() {
    *alive_ = false;
    if (HouseAdView* view = HouseAdView::FindInstance())
        view->onApplicationPause.RemoveListener(pauseListener_);
}

HouseAdView* LocalAppOpenAds::View() {
    return HouseAdView::Instance();
}

void LocalAppOpenAds::ReportState(AppState state) {
    if (listener_)
        listener_(state);
}

// Only the first call adds the pause listener and reports the foreground, so the view and the
// state listener must be in place by then. Each call runs onComplete before returning.
void LocalAppOpenAds::Initialize(std::function<void()> onComplete) {
    if (!initialized_) {
        initialized_ = true;
        if (HouseAdView* view = View()) {
            std::weak_ptr<bool> alive = alive_;
            pauseListener_ = view->onApplicationPause.AddListener([this, alive](bool paused) {
                if (alive.lock())
                    ReportState(paused ? AppState::Background : AppState::Foreground);
            });
        }
        // The game has just come to the foreground.
        ReportState(AppState::Foreground);
    }
    if (onComplete)
        onComplete();
}

void LocalAppOpenAds::Load(const std::string& unitId, LoadCallback done) {
    HouseAdView* view = View();
    // Without a view there is no timer to wait on, so the error arrives before Load() returns.
    if (!view) {
        if (done)
            done(nullptr, AdError{0, "No scene to show ads in"});
        return;
    }
    const AdFormatSettings& format = settings_.appOpen;
    auto finish = [this, unitId, done = std::move(done), format] {
        auto roll = [this](double rate) {
            // Rates of 1 and above or 0 and below are settled without drawing a number.
            return rate >= 1 || (rate > 0 && std::uniform_real_distribution<double>(0, 1)(rng_) < rate);
        };
        // A missing connection comes first, then failure, then fill, which is rolled only if the
        // load did not fail. With a failure rate of 0.1 and a fill rate of 0.8, 0.9 * 0.8 = 72% of
        // connected loads bring an ad.
        platform::Reachability* reach = Services().reachability;
        std::optional<AdError> error;
        if (reach && !reach->IsReachable())
            error = AdError{2, "No internet connection"};
        else if (roll(format.loadFailureRate))
            error = AdError{0, "Internal error"};
        else if (!roll(format.fillRate))
            error = AdError{3, "No fill"};
        if (!done)
            return;
        if (error) {
            done(nullptr, error);
            return;
        }
        // Whether the show will fail is settled now and carried in the ad until Show().
        const bool showFails = roll(format.showFailureRate);
        done(std::make_shared<Ad>(format, settings_.autoClose, showFails,
                                  unitId + "-" + std::to_string(++loads_)),
             std::nullopt);
    };
    std::weak_ptr<bool> alive = alive_;
    // `finish` uses `this`, so the flag is checked before it runs.
    view->After(format.loadLatencySeconds, [alive, finish = std::move(finish)] {
        if (alive.lock())
            finish();
    });
}

}  // namespace TavrickSDK
