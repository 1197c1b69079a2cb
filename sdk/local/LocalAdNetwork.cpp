/*
 * Simulates an ad mediation SDK with house ads, using timers and random rolls in place of a
 * server. Each format has a slot that goes from Empty to Loading and, if the roll succeeds, to
 * Ready; the full-screen formats then pass through Showing and back to Empty. Interstitials and
 * banners are loaded on request after Init, while rewarded ads reload themselves after a close or
 * a failure. HouseAdView supplies the timers and the display, and results reach the game through
 * the event handlers.
 */
#include "sdk/local/LocalAdNetwork.h"

#include <spdlog/spdlog.h>

#include "foundation/GameServices.h"
#include "platform/Reachability.h"
#include "sdk/local/HouseAdView.h"

namespace TavrickSDK {

namespace {

// Skips a handler that is not set. The argument types are deduced from both the handler and the
// call, so they must match exactly.
template <class... A>
void Raise(const std::function<void(A...)>& event, A... args) {
    if (event)
        event(std::move(args)...);
}

}  // namespace

// A non-zero seed makes the sequence of rolls repeatable; zero takes a seed from the system.
LocalAdNetwork::LocalAdNetwork(AdNetworkSettings settings)
    : settings_(settings), rng_(settings.seed != 0 ? settings.seed : std::random_device{}()) {}

// Timers and ad callbacks held by the view can outlive this object. They hold a weak reference to
// this flag and do nothing once it is false or gone.
LocalAdNetwork::~LocalAdNetwork() {
    *alive_ = false;
}

HouseAdView* LocalAdNetwork::View() {
    return HouseAdView::Instance();
}

// Without a view there is no timer, and the function is dropped, not run later.
void LocalAdNetwork::After(double seconds, std::function<void()> fn) {
    HouseAdView* view = View();
    if (!view)
        return;
    std::weak_ptr<bool> alive = alive_;
    view->After(seconds, [alive, fn = std::move(fn)] {
        if (auto a = alive.lock(); a && *a)
            fn();
    });
}

// Rates of 0 and 1 are exact and draw no number, so changing a rate to or from them shifts a
// seeded sequence. Otherwise a draw from 0 up to but not including 1 is compared: at 0.25, a draw
// of 0.1 succeeds and 0.25 does not.
bool LocalAdNetwork::Roll(double rate) {
    if (rate <= 0)
        return false;
    if (rate >= 1)
        return true;
    return std::uniform_real_distribution<double>(0, 1)(rng_) < rate;
}

// Returns nothing when the load succeeds. The fill roll applies only to loads that did not fail:
// with a failure rate of 0.2 and a fill rate of 0.5, 20% fail, 40% get no fill and 40% get an ad.
// A missing reachability service counts as online.
std::optional<AdError> LocalAdNetwork::RollLoad(const AdFormatSettings& format) {
    platform::Reachability* reach = Services().reachability;
    if (reach && !reach->IsReachable())
        return AdError{520, "No internet connection"};
    if (Roll(format.loadFailureRate))
        return AdError{510, "Load failed: server error"};
    if (!Roll(format.fillRate))
        return AdError{509, "No fill"};
    return std::nullopt;
}

void LocalAdNetwork::Impression(const AdFormatSettings& format, const char* adUnit) {
    ImpressionData data{NETWORK_NAME, INSTANCE_NAME, std::string("house-") + adUnit, adUnit,
                        format.revenueUsd};
    Raise(sdkEvents_.onImpressionDataReady, std::move(data));
}

void LocalAdNetwork::ValidateIntegration() {
    spdlog::info("local ad network: integration valid (house ads only; nothing leaves this machine)");
}

void LocalAdNetwork::SetMetaData(const std::string& key, const std::string& value) {
    spdlog::debug("local ad network: metadata {} = {}", key, value);
}

void LocalAdNetwork::OnApplicationPause(bool paused) {
    spdlog::debug("local ad network: application {}", paused ? "paused" : "resumed");
}

void LocalAdNetwork::Init(const std::string& appKey) {
    if (initialized_)
        return;
    // Set before the event so that a handler of onInitCompleted can already load an interstitial
    // or a banner.
    initialized_ = true;
    spdlog::info("local ad network: initialised with app key \"{}\"", appKey);
    Raise(sdkEvents_.onInitCompleted);
    LoadRewarded();
}

void LocalAdNetwork::LoadInterstitial() {
    if (!initialized_ || inter_ != Slot::Empty)
        return;
    inter_ = Slot::Loading;
    After(settings_.interstitial.loadLatencySeconds, [this] {
        if (inter_ != Slot::Loading)
            return;
        if (std::optional<AdError> error = RollLoad(settings_.interstitial)) {
            // The slot is emptied before the event, so the handler may call LoadInterstitial again
            // straight away.
            inter_ = Slot::Empty;
            Raise(interEvents_.onAdLoadFailed, *error);
            return;
        }
        inter_ = Slot::Ready;
        Raise(interEvents_.onAdReady);
    });
}

void LocalAdNetwork::ShowInterstitial() {
    if (inter_ != Slot::Ready) {
        Raise(interEvents_.onAdShowFailed, AdError{509, "No interstitial loaded"});
        return;
    }
    HouseAdView* view = View();
    HouseAdRequest request;
    request.kind = HouseAdKind::Interstitial;
    request.seconds = settings_.interstitial.seconds;
    request.autoClose = settings_.autoClose;
    std::weak_ptr<bool> alive = alive_;
    request.onClicked = [this, alive] {
        if (alive.lock())
            Raise(interEvents_.onAdClicked);
    };
    request.onClosed = [this, alive](bool) {
        if (!alive.lock())
            return;
        inter_ = Slot::Empty;
        Raise(interEvents_.onAdClosed);
    };
    // The order matters: the view is asked last, so a failed roll never puts an ad on screen. A
    // failed show also uses up the loaded ad.
    if (Roll(settings_.interstitial.showFailureRate) || !view || !view->ShowFullScreen(std::move(request))) {
        inter_ = Slot::Empty;
        Raise(interEvents_.onAdShowFailed, AdError{520, "Show failed"});
        return;
    }
    inter_ = Slot::Showing;
    Raise(interEvents_.onAdOpened);
    Raise(interEvents_.onAdShowSucceeded);
    Impression(settings_.interstitial, "interstitial");
}

void LocalAdNetwork::LoadRewarded() {
    if (rewarded_ != Slot::Empty)
        return;
    rewarded_ = Slot::Loading;
    After(settings_.rewarded.loadLatencySeconds, [this] {
        if (rewarded_ != Slot::Loading)
            return;
        if (std::optional<AdError> error = RollLoad(settings_.rewarded)) {
            rewarded_ = Slot::Empty;
            spdlog::debug("local ad network: rewarded load failed ({}); retry in {} s", error->ToString(),
                          REWARDED_RETRY_SECONDS);
            Raise(rewardedEvents_.onAdUnavailable);
            // If another load has started by then, LoadRewarded finds the slot taken and does
            // nothing.
            After(REWARDED_RETRY_SECONDS, [this] { LoadRewarded(); });
            return;
        }
        rewarded_ = Slot::Ready;
        Raise(rewardedEvents_.onAdAvailable);
    });
}

void LocalAdNetwork::ShowRewardedVideo() {
    if (rewarded_ != Slot::Ready) {
        Raise(rewardedEvents_.onAdShowFailed, AdError{509, "No rewarded video available"});
        return;
    }
    HouseAdView* view = View();
    HouseAdRequest request;
    request.kind = HouseAdKind::Rewarded;
    request.seconds = settings_.rewarded.seconds;
    request.autoClose = settings_.autoClose;
    std::weak_ptr<bool> alive = alive_;
    request.onClicked = [this, alive] {
        if (alive.lock())
            Raise(rewardedEvents_.onAdClicked);
    };
    // Runs when the countdown ends, with the ad still open, so the reward comes before onAdClosed.
    // Closing early raises onAdClosed alone.
    request.onCompleted = [this, alive] {
        if (alive.lock())
            Raise(rewardedEvents_.onAdRewarded);
    };
    request.onClosed = [this, alive](bool) {
        if (!alive.lock())
            return;
        rewarded_ = Slot::Empty;
        Raise(rewardedEvents_.onAdClosed);
        LoadRewarded();
    };
    if (Roll(settings_.rewarded.showFailureRate) || !view || !view->ShowFullScreen(std::move(request))) {
        rewarded_ = Slot::Empty;
        Raise(rewardedEvents_.onAdShowFailed, AdError{520, "Show failed"});
        LoadRewarded();
        return;
    }
    rewarded_ = Slot::Showing;
    // The one loaded ad is now in use; onAdAvailable follows once the reload started by onClosed
    // succeeds.
    Raise(rewardedEvents_.onAdUnavailable);
    Raise(rewardedEvents_.onAdOpened);
    Impression(settings_.rewarded, "rewarded_video");
}

void LocalAdNetwork::LoadBanner(BannerSize, BannerPosition position, bool) {
    if (!initialized_ || banner_ == Slot::Loading)
        return;
    bannerPosition_ = position;
    banner_ = Slot::Loading;
    After(settings_.banner.loadLatencySeconds, [this] {
        if (banner_ != Slot::Loading)
            return;
        if (std::optional<AdError> error = RollLoad(settings_.banner)) {
            banner_ = Slot::Empty;
            Raise(bannerEvents_.onAdLoadFailed, *error);
            return;
        }
        banner_ = Slot::Ready;
        Raise(bannerEvents_.onAdLoaded);
        // DisplayBanner may come before the load has finished; the wish is remembered and met
        // here.
        if (bannerWanted_)
            ShowBannerStrip();
    });
}

void LocalAdNetwork::DisplayBanner() {
    bannerWanted_ = true;
    if (banner_ == Slot::Ready)
        ShowBannerStrip();
}

void LocalAdNetwork::ShowBannerStrip() {
    HouseAdView* view = View();
    // A strip that is already up is left alone, so repeated calls do not count a second
    // impression.
    if (!view || view->IsBannerShown())
        return;
    std::weak_ptr<bool> alive = alive_;
    view->ShowBanner(bannerPosition_, [this, alive] {
        if (alive.lock())
            Raise(bannerEvents_.onAdClicked);
    });
    Impression(settings_.banner, "banner");
}

// Clearing the wish keeps a load still under way from showing the strip. The slot stays as it is,
// so a Ready banner can be displayed again without a new load.
void LocalAdNetwork::HideBanner() {
    bannerWanted_ = false;
    if (HouseAdView* view = View())
        view->HideBanner();
}

}  // namespace TavrickSDK
