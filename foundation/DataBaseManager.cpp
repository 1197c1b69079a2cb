/*
 * Keeps the game's progress, settings and daily-bonus state as keyed values in a preference store.
 * Getters and setters reach it through Store(), which hands out the open batch while Commit runs
 * and the configured store otherwise, so the same setters serve single writes and grouped ones.
 * Integer getters go through ReadInt, which also repairs a value stored under the wrong type. Two
 * routines wait for a connection before they use today's date: one counts the open day, the other
 * reads that count to decide whether a daily bonus is due.
 */
#include "foundation/DataBaseManager.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "foundation/Extensions.h"
#include "foundation/GamePorts.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/PreferenceStore.h"
#include "platform/PreferenceStoreBatch.h"
#include "platform/Reachability.h"

namespace DataCore {

namespace {

// Prefix "P" with id 7 gives "P_7". The setter and getter of a numbered value must both build
// their key here, or they miss each other.
std::string Keyed(const char* prefix, int id) {
    return std::string(prefix) + "_" + std::to_string(id);
}

// 2024 passes the first test, 1900 fails it as a century, and 2000 is let back in by the 400 test.
bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month indexes the table unchecked, so it must be 1 to 12 before the call.
int DaysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// The changes as a JSON object (a delete as null), for the debug log a crash check reads back.
std::string Describe(const std::vector<platform::PreferenceChange>& changes) {
    std::string out = "{";
    // Control characters are dropped so an entry stays on one log line. The cast matters where
    // char is signed: bytes of multi-byte characters would otherwise compare as negative and be
    // dropped too.
    auto quoted = [&out](std::string_view text) {
        out += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\')
                out += '\\';
            if (static_cast<unsigned char>(c) >= 0x20)
                out += c;
        }
        out += '"';
    };
    for (const platform::PreferenceChange& change : changes) {
        // The opening brace alone makes the size 1, so a greater size means a pair is already
        // written.
        if (out.size() > 1)
            out += ", ";
        quoted(change.key);
        out += ": ";
        if (!change.value)
            out += "null";
        else if (const int* i = std::get_if<int>(&*change.value))
            out += std::to_string(*i);
        else if (const float* f = std::get_if<float>(&*change.value))
            out += std::to_string(*f);
        else
            quoted(std::get<std::string>(*change.value));
    }
    return out + "}";
}

// Online, the daily bonus opens this long after the check starts.
constexpr double kDailyBonusDelaySeconds = 0.75;

}  // namespace

DataBaseManager::~DataBaseManager() = default;

// The batch comes first so that getters inside Commit see values not yet stored. The method is
// const but returns a writable store, which lets ReadInt repair values from const getters. Don't
// keep the reference past the end of a Commit: it may point at the batch, which is destroyed
// there.
platform::PreferenceStore& DataBaseManager::Store() const {
    if (batch_)
        return *batch_;
    if (platform::PreferenceStore* store = Services().prefs)
        return *store;
    // Only a misconfigured run gets here; keep playing on a store that lasts this run.
    static platform::MemoryPreferenceStore fallback;
    // Store() runs on each access, so this flag limits the error to one line per run.
    static bool warned = false;
    if (!warned) {
        spdlog::error("DataBaseManager: no preference store configured; nothing will be kept after this run");
        warned = true;
    }
    return fallback;
}

// A non-null batch_ is what marks an action as open. A nested call returns true as soon as its
// writes are held in the outer batch; whether they reached the store is known only from the
// outermost call's result.
bool DataBaseManager::Commit(const std::function<void()>& writes) {
    if (batch_) {
        writes();
        return true;
    }
    // Store() is evaluated while batch_ is still null, so the batch wraps the underlying store and
    // not itself.
    batch_ = std::make_unique<platform::PreferenceStoreBatch>(Store());
    try {
        writes();
    } catch (...) {
        // batch_ is a member, so unwinding alone would not clear it. Left set, it would swallow
        // later writes, and the next Commit would take itself for a nested one.
        batch_.reset();  // nothing of a half-run action is kept
        throw;
    }
    // Emptying batch_ before storing means later accesses go to the underlying store again,
    // whether or not the commit succeeds. The local owner frees the batch on each return path.
    std::unique_ptr<platform::PreferenceStoreBatch> batch = std::move(batch_);
    if (batch->Size() == 0)
        return true;
    // Count and description are taken before the commit, so the messages after it don't depend on
    // what the batch holds by then.
    const size_t count = batch->Size();
    // Before and after: a kill in between may leave either state, and nothing else.
    const bool logged = spdlog::should_log(spdlog::level::debug);
    const std::string described = logged ? Describe(batch->Changes()) : std::string();
    if (logged)
        spdlog::debug("data: committing {}", described);
    if (batch->Commit()) {
        if (logged)
            spdlog::debug("data: committed {}", described);
        return true;
    }
    spdlog::error("DataBaseManager: {} values of one action were not stored", count);
    return false;
}

// Despite being const this may write. Text " 42 " is stored again as 42 and returned, while "abc"
// is deleted and the default returned. A missing key gives the default without storing it. The
// repair goes through Store(), so inside a Commit it joins the batch and is lost if the action
// fails.
int DataBaseManager::ReadInt(std::string_view key, int defaultValue) const {
    platform::PreferenceStore& store = Store();
    const std::optional<platform::PreferenceValue> value = store.Get(key);
    if (!value)
        return defaultValue;
    if (const int* number = std::get_if<int>(&*value))
        return *number;
    // Another type under a number's key: a number in another form is stored again as the number,
    // anything else is dropped, so either way this is logged once.
    std::optional<int> number;
    std::string shown;
    if (const std::string* text = std::get_if<std::string>(&*value)) {
        number = Extensions::ConvertStringToInt(*text);
        shown = "'" + *text + "'";
    } else {
        const float f = std::get<float>(*value);
        // The bound keeps the value inside the range of int, since casting a float outside it is
        // undefined. 3.0 becomes 3; 2.5, infinities and NaN fail the test and are dropped below.
        if (std::isfinite(f) && f == std::trunc(f) && std::fabs(f) < 2e9f)
            number = static_cast<int>(f);
        shown = std::to_string(f);
    }
    if (number) {
        spdlog::warn("DataBaseManager: {} held {} instead of a whole number; stored {} again as one", key,
                     shown, *number);
        store.SetInt(key, *number);
        return *number;
    }
    spdlog::error("DataBaseManager: {} held {}, not a number; dropped it, reading {}", key, shown,
                  defaultValue);
    // Deleting instead of storing the default leaves the key absent, so later reads take the quiet
    // path at the top.
    store.DeleteKey(key);
    return defaultValue;
}

// Without a reachability service this is false, so the routines that wait on it go no further.
bool DataBaseManager::Reachable() {
    return Services().reachability && Services().reachability->IsReachable();
}

void DataBaseManager::Start() {
    StartRoutine(OpenDayRoutine());
}

// Plain accessors
#define VELMORA_INT_PAIR(Name, Key, Default) \
    void DataBaseManager::Set##Name(int v) { \
        Store().SetInt(Key, v);              \
    }                                        \
    int DataBaseManager::Get##Name() const { \
        return ReadInt(Key, Default);        \
    }

// The last argument is what the getter returns while the key is absent: a new player reads 1 for
// OpenDay and -1 for ChoosedOutfitId. Changing one also changes the reading for existing players
// who never stored that key. The setters store any int without a range check.
VELMORA_INT_PAIR(Money, CONFIG::KEY_MONEY, 0)
VELMORA_INT_PAIR(SoundStatus, CONFIG::KEY_SOUND, 1)
VELMORA_INT_PAIR(MusicStatus, CONFIG::KEY_MUSIC, 1)
VELMORA_INT_PAIR(AmountSavedArchives, CONFIG::KEY_AMOUNT_SAVED_ARCHIVES, 0)
VELMORA_INT_PAIR(OpenDay, CONFIG::KEY_OPEN_DAY, 1)
VELMORA_INT_PAIR(UserRank, CONFIG::KEY_USER_RANK, 220000)
VELMORA_INT_PAIR(UserHeart, CONFIG::KEY_USR_HEART, 0)
VELMORA_INT_PAIR(AvatarId, CONFIG::KEY_AVATAR_ID, 1)
VELMORA_INT_PAIR(RateViewStatus, CONFIG::KEY_CHECK_RATE_VIEW, 0)
VELMORA_INT_PAIR(GalleryId, CONFIG::KEY_GALLERY_ID, 0)
VELMORA_INT_PAIR(AmountShuffleCharacter, CONFIG::KEY_SHUFFLE_CHARACTER, 3)
VELMORA_INT_PAIR(TutId, CONFIG::KEY_TUT_ID, 0)
VELMORA_INT_PAIR(CountCompletedProcess, CONFIG::KEY_COUNT_COMPLETED_PROCEESS, 0)
VELMORA_INT_PAIR(ChoosedOutfitId, CONFIG::KEY_CHOOSED_OUTFIT_ID, -1)
VELMORA_INT_PAIR(AmountCharacterCreated, CONFIG::KEY_COUNT_CHARACTER, 0)
VELMORA_INT_PAIR(AmountClickTab, CONFIG::KEY_COUNT_CLICK_TAB, 0)
VELMORA_INT_PAIR(AmountStartCreateDoll, CONFIG::KEY_COUNT_START_CREATE_DOLL, 0)
#undef VELMORA_INT_PAIR

// Flags: the setter always writes 1.
#define VELMORA_FLAG(Name, Key)              \
    void DataBaseManager::Set##Name() {      \
        Store().SetInt(Key, 1);              \
    }                                        \
    int DataBaseManager::Get##Name() const { \
        return ReadInt(Key, 0);              \
    }

VELMORA_FLAG(FirstShowGamePlay, CONFIG::KEY_FIRST_SHOW_GAMEPLAY)
VELMORA_FLAG(FisnishTabHead, CONFIG::KEY_FINISH_HEAD)
VELMORA_FLAG(FisnishTabBody, CONFIG::KEY_FINISH_BODY)
VELMORA_FLAG(FisnishTabLimb, CONFIG::KEY_FINISH_LIMB)
VELMORA_FLAG(FisnishTabAcc, CONFIG::KEY_FINISH_ACC)
#undef VELMORA_FLAG

void DataBaseManager::SetDailyBonusReceived(int day) {
    // Each day number has its own key, so receiving day 3 leaves the other days as they were.
    Store().SetInt(Keyed(CONFIG::KEY_DAILYBONUS_RECEIVED, day), 1);
}
int DataBaseManager::GetDailyBonusReceived(int day) const {
    return ReadInt(Keyed(CONFIG::KEY_DAILYBONUS_RECEIVED, day), 0);
}

void DataBaseManager::SetCurrentOpenDay(const UtcDate& date) {
    // CheckCurrentOpenDay builds this same key by hand, so the suffix must change in both places
    // or the last counted day is no longer found.
    Store().SetString(std::string(CONFIG::KEY_OPEN_DAY) + "_DATE", ConvertDateTimeToSring(date));
}

// Going up lowers the number, and 1 is the floor. From rank 100 with arguments 10 and 20 the step
// is 10 to 19, which leaves 81 to 90. A stored rank of 0 or less is set to 1.
void DataBaseManager::UpRank(int minValue, int maxValue) {
    const int rank = GetUserRank();
    if (rank <= 1) {
        SetUserRank(1);
        return;
    }
    int step = minValue;
    // The distribution includes both ends, hence the minus one that keeps maxValue out. It also
    // needs a non-empty range, so with maxValue at or below minValue the step is simply minValue.
    if (maxValue > minValue)
        step = std::uniform_int_distribution<int>(minValue, maxValue - 1)(Extensions::Rng());
    SetUserRank(std::max(1, rank - step));
}

void DataBaseManager::SetDisplayName(const std::string& v) {
    Store().SetString(CONFIG::KEY_DISPLAY_NAME, v);
}
std::string DataBaseManager::GetDisplayName() const {
    return Store().GetString(CONFIG::KEY_DISPLAY_NAME, "You");
}
void DataBaseManager::SetItemUnlock(const std::string& v) {
    Store().SetString(CONFIG::KEY_ITEM_UNLOCK, v);
}
std::string DataBaseManager::GetItemUnlock() const {
    return Store().GetString(CONFIG::KEY_ITEM_UNLOCK, "");
}
void DataBaseManager::SetItemCharacter(const std::string& v) {
    Store().SetString(CONFIG::KEY_ITEM_CHARACTER, v);
}
std::string DataBaseManager::GetItemCharacter() const {
    return Store().GetString(CONFIG::KEY_ITEM_CHARACTER, "");
}

// Adds to the list instead of replacing it: 4 and then 9 are stored as "4_9". An id passed twice
// is listed twice.
void DataBaseManager::SetDeleteArchivesId(int id) {
    const std::string current = Store().GetString(CONFIG::KEY_DELETE_ARCHIVES_ID, "");
    Store().SetString(CONFIG::KEY_DELETE_ARCHIVES_ID,
                      current.empty() ? std::to_string(id) : current + "_" + std::to_string(id));
}

std::vector<int> DataBaseManager::GetDeleteArchivesIds() const {
    const std::string stored = Store().GetString(CONFIG::KEY_DELETE_ARCHIVES_ID, "");
    std::vector<int> ids;
    if (stored.empty())
        return ids;
    bool damaged = false;
    size_t start = 0;
    // Each pass takes the piece up to the next underscore, and the last pass takes the rest.
    // "4_x_9" yields 4 and 9 and is stored again as "4_9". A trailing underscore leaves an empty
    // last piece, which does not convert and so counts as damage.
    for (;;) {
        const size_t end = stored.find('_', start);
        const auto piece =
            std::string_view(stored).substr(start, end == std::string::npos ? end : end - start);
        if (const std::optional<int> id = Extensions::ConvertStringToInt(piece))
            ids.push_back(*id);
        else
            damaged = true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (damaged) {
        // The ids that are whole stay deleted: their pictures are gone.
        std::string repaired;
        for (int id : ids) repaired += (repaired.empty() ? "" : "_") + std::to_string(id);
        spdlog::error("DataBaseManager: damaged deleted-archives list '{}'; stored '{}' instead", stored,
                      repaired);
        Store().SetString(CONFIG::KEY_DELETE_ARCHIVES_ID, repaired);
    }
    return ids;
}

void DataBaseManager::SetUnlockedItemUI(std::string_view itemName) {
    // The item name follows the prefix with no underscore, unlike the keys from Keyed. Adding one
    // would cut players off from flags already stored.
    Store().SetInt(std::string(CONFIG::KEY_UNLOCKED_ITEM_UI) + std::string(itemName), 1);
}
int DataBaseManager::GetUnlockedItemUI(std::string_view itemName) const {
    return ReadInt(std::string(CONFIG::KEY_UNLOCKED_ITEM_UI) + std::string(itemName), 0);
}

void DataBaseManager::SetArchivesFullItem(int id, const std::string& value) {
    Store().SetString(Keyed(CONFIG::KEY_ARCHIVES_FULL_ITEM, id), value);
}
std::string DataBaseManager::GetArchivesFullItem(int id) const {
    return Store().GetString(Keyed(CONFIG::KEY_ARCHIVES_FULL_ITEM, id), "");
}

// The date is part of the key, so a new day reads 0 without any reset.
void DataBaseManager::SetShowedDailyBosnus(const UtcDate& date) {
    Store().SetInt(std::string(CONFIG::KEY_SHOWED_DAILY_BONUS) + ConvertDateTimeToSring(date), 1);
}
int DataBaseManager::GetShowedDailyBosnus(const UtcDate& date) const {
    return ReadInt(std::string(CONFIG::KEY_SHOWED_DAILY_BONUS) + ConvertDateTimeToSring(date), 0);
}

void DataBaseManager::SetArchivesBackgroundId(int archivesId, int value) {
    Store().SetInt(Keyed(CONFIG::KEY_ARCHIVES_BACKGROUND_ID, archivesId), value);
}
int DataBaseManager::GetArchivesBackgroundId(int archivesId) const {
    return ReadInt(Keyed(CONFIG::KEY_ARCHIVES_BACKGROUND_ID, archivesId), 0);
}

void DataBaseManager::SetUnlockedPose(int id) {
    Store().SetInt(Keyed(CONFIG::KEY_UNLOCKED_POSE, id), 1);
}
int DataBaseManager::GetUnlockedPose(int id) const {
    return ReadInt(Keyed(CONFIG::KEY_UNLOCKED_POSE, id), 0);
}
void DataBaseManager::SetUnlockedBackground(int id) {
    Store().SetInt(Keyed(CONFIG::KEY_UNLOCKED_BACKGROUND, id), 1);
}
int DataBaseManager::GetUnlockedBackground(int id) const {
    return ReadInt(Keyed(CONFIG::KEY_UNLOCKED_BACKGROUND, id), 0);
}

// 5 March 2024 becomes "5_3_2024". The text is used both as a stored value and inside keys, so
// another format would orphan existing data.
std::string DataBaseManager::ConvertDateTimeToSring(const UtcDate& d) {
    return std::to_string(d.day) + "_" + std::to_string(d.month) + "_" + std::to_string(d.year);
}

std::optional<UtcDate> DataBaseManager::ConvertStringToDateTime(std::string_view value) {
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        const size_t end = value.find('_');
        // The first two parts must be followed by an underscore and the third must not. "5_3"
        // fails at the second part, "5_3_2024_1" at the third.
        if ((end == std::string_view::npos) != (i == 2))
            return std::nullopt;
        const std::optional<int> n = Extensions::ConvertStringToInt(value.substr(0, end));
        if (!n)
            return std::nullopt;
        parts[i] = *n;
        if (end != std::string_view::npos)
            value.remove_prefix(end + 1);
    }
    // The text runs day, month, year while UtcDate is filled year first, hence the reversed
    // indexes.
    const UtcDate date{parts[2], parts[1], parts[0]};
    // The month is tested before DaysIn uses it as an index, so this order must stay. 29_2_2024
    // passes; 29_2_2023 does not.
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysIn(date.year, date.month))
        return std::nullopt;
    return date;
}

int DataBaseManager::CompareDateTime(const UtcDate& a, const UtcDate& b) {
    if (a.year != b.year)
        return a.year < b.year ? -1 : 1;
    if (a.month != b.month)
        return a.month < b.month ? -1 : 1;
    if (a.day != b.day)
        return a.day < b.day ? -1 : 1;
    return 0;
}

// Counts distinct days, not a streak: with a count of 3 last raised on 1 May, opening on 4 May
// gives 4. False is returned only for a damaged date; a second call on the same day changes
// nothing and still returns true.
bool DataBaseManager::CheckCurrentOpenDay() {
    const std::string stored = Store().GetString(std::string(CONFIG::KEY_OPEN_DAY) + "_DATE", "");
    // Read once, so the date compared and the date stored are the same even if midnight passes in
    // between.
    const UtcDate today = Services().Today();
    bool counted = true;
    // Count and date must be stored together. A new count with the old date would let the same day
    // be counted again.
    Commit([&] {
        if (stored.empty()) {
            SetOpenDay(1);
        } else {
            const std::optional<UtcDate> last = ConvertStringToDateTime(stored);
            if (!last) {
                // Whether today was counted is unknown: keep the count, so no bonus day is lost or won.
                spdlog::error(
                    "DataBaseManager: damaged open-day date '{}'; stored today's instead, not counted",
                    stored);
                counted = false;
            } else if (CompareDateTime(today, *last) <= 0) {
                // This leaves only the lambda; with nothing in the batch, Commit then stores
                // nothing.
                return;  // same day, or the clock went back
            } else {
                SetOpenDay(GetOpenDay() + 1);
            }
        }
        SetCurrentOpenDay(today);
    });
    return counted;
}

engine::Routine DataBaseManager::OpenDayRoutine() {
    co_await engine::WaitUntil([] { return Reachable(); });
    CheckCurrentOpenDay();
}

void DataBaseManager::CheckAndShowFirstDailyBonus() {
    // Stopping the pending run keeps two routines from each opening the bonus.
    StopRoutine(showFirstDaily);
    showFirstDaily = StartRoutine(FirstDailyBonusRoutine());
}

engine::Routine DataBaseManager::FirstDailyBonusRoutine() {
    co_await engine::WaitUntil([] { return Reachable(); });
    // OpenDayRoutine waits on the same condition, so when both are pending this pause lets it
    // update the count before GetOpenDay is read below.
    co_await engine::WaitSeconds(kDailyBonusDelaySeconds);
    // The shown mark is only read here; setting it is left to whoever shows the bonus.
    if (GetTutId() < 2 || GetShowedDailyBosnus(Services().Today()) == 1)
        co_return;
    // Only days already reached can be due. With a count of 3 and day 1 received, the loop stops
    // at day 2 and opens the bonus once. If every day up to the limit is received, nothing opens.
    const int n = std::min(GetOpenDay(), CONFIG::MAX_DAILYBONUS_DAY);
    for (int day = 1; day <= n; ++day) {
        if (GetDailyBonusReceived(day) == 0) {
            if (const auto& open = Ports().openDailyBonus)
                open();
            co_return;
        }
    }
}

}  // namespace DataCore
