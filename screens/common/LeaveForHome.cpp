/*
 * Passes the hub two callbacks for the transition: the first spawns home and may ask for an
 * interstitial, the second calls ShuffleItemAtHome and hides the screen being left. Without a hub
 * neither runs and `leaving` stays as it is.
 */
#include "screens/common/LeaveForHome.h"

#include "engine/Node.h"
#include "engine/Ref.h"
#include "sdk/MediationManager.h"
#include "shell/UIManager.h"

namespace CoreUI {

void LeaveForHome(engine::Component* leaving, bool askInterstitial) {
    UIManager* hub = UIManager::Instance();
    if (!hub)
        return;
    hub->ShowTransition(
        [askInterstitial] {
            if (UIManager* h = UIManager::Instance())
                h->SpawnHomeScreen();
            if (!askInterstitial)
                return;
            if (auto* ads = TavrickSDK::MediationManager::Instance())
                ads->ShowInterstitials(false, nullptr);
        },
        [self = engine::Ref<engine::Component>(leaving)] {
            // Hub and screen are checked when the callback runs, as either may be gone by then.
            if (UIManager* h = UIManager::Instance())
                h->ShuffleItemAtHome();
            if (self)
                self->GetNode().SetActive(false);
        },
        0.75f);
}

}  // namespace CoreUI
