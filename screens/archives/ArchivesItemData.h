#pragma once
// One row of the archives grid, and the list of looks it is cut from.
#include <vector>

namespace CoreUI {

struct ArchivesItemData {
    int id = 0;  // the row's index, not an archive id
};

// Every saved id from the newest down to 1 that was not deleted.
std::vector<int> VisibleArchiveIds();

}  // namespace CoreUI
