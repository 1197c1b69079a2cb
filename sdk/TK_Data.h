#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace TavrickSDK {

// Remote values as the game reads them: the value cached in the preference store under the key's
// own name, else the default of the defaults asset.
class TK_Data {
  public:
    TK_Data() = delete;

    static constexpr const char* KEY_AF_INTER_DISPLAYED_TIMES = "af_inters_displayed_times";

    // 0 when the key is not in the defaults asset (logged); a default that is not an integer
    // reads as 0.
    static int GetIntData(std::string_view key);
    // Default: true only when the asset's default is "true" in any letter case.
    static bool GetBoolData(std::string_view key);
    // None when the key is not in the defaults asset (logged).
    static std::optional<std::string> GetStringData(std::string_view key);

    // Interstitials ever opened on this install.
    static int AFInterDisplayedTime();
    static void SetAFInterDisplayedTime(int value);
};

}  // namespace TavrickSDK
