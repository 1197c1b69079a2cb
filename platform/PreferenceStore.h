#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int, float, std::string>;

// One change of a batch: the value to store under `key`, or nullopt to delete the key.
struct PreferenceChange {
    std::string key;
    std::optional<PreferenceValue> value;
};

// Typed values by key. A value read with another type than it was stored with reads as the default.
// Set and Delete return true once the change is committed; false (logged) when it could not be.
// Not thread-safe: the game uses its store from the main thread.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual bool SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    // NaN is refused: it cannot be stored faithfully.
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    // True once the key is gone, also when it was not there.
    virtual bool DeleteKey(std::string_view key) = 0;
    // The value as stored, whatever its type; nullopt when the key is absent.
    virtual std::optional<PreferenceValue> Get(std::string_view key) const = 0;
    // Commits every change in order, or none of them: a failure (logged, false) or a killed process
    // leaves the store as it was before the call. A NaN anywhere refuses the whole batch.
    virtual bool WriteBatch(std::span<const PreferenceChange> changes) = 0;
};

// True when the batch may be stored faithfully (no NaN); logs the first key that may not.
bool CheckBatch(std::span<const PreferenceChange> changes);

}  // namespace platform
