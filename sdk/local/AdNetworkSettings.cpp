/*
 * Builds the local ad network's settings from a JSON file. Load reads the file and hands its text
 * to Parse, which starts from the defaults and overwrites what the text validly sets: first the
 * shared top-level fields for all four formats, then each format's own object, then the single
 * settings. An unreadable file or a root that is not an object gives the defaults, while a bad
 * entry is logged and passed over and the rest still apply.
 */
#include "sdk/local/AdNetworkSettings.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "platform/Files.h"

namespace TavrickSDK {

namespace {

using nlohmann::json;

// Ties a JSON key to the AdFormatSettings member it sets and the range it must lie in, so a new
// numeric setting needs a row in kFields and no new parsing code.
struct Field {
    const char* name;
    double AdFormatSettings::*member;
    double min;
    double max;
    // Leaves min itself out of the range: for "seconds", 0 is refused and 0.5 accepted.
    bool minExclusive;
    // The range in words for the warning; it has to be kept in step with min, max and minExclusive
    // by hand.
    const char* range;
};

constexpr std::array<Field, 6> kFields = {{
    {"fill_rate", &AdFormatSettings::fillRate, 0, 1, false, "from 0 to 1"},
    {"load_latency_seconds", &AdFormatSettings::loadLatencySeconds, 0, 3600, false, "from 0 to 3600"},
    {"load_failure_rate", &AdFormatSettings::loadFailureRate, 0, 1, false, "from 0 to 1"},
    {"show_failure_rate", &AdFormatSettings::showFailureRate, 0, 1, false, "from 0 to 1"},
    {"seconds", &AdFormatSettings::seconds, 0, 3600, true, "above 0, up to 3600"},
    {"revenue_usd", &AdFormatSettings::revenueUsd, 0, 1000, false, "from 0 to 1000"},
}};

// Same order as the array of targets in Parse, which shares its index; swapping two names here
// alone would send their settings to the wrong format.
constexpr std::array<const char*, 4> kFormats = {"interstitial", "rewarded", "banner", "app_open"};

class Reader {
  public:
    explicit Reader(std::string_view origin) : origin_(origin) {}

    // Applies the fields of `object` to every format in `targets`.
    void ReadFields(const json& object, std::string_view where, AdFormatSettings* const* targets,
                    size_t count, bool topLevel) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            const std::string& key = it.key();
            // Parse handles these keys itself, so they are not unknown at the top level. Inside a
            // format object they mean nothing, and "banner.seed" is warned about and ignored.
            if (topLevel && (key == "auto_close" || key == "seed" || key == "network_type" || IsFormat(key)))
                continue;
            const Field* field = FindField(key);
            if (!field) {
                spdlog::warn("ad network settings {}: unknown setting \"{}{}\" ignored", origin_, where, key);
                continue;
            }
            std::optional<double> value = Number(it.value(), *field);
            if (!value) {
                spdlog::warn(
                    "ad network settings {}: \"{}{}\" must be a number {}, not {}; kept at its default",
                    origin_, where, key, field->range, it.value().dump());
                continue;
            }
            // Only a valid number gets here; a refused one leaves the targets as they were.
            for (size_t i = 0; i < count; ++i) targets[i]->*(field->member) = *value;
        }
    }

  private:
    static bool IsFormat(const std::string& key) {
        for (const char* f : kFormats) {
            if (key == f)
                return true;
        }
        return false;
    }
    static const Field* FindField(const std::string& key) {
        for (const Field& f : kFields) {
            if (key == f.name)
                return &f;
        }
        return nullptr;
    }
    static std::optional<double> Number(const json& v, const Field& field) {
        // A number in quotes, such as "0.5", is refused as well.
        if (!v.is_number())
            return std::nullopt;
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < field.min || d > field.max || (field.minExclusive && d <= field.min))
            return std::nullopt;
        return d;
    }

    // A view, so the text behind it has to outlive the Reader.
    std::string_view origin_;
};

// A channel name, not free text: it goes into every revenue record as is.
bool IsNetworkType(const std::string& s) {
    if (s.empty() || s.size() > 32)
        return false;
    for (char ch : s) {
        // Plain ASCII ranges keep the result independent of the locale: "net_2" passes, "Net-2"
        // fails.
        if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_'))
            return false;
    }
    return true;
}

}  // namespace

AdNetworkSettings AdNetworkSettings::Load(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / FILE_NAME;
    std::error_code ec;
    // With the error_code overload a failed check does not throw; it counts as a missing file.
    if (!std::filesystem::exists(file, ec)) {
        spdlog::info("local ad network: no settings at {}; every ad fills after 1 s", file.string());
        return {};
    }
    std::optional<std::string> text = platform::ReadTextFile(file);
    if (!text) {
        spdlog::error("local ad network: cannot read {}; using the default settings", file.string());
        return {};
    }
    return Parse(*text, file.string());
}

AdNetworkSettings AdNetworkSettings::Parse(std::string_view text, std::string_view origin) {
    AdNetworkSettings settings;
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number past double
        spdlog::error("ad network settings {} are not JSON ({}); using the default settings", origin,
                      e.what());
        return settings;
    }
    if (!root.is_object()) {
        spdlog::error(
            "ad network settings {} must be a JSON object of settings, not {}; using the default "
            "settings",
            origin, root.type_name());
        return settings;
    }

    Reader reader(origin);
    AdFormatSettings* all[] = {&settings.interstitial, &settings.rewarded, &settings.banner,
                               &settings.appOpen};
    // Has to run before the format objects so that they win: {"fill_rate": 0.5, "banner":
    // {"fill_rate": 1}} gives banner 1 and the others 0.5, whatever the order in the text.
    reader.ReadFields(root, "", all, std::size(all), true);
    for (size_t i = 0; i < kFormats.size(); ++i) {
        auto it = root.find(kFormats[i]);
        if (it == root.end())
            continue;
        if (!it->is_object()) {
            spdlog::warn("ad network settings {}: \"{}\" must be an object of settings; ignored", origin,
                         kFormats[i]);
            continue;
        }
        // Passes a single target, and the dot in the prefix makes a warning name the field as
        // "banner.fill_rate".
        reader.ReadFields(*it, std::string(kFormats[i]) + ".", &all[i], 1, false);
    }
    if (auto it = root.find("auto_close"); it != root.end()) {
        if (it->is_boolean())
            settings.autoClose = it->get<bool>();
        else
            spdlog::warn("ad network settings {}: \"auto_close\" must be true or false, not {}; kept false",
                         origin, it->dump());
    }
    if (auto it = root.find("seed"); it != root.end()) {
        // The parser marks whole numbers without a minus as unsigned, so -1 and 7.0 are refused.
        // The range is checked before the cast because 4294967296 would wrap to 0.
        if (it->is_number_unsigned() && it->get<uint64_t>() <= std::numeric_limits<uint32_t>::max())
            settings.seed = static_cast<uint32_t>(it->get<uint64_t>());
        else
            spdlog::warn(
                "ad network settings {}: \"seed\" must be a whole number from 0 to {}, not {}; a random "
                "seed is used",
                origin, std::numeric_limits<uint32_t>::max(), it->dump());
    }
    if (auto it = root.find("network_type"); it != root.end()) {
        if (it->is_string() && IsNetworkType(it->get<std::string>()))
            settings.networkType = it->get<std::string>();
        else
            spdlog::warn(
                "ad network settings {}: \"network_type\" must be 1 to 32 of a-z, 0-9 and _, not {}; kept "
                "\"{}\"",
                origin, it->dump(), settings.networkType);
    }
    return settings;
}

}  // namespace TavrickSDK
