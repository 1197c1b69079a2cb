/*
 * Keeps the live catalog in one recorded controller and answers lookups on it. Awake records the
 * instance and loads the default text through Init; a later Init parses new text, reduces it to
 * the categories and items already held, and swaps it in. The static lookups go through
 * CategoryData(), so without a controller they find nothing and return null or the default name.
 * Because Init filters against the current list, accepted text can remove names but not add them;
 * only text that fails to parse brings the full default back.
 */
#include "doll/CategoryController.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "doll/ItemDataJson.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "foundation/Config.h"
#include "foundation/DataBaseManager.h"

namespace SimpleDoll {

using Tool::CategoryData;
using Tool::CategoryPtr;
using Tool::ItemData;
using Tool::ItemPtr;

namespace {

// The result is a view into the argument, so it must not outlive that text. Text of whitespace
// alone gives an empty view.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n\v\f");
    return s.substr(first, last - first + 1);
}

// Empty pieces are kept, so ",a" gives "" and "a", and empty text gives one empty piece. They do
// no harm in the unlock list, since a skin name contains at least the slash.
std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return parts;
        start = comma + 1;
    }
}

}  // namespace

void CategoryController::Awake() {
    CategoryController* held = Slot::Held();
    if (held && held != this) {
        // A second controller removes its own node and leaves before Init, so the live catalog
        // stays as it is.
        GetScene().Destroy(&GetNode());
        return;
    }
    // Recording comes first because Init finds its controller through the slot and would return at
    // once without it.
    Slot::Record(this);
    Init(_dataDefault);
}

const std::vector<CategoryPtr>& CategoryController::CategoryData() {
    // Static, so that the returned reference stays valid when there is no controller.
    static const std::vector<CategoryPtr> kNone;
    CategoryController* self = Slot::Held();
    return self ? self->_categoryData : kNone;
}

void CategoryController::Init(std::string_view context) {
    CategoryController* self = Slot::Held();
    if (!self)
        return;
    std::string error;
    std::optional<std::vector<CategoryPtr>> parsed = Tool::ParseItemDataJson(context, &error);
    if (!parsed) {
        spdlog::warn("Parse json category error!!! Change to use data default");
        spdlog::warn("catalog: the item data text was rejected: {}", error);
        auto fallback = Tool::ParseItemDataJson(self->_dataDefault, &error);
        if (!fallback) {
            spdlog::error("catalog: the shipped item data cannot be read either: {}", error);
            self->_categoryData.clear();
            return;
        }
        self->_categoryData = std::move(*fallback);
        return;
    }

    const std::vector<std::string> unlocked =
        SplitCommas(DataCore::DataBaseManager::Instance()->GetItemUnlock());
    // An alias of the live list, not a copy. The edits below touch only the parsed list, so the
    // reference stays intact until the final move.
    const std::vector<CategoryPtr>& reference = self->_categoryData;
    if (reference.empty()) {
        self->_categoryData = std::move(*parsed);
        return;
    }

    std::vector<CategoryPtr>& categories = *parsed;
    // Runs backwards so that an erase shifts only entries already visited. The test comes before
    // the decrement, so an empty list ends the loop without wrapping the unsigned index.
    for (size_t ci = categories.size(); ci-- > 0;) {
        const CategoryPtr& category = categories[ci];
        auto match = std::find_if(reference.begin(), reference.end(), [&](const CategoryPtr& r) {
            return r && r->categoryName == category->categoryName;
        });
        if (match == reference.end()) {
            // This ends the use of category, which refers to a slot of the vector being erased
            // from.
            categories.erase(categories.begin() + static_cast<std::ptrdiff_t>(ci));
            continue;
        }
        auto& items = category->listItem;
        for (size_t ii = items.size(); ii-- > 0;) {
            const ItemPtr& item = items[ii];
            const bool known =
                std::any_of((*match)->listItem.begin(), (*match)->listItem.end(),
                            [&](const ItemPtr& r) { return r && r->itemName == item->itemName; });
            if (!known) {
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(ii));
            } else if (CheckUnlockItem(*item, unlocked)) {
                item->cost = 0;
            }
        }
    }
    // One category with an item is enough; others that the filter emptied stay in the list.
    const bool usable = std::any_of(categories.begin(), categories.end(),
                                    [](const CategoryPtr& c) { return c && !c->listItem.empty(); });
    if (!usable) {
        // An empty wardrobe would leave the dress-up screen without a tab.
        spdlog::error("catalog: the item data text has no item of the live catalog; kept the live catalog");
        return;
    }
    self->_categoryData = std::move(categories);
}

// Compares the full "category/item" name exactly, so an item of the same name in another category
// does not count as unlocked.
bool CategoryController::CheckUnlockItem(const ItemData& item,
                                         const std::vector<std::string>& listItemUnlock) {
    const std::string skin = item.GetSkinName();
    return std::find(listItemUnlock.begin(), listItemUnlock.end(), skin) != listItemUnlock.end();
}

// Both names must match exactly; GetItemInCategory is the variant that ignores whitespace around
// the item name.
ItemPtr CategoryController::GetItemData(std::string_view categoryName, std::string_view itemName) {
    for (const CategoryPtr& c : CategoryData()) {
        if (c->categoryName != categoryName)
            continue;
        for (const ItemPtr& item : c->listItem) {
            if (item->itemName == itemName)
                return item;
        }
    }
    return nullptr;
}

ItemPtr CategoryController::GetItemInCategory(std::string_view categoryName, std::string_view itemName) {
    const std::string_view wanted = Trim(itemName);
    for (const CategoryPtr& c : CategoryData()) {
        if (c->categoryName != categoryName)
            continue;
        for (const ItemPtr& item : c->listItem) {
            if (Trim(item->itemName) == wanted)
                return item;
        }
    }
    return nullptr;
}

// Compares the number in the category name, so index 7 finds "07_Dress". A matching category
// without a default item does not end the search, as a later one may carry the same number.
ItemPtr CategoryController::GetItemDefault(int index) {
    for (const CategoryPtr& c : CategoryData()) {
        const std::optional<int> number = Tool::CategoryNumber(c->categoryName);
        if (!number) {
            spdlog::error("catalog: category '{}' has no number", c->categoryName);
            continue;
        }
        if (*number != index)
            continue;
        for (const ItemPtr& item : c->listItem) {
            if (item->isDefault)
                return item;
        }
    }
    return nullptr;
}

std::string CategoryController::GetNameDefault(int index) {
    const ItemPtr item = GetItemDefault(index);
    return item ? item->GetSkinName() : CONFIG::DEFAULT_NAME;
}

std::string CategoryController::GetNameDefault(std::string_view categoryName) {
    for (const CategoryPtr& c : CategoryData()) {
        if (c->categoryName != categoryName)
            continue;
        for (const ItemPtr& item : c->listItem) {
            if (item->isDefault)
                return item->GetSkinName();
        }
    }
    return CONFIG::DEFAULT_NAME;
}

// Works on the category passed in, not on the live catalog, so it needs no controller.
std::string CategoryController::GameNameDefaultOnCategory(const Tool::CategoryData& category) {
    for (const ItemPtr& item : category.listItem) {
        if (item->isDefault)
            return item->GetSkinName();
    }
    return CONFIG::DEFAULT_NAME;
}

// The live record is shared, so its holders see the cost of 0 at once. The skin name is appended
// to the saved list even if the catalog lacks the item, and a repeated unlock adds it again, which
// the search in CheckUnlockItem tolerates.
void CategoryController::UnlockItem(const ItemData& itemUnlock) {
    if (ItemPtr item = GetItemInCategory(itemUnlock.categoryName, itemUnlock.itemName))
        item->cost = 0;
    auto* db = DataCore::DataBaseManager::Instance();
    db->SetItemUnlock(db->GetItemUnlock() + "," + itemUnlock.GetSkinName());
}

}  // namespace SimpleDoll
