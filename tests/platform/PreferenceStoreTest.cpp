/*
 * Checks that preferences come back with their type, that batches are all or nothing, and that the
 * SQLite store copes with write errors, SIGKILL and damaged files. The typed tests hold the memory
 * and the SQLite store to the same expectations, first live and then after a reopen. The SQLite
 * tests go behind the store's back: a second connection locks or rigs the database, a forked child
 * is killed while writing, or the file's bytes are overwritten. A store is destroyed before its
 * file is damaged or reopened, and its temporary folder outlives it.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStoreBatch.h"
#include "platform/SqlitePreferenceStore.h"
#include "tests/support/LogCapture.h"

namespace fs = std::filesystem;
using platform::MemoryPreferenceStore;
using platform::PreferenceChange;
using platform::PreferenceStore;
using platform::PreferenceValue;
using platform::SqlitePreferenceStore;

namespace {

// Owns a fresh folder for one test. Declare it before the store that lives in it: locals and
// members are destroyed in reverse order, so the store goes before its files do. The destructor
// takes an error_code because remove_all could otherwise throw there.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "velmora-prefs-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs a query on its own connection and returns the first column of the first row.
std::string QueryText(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // Also the answer when the SQL does not compile, so a missing table reads like a missing row.
    std::string result = "<no row>";
    // Without the CREATE flag a missing file is an error, not a new empty database that would pass
    // an integrity check.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    } else {
        // Copied into result before the close below frees the connection that owns the message.
        result = sqlite3_errmsg(db);
    }
    sqlite3_close_v2(db);
    return result;
}

using testsupport::LogCapture;

// --- The same behaviour from both stores
// ---------------------------------------------------------------------

struct MemoryStore {
    static std::unique_ptr<PreferenceStore> Open(const fs::path&) {
        return std::make_unique<MemoryPreferenceStore>();
    }
    static void Reopen(const fs::path&, std::unique_ptr<PreferenceStore>&) {}
};

struct SqliteStore {
    static std::unique_ptr<PreferenceStore> Open(const fs::path& dir) {
        return SqlitePreferenceStore::Open(dir / "prefs.db");
    }
    static void Reopen(const fs::path& dir, std::unique_ptr<PreferenceStore>& store) {
        // The old store has to go first: the new one must then get its values from the file, not
        // run beside a connection that is still open.
        store.reset();
        store = Open(dir);
    }
};

// Store supplies Open and Reopen, which is how one test body serves both kinds. For SqliteStore a
// reopen destroys the object behind store_, so checks get the current store as a parameter; a
// reference taken earlier must not be used after CheckBeforeAndAfterReopen.
template <typename Store>
class PreferenceStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store_ = Store::Open(dir_.Path());
        ASSERT_NE(store_, nullptr);
    }
    // Checks now and, for a persistent store, again after reopening it.
    void CheckBeforeAndAfterReopen(const std::function<void(PreferenceStore&)>& check) {
        {
            SCOPED_TRACE("live");
            check(*store_);
        }
        Store::Reopen(dir_.Path(), store_);
        ASSERT_NE(store_, nullptr);
        SCOPED_TRACE("reopened");
        check(*store_);
    }

    TempDir dir_;
    std::unique_ptr<PreferenceStore> store_;
};

using StoreKinds = ::testing::Types<MemoryStore, SqliteStore>;
TYPED_TEST_SUITE(PreferenceStoreTest, StoreKinds);

TYPED_TEST(PreferenceStoreTest, ReadsBackEachTypeAndDefaultsForMissingKeys) {
    const std::string withNul("a\0b", 3);
    PreferenceStore& store = *this->store_;
    EXPECT_TRUE(store.SetInt("int", -7));
    EXPECT_TRUE(store.SetInt("min", INT_MIN));
    EXPECT_TRUE(store.SetInt("max", INT_MAX));
    EXPECT_TRUE(store.SetFloat("float", 2.5f));
    EXPECT_TRUE(store.SetFloat("whole", 2.0f));  // must stay a float, not turn into an int
    EXPECT_TRUE(store.SetFloat("tiny", 1e-30f));
    EXPECT_TRUE(store.SetFloat("inf", std::numeric_limits<float>::infinity()));
    EXPECT_TRUE(store.SetString("text", "h\xC3\xA9llo"));
    EXPECT_TRUE(store.SetString("empty", ""));
    EXPECT_TRUE(store.SetString("nul", withNul));
    EXPECT_TRUE(store.SetString("", "empty key"));
    // A key is data: the quote and the semicolon must not reach the SQL as syntax.
    EXPECT_TRUE(store.SetInt("it's; DROP TABLE preferences", 1));

    this->CheckBeforeAndAfterReopen([&](PreferenceStore& s) {
        EXPECT_EQ(s.GetInt("int", 0), -7);
        EXPECT_EQ(s.GetInt("min", 0), INT_MIN);
        EXPECT_EQ(s.GetInt("max", 0), INT_MAX);
        EXPECT_EQ(s.GetFloat("float", 0), 2.5f);
        EXPECT_EQ(s.GetFloat("whole", 0), 2.0f);
        // The whole float must not answer an int read: the default 9 comes back, not 2.
        EXPECT_EQ(s.GetInt("whole", 9), 9);
        EXPECT_EQ(s.GetFloat("tiny", 0), 1e-30f);
        EXPECT_EQ(s.GetFloat("inf", 0), std::numeric_limits<float>::infinity());
        EXPECT_EQ(s.GetString("text", ""), "h\xC3\xA9llo");
        EXPECT_TRUE(s.HasKey("empty"));
        EXPECT_EQ(s.GetString("empty", "default"), "");
        EXPECT_EQ(s.GetString("nul", ""), withNul);
        EXPECT_EQ(s.GetString("", ""), "empty key");
        EXPECT_EQ(s.GetInt("it's; DROP TABLE preferences", 0), 1);
        EXPECT_FALSE(s.HasKey("missing"));
        EXPECT_EQ(s.GetInt("missing", 42), 42);
        EXPECT_EQ(s.GetFloat("missing", 1.5f), 1.5f);
        EXPECT_EQ(s.GetString("missing", "dflt"), "dflt");
    });
}

// Three keys times three getters: only the getter matching the stored type gives the value, the
// other two give their default. The string "5" is not parsed as a number and the int 5 is not
// widened to 5.0.
TYPED_TEST(PreferenceStoreTest, ReadingWithAnotherTypeGivesTheDefault) {
    PreferenceStore& store = *this->store_;
    ASSERT_TRUE(store.SetInt("i", 5));
    ASSERT_TRUE(store.SetFloat("f", 5.0f));
    ASSERT_TRUE(store.SetString("s", "5"));
    this->CheckBeforeAndAfterReopen([](PreferenceStore& s) {
        for (const char* key : {"i", "f", "s"}) {
            SCOPED_TRACE(key);
            EXPECT_TRUE(s.HasKey(key));
            EXPECT_EQ(s.GetInt(key, -1), std::string(key) == "i" ? 5 : -1);
            EXPECT_EQ(s.GetFloat(key, -1), std::string(key) == "f" ? 5.0f : -1.0f);
            EXPECT_EQ(s.GetString(key, "d"), std::string(key) == "s" ? "5" : "d");
        }
    });
}

// The last write decides the type as well as the value, so k stops being an int once it is text.
// The key gone is written twice to show that deleting leaves no earlier value behind, and deleting
// a key that never existed counts as success.
TYPED_TEST(PreferenceStoreTest, SettingReplacesValueAndTypeAndDeleteRemoves) {
    PreferenceStore& store = *this->store_;
    ASSERT_TRUE(store.SetInt("k", 1));
    ASSERT_TRUE(store.SetString("k", "now text"));
    ASSERT_TRUE(store.SetInt("gone", 3));
    ASSERT_TRUE(store.SetInt("gone", 4));
    EXPECT_TRUE(store.DeleteKey("gone"));
    EXPECT_TRUE(store.DeleteKey("never there"));
    this->CheckBeforeAndAfterReopen([](PreferenceStore& s) {
        EXPECT_EQ(s.GetInt("k", -1), -1);
        EXPECT_EQ(s.GetString("k", ""), "now text");
        EXPECT_FALSE(s.HasKey("gone"));
        EXPECT_EQ(s.GetInt("gone", -1), -1);
    });
}

// SQLite turns a bound NaN into NULL, which could not be read back as a float. Both stores have to
// refuse it, without touching a present value or creating a new key.
TYPED_TEST(PreferenceStoreTest, NaNIsRefusedAndKeepsTheOldValue) {
    PreferenceStore& store = *this->store_;
    ASSERT_TRUE(store.SetFloat("f", 1.25f));
    EXPECT_FALSE(store.SetFloat("f", std::nanf("")));
    EXPECT_FALSE(store.SetFloat("new", std::nanf("")));
    this->CheckBeforeAndAfterReopen([](PreferenceStore& s) {
        EXPECT_EQ(s.GetFloat("f", 0), 1.25f);
        EXPECT_FALSE(s.HasKey("new"));
    });
}

TYPED_TEST(PreferenceStoreTest, ABatchStoresItsChangesInOrderAndANaNRefusesItWhole) {
    PreferenceStore& store = *this->store_;
    ASSERT_TRUE(store.SetInt("money", 1000));
    ASSERT_TRUE(store.SetString("gone", "x"));
    const std::vector<PreferenceChange> purchase = {
        {"money", 850},
        {"unlock", 1},
        {"gone", std::nullopt},
        {"note", std::string("a")},
        {"note", std::string("b")},  // the later change of a key wins
        {"ratio", 0.5f},
    };
    EXPECT_TRUE(store.WriteBatch(purchase));
    EXPECT_TRUE(store.WriteBatch(std::vector<PreferenceChange>{}));
    // The valid change comes first: a store that wrote as it went would leave money at 0 before
    // meeting the NaN, so 850 below shows that nothing was applied.
    const std::vector<PreferenceChange> poisoned = {{"money", 0}, {"ratio", std::nanf("")}};
    EXPECT_FALSE(store.WriteBatch(poisoned));
    this->CheckBeforeAndAfterReopen([](PreferenceStore& s) {
        EXPECT_EQ(s.GetInt("money", 0), 850) << "nothing of the refused batch";
        EXPECT_EQ(s.GetInt("unlock", 0), 1);
        EXPECT_FALSE(s.HasKey("gone"));
        EXPECT_EQ(s.Get("note"), PreferenceValue(std::string("b")));
        EXPECT_EQ(s.Get("ratio"), PreferenceValue(0.5f));
        EXPECT_EQ(s.Get("missing"), std::nullopt);
    });
}

// The batch in front of a store: holds changes back, shows them to reads, writes them in one go.
TYPED_TEST(PreferenceStoreTest, ABatchInFrontHoldsChangesBackUntilCommit) {
    PreferenceStore& store = *this->store_;
    ASSERT_TRUE(store.SetInt("money", 1000));
    ASSERT_TRUE(store.SetInt("old", 1));
    platform::PreferenceStoreBatch batch(store);
    // The read goes through the batch and finds 1000 in the store; the write stays in the batch,
    // so a second read there gives 850 while the store still has 1000.
    EXPECT_TRUE(batch.SetInt("money", batch.GetInt("money", 0) - 150));
    EXPECT_TRUE(batch.SetString("look", "dress"));
    EXPECT_TRUE(batch.DeleteKey("old"));
    EXPECT_FALSE(batch.SetFloat("nan", std::nanf("")));
    EXPECT_EQ(batch.GetInt("money", 0), 850);
    EXPECT_EQ(batch.GetString("look", ""), "dress");
    EXPECT_EQ(batch.GetInt("look", -1), -1) << "typed reads as in any store";
    EXPECT_FALSE(batch.HasKey("old"));
    EXPECT_EQ(store.GetInt("money", 0), 1000) << "nothing written yet";
    EXPECT_TRUE(store.HasKey("old"));
    // These are money, look and the deletion of old: a pending delete counts as a change, the
    // refused NaN does not.
    EXPECT_EQ(batch.Size(), 3u);
    EXPECT_TRUE(batch.Commit());
    EXPECT_EQ(batch.Size(), 0u);
    this->CheckBeforeAndAfterReopen([](PreferenceStore& s) {
        EXPECT_EQ(s.GetInt("money", 0), 850);
        EXPECT_EQ(s.GetString("look", ""), "dress");
        EXPECT_FALSE(s.HasKey("old"));
        EXPECT_FALSE(s.HasKey("nan"));
    });
}

// --- SQLite store ------------------------------------------------------------------------------------------

TEST(SqlitePreferenceStoreTest, CreatesMissingFoldersInWalMode) {
    TempDir dir;
    const fs::path file = dir.Path() / "a" / "b" / "prefs.db";
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("k", 1));
    EXPECT_TRUE(fs::is_regular_file(file));
    // WAL mode is recorded in the database file, so a separate connection can see it.
    EXPECT_EQ(QueryText(file, "PRAGMA journal_mode"), "wal");
}

TEST(SqlitePreferenceStoreTest, FailedSetReturnsFalseLogsKeyAndErrorAndKeepsOldValue) {
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.db";
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("coins", 1));

    // Another connection holding the write lock makes every write of the store fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until its first
    // statement.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(store->SetInt("coins", 2));
        EXPECT_FALSE(store->DeleteKey("coins"));
        EXPECT_NE(log.Text().find("\"coins\""), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find("database is locked"), std::string::npos) << log.Text();
    }
    // In WAL mode a reader is not blocked by the writer, so this read works while the lock is held
    // and must show neither the new value nor the deletion.
    EXPECT_EQ(store->GetInt("coins", 0), 1);
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close_v2(other);

    EXPECT_TRUE(store->SetInt("coins", 3));
    store.reset();
    store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins", 0), 3);
}

// A change failing inside a batch rolls the whole batch back, in the file and in what reads show.
TEST(SqlitePreferenceStoreTest, AFailureInsideABatchKeepsNoneOfIt) {
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.db";
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->SetInt("money", 1000));
    // Another connection makes writing one key fail, as a full disk would, halfway through the batch.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The trigger is part of the database's schema, so it fires for the store's connection too.
    // ABORT undoes just the failing statement and leaves an open transaction as it was, with money
    // already at 850 in it; undoing that takes a rollback by the store.
    ASSERT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER poison BEFORE INSERT ON preferences WHEN NEW.key = 'unlock' "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close_v2(other);
    {
        LogCapture log;
        const std::vector<PreferenceChange> purchase = {{"money", 850}, {"unlock", 1}, {"after", 1}};
        EXPECT_FALSE(store->WriteBatch(purchase));
        EXPECT_NE(log.Text().find("\"unlock\""), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find("disk full"), std::string::npos) << log.Text();
    }
    EXPECT_EQ(store->GetInt("money", 0), 1000);
    EXPECT_FALSE(store->HasKey("after"));
    EXPECT_TRUE(store->SetInt("later", 2)) << "the store goes on after a rolled back batch";
    store.reset();
    EXPECT_EQ(QueryText(file, "SELECT value FROM preferences WHERE key = 'money'"), "1000");
    EXPECT_EQ(QueryText(file, "SELECT count(*) FROM preferences WHERE key IN ('unlock', 'after')"), "0");
    EXPECT_EQ(QueryText(file, "SELECT value FROM preferences WHERE key = 'later'"), "2");
}

// A child commits pairs of keys as batches and reports each once committed; killed at some point, the
// store holds every reported pair and never one half of a pair.
TEST(SqlitePreferenceStoreTest, AKilledProcessLeavesEveryBatchWholeOrAbsent) {
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.db";
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        // Opened after the fork, since an SQLite connection must not be carried into a child
        // process.
        auto store = SqlitePreferenceStore::Open(file);
        for (int i = 0; store && i < 1'000'000; ++i) {
            const std::vector<PreferenceChange> pair = {{fmt::format("a{}", i), i},
                                                        {fmt::format("b{}", i), i}};
            // The index is sent only after WriteBatch returned true, so every index the parent
            // reads stands for a committed batch. The child leaves through _exit, which runs no
            // destructors; otherwise its copy of dir would delete the folder the parent still
            // needs.
            if (!store->WriteBatch(pair) || ::write(pipeFds[1], &i, sizeof i) != sizeof i)
                ::_exit(3);
        }
        ::_exit(store ? 0 : 2);
    }
    ::close(pipeFds[1]);
    int last = -1, index = 0;
    // The loop ends at end of file, which comes only once no process holds the write end; that is
    // why the parent closed its copy. After the kill it drains the indices still in the pipe, so
    // last can end above 300.
    while (::read(pipeFds[0], &index, sizeof index) == sizeof index) {
        last = index;
        if (last == 300)
            ::kill(child, SIGKILL);
    }
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(QueryText(file, "PRAGMA integrity_check"), "ok");
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    int lost = 0, halves = 0;
    // Looks 1000 past the last report, because a batch may be committed with its report never
    // sent. Such a batch may be there or not, but not by half: with last at 420, a421 without b421
    // adds to halves and not to lost.
    for (int i = 0; i <= last + 1000; ++i) {
        const bool a = store->HasKey(fmt::format("a{}", i)), b = store->HasKey(fmt::format("b{}", i));
        lost += i <= last && !(a && b) ? 1 : 0;
        halves += a != b ? 1 : 0;
    }
    EXPECT_EQ(lost, 0) << "of " << last + 1 << " reported batches";
    EXPECT_EQ(halves, 0);
}

// A child sets keys in a loop and reports each index once the set returned; it is killed at some point.
// Every reported set must be in the store afterwards, and the store must be intact.
class SqliteDurabilityTest : public ::testing::TestWithParam<int> {};

std::string KeyFor(int index) {
    return fmt::format("k{}", index);
}

// Parent and child compute the same value from the index. Results run from 1 to 6,999,994 for the
// indices used here, so none equals the -1 that a missing key reads as.
int ValueFor(int index) {
    return index * 7 + 1;
}

TEST_P(SqliteDurabilityTest, EveryReturnedSetSurvivesSigkill) {
    const int killAfter = GetParam();
    constexpr int kMaxSets = 1'000'000;
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.db";
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        auto store = SqlitePreferenceStore::Open(file);
        for (int i = 0; store && i < kMaxSets; ++i) {
            if (!store->SetInt(KeyFor(i), ValueFor(i)) || !store->SetInt("last", i) ||
                ::write(pipeFds[1], &i, sizeof i) != sizeof i) {
                ::_exit(3);
            }
        }
        ::_exit(store ? 0 : 2);
    }
    ::close(pipeFds[1]);
    std::vector<int> reported;
    int index = 0;
    while (::read(pipeFds[0], &index, sizeof index) == sizeof index) {
        reported.push_back(index);
        // The count grows by one per report, so equality fires the kill exactly once; later
        // reports are still collected.
        if (static_cast<int>(reported.size()) == killAfter) {
            ::kill(child, SIGKILL);
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended on its own: " << status;
    ASSERT_GE(static_cast<int>(reported.size()), killAfter);

    EXPECT_EQ(QueryText(file, "PRAGMA integrity_check"), "ok");
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    int missing = 0;
    for (int i : reported) {
        if (store->GetInt(KeyFor(i), -1) != ValueFor(i)) {
            ++missing;
        }
    }
    EXPECT_EQ(missing, 0) << "of " << reported.size() << " reported sets";
    // The child may have set last for a further index before it could report it, so a higher value
    // is right: 151 after a last report of 150.
    EXPECT_GE(store->GetInt("last", -1), reported.back());
    // A kill must not make Open take the store for damaged and move it aside.
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

// Early, mid-stream, and after several WAL checkpoints (one every 1000 written pages).
INSTANTIATE_TEST_SUITE_P(KillPoints, SqliteDurabilityTest, ::testing::Values(1, 150, 4000));

struct Damage {
    const char* name;
    // Damages the store file (and maybe its -wal) and returns nothing; the files' bytes are read back after.
    std::function<void(const fs::path& file)> apply;
};

std::string Garbage(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.name;
}

// prefs.db.corrupt-YYYYMMDDTHHMMSSZ, maybe with a -N suffix; not its -wal or -shm.
bool IsAsideName(std::string_view name) {
    constexpr std::string_view kPrefix = "prefs.db.corrupt-";
    const std::string_view shape = "ddddddddTddddddZ";
    // The length is checked first, so name[i] below stays in range for all 16 characters of the
    // shape.
    if (!name.starts_with(kPrefix) || name.size() < kPrefix.size() + shape.size()) {
        return false;
    }
    name.remove_prefix(kPrefix.size());
    for (size_t i = 0; i < shape.size(); ++i) {
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(name[i])) : name[i] != shape[i]) {
            return false;
        }
    }
    name.remove_prefix(shape.size());
    // After the timestamp there may be nothing or a dash with digits: -1 passes, a bare dash and
    // -wal do not. This keeps a moved -wal from being counted as a second kept file.
    return name.empty() ||
           (name.size() > 1 && name[0] == '-' &&
            std::all_of(name.begin() + 1, name.end(), [](char c) { return std::isdigit(c) != 0; }));
}

class SqliteCorruptionTest : public ::testing::TestWithParam<Damage> {};

TEST_P(SqliteCorruptionTest, CorruptFileIsKeptAsideAndReplacedByAnEmptyStore) {
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.db";
    // Carries the kept files from one round to the next, so the second round can tell its own from
    // the first one's.
    std::set<fs::path> kept;
    // Twice, so a second corruption (likely within the same second) keeps the first one's file too.
    for (unsigned round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        {
            auto store = SqlitePreferenceStore::Open(file);
            ASSERT_NE(store, nullptr);
            // The values alone make 300 x 40 = 12,000 bytes, which takes the file past the 8192
            // bytes that the DamagedPages case needs. The store closes at the end of this block,
            // and SQLite then moves the WAL content into the main file.
            for (int i = 0; i < 300; ++i) {
                ASSERT_TRUE(store->SetString("key" + std::to_string(i), std::string(40, 'v')));
            }
        }
        GetParam().apply(file);
        // Read before the reopen, which moves the damaged file away and puts a new one under its
        // name.
        const std::string damaged = ReadAll(file);
        const bool hadWal = fs::exists(file.string() + "-wal");
        const std::string damagedWal = hadWal ? ReadAll(file.string() + "-wal") : "";

        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->HasKey("key0"));
        EXPECT_TRUE(store->SetInt("fresh", 1));
        EXPECT_EQ(QueryText(file, "PRAGMA integrity_check"), "ok");

        std::vector<fs::path> added;
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            if (IsAsideName(entry.path().filename().string()) && !kept.contains(entry.path())) {
                added.push_back(entry.path());
            }
        }
        // Exactly one new file: none would mean that the data was dropped or that the first
        // round's name was reused, as overwriting adds no new path.
        ASSERT_EQ(added.size(), 1u);
        kept.insert(added[0]);
        EXPECT_EQ(ReadAll(added[0]), damaged);
        if (hadWal) {
            EXPECT_EQ(ReadAll(added[0].string() + "-wal"), damagedWal);
        }
    }
    for (const fs::path& path : kept) {
        EXPECT_TRUE(fs::exists(path)) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, SqliteCorruptionTest,
                         ::testing::Values(Damage{"NotADatabase",
                                                  [](const fs::path& file) {
                                                      WriteAll(file, Garbage(8192, 1));
                                                      WriteAll(file.string() + "-wal", Garbage(1000, 2));
                                                  }},
                                           // A valid header over damaged pages: only quick_check notices.
                                           Damage{"DamagedPages",
                                                  [](const fs::path& file) {
                                                      std::string bytes = ReadAll(file);
                                                      ASSERT_GT(bytes.size(), 8192u);
                                                      // The first 4096 bytes stay, header included, and
                                                      // all after them is replaced: a file of 20,480 bytes
                                                      // gets 16,384 bytes of garbage and keeps its size.
                                                      std::string garbage = Garbage(bytes.size() - 4096, 3);
                                                      bytes.replace(4096, garbage.size(), garbage);
                                                      WriteAll(file, bytes);
                                                  }}),
                         [](const ::testing::TestParamInfo<Damage>& damage) {
                             return std::string(damage.param.name);
                         });

}  // namespace
