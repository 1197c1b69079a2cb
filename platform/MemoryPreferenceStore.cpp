/*
 * Keeps preferences in a map in memory, one typed value per key. The typed getters go through Find
 * and the setters through Put, so the rules for type mismatch and replacement each live in one
 * place. A batch is checked as a whole before its first change is applied.
 */
#include "platform/MemoryPreferenceStore.h"

#include <cmath>

#include <spdlog/spdlog.h>

namespace platform {

// Gives null both for an absent key and for a value of another type, so a getter returns its
// default in either case: after SetInt, GetFloat on the same key does not convert. The pointer
// refers into the map, so callers copy the value at once.
template <typename T>
const T* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

bool MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
    return true;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

bool MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    // NaN is refused before Put, so the earlier value stays; infinities are stored.
    if (std::isnan(value)) {
        spdlog::warn("preferences: refusing NaN for key {:?}", key);
        return false;
    }
    Put(key, value);
    return true;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
    return true;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    // Ignores the type, so this can be true while a typed getter still returns its default.
    return values_.find(key) != values_.end();
}

bool MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
    // Deleting an absent key also succeeds, since the key is gone either way.
    return true;
}

std::optional<PreferenceValue> MemoryPreferenceStore::Get(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::nullopt : std::optional<PreferenceValue>(it->second);
}

bool MemoryPreferenceStore::WriteBatch(std::span<const PreferenceChange> changes) {
    // Must come before the loop, which has no way to undo changes already made.
    if (!CheckBatch(changes))
        return false;
    for (const PreferenceChange& change : changes) {
        if (change.value)
            Put(change.key, *change.value);
        else
            DeleteKey(change.key);
    }
    return true;
}

void MemoryPreferenceStore::Put(std::string_view key, PreferenceValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Replaces the type along with the value, so SetString over an int makes GetInt return its
        // default from then on.
        it->second = std::move(value);
    }
}

}  // namespace platform
