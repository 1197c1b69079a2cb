#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "sdk/AnalyticsService.h"
#include "sdk/local/JsonLinesFile.h"

namespace TavrickSDK {

// The local analytics service: one JSON line per event in <data folder>/analytics.jsonl.
class JsonLinesAnalytics final : public AnalyticsService {
  public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    explicit JsonLinesAnalytics(const std::filesystem::path& dataDir);

    // Available when the file can be opened for appending.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    std::string DefaultAppName() const override { return "[DEFAULT]"; }
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetSessionTimeoutDuration(std::chrono::seconds timeout) override { sessionTimeout_ = timeout; }

    std::chrono::seconds SessionTimeout() const { return sessionTimeout_; }
    const JsonLinesFile& File() const { return file_; }

  private:
    JsonLinesFile file_;
    uint64_t seq_ = 0;
    std::chrono::seconds sessionTimeout_{0};
};

}  // namespace TavrickSDK
