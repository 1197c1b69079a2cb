#pragma once
// A preference store in front of another, for tests that watch or cut short what the game writes.
// Every commit (a set, a delete or a batch) first asks Commit(); a false answer refuses it whole, as
// a store that died would. Note() sees each key as it is written, in order, batches included.
#include <span>
#include <string_view>

#include "platform/PreferenceStore.h"

namespace testsupport {

struct ForwardingStore : platform::PreferenceStore {
    platform::PreferenceStore& inner;

    explicit ForwardingStore(platform::PreferenceStore& s) : inner(s) {}
    virtual bool Commit() { return true; }
    virtual void Note(std::string_view) {}

    int GetInt(std::string_view k, int d) const override { return inner.GetInt(k, d); }
    float GetFloat(std::string_view k, float d) const override { return inner.GetFloat(k, d); }
    std::string GetString(std::string_view k, std::string_view d) const override {
        return inner.GetString(k, d);
    }
    bool HasKey(std::string_view k) const override { return inner.HasKey(k); }
    std::optional<platform::PreferenceValue> Get(std::string_view k) const override { return inner.Get(k); }
    bool SetInt(std::string_view k, int v) override { return Commit() && (Note(k), inner.SetInt(k, v)); }
    bool SetFloat(std::string_view k, float v) override {
        return Commit() && (Note(k), inner.SetFloat(k, v));
    }
    bool SetString(std::string_view k, std::string_view v) override {
        return Commit() && (Note(k), inner.SetString(k, v));
    }
    bool DeleteKey(std::string_view k) override { return Commit() && (Note(k), inner.DeleteKey(k)); }
    bool WriteBatch(std::span<const platform::PreferenceChange> changes) override {
        if (!Commit())
            return false;
        for (const platform::PreferenceChange& c : changes) Note(c.key);
        return inner.WriteBatch(changes);
    }
};

// Dies after `commits` commits: every later one is refused, like writes after a kill.
struct DyingStore : ForwardingStore {
    int commits;
    DyingStore(platform::PreferenceStore& s, int c) : ForwardingStore(s), commits(c) {}
    bool Commit() override { return commits-- > 0; }
};

}  // namespace testsupport
