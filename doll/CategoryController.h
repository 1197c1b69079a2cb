#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "doll/CatalogRecords.h"
#include "engine/Component.h"
#include "foundation/InstanceSlot.h"

namespace SimpleDoll {

// The wardrobe catalog: categories and items parsed from the item data JSON, filtered against the
// build's reference list, with items the player unlocked made free. One live instance.
class CategoryController : public engine::Component {
  public:
    std::string _dataDefault;                      // the item data text shipped with the game
    std::vector<Tool::CategoryPtr> _categoryData;  // reference list; becomes the live catalog

    void Awake() override;

    static const std::vector<Tool::CategoryPtr>& CategoryData();
    static CategoryController* Instance() { return Slot::Held(); }

    // Rebuilds the live catalog from a JSON text (the shipped text, or the remote "data_item").
    static void Init(std::string_view context);

    static Tool::ItemPtr GetItemData(std::string_view categoryName, std::string_view itemName);
    // Item names compared with surrounding white space trimmed.
    static Tool::ItemPtr GetItemInCategory(std::string_view categoryName, std::string_view itemName);
    static Tool::ItemPtr GetItemDefault(int index);
    static std::string GetNameDefault(int index);
    static std::string GetNameDefault(std::string_view categoryName);
    static std::string GameNameDefaultOnCategory(const Tool::CategoryData& category);
    static void UnlockItem(const Tool::ItemData& itemUnlock);

  private:
    using Slot = InstanceSlot<CategoryController>;
    static bool CheckUnlockItem(const Tool::ItemData& item, const std::vector<std::string>& listItemUnlock);
};

}  // namespace SimpleDoll
