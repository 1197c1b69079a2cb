#pragma once

#include <filesystem>
#include <string>

#include "sdk/AttributionSdk.h"
#include "sdk/local/JsonLinesFile.h"

namespace TavrickSDK {

// The local attribution SDK: events and ad-revenue records as JSON lines in
// <data folder>/attribution.jsonl.
class JsonLinesAttribution final : public AttributionSdk {
  public:
    static constexpr const char* FILE_NAME = "attribution.jsonl";

    explicit JsonLinesAttribution(const std::filesystem::path& dataDir);

    void SetHost(const std::string& hostPrefix, const std::string& hostName) override;
    void SendEvent(const std::string& name, const StringMap& values) override;
    void StartAdRevenue() override { adRevenueStarted_ = true; }
    // Ignored (logged) before StartAdRevenue, as the add-on would.
    void LogAdRevenue(const std::string& networkName, const std::string& networkType, double revenue,
                      const std::string& currency, const StringMap& parameters) override;

    const JsonLinesFile& File() const { return file_; }

  private:
    JsonLinesFile file_;
    uint64_t seq_ = 0;
    bool adRevenueStarted_ = false;
};

}  // namespace TavrickSDK
