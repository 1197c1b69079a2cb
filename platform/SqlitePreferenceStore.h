#pragma once

#include <filesystem>
#include <memory>

#include "platform/MemoryPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Preferences in one SQLite file. Every set, and every batch as one transaction, is committed before it
// returns; reads come from a cache loaded at open, so they never touch the file.
class SqlitePreferenceStore final : public PreferenceStore {
  public:
    // Opens or creates the store, creating its folder. A corrupt file is moved aside as
    // `<file>.corrupt-<UTC time>` (kept, with its -wal and -shm) and replaced by an empty store.
    // Null (logged) when no store can be opened.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);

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

  private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Db = std::unique_ptr<sqlite3, CloseDb>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
    enum class Status { Ok, Corrupt, Failed };

    explicit SqlitePreferenceStore(std::filesystem::path file) : file_(std::move(file)) {}
    Status Connect();
    Status Check();
    Status Prepare();
    Status Load();
    Status Fail(int code, std::string_view what) const;
    bool Write(std::string_view key, PreferenceValue value);
    // One statement, outside the cache; the error (logged by the caller) when it fails.
    std::optional<std::string> Step(std::string_view key, const PreferenceValue* value);
    bool Exec(const char* sql, std::string_view what);
    std::string Error() const;

    std::filesystem::path file_;
    Db db_;  // declared before the statements: they are finalized first
    Statement upsert_;
    Statement delete_;
    MemoryPreferenceStore cache_;
};

}  // namespace platform
