/*
 * Turns player actions into event names and sends them through SDKManager. The start, look and tab
 * trackers keep their counts and flags in DataBaseManager, so numbering carries on from the stored
 * values, and without a database they send nothing. The favourite tracker stores nothing and sends
 * on every matching call.
 */
#include "sdk/EventCatalogue.h"

#include <algorithm>
#include <array>
#include <vector>

#include "foundation/DataBaseManager.h"
#include "sdk/SDKManager.h"

namespace TavrickSDK {

namespace {

// The numbered events stop here: start_doll_0..10, completed_level_1..20, finish_doll_0..10.
constexpr int kLastStartDollEvent = 10;
constexpr int kLastCompletedLevelEvent = 20;
constexpr int kLastFinishDollEvent = 10;

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void EventCatalogue::TrackStartCreateDoll() {
    DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
    if (!db)
        return;
    const int count = db->GetAmountStartCreateDoll();
    // Counting stops here too: after start_doll_10 the stored count is 11 and stays there.
    if (count > kLastStartDollEvent)
        return;
    SDKManager::AddTrackingEvent("start_doll_" + std::to_string(count));
    db->SetAmountStartCreateDoll(count + 1);
}

void EventCatalogue::TrackLookCompleted() {
    DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
    if (!db)
        return;
    const int n = db->GetAmountCharacterCreated() + 1;
    // Stored before the limit check, so the count keeps rising past 20. A stored 10 gives n = 11,
    // which sends completed_level_11 and finish_doll_10; a stored 11 sends completed_level_12
    // alone.
    db->SetAmountCharacterCreated(n);
    if (n > kLastCompletedLevelEvent)
        return;
    SDKManager::PushAFEvent("completed_level_" + std::to_string(n));
    if (n - 1 <= kLastFinishDollEvent)
        SDKManager::AddTrackingEvent("finish_doll_" + std::to_string(n - 1));
}

void EventCatalogue::TrackTabLeft(std::string_view categoryName) {
    DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
    if (!db)
        return;
    using DB = DataCore::DataBaseManager;
    // The member pointers let one loop read and set a different stored flag for each group.
    struct Group {
        std::vector<std::string_view> tabs;
        const char* event;
        int (DB::*get)() const;
        void (DB::*set)();
    };
    const std::array<Group, 4> groups = {{
        {{"02_Hair", "05_Eyes", "06_Mouth"}, FINISH_HEAD, &DB::GetFisnishTabHead, &DB::SetFisnishTabHead},
        {{"07_Dress", "08_Shirt", "09_Jacket"}, FINISH_BODY, &DB::GetFisnishTabBody, &DB::SetFisnishTabBody},
        {{"10_Skirt", "11_Pants", "12_Socks", "13_Shoes"},
         FINISH_LIMB,
         &DB::GetFisnishTabLimb,
         &DB::SetFisnishTabLimb},
        {{"14_HeadAccs", "16_Bag", "17_Back", "15_Glasses"},
         FINISH_ACC,
         &DB::GetFisnishTabAcc,
         &DB::SetFisnishTabAcc},
    }};
    for (const Group& group : groups) {
        // Names are compared exactly, number prefix included. No tab is in two groups, so the
        // search can end at the first match.
        if (std::find(group.tabs.begin(), group.tabs.end(), categoryName) == group.tabs.end())
            continue;
        // A stored 0 means the group's event is still due.
        if ((db->*group.get)() == 0) {
            SDKManager::AddTrackingEvent(group.event);
            (db->*group.set)();
        }
        return;
    }
}

void EventCatalogue::TrackFavouriteItem(std::string_view categoryName, std::string_view itemName) {
    if (OneOf(categoryName, {"07_Dress", "08_Shirt", "09_Jacket", "02_Hair"}))
        SDKManager::AddTrackingEvent("Favorite_" + std::string(categoryName) + "_" + std::string(itemName));
}

}  // namespace TavrickSDK
