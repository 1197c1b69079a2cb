#pragma once

#include <string>
#include <string_view>

namespace TavrickSDK {

// The analytics and attribution events the screens send, with their numbering rules, so every
// screen words them the same way.
class EventCatalogue {
  public:
    EventCatalogue() = delete;

    static constexpr const char* FINISH_HEAD = "finish_head";
    static constexpr const char* FINISH_BODY = "finish_body";
    static constexpr const char* FINISH_LIMB = "finish_limb";
    static constexpr const char* FINISH_ACC = "finish_acc";
    static constexpr const char* AD_IMPRESSION = "ad_impression";

    // "start_doll_" + the stored start count, while it is 10 or less; the count then goes up.
    static void TrackStartCreateDoll();
    // A battle look submitted or a look saved: the stored count goes up to n; n <= 20 sends
    // "completed_level_" + n (attribution), and n <= 11 also "finish_doll_" + (n - 1).
    static void TrackLookCompleted();
    // The first time on this install a tab of its group is left: "finish_head", "finish_body",
    // "finish_limb" or "finish_acc". Other tabs send nothing.
    static void TrackTabLeft(std::string_view categoryName);
    // "Favorite_" + category + "_" + item for dresses, shirts, jackets and hair; nothing otherwise.
    static void TrackFavouriteItem(std::string_view categoryName, std::string_view itemName);
};

}  // namespace TavrickSDK
