#include "screens/common/RewardedAd.h"

#include "sdk/MediationManager.h"
#include "shell/UIManager.h"

namespace CoreUI {

void ShowRewardedOrNotice(std::function<void()> onEarned) {
    auto* ads = TavrickSDK::MediationManager::Instance();
    if (!ads) {
        if (UIManager* hub = UIManager::Instance())
            hub->ShowNoAdsAvailable();
        return;
    }
    ads->ShowRewarded([onEarned = std::move(onEarned)](bool earned) {
        UIManager* hub = UIManager::Instance();
        if (!earned) {
            if (hub)
                hub->ShowNoAdsAvailable();
            return;
        }
        if (onEarned)
            onEarned();
        if (hub)
            hub->HideNoAds();
    });
}

}  // namespace CoreUI
