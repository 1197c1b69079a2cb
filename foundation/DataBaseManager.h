#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "foundation/Config.h"
#include "foundation/GameServices.h"
#include "foundation/Singleton.h"

namespace platform {
class PreferenceStore;
}

namespace DataCore {

// The one facade over the preference store for everything the game keeps between runs.
// Every setter writes at once; booleans are 1 and 0; flags are only ever set.
class DataBaseManager : public Singleton<DataBaseManager> {
  public:
    void Start() override;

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
    // Ids of deleted archives in the order deleted; nullopt when the stored list is damaged.
    std::optional<std::vector<int>> GetDeleteArchivesIds() const;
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
    // Counts today as an open day if it is later than the last day counted; false when the stored
    // date is damaged (nothing is written then).
    bool CheckCurrentOpenDay();

  private:
    engine::Routine OpenDayRoutine();
    engine::Routine FirstDailyBonusRoutine();
    static bool Reachable();
    platform::PreferenceStore& Store() const;

    engine::RoutineHandle showFirstDaily;
};

}  // namespace DataCore
