#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace TavrickSDK {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

// One event parameter: text or a floating-point number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;
};

// The analytics service and its start-up check.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    // Checks (and where it can, fixes) what the service needs; the status comes back once.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    // The name of the service's default application.
    virtual std::string DefaultAppName() const = 0;

    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetSessionTimeoutDuration(std::chrono::seconds timeout) = 0;
};

}  // namespace TavrickSDK
