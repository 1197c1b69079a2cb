/*
 * Reads the remote config defaults from a JSON asset into a list of named, typed entries. Load
 * finds and reads the file, Parse checks it and builds the list, and Find looks an entry up by
 * name. A missing file or a wrong overall shape gives no config at all, while a bad entry costs
 * only itself. Default values are kept as text whatever their type, and each problem is logged.
 */
#include "sdk/RemoteConfigData.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/Extensions.h"
#include "platform/Files.h"
#include "sdk/TK_Utils.h"

namespace TavrickSDK {

namespace {

using nlohmann::json;

std::optional<DATA_TYPE> ParseType(const json& value) {
    // Type may be the enum's number or its name. 2.0 counts as a float in JSON, so it is refused
    // although 2 is accepted.
    if (value.is_number_integer()) {
        // A JSON integer too large for int64_t turns negative here and is refused, just as 3 or -1
        // is.
        const auto n = value.get<int64_t>();
        if (n >= 0 && n <= 2)
            return static_cast<DATA_TYPE>(n);
        return std::nullopt;
    }
    if (!value.is_string())
        return std::nullopt;
    std::string name = value.get<std::string>();
    // Case is ignored, so "Number" works. The lambda takes unsigned char because toupper is
    // undefined for other negative values.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (name == "NUMBER")
        return DATA_TYPE::NUMBER;
    if (name == "BOOLEAN")
        return DATA_TYPE::BOOLEAN;
    if (name == "STRING")
        return DATA_TYPE::STRING;
    return std::nullopt;
}

// Defaults are text; a number or boolean written without quotes is taken as its JSON text.
std::optional<std::string> ParseDefault(const json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number() || value.is_boolean())
        return value.dump();
    // A null gives an empty default, the same as leaving DefaultValue out.
    if (value.is_null())
        return std::string();
    return std::nullopt;
}

}  // namespace

std::optional<TK_RemoteConfig> TK_RemoteConfig::Load(const std::filesystem::path& resourceDir) {
    // An empty directory skips the search and ends in the same warning as a missing or unreadable
    // file.
    const std::optional<std::filesystem::path> file =
        resourceDir.empty() ? std::nullopt : platform::FindResource(resourceDir, RESOURCE_PATH, {".json"});
    std::optional<std::string> text = file ? platform::ReadTextFile(*file) : std::nullopt;
    if (!text) {
        TK_Utils::Log(
            fmt::format("Remote Config not set: no defaults asset {}.json in \"{}\"; remote values read "
                        "as 0, false or none and fetched values are not stored",
                        RESOURCE_PATH, resourceDir.string()),
            LogType::Warning);
        return std::nullopt;
    }
    return Parse(*text, file->string());
}

std::optional<TK_RemoteConfig> TK_RemoteConfig::Parse(std::string_view text, std::string_view origin) {
    auto refuse = [&](const std::string& why) -> std::optional<TK_RemoteConfig> {
        TK_Utils::Log(fmt::format("Remote Config not set: defaults asset {} {}", origin, why),
                      LogType::Error);
        return std::nullopt;
    };
    // With exceptions turned off, bad text comes back as a discarded value instead of throwing.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded())
        return refuse("is not valid JSON");
    // The list may be the root itself or sit under "Data"; the pointer picks one without copying
    // it.
    const json* entries = &root;
    if (root.is_object()) {
        auto it = root.find("Data");
        if (it == root.end())
            return refuse("has no \"Data\" list");
        entries = &*it;
    }
    if (!entries->is_array())
        return refuse("holds no list of entries");

    TK_RemoteConfig config;
    // Skipped entries are logged by their position in the list. An empty list still gives a
    // config, one with no entries, and not nullopt.
    for (size_t i = 0; i < entries->size(); ++i) {
        const json& entry = (*entries)[i];
        auto skip = [&](const std::string& why) {
            TK_Utils::Log(fmt::format("defaults asset {}: entry {} skipped: {}", origin, i, why),
                          LogType::Error);
        };
        if (!entry.is_object()) {
            skip("not an object");
            continue;
        }
        auto name = entry.find("VariableName");
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            skip("no VariableName");
            continue;
        }
        auto type = entry.find("Type");
        std::optional<DATA_TYPE> parsedType = type == entry.end() ? std::nullopt : ParseType(*type);
        if (!parsedType) {
            skip("Type is not NUMBER, BOOLEAN or STRING");
            continue;
        }
        auto def = entry.find("DefaultValue");
        std::optional<std::string> parsedDefault = def == entry.end() ? std::string() : ParseDefault(*def);
        if (!parsedDefault) {
            skip("DefaultValue is not text");
            continue;
        }
        RemoteConfigData data{name->get<std::string>(), *parsedType, std::move(*parsedDefault)};
        // This is only reported: the entry is still added, so Find returns it with its type and
        // the text as written.
        if (data.Type == DATA_TYPE::NUMBER && !Extensions::ConvertStringToInt(data.DefaultValue)) {
            TK_Utils::Log(fmt::format("defaults asset {}: the NUMBER default of \"{}\" is not an integer: "
                                      "\"{}\"; it reads as 0 until a value is fetched",
                                      origin, data.VariableName, data.DefaultValue),
                          LogType::Error);
        }
        config.data_.push_back(std::move(data));
    }
    return config;
}

const RemoteConfigData* TK_RemoteConfig::Find(std::string_view key) const {
    // Parse does not reject repeated names, and the first one wins here. The result points into
    // data_, so it is valid only while this config lives and its list is unchanged.
    for (const RemoteConfigData& entry : data_) {
        if (entry.VariableName == key)
            return &entry;
    }
    return nullptr;
}

}  // namespace TavrickSDK
