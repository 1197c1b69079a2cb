/*
 * Lists the archive ids to show, counting down from the saved amount: 5 saved with 4 and 2 deleted
 * gives 5, 3, 1.
 */
#include "screens/archives/ArchivesItemData.h"

#include <algorithm>

#include "foundation/DataBaseManager.h"

namespace CoreUI {

std::vector<int> VisibleArchiveIds() {
    const DataCore::DataBaseManager* db = DataCore::DataBaseManager::Instance();
    std::vector<int> deleted = db->GetDeleteArchivesIds();
    // The binary search below needs sorted input.
    std::sort(deleted.begin(), deleted.end());
    std::vector<int> ids;
    const int saved = db->GetAmountSavedArchives();
    // A negative amount would otherwise turn into a huge size.
    ids.reserve(static_cast<size_t>(std::max(0, saved)));
    for (int id = saved; id >= 1; --id)
        if (!std::binary_search(deleted.begin(), deleted.end(), id))
            ids.push_back(id);
    return ids;
}

}  // namespace CoreUI
