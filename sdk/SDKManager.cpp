/*
 * Connects the game to the attribution and analytics services held in Sdk(). Awake sets the
 * attribution host, which has to be in place before Start launches ad revenue. The two event
 * methods are static and use no SDKManager instance.
 */
#include "sdk/SDKManager.h"

#include "sdk/AnalyticsManager.h"
#include "sdk/AttributionSdk.h"
#include "sdk/SdkServices.h"
#include "sdk/TK_Utils.h"

namespace TavrickSDK {

void SDKManager::Awake() {
    if (AttributionSdk* attribution = Sdk().attribution)
        attribution->SetHost(Sdk().attributionHostPrefix, Sdk().attributionHostName);
}

void SDKManager::Start() {
    if (GameplayAnalyticsSdk* gameplayAnalytics = Sdk().gameplayAnalytics) {
        gameplayAnalytics->Initialize();
        TK_Utils::Log("Gameplay analytics started");
    } else {
        TK_Utils::Log("No gameplay analytics SDK", LogType::Warning);
    }
    if (AttributionSdk* attribution = Sdk().attribution) {
        attribution->StartAdRevenue();
        TK_Utils::Log("Attribution ad revenue started");
    } else {
        TK_Utils::Log("No attribution SDK: attribution events are only logged", LogType::Warning);
    }
}

void SDKManager::PushAFEvent(const std::string& eventName) {
    if (AttributionSdk* attribution = Sdk().attribution)
        attribution->SendEvent(eventName, {});
    // Logged whether or not an SDK took the event, so the line is no proof of sending.
    TK_Utils::Log("af_sendEvent " + eventName);
}

void SDKManager::AddTrackingEvent(const std::string& log) {
    // With no AnalyticsManager the event is dropped without a log line.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogEvent(log);
}

}  // namespace TavrickSDK
