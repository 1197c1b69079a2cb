/*
 * Serves configuration values from a JSON file in two steps: a fetch reads the file into a pending
 * set, and activation makes that set the one lookups see. An activated value wins over a default
 * for the same key. Fetches are limited by a cache time and a sliding window, and their outcome is
 * kept in info_. Both steps run their callback before returning, also when the fetch failed.
 */
#include "sdk/local/LocalRemoteConfig.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "sdk/SdkServices.h"

namespace TavrickSDK {

LocalRemoteConfig::LocalRemoteConfig(const std::filesystem::path& dataDir, std::filesystem::path file)
    : LocalRemoteConfig(dataDir, std::move(file), Throttle{}) {}

LocalRemoteConfig::LocalRemoteConfig(const std::filesystem::path& dataDir, std::filesystem::path file,
                                     Throttle throttle)
    : file_(file.empty() ? dataDir / FILE_NAME : std::move(file)), throttle_(throttle) {}

std::optional<std::map<std::string, std::string>> LocalRemoteConfig::ParseValues(std::string_view text,
                                                                                 std::string* error) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number past double
        if (error)
            *error = std::string("parse error: ") + e.what();
        return std::nullopt;
    }
    if (!root.is_object()) {
        if (error)
            *error = "the top level is not an object of keys and values";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    // A null is left out rather than stored, so GetValue() falls back to the default for that key.
    for (auto it = root.begin(); it != root.end(); ++it) {
        const nlohmann::json& v = it.value();
        // dump() would keep the quotes around a string, so strings are taken directly: "on" gives
        // on, while true gives true.
        if (v.is_string())
            values[it.key()] = v.get<std::string>();
        else if (!v.is_null())
            values[it.key()] = v.dump();
        else
            spdlog::warn("remote config: \"{}\" is null and is left out", it.key());
    }
    return values;
}

// fetchTime is left alone and keeps the time of the last success.
void LocalRemoteConfig::Fail(FetchFailureReason reason) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = reason;
}

void LocalRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void()> done) {
    const auto now = Sdk().Now();
    // Only a success is cached: after a failed or throttled fetch the next call tries again. With
    // an expiration of 60 s, a success 59 s ago is reused and one 60 s ago is not; zero turns the
    // cache off.
    const bool cached = cacheExpiration.count() > 0 && info_.lastFetchStatus == LastFetchStatus::Success &&
                        now - info_.fetchTime < cacheExpiration;
    if (!cached) {
        // Times are added in call order, so the oldest is at the front. With 5 fetches per 60 s,
        // made at 0, 10, 20, 30 and 40 s, a sixth at 50 s is refused and may pass at 60 s.
        while (!recentFetches_.empty() && now - recentFetches_.front() >= throttle_.window)
            recentFetches_.pop_front();
        if (static_cast<int>(recentFetches_.size()) >= throttle_.maxFetches) {
            info_.throttledEndTime = recentFetches_.front() + throttle_.window;
            Fail(FetchFailureReason::Throttled);
            spdlog::warn("remote config: fetch throttled ({} fetches within {} s)", recentFetches_.size(),
                         throttle_.window.count());
        } else {
            // Recorded before the file is read, so failed reads count towards the limit. Refused
            // calls are not recorded and do not lengthen the wait.
            recentFetches_.push_back(now);
            std::error_code ec;
            std::optional<std::string> text =
                std::filesystem::exists(file_, ec) ? platform::ReadTextFile(file_) : std::nullopt;
            std::string error;
            std::optional<std::map<std::string, std::string>> values =
                text ? ParseValues(*text, &error) : std::nullopt;
            if (!text) {
                spdlog::warn("remote config: no {}; the fetch failed and the last values stay",
                             file_.string());
                Fail(FetchFailureReason::Error);
            } else if (!values) {
                spdlog::error(
                    "remote config: {} is not usable ({}); the fetch failed and the last values stay",
                    file_.string(), error);
                Fail(FetchFailureReason::Error);
            } else {
                // Only the pending set changes here; lookups keep the old values until
                // ActivateAsync().
                fetched_ = std::move(*values);
                fetchedSinceActivate_ = true;
                info_.lastFetchStatus = LastFetchStatus::Success;
                info_.lastFetchFailureReason = FetchFailureReason::None;
                info_.fetchTime = now;
            }
        }
    }
    if (done)
        done();
}

void LocalRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    bool changed = false;
    if (fetchedSinceActivate_) {
        // Compares contents, so activating a fetch of an unchanged file reports false.
        changed = active_ != fetched_;
        active_ = fetched_;
        fetchedSinceActivate_ = false;
    }
    if (done)
        done(changed);
}

// A key found in neither map gives a default-constructed value.
ConfigValue LocalRemoteConfig::GetValue(std::string_view key) const {
    if (auto it = active_.find(std::string(key)); it != active_.end())
        return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(std::string(key)); it != defaults_.end())
        return {it->second, ValueSource::Default};
    return {};
}

}  // namespace TavrickSDK
