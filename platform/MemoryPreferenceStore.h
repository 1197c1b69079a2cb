#pragma once

#include <map>
#include <string>

#include "platform/PreferenceStore.h"

namespace platform {

// Preferences held in memory only: unit tests, and the cache in front of the SQLite store.
class MemoryPreferenceStore final : public PreferenceStore {
  public:
    int GetInt(std::string_view key, int defaultValue) const override;
    bool SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    bool SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;
    std::optional<PreferenceValue> Get(std::string_view key) const override;
    bool WriteBatch(std::span<const PreferenceChange> changes) override;

    // Puts a value as it is, without the checks of the typed setters (loading a persisted store).
    void Put(std::string_view key, PreferenceValue value);

  private:
    template <typename T>
    const T* Find(std::string_view key) const;

    std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace platform
