/*
 * Asks the mediation manager for a rewarded ad and turns its yes-or-no result into one of two
 * callbacks; a missing manager counts as not earned.
 */
#include "screens/common/RewardedAd.h"

#include "sdk/MediationManager.h"
#include "shell/UIManager.h"

namespace CoreUI {

void ShowRewardedOrNotice(std::function<void()> onEarned, std::function<void()> onMissed) {
    auto* ads = TavrickSDK::MediationManager::Instance();
    if (!ads) {
        if (UIManager* hub = UIManager::Instance())
            hub->ShowNoAdsAvailable();
        if (onMissed)
            onMissed();
        return;
    }
    // Both callbacks move into the lambda, so they stay alive however late the result comes.
    ads->ShowRewarded([onEarned = std::move(onEarned), onMissed = std::move(onMissed)](bool earned) {
        UIManager* hub = UIManager::Instance();
        if (!earned) {
            if (hub)
                hub->ShowNoAdsAvailable();
            if (onMissed)
                onMissed();
            return;
        }
        if (onEarned)
            onEarned();
        if (hub)
            hub->HideNoAds();
    });
}

}  // namespace CoreUI
