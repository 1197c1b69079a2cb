#pragma once

#include <vector>

#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"

namespace platform {

// A store over another that keeps every set and delete back until Commit, which hands them to the
// other store as one batch. Reads see the changes kept so far, then the other store.
class PreferenceStoreBatch final : public PreferenceStore {
  public:
    explicit PreferenceStoreBatch(PreferenceStore& target) : target_(target) {}

    int GetInt(std::string_view key, int defaultValue) const override;
    bool SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    bool SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    bool DeleteKey(std::string_view key) override;
    std::optional<PreferenceValue> Get(std::string_view key) const override;
    // Kept too, joining this batch.
    bool WriteBatch(std::span<const PreferenceChange> changes) override;

    // Writes the changes kept (all or none) and starts over empty; the target's answer.
    bool Commit();
    size_t Size() const { return changes_.size(); }
    const std::vector<PreferenceChange>& Changes() const { return changes_; }

  private:
    bool Keep(std::string_view key, std::optional<PreferenceValue> value);

    PreferenceStore& target_;
    std::vector<PreferenceChange> changes_;
};

}  // namespace platform
