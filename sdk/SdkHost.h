#pragma once

#include <string>

namespace TavrickSDK {

// What the SDK layer asks of the game's hub and catalog. The shell implements it and sets it in
// Sdk().host at start, so this layer never includes the layers above it.
class SdkHost {
  public:
    virtual ~SdkHost() = default;

    // The first loading screen is still up.
    virtual bool IsFirstLoading() const = 0;
    // Ends the first loading at once (the app-open ad opened).
    virtual void EndFirstLoading() = 0;
    // Closes the ad-break countdown if it is showing.
    virtual void HideSpamAds() = 0;
    // The remote background configuration text (may be empty).
    virtual void BackgroundRemoteConfigHandle(const std::string& json) = 0;
    // The remote wardrobe catalog text "data_item" (may be empty).
    virtual void InitCatalog(const std::string& itemDataJson) = 0;
};

}  // namespace TavrickSDK
