#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/AdTypes.h"

namespace TavrickSDK {

struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdapterResponseInfo {
    std::string adSourceId;
    std::string adSourceName;
};

struct ResponseInfo {
    std::string responseId;
    std::optional<AdapterResponseInfo> loadedAdapter;

    std::string ToString() const {
        std::string text = "ResponseId: " + responseId;
        if (loadedAdapter)
            text += ", AdSourceName: " + loadedAdapter->adSourceName +
                    ", AdSourceId: " + loadedAdapter->adSourceId;
        return text;
    }
};

// Events of one loaded app-open ad.
struct AppOpenAdEvents {
    std::function<void(std::optional<AdValue>)> onAdPaid;
    std::function<void()> onAdImpressionRecorded;
    std::function<void()> onAdClicked;
    std::function<void()> onAdFullScreenContentOpened;
    std::function<void()> onAdFullScreenContentClosed;
    std::function<void(AdError)> onAdFullScreenContentFailed;
};

// A loaded app-open ad.
class AppOpenAd {
  public:
    virtual ~AppOpenAd() = default;
    virtual bool CanShowAd() = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;
    virtual void SetEvents(AppOpenAdEvents events) = 0;
};

enum class AppState { Foreground, Background };

inline const char* AppStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

// The app-open ad SDK with its app-state notifier.
class AppOpenAdSdk {
  public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

    virtual ~AppOpenAdSdk() = default;

    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // An ad or an error; an empty ad without an error is a failure too.
    virtual void Load(const std::string& unitId, LoadCallback done) = 0;
    // Empty unsubscribes.
    virtual void SetAppStateListener(std::function<void(AppState)> listener) = 0;

    // The name sent as "ad_platform" and the network type of its ad revenue.
    virtual std::string NetworkName() const = 0;
    virtual std::string NetworkType() const = 0;
};

}  // namespace TavrickSDK
