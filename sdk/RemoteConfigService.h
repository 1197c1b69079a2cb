#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace TavrickSDK {

// Where a value came from: Static means the service has no value at all for the key.
enum class ValueSource { Static, Default, Remote };

// A remote value as text, with the conversions the service offers.
struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;

    bool HasValue() const { return source != ValueSource::Static; }
    // Nullopt when the text is not a finite number.
    std::optional<double> DoubleValue() const;
    // "true", "t", "yes", "y", "on", "1" and "false", "f", "no", "n", "off", "0", "" in any case;
    // nullopt for anything else.
    std::optional<bool> BooleanValue() const;
    const std::string& StringValue() const { return text; }
};

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct ConfigInfo {
    using TimePoint = std::chrono::system_clock::time_point;
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    TimePoint throttledEndTime{};
    TimePoint fetchTime{};  // of the last successful fetch
};

// "2026-01-02 03:04:05 UTC"; what the layer's log lines show for service times.
std::string FormatUtcTime(std::chrono::system_clock::time_point time);

// The remote-configuration service: in-app defaults, fetch, activate, read.
class RemoteConfigService {
  public:
    virtual ~RemoteConfigService() = default;

    virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
    // Fetches unless values fetched within cacheExpiration are at hand; done runs once either way.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) = 0;
    // Makes the fetched values the active ones; done hears whether anything changed.
    virtual void ActivateAsync(std::function<void(bool)> done) = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;
    virtual ConfigInfo Info() const = 0;
};

}  // namespace TavrickSDK
