/*
 * Turns each analytics event into one JSON record and appends it to the log file.
 * CheckAndFixDependencies opens that file early to report availability, but logging does not
 * depend on it, since Append opens the file itself.
 */
#include "sdk/local/JsonLinesAnalytics.h"

#include <nlohmann/json.hpp>

#include "sdk/SdkServices.h"

namespace TavrickSDK {

JsonLinesAnalytics::JsonLinesAnalytics(const std::filesystem::path& dataDir) : file_(dataDir / FILE_NAME) {}

void JsonLinesAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const DependencyStatus status =
        file_.Open() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    if (done)
        done(status);
}

void JsonLinesAnalytics::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void JsonLinesAnalytics::LogEvent(const std::string& name,
                                  const std::vector<AnalyticsParameter>& parameters) {
    // Starts as an object so that an event without parameters is written as {} and not null. A
    // repeated parameter name keeps the last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters) {
        if (const double* number = std::get_if<double>(&p.value))
            params[p.name] = *number;
        else
            params[p.name] = std::get<std::string>(p.value);
    }
    // The number is used up even if the append fails.
    file_.Append(nlohmann::ordered_json{{"time", JsonLinesFile::IsoUtc(Sdk().Now())},
                                        {"seq", ++seq_},
                                        {"event", name},
                                        {"params", std::move(params)}});
}

}  // namespace TavrickSDK
