/*
 * Reads remote values in two steps: Entry finds the key in the defaults asset, then the preference
 * store gives the cached value, with the asset's default as the fallback. The interstitial counter
 * uses the same store but skips the first step, so it needs no entry in the asset.
 */
#include "sdk/TK_Data.h"

#include "foundation/Extensions.h"
#include "foundation/GameServices.h"
#include "platform/PreferenceStore.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/TK_Utils.h"

namespace TavrickSDK {

namespace {

// The asset decides which keys exist: a value cached in the store is not read when its key has no
// entry.
const RemoteConfigData* Entry(std::string_view key) {
    AnalyticsManager* analytics = AnalyticsManager::Instance();
    const RemoteConfigData* entry = analytics ? analytics->GetRemoteConfigData(key) : nullptr;
    if (!entry)
        TK_Utils::Log("Fetching Remote Config Data Key " + std::string(key) + " not found!",
                      LogType::Warning);
    return entry;
}

int ReadInt(std::string_view key, int fallback) {
    platform::PreferenceStore* prefs = Services().prefs;
    return prefs ? prefs->GetInt(key, fallback) : fallback;
}

}  // namespace

int TK_Data::GetIntData(std::string_view key) {
    const RemoteConfigData* entry = Entry(key);
    if (!entry)
        return 0;
    // The default is converted on every call but counts only when the store has no value or there
    // is no store.
    return ReadInt(entry->VariableName, Extensions::ConvertStringToInt(entry->DefaultValue).value_or(0));
}

bool TK_Data::GetBoolData(std::string_view key) {
    const RemoteConfigData* entry = Entry(key);
    if (!entry)
        return false;
    const int fallback = TK_Utils::StringToBool(entry->DefaultValue) ? 1 : 0;
    // Booleans are kept as integers, and a cached value other than 1, such as 2, reads as false.
    return ReadInt(entry->VariableName, fallback) == 1;
}

std::optional<std::string> TK_Data::GetStringData(std::string_view key) {
    const RemoteConfigData* entry = Entry(key);
    if (!entry)
        return std::nullopt;
    platform::PreferenceStore* prefs = Services().prefs;
    return prefs ? prefs->GetString(entry->VariableName, entry->DefaultValue) : entry->DefaultValue;
}

int TK_Data::AFInterDisplayedTime() {
    return ReadInt(KEY_AF_INTER_DISPLAYED_TIMES, 0);
}

void TK_Data::SetAFInterDisplayedTime(int value) {
    // Without a store the count is dropped, and AFInterDisplayedTime goes on answering 0.
    if (platform::PreferenceStore* prefs = Services().prefs)
        prefs->SetInt(KEY_AF_INTER_DISPLAYED_TIMES, value);
}

}  // namespace TavrickSDK
