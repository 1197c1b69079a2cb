/*
 * Checks what the player data manager reads, writes and repairs in a preference store, and when it
 * counts days and opens the daily bonus. Fixture puts an in-memory store, a network switch and a
 * date into the global Services, makes its scene current and then asks for the manager. Tests act
 * through the manager's methods and look at the store directly to see exact keys and types.
 * Waiting behaviour moves on only when Steps runs the scene. NewRun replaces the manager but keeps
 * the store, which is how a restart of the game is played out.
 */
#include <gtest/gtest.h>

#include "foundation/DataBaseManager.h"
#include "foundation/Extensions.h"
#include "foundation/GamePorts.h"
#include "foundation/GlobalState.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/Reachability.h"
#include "tests/support/ForwardingStore.h"
#include "tests/support/LogCapture.h"

using DataCore::DataBaseManager;

namespace {

// A scene with the data store over an in-memory preference store, a switchable network and a
// settable UTC date.
struct Fixture {
    // Declared before the scene so that it outlives the scene and the manager living in it.
    platform::MemoryPreferenceStore prefs;
    // Both switches exist at once so that a test can go online midway by pointing Services at the
    // other one.
    platform::FixedReachability offline{false};
    platform::FixedReachability online{true};
    // The today callback reads this through the fixture, so a new date counts from the next time
    // it is asked for.
    UtcDate date{2026, 12, 24};
    // How many times the manager asked for the daily bonus to be opened.
    int spawned = 0;
    engine::Scene scene;
    DataBaseManager* db = nullptr;

    // The order matters: the reset clears what an earlier test left, then services, port and
    // current scene are put in place, and only then is the manager requested, so it meets this
    // fixture's store and date.
    explicit Fixture(bool reachable = true) {
        ResetGlobalState();
        Services().prefs = &prefs;
        Services().reachability = reachable ? &online : &offline;
        Services().today = [this] { return date; };
        Ports().openDailyBonus = [this] { ++spawned; };
        engine::Scene::SetCurrent(&scene);
        db = DataBaseManager::Instance();
    }
    // Runs before the members are destroyed, so the globals do not keep pointers to them.
    ~Fixture() { ResetGlobalState(); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene.Step(1.0 / 60);
    }
    // A new run of the game on the same stored data.
    void NewRun() {
        // The step after Destroy gives the scene a frame to finish the removal before the manager
        // is requested again. The last step runs the new manager's Start, where the open day is
        // counted.
        scene.Destroy(&db->GetNode());
        Steps(1);
        db = DataBaseManager::Instance();
        Steps(1);
    }
};

}  // namespace

TEST(DataBaseManager, FreshInstallDefaults) {
    Fixture f;
    DataBaseManager& db = *f.db;
    // No frame has run yet, so these are the values an empty store yields and not something Start
    // has written.
    EXPECT_EQ(db.GetMoney(), 0);
    EXPECT_EQ(db.GetUserHeart(), 0);
    EXPECT_EQ(db.GetUserRank(), 220000);
    EXPECT_EQ(db.GetDisplayName(), "You");
    EXPECT_EQ(db.GetAvatarId(), 1);
    EXPECT_EQ(db.GetSoundStatus(), 1);
    EXPECT_EQ(db.GetMusicStatus(), 1);
    EXPECT_EQ(db.GetAmountShuffleCharacter(), 3);
    // -1 stands for no outfit chosen.
    EXPECT_EQ(db.GetChoosedOutfitId(), -1);
    EXPECT_EQ(db.GetOpenDay(), 1);
    EXPECT_EQ(db.GetTutId(), 0);
    EXPECT_EQ(db.GetItemCharacter(), "");
    EXPECT_EQ(db.GetUnlockedItemUI("07_Dress_01"), 0);
    EXPECT_EQ(db.GetNode().Name(), "_SingleBehaviour_<DataCore.DataBaseManager>");
}

TEST(DataBaseManager, KeysAreStoredUnderTheirExactNames) {
    Fixture f;
    DataBaseManager& db = *f.db;
    db.SetMoney(750);
    db.SetDailyBonusReceived(3);
    db.SetUnlockedItemUI("07_Dress_05");
    db.SetArchivesFullItem(4, "default,02_Hair/01");
    db.SetShowedDailyBosnus({2026, 3, 5});
    db.SetArchivesBackgroundId(4, 9);
    db.SetUnlockedPose(2);
    db.SetFisnishTabHead();
    // Saved data is found again only under these exact strings, odd spellings included, so
    // renaming one loses what players have stored. The -1 fallback shows a missing key apart from
    // a stored 0.
    EXPECT_EQ(f.prefs.GetInt("PLAYER_MONEY_VELMORAHC1", -1), 750);
    EXPECT_EQ(f.prefs.GetInt("DAILYBONUS_RECEIVED_VELMORAHC1_3", -1), 1);
    // The item name follows the prefix directly, with no separator.
    EXPECT_EQ(f.prefs.GetInt("UNLOCKED_ITEM_UI07_Dress_05", -1), 1);
    EXPECT_EQ(f.prefs.GetString("ARCHIVES_FULL_ITEM_VELMORAHC1_4", "?"), "default,02_Hair/01");
    // The date is also joined without a separator: the 5 after HC1 is the day, followed by month
    // and year.
    EXPECT_EQ(f.prefs.GetInt("SHOWED_DAILY_BONUS_VELMORAHC15_3_2026", -1), 1);
    EXPECT_EQ(f.prefs.GetInt("ARCHIVES_BG_ID_VELMORAHC1_4", -1), 9);
    EXPECT_EQ(f.prefs.GetInt("UNLOCKED_POSE_VELMORAHC1_2", -1), 1);
    EXPECT_EQ(f.prefs.GetInt("STATUS_FISH_HEADHC1", -1), 1);
}

TEST(DataBaseManager, OpenDayCountsDistinctOnlineDays) {
    Fixture f;
    f.Steps(1);  // Start: online, so today is counted at once
    EXPECT_EQ(f.db->GetOpenDay(), 1);
    // The date is kept beside the count, written as day, month, year without padding.
    EXPECT_EQ(f.prefs.GetString("OPEN_DAY_VELMORAHC1_DATE", ""), "24_12_2026");

    f.NewRun();  // same day
    EXPECT_EQ(f.db->GetOpenDay(), 1);

    f.date = {2026, 12, 27};  // three days later: one more day, not three
    f.NewRun();
    EXPECT_EQ(f.db->GetOpenDay(), 2);
    EXPECT_EQ(f.prefs.GetString("OPEN_DAY_VELMORAHC1_DATE", ""), "27_12_2026");

    f.date = {2026, 12, 1};  // clock set back
    f.NewRun();
    EXPECT_EQ(f.db->GetOpenDay(), 2);
    // The later date stays stored, so setting the clock back and forward again cannot count the
    // same days twice.
    EXPECT_EQ(f.prefs.GetString("OPEN_DAY_VELMORAHC1_DATE", ""), "27_12_2026");

    f.date = {2027, 1, 2};  // a new year is later even with a smaller day and month
    f.NewRun();
    // The year is compared first: 2 January 2027 is after 27 December 2026.
    EXPECT_EQ(f.db->GetOpenDay(), 3);
}

TEST(DataBaseManager, OpenDayWaitsForTheNetworkAndSkipsADamagedDate) {
    Fixture f(false);
    f.Steps(10);
    // Without a network nothing is counted or stored, however many frames pass.
    EXPECT_EQ(f.prefs.GetString("OPEN_DAY_VELMORAHC1_DATE", "none"), "none");
    Services().reachability = &f.online;
    // The manager keeps checking while offline, so one frame with a network is enough.
    f.Steps(1);
    EXPECT_EQ(f.prefs.GetString("OPEN_DAY_VELMORAHC1_DATE", ""), "24_12_2026");

    // A count of 3 beside an impossible date: the count has to survive although the date cannot be
    // compared.
    f.prefs.SetInt("OPEN_DAY_VELMORAHC1", 3);
    f.prefs.SetString("OPEN_DAY_VELMORAHC1_DATE", "31_2_2026");  // no such day
    f.date = {2026, 12, 30};
    testsupport::LogCapture log;
    f.NewRun();
    EXPECT_EQ(f.db->GetOpenDay(), 3) << "the damaged day is not counted, nor the count lost";
    EXPECT_EQ(f.prefs.GetString("OPEN_DAY_VELMORAHC1_DATE", ""), "30_12_2026") << "repaired with today";
    EXPECT_EQ(log.Count("damaged open-day date '31_2_2026'"), 1);
    // With the date repaired to the 30th, the 31st is an ordinary later day again.
    f.date = {2026, 12, 31};
    f.NewRun();
    EXPECT_EQ(f.db->GetOpenDay(), 4) << "the next day counts again";
    EXPECT_EQ(log.Count("damaged open-day date"), 1) << "logged once";
}

TEST(DataBaseManager, DateStrings) {
    EXPECT_EQ(DataBaseManager::ConvertDateTimeToSring({2026, 3, 5}), "5_3_2026");
    struct Case {
        const char* text;
        bool valid;
    };
    // A date needs exactly three whole numbers that name a real day: 29 February exists in 2024
    // but not in 2026, and two or four parts are refused.
    const Case cases[] = {{"5_3_2026", true},  {"29_2_2024", true},   {"29_2_2026", false},
                          {"0_1_2026", false}, {"1_13_2026", false},  {"1_1", false},
                          {"a_1_2026", false}, {"1_1_2026_1", false}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(DataBaseManager::ConvertStringToDateTime(c.text).has_value(), c.valid) << c.text;
    // Compared by year, then month, then day, so 31 January is before 1 February although its day
    // is larger.
    EXPECT_EQ(DataBaseManager::CompareDateTime({2026, 1, 31}, {2026, 2, 1}), -1);
    EXPECT_EQ(DataBaseManager::CompareDateTime({2026, 2, 1}, {2026, 2, 1}), 0);
    EXPECT_EQ(DataBaseManager::CompareDateTime({2027, 1, 1}, {2026, 12, 31}), 1);
}

TEST(DataBaseManager, UpRank) {
    Fixture f;
    DataBaseManager& db = *f.db;
    db.SetUserRank(3000);
    db.UpRank(4000, 5000);
    // 3000 minus at least 4000 would fall below zero; the rank stops at 1, the best one.
    EXPECT_EQ(db.GetUserRank(), 1);

    // A copy of the generator, so that comparing it later shows whether a number was drawn.
    const auto state = Extensions::Rng();
    db.UpRank(4000, 5000);
    EXPECT_EQ(db.GetUserRank(), 1);
    EXPECT_TRUE(state == Extensions::Rng()) << "rank 1 draws nothing";

    for (int i = 0; i < 200; ++i) {
        db.SetUserRank(220000);
        db.UpRank(1000, 2000);
        // The upper bound is exclusive: the gain is 1000 to 1999, so 220000 becomes 219000 at most
        // and 218001 at least.
        EXPECT_GE(db.GetUserRank(), 218001);
        EXPECT_LE(db.GetUserRank(), 219000);
    }
}

TEST(DataBaseManager, DeletedArchiveIds) {
    Fixture f;
    DataBaseManager& db = *f.db;
    EXPECT_EQ(db.GetDeleteArchivesIds(), std::vector<int>{});
    db.SetDeleteArchivesId(4);
    db.SetDeleteArchivesId(1);
    db.SetDeleteArchivesId(7);
    // Ids keep the order in which they were added, joined by underscores.
    EXPECT_EQ(f.prefs.GetString("DELETE_ARCHIVES_ID_VELMORAHC1", ""), "4_1_7");
    EXPECT_EQ(db.GetDeleteArchivesIds(), (std::vector<int>{4, 1, 7}));

    // A damaged list keeps the ids that are whole, is stored again without the rest, and says so once.
    struct Case {
        const char* stored;
        std::vector<int> ids;
        const char* repaired;
    };
    // Pieces that are empty, not numbers or too large for an int are dropped one by one, and the
    // rest keep their order.
    for (const Case& c : {Case{"4_x_7", {4, 7}, "4_7"}, Case{"_3__", {3}, "3"},
                          Case{"2_99999999999", {2}, "2"}, Case{"garbage", {}, ""}}) {
        SCOPED_TRACE(c.stored);
        f.prefs.SetString("DELETE_ARCHIVES_ID_VELMORAHC1", c.stored);
        testsupport::LogCapture log;
        EXPECT_EQ(db.GetDeleteArchivesIds(), c.ids);
        // The second read meets the repaired list, so it returns the same ids without logging
        // again.
        EXPECT_EQ(db.GetDeleteArchivesIds(), c.ids);
        // The fallback differs from an empty string, so the garbage row shows that the key is
        // still there and holds an empty list.
        EXPECT_EQ(f.prefs.GetString("DELETE_ARCHIVES_ID_VELMORAHC1", "?"), c.repaired);
        EXPECT_EQ(log.Count("damaged deleted-archives list"), 1);
    }
    // Starts from the empty list left by the last row, so the new id must not get a separator in
    // front of it.
    db.SetDeleteArchivesId(5);
    EXPECT_EQ(db.GetDeleteArchivesIds(), std::vector<int>{5}) << "a repaired empty list grows again";
}

// A number's key holding another type reads as the number it spells, or as absent; either way it is
// repaired in the store and logged once.
TEST(DataBaseManager, NumbersStoredInAnotherFormAreRepaired) {
    Fixture f;
    DataBaseManager& db = *f.db;
    struct Case {
        const char* name;
        platform::PreferenceValue stored;
        int read;                 // GetMoney
        std::optional<int> kept;  // the stored int afterwards; nullopt: the key is gone
    };
    // Text counts if it spells an int, with spaces around it allowed; a float counts only if it is
    // whole, so 250.0 is kept as 250 while 2.5 is dropped and not rounded.
    const Case cases[] = {
        {"text of a number", std::string("1500"), 1500, 1500},
        {"text with spaces", std::string(" 42 "), 42, 42},
        {"garbage", std::string("garbage"), 0, std::nullopt},
        {"empty text", std::string(""), 0, std::nullopt},
        {"too large", std::string("99999999999"), 0, std::nullopt},
        {"a whole float", 250.0f, 250, 250},
        {"a fraction", 2.5f, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written past the manager, which would store an int, so that the key really holds the
        // row's type.
        ASSERT_TRUE(f.prefs.WriteBatch(
            std::vector<platform::PreferenceChange>{{"PLAYER_MONEY_VELMORAHC1", c.stored}}));
        testsupport::LogCapture log;
        EXPECT_EQ(db.GetMoney(), c.read);
        // Read twice on purpose: the first read repairs the key, so the second finds nothing to
        // log.
        EXPECT_EQ(db.GetMoney(), c.read);
        EXPECT_EQ(log.Count("PLAYER_MONEY_VELMORAHC1 held"), 1);
        if (c.kept) {
            // Compares the stored value itself, because reading through GetMoney would not show
            // what the key now holds.
            EXPECT_EQ(f.prefs.Get("PLAYER_MONEY_VELMORAHC1"), platform::PreferenceValue(*c.kept));
        } else {
            EXPECT_FALSE(f.prefs.HasKey("PLAYER_MONEY_VELMORAHC1"));
        }
    }
    // Flags and per-id numbers go the same way.
    f.prefs.SetString("UNLOCKED_ITEM_UI07_Dress_05", "1");
    // Reading alone performs the repair, so the key holds an int afterwards.
    EXPECT_EQ(db.GetUnlockedItemUI("07_Dress_05"), 1);
    EXPECT_EQ(f.prefs.GetInt("UNLOCKED_ITEM_UI07_Dress_05", 0), 1);
}

// Commit: every write of one action in one commit, all or nothing; reads inside see the writes.
TEST(DataBaseManager, CommitStoresAnActionsWritesTogetherOrNotAtAll) {
    Fixture f;
    DataBaseManager& db = *f.db;
    db.SetMoney(1000);
    // The number of commits the store accepts before it fails. Budget 0 runs first and must leave
    // the 1000 untouched, since budget 1 starts from it again.
    for (int budget : {0, 1}) {
        SCOPED_TRACE(budget);
        testsupport::DyingStore dying(f.prefs, budget);
        Services().prefs = &dying;
        // Two keys are changed but one accepted commit is enough, which shows that they are sent
        // together. The result tells the caller whether they were stored.
        const bool stored = db.Commit([&] {
            db.SetMoney(db.GetMoney() - 150);
            EXPECT_EQ(db.GetMoney(), 850) << "a read inside sees the write held back";
            // If the inner call committed by itself it would use up the budget of 1, and the money
            // would be lost while the shirt was kept.
            db.Commit([&] { db.SetUnlockedItemUI("08_Shirt_03"); });  // joins the outer one
            // Looks at the store underneath, past the held-back writes that GetMoney sees.
            EXPECT_EQ(f.prefs.GetInt("PLAYER_MONEY_VELMORAHC1", 0), 1000) << "nothing written yet";
        });
        // Put back before the failing store goes out of scope, so that Services is not left
        // pointing at it.
        Services().prefs = &f.prefs;
        EXPECT_EQ(stored, budget == 1);
        const bool paid = f.prefs.GetInt("PLAYER_MONEY_VELMORAHC1", 0) == 850;
        EXPECT_EQ(paid, f.prefs.GetInt("UNLOCKED_ITEM_UI08_Shirt_03", 0) == 1) << "both or neither";
        EXPECT_EQ(paid, stored);
    }
    // A throwing action keeps nothing, and the store is used directly again afterwards.
    db.SetMoney(10);
    // The exception passes through to the caller and the held-back 0 is thrown away, leaving 10.
    EXPECT_THROW(db.Commit([&] {
        db.SetMoney(0);
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    EXPECT_EQ(f.prefs.GetInt("PLAYER_MONEY_VELMORAHC1", 0), 10);
    // Would stay held back if the throw had left the commit open.
    db.SetMoney(20);
    EXPECT_EQ(f.prefs.GetInt("PLAYER_MONEY_VELMORAHC1", 0), 20);
}

// When the daily bonus opens by itself: a table over tutorial step, shown flag and claimed days.
TEST(DataBaseManager, FirstDailyBonusOpensOnlyWhenDue) {
    struct Case {
        const char* name;
        int tutId;
        bool shownToday;
        int openDay;
        int claimedUpTo;  // days 1..claimedUpTo claimed
        bool opens;
    };
    // It opens only from tutorial step 2 on, if not yet shown today and if a day up to the open
    // day is unclaimed. With open day 3 and days 1 and 2 claimed, day 3 is due. With open day 12
    // and seven claimed nothing is, as only seven days have a bonus.
    const Case cases[] = {
        {"new player", 0, false, 1, 0, false},
        {"tutorial half way", 1, false, 1, 0, false},
        {"due", 2, false, 1, 0, true},
        {"already shown today", 2, true, 3, 0, false},
        {"all claimed so far", 2, false, 3, 3, false},
        {"a later day unclaimed", 2, false, 3, 2, true},
        {"open day past seven", 2, false, 12, 7, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        // Today is counted on this step, before the row sets an open day of its own.
        f.Steps(1);
        f.db->SetTutId(c.tutId);
        f.db->SetOpenDay(c.openDay);
        for (int d = 1; d <= c.claimedUpTo; ++d) f.db->SetDailyBonusReceived(d);
        if (c.shownToday)
            f.db->SetShowedDailyBosnus(f.date);
        f.db->CheckAndShowFirstDailyBonus();
        // 44 frames are 0.733 s and 46 are 0.767 s, so the two checks lie on either side of the
        // 0.75 s wait.
        f.Steps(44);
        EXPECT_EQ(f.spawned, 0) << c.name << ": waits 0.75 s first";
        f.Steps(2);
        EXPECT_EQ(f.spawned, c.opens ? 1 : 0) << c.name;
    }
}

TEST(DataBaseManager, ASecondRequestReplacesTheFirstAndBothWaitForTheNetwork) {
    Fixture f(false);
    f.db->SetTutId(2);
    f.db->CheckAndShowFirstDailyBonus();
    f.db->CheckAndShowFirstDailyBonus();
    // Two seconds, well past the wait, so only the missing network can be holding the bonus back.
    f.Steps(120);
    EXPECT_EQ(f.spawned, 0);
    Services().reachability = &f.online;
    f.Steps(60);
    // Two pending requests would have opened it twice.
    EXPECT_EQ(f.spawned, 1);
}
