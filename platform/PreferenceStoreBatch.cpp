/*
 * Collects changes in call order and passes them to the target store in a single WriteBatch call.
 * The setters and DeleteKey append through Keep, while the typed getters and HasKey go through
 * Get, which searches the list before asking the target. Changes not committed when the object is
 * destroyed are dropped.
 */
#include "platform/PreferenceStoreBatch.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

namespace platform {

namespace {

template <typename T>
T Read(const std::optional<PreferenceValue>& value, T defaultValue) {
    // get_if does not convert: an int 3 read as a float gives the default, not 3.0.
    const T* typed = value ? std::get_if<T>(&*value) : nullptr;
    return typed ? *typed : defaultValue;
}

}  // namespace

std::optional<PreferenceValue> PreferenceStoreBatch::Get(std::string_view key) const {
    // The latest change of the key wins; a batch is a handful of changes.
    auto it = std::find_if(changes_.rbegin(), changes_.rend(),
                           [&](const PreferenceChange& c) { return c.key == key; });
    // A kept deletion is found with an empty value, which hides the target's value: after
    // DeleteKey, HasKey is false even if the target still holds the key.
    return it != changes_.rend() ? it->value : target_.Get(key);
}

bool PreferenceStoreBatch::Keep(std::string_view key, std::optional<PreferenceValue> value) {
    changes_.push_back({std::string(key), std::move(value)});
    return true;
}

int PreferenceStoreBatch::GetInt(std::string_view key, int defaultValue) const {
    return Read<int>(Get(key), defaultValue);
}

bool PreferenceStoreBatch::SetInt(std::string_view key, int value) {
    return Keep(key, value);
}

float PreferenceStoreBatch::GetFloat(std::string_view key, float defaultValue) const {
    return Read<float>(Get(key), defaultValue);
}

bool PreferenceStoreBatch::SetFloat(std::string_view key, float value) {
    // Refused here, a NaN costs only this one change; once in the list it would make the target
    // refuse the whole batch.
    if (std::isnan(value)) {
        spdlog::warn("preferences: refusing NaN for key {:?}", key);
        return false;
    }
    return Keep(key, value);
}

std::string PreferenceStoreBatch::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read<std::string>(Get(key), std::string(defaultValue));
}

bool PreferenceStoreBatch::SetString(std::string_view key, std::string_view value) {
    return Keep(key, std::string(value));
}

bool PreferenceStoreBatch::HasKey(std::string_view key) const {
    return Get(key).has_value();
}

bool PreferenceStoreBatch::DeleteKey(std::string_view key) {
    return Keep(key, std::nullopt);
}

bool PreferenceStoreBatch::WriteBatch(std::span<const PreferenceChange> changes) {
    if (!CheckBatch(changes))
        return false;
    changes_.insert(changes_.end(), changes.begin(), changes.end());
    return true;
}

bool PreferenceStoreBatch::Commit() {
    // The list is emptied before the target answers, so after a false the changes are gone from
    // here and must be set again for another try.
    std::vector<PreferenceChange> changes = std::move(changes_);
    changes_.clear();
    return target_.WriteBatch(changes);
}

}  // namespace platform
