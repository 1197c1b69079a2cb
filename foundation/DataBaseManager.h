#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "foundation/Config.h"
#include "foundation/GameServices.h"
#include "foundation/Singleton.h"
#include "platform/PreferenceStoreBatch.h"

namespace platform {
class PreferenceStore;
}

namespace DataCore {

// The one facade over the preference store for everything the game keeps between runs.
// Every setter writes at once, unless inside Commit; booleans are 1 and 0; flags are only ever set.
// A stored value that does not parse (a number kept as other text, a damaged date or id list) is read
// as absent, logged once and repaired in the store.
class DataBaseManager : public Singleton<DataBaseManager> {
  public:
    ~DataBaseManager() override;
    void Start() override;

    // One player action that changes several values stores them together:
    //     db->Commit([&] { db->SetMoney(money - cost); db->SetUnlockedItemUI(key); });
    // runs `writes`, holding back every value the setters write (getters inside see them), then stores
    // them all in one transaction, or none (logged) when that fails or `writes` throws. A Commit inside
    // another joins the outer one, which alone writes. True once stored.
    bool Commit(const std::function<void()>& writes);

    void SetMoney(int v);
    int GetMoney() const;
    void SetSoundStatus(int v);
    int GetSoundStatus() const;
    void SetMusicStatus(int v);
    int GetMusicStatus() const;
    void SetAmountSavedArchives(int v);
    int GetAmountSavedArchives() const;
    void SetDailyBonusReceived(int day);
    int GetDailyBonusReceived(int day) const;
    void SetOpenDay(int v);
    int GetOpenDay() const;
    void SetCurrentOpenDay(const UtcDate& date);
    void SetUserRank(int v);
    int GetUserRank() const;
    void UpRank(int minValue, int maxValue);
    void SetUserHeart(int v);
    int GetUserHeart() const;
    void SetDisplayName(const std::string& v);
    std::string GetDisplayName() const;
    void SetAvatarId(int v);
    int GetAvatarId() const;
    void SetItemUnlock(const std::string& v);
    std::string GetItemUnlock() const;
    void SetDeleteArchivesId(int id);
    // Ids of deleted archives in the order deleted. Pieces of a damaged list that are not ids are
    // dropped (logged) and the list is stored again without them.
    std::vector<int> GetDeleteArchivesIds() const;
    void SetRateViewStatus(int v);
    int GetRateViewStatus() const;
    void SetItemCharacter(const std::string& v);
    std::string GetItemCharacter() const;
    void SetGalleryId(int v);
    int GetGalleryId() const;
    void SetUnlockedItemUI(std::string_view itemName);
    int GetUnlockedItemUI(std::string_view itemName) const;
    void SetArchivesFullItem(int id, const std::string& value);
    std::string GetArchivesFullItem(int id) const;
    void SetAmountShuffleCharacter(int v);
    int GetAmountShuffleCharacter() const;
    void SetTutId(int v);
    int GetTutId() const;
    void SetCountCompletedProcess(int v);
    int GetCountCompletedProcess() const;
    void SetShowedDailyBosnus(const UtcDate& date);
    int GetShowedDailyBosnus(const UtcDate& date) const;
    void SetChoosedOutfitId(int v);
    int GetChoosedOutfitId() const;
    void SetArchivesBackgroundId(int archivesId, int value);
    int GetArchivesBackgroundId(int archivesId) const;
    void SetFirstShowGamePlay();
    int GetFirstShowGamePlay() const;
    void SetUnlockedPose(int id);
    int GetUnlockedPose(int id) const;
    void SetUnlockedBackground(int id);
    int GetUnlockedBackground(int id) const;
    void SetAmountCharacterCreated(int v);
    int GetAmountCharacterCreated() const;
    void SetAmountClickTab(int v);
    int GetAmountClickTab() const;
    void SetAmountStartCreateDoll(int v);
    int GetAmountStartCreateDoll() const;
    void SetFisnishTabHead();
    int GetFisnishTabHead() const;
    void SetFisnishTabBody();
    int GetFisnishTabBody() const;
    void SetFisnishTabLimb();
    int GetFisnishTabLimb() const;
    void SetFisnishTabAcc();
    int GetFisnishTabAcc() const;

    // Opens the daily bonus by itself once a UTC day, when due; a second call replaces the first.
    void CheckAndShowFirstDailyBonus();

    // Date helpers: "day_month_year" without leading zeros.
    static std::string ConvertDateTimeToSring(const UtcDate& date);
    static std::optional<UtcDate> ConvertStringToDateTime(std::string_view value);
    static int CompareDateTime(const UtcDate& a, const UtcDate& b);
    // Counts today as an open day if it is later than the last day counted. A damaged stored date is
    // replaced by today's without counting it (false then), so the next day counts again.
    bool CheckCurrentOpenDay();

  private:
    engine::Routine OpenDayRoutine();
    engine::Routine FirstDailyBonusRoutine();
    static bool Reachable();
    platform::PreferenceStore& Store() const;
    int ReadInt(std::string_view key, int defaultValue) const;

    engine::RoutineHandle showFirstDaily;
    std::unique_ptr<platform::PreferenceStoreBatch> batch_;  // while Commit runs
};

}  // namespace DataCore
