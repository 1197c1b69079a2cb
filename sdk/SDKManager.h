#pragma once

#include <string>

#include "sdk/TK_Singleton.h"

namespace TavrickSDK {

// Starts the attribution SDK's ad-revenue add-on and the gameplay analytics SDK, and carries the two
// event channels the game calls.
class SDKManager : public TK_Singleton<SDKManager> {
  public:
    void Awake() override;
    void Start() override;

    // An attribution event with an empty value dictionary.
    static void PushAFEvent(const std::string& eventName);
    // An analytics event without parameters, queued until the service is ready.
    static void AddTrackingEvent(const std::string& log);
};

}  // namespace TavrickSDK
