#pragma once

#include <map>
#include <string>

#include "sdk/AdTypes.h"

namespace TavrickSDK {

using StringMap = std::map<std::string, std::string>;

// The attribution SDK with its ad-revenue add-on.
class AttributionSdk {
  public:
    virtual ~AttributionSdk() = default;

    virtual void SetHost(const std::string& hostPrefix, const std::string& hostName) = 0;
    virtual void SendEvent(const std::string& name, const StringMap& values) = 0;
    virtual void StartAdRevenue() = 0;
    virtual void LogAdRevenue(const std::string& networkName, const std::string& networkType, double revenue,
                              const std::string& currency, const StringMap& parameters) = 0;
};

// The gameplay analytics SDK: only initialised; the game sends it nothing of its own.
class GameplayAnalyticsSdk {
  public:
    virtual ~GameplayAnalyticsSdk() = default;
    virtual void Initialize() = 0;
};

}  // namespace TavrickSDK
