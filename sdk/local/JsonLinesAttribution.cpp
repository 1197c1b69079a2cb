/*
 * Writes attribution events and ad-revenue records to one JSON-lines file, told apart by their
 * "type" field. Both kinds draw from the same counter, so "seq" gives their order across the whole
 * file. Events are accepted at once, while revenue is accepted only after StartAdRevenue.
 */
#include "sdk/local/JsonLinesAttribution.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "sdk/SdkServices.h"

namespace TavrickSDK {

JsonLinesAttribution::JsonLinesAttribution(const std::filesystem::path& dataDir)
    : file_(dataDir / FILE_NAME) {}

void JsonLinesAttribution::SetHost(const std::string& hostPrefix, const std::string& hostName) {
    spdlog::debug("local attribution: host \"{}\" \"{}\" (nothing is sent anywhere)", hostPrefix, hostName);
}

// The result of Append is ignored: a failed write is logged there, and its sequence number is not
// reused.
void JsonLinesAttribution::SendEvent(const std::string& name, const StringMap& values) {
    file_.Append(nlohmann::ordered_json{{"time", JsonLinesFile::IsoUtc(Sdk().Now())},
                                        {"seq", ++seq_},
                                        {"type", "event"},
                                        {"event", name},
                                        {"values", values}});
}

void JsonLinesAttribution::LogAdRevenue(const std::string& networkName, const std::string& networkType,
                                        double revenue, const std::string& currency,
                                        const StringMap& parameters) {
    // Returns before the counter is raised, so a dropped record leaves no gap in "seq".
    if (!adRevenueStarted_) {
        spdlog::warn("local attribution: ad revenue before the add-on started; dropped");
        return;
    }
    file_.Append(nlohmann::ordered_json{{"time", JsonLinesFile::IsoUtc(Sdk().Now())},
                                        {"seq", ++seq_},
                                        {"type", "ad_revenue"},
                                        {"network", networkName},
                                        {"network_type", networkType},
                                        {"revenue", revenue},
                                        {"currency", currency},
                                        {"params", parameters}});
}

}  // namespace TavrickSDK
