#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TavrickSDK {

enum class DATA_TYPE { NUMBER = 0, BOOLEAN = 1, STRING = 2 };

// One entry of the defaults asset: the remote key (also its preference key), its type and its
// default written as text.
struct RemoteConfigData {
    std::string VariableName;
    DATA_TYPE Type = DATA_TYPE::NUMBER;
    std::string DefaultValue;
};

// The defaults asset of the build: every remote value the game reads, with its type and default.
class TK_RemoteConfig {
  public:
    // Where the build writes it, inside the built-in resource folder (resources are named
    // without their extension).
    static constexpr std::string_view RESOURCE_PATH = "RemoteConfig/RemoteConfigData";

    // Nullopt (logged with the reason) when the file is missing or is not a defaults asset.
    // Entries that cannot be used are skipped, each logged.
    static std::optional<TK_RemoteConfig> Load(const std::filesystem::path& resourceDir);
    static std::optional<TK_RemoteConfig> Parse(std::string_view text, std::string_view origin);

    const std::vector<RemoteConfigData>& Data() const { return data_; }
    // The first entry with that name; null when there is none.
    const RemoteConfigData* Find(std::string_view key) const;

  private:
    std::vector<RemoteConfigData> data_;
};

}  // namespace TavrickSDK
