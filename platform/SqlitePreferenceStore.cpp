#include "platform/SqlitePreferenceStore.h"

#include <cmath>
#include <ctime>
#include <limits>

#include <fmt/std.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool IsCorruption(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// SQLite reads a null pointer as SQL NULL; an empty view may carry one.
const char* TextOf(std::string_view text) {
    return text.data() ? text.data() : "";
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &utc);
    return buffer;
}

// Moves a damaged store and its side files out of the way, under a name no earlier one took.
bool MoveAside(const fs::path& file) {
    std::string base = file.string() + ".corrupt-" + UtcStamp();
    std::string aside = base;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    // Side files first: if a move fails, the damaged store is still in place and found again next time.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        fs::path from = file.string() + suffix;
        if (!fs::exists(from, ec)) {
            continue;
        }
        fs::path to = aside + suffix;
        fs::rename(from, to, ec);
        if (ec) {
            spdlog::error("preferences: could not move corrupt {} to {}: {}", from, to, ec.message());
            return false;
        }
    }
    spdlog::error("preferences: {} was corrupt; kept it as {} and started an empty store", file,
                  fs::path(aside));
    return true;
}

}  // namespace

void SqlitePreferenceStore::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqlitePreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            spdlog::error("preferences: could not create folder {}: {}", file.parent_path(), ec.message());
            return nullptr;
        }
    }
    // A second attempt only follows a corrupt file moved aside; the fresh file cannot be corrupt.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file));
        Status status = store->Connect();
        if (status == Status::Ok) {
            return store;
        }
        store.reset();  // closes the file before it moves
        if (status == Status::Failed || !MoveAside(file)) {
            return nullptr;
        }
    }
    spdlog::error("preferences: {} is still unusable after replacing it", file);
    return nullptr;
}

std::string SqlitePreferenceStore::Error() const {
    return db_ ? sqlite3_errmsg(db_.get()) : "out of memory";
}

SqlitePreferenceStore::Status SqlitePreferenceStore::Fail(int code, std::string_view what) const {
    spdlog::error("preferences: {} failed for {}: {}", what, file_, Error());
    return IsCorruption(code) ? Status::Corrupt : Status::Failed;
}

SqlitePreferenceStore::Status SqlitePreferenceStore::Connect() {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file_.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        return Fail(rc, "open");
    }
    // Until the file is known good, closing must not checkpoint: that would rewrite or delete a -wal
    // we may have to keep.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db_.get(), 250);
    Status status = Check();
    if (status == Status::Ok) {
        status = Prepare();
    }
    if (status == Status::Ok) {
        status = Load();
    }
    if (status != Status::Ok) {
        return status;
    }
    // The file is good: a clean close may checkpoint and drop the -wal again.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Status::Ok;
}

SqlitePreferenceStore::Status SqlitePreferenceStore::Check() {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "PRAGMA quick_check", -1, &raw, nullptr);
    Statement check(raw);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check.get());
    }
    if (rc != SQLITE_ROW) {
        return Fail(rc, "quick_check");
    }
    const unsigned char* text = sqlite3_column_text(check.get(), 0);
    std::string verdict = text ? reinterpret_cast<const char*>(text) : "no verdict";
    if (verdict != "ok") {
        spdlog::error("preferences: quick_check of {} reports: {}", file_, verdict);
        return Status::Corrupt;
    }
    return Status::Ok;
}

SqlitePreferenceStore::Status SqlitePreferenceStore::Prepare() {
    // WAL with synchronous=NORMAL: when a commit returns it has been written to the -wal (in the OS's
    // cache), so a killed process loses nothing, and WAL never corrupts. FULL adds an fsync per set,
    // which only helps on power loss or an OS crash, where NORMAL may drop the last sets but still
    // leaves a consistent store; that fsync costs milliseconds on phone flash, on the main thread.
    // The value column has no declared type, so SQLite keeps each value's own type (integer, real, text).
    int rc =
        sqlite3_exec(db_.get(),
                     "PRAGMA journal_mode=WAL;"
                     "PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
                     nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return Fail(rc, "setup");
    }
    const char* upsertSql =
        "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
        "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
    const char* deleteSql = "DELETE FROM preferences WHERE key = ?1";
    for (auto [sql, target] : {std::pair{upsertSql, &upsert_}, std::pair{deleteSql, &delete_}}) {
        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        target->reset(raw);
        if (rc != SQLITE_OK) {
            return Fail(rc, "prepare");
        }
    }
    return Status::Ok;
}

SqlitePreferenceStore::Status SqlitePreferenceStore::Load() {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, value FROM preferences", -1, &raw, nullptr);
    Statement select(raw);
    if (rc != SQLITE_OK) {
        return Fail(rc, "load");
    }
    auto text = [&](int column) {
        const unsigned char* bytes = sqlite3_column_text(select.get(), column);  // before the length
        return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                                   sqlite3_column_bytes(select.get(), column))
                     : std::string();
    };
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = text(0);
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 value = sqlite3_column_int64(select.get(), 1);
                if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
                    spdlog::warn("preferences: ignoring out-of-range integer for key {:?} in {}", key, file_);
                } else {
                    cache_.Put(key, static_cast<int>(value));
                }
                break;
            }
            case SQLITE_FLOAT:
                cache_.Put(key, static_cast<float>(sqlite3_column_double(select.get(), 1)));
                break;
            case SQLITE_TEXT:
                cache_.Put(key, text(1));
                break;
            default:
                spdlog::warn("preferences: ignoring value of unknown type for key {:?} in {}", key, file_);
        }
    }
    return rc == SQLITE_DONE ? Status::Ok : Fail(rc, "load");
}

std::optional<std::string> SqlitePreferenceStore::Step(std::string_view key, const PreferenceValue* value) {
    sqlite3_stmt* statement = value ? upsert_.get() : delete_.get();
    sqlite3_bind_text64(statement, 1, TextOf(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (!value) {
        // a delete binds the key only
    } else if (const int* i = std::get_if<int>(value)) {
        sqlite3_bind_int(statement, 2, *i);
    } else if (const float* f = std::get_if<float>(value)) {
        sqlite3_bind_double(statement, 2, *f);
    } else {
        const std::string& s = std::get<std::string>(*value);
        sqlite3_bind_text64(statement, 2, TextOf(s), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int rc = sqlite3_step(statement);
    std::optional<std::string> error;
    if (rc != SQLITE_DONE)
        error = Error();
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return error;
}

bool SqlitePreferenceStore::Write(std::string_view key, PreferenceValue value) {
    if (std::optional<std::string> error = Step(key, &value)) {
        spdlog::error("preferences: could not set key {:?} in {}: {}", key, file_, *error);
        return false;
    }
    cache_.Put(key, std::move(value));
    return true;
}

bool SqlitePreferenceStore::Exec(const char* sql, std::string_view what) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    spdlog::error("preferences: {} failed in {}: {}", what, file_, Error());
    return false;
}

bool SqlitePreferenceStore::WriteBatch(std::span<const PreferenceChange> changes) {
    if (!CheckBatch(changes))
        return false;
    if (changes.empty())
        return true;
    // IMMEDIATE takes the write lock at once, so the commit cannot fail on a lock taken meanwhile.
    if (!Exec("BEGIN IMMEDIATE", "beginning a batch"))
        return false;
    for (const PreferenceChange& change : changes) {
        if (std::optional<std::string> error = Step(change.key, change.value ? &*change.value : nullptr)) {
            spdlog::error("preferences: batch of {} changes not stored: key {:?} in {}: {}", changes.size(),
                          change.key, file_, *error);
            Exec("ROLLBACK", "rolling back a batch");
            return false;
        }
    }
    if (!Exec("COMMIT", "committing a batch")) {
        if (!sqlite3_get_autocommit(db_.get()))
            Exec("ROLLBACK", "rolling back a batch");
        return false;
    }
    // Only a committed batch reaches the cache, so reads never show what the file lacks.
    for (const PreferenceChange& change : changes) {
        if (change.value)
            cache_.Put(change.key, *change.value);
        else
            cache_.DeleteKey(change.key);
    }
    return true;
}

std::optional<PreferenceValue> SqlitePreferenceStore::Get(std::string_view key) const {
    return cache_.Get(key);
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return cache_.GetInt(key, defaultValue);
}

bool SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    return Write(key, value);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return cache_.GetFloat(key, defaultValue);
}

bool SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        spdlog::warn("preferences: refusing NaN for key {:?}", key);
        return false;
    }
    return Write(key, value);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return cache_.GetString(key, defaultValue);
}

bool SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, std::string(value));
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return cache_.HasKey(key);
}

bool SqlitePreferenceStore::DeleteKey(std::string_view key) {
    if (std::optional<std::string> error = Step(key, nullptr)) {
        spdlog::error("preferences: could not delete key {:?} in {}: {}", key, file_, *error);
        return false;
    }
    return cache_.DeleteKey(key);
}

}  // namespace platform
