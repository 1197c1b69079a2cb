#pragma once

#include <string>
#include <string_view>

namespace platform {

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
};

}  // namespace platform
