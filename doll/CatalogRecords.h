#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace SimpleDoll::Tool {

// Which hair parts a hair-colour swatch colours: LEFT the upper hair, RIGHT the lower hair.
enum class POSITION_CELL { NONE = 0, LEFT = 1, RIGHT = 2 };

// "r,g,b,a" with four integers 0..255 and nothing else; nullopt otherwise.
std::optional<engine::Color> ParseColorString(std::string_view text);
std::string ToColorString(const engine::Color& c);

// One wardrobe item. Its skin in the doll's skeleton is "<category>/<item>".
struct ItemData {
    std::string itemName;
    int cost = 0;  // coins; 0 is free
    bool isShow = false;
    bool isDefault = false;
    std::vector<engine::Color> colors;  // authoring form, not read from the JSON
    std::vector<std::string> colorData;
    std::string categoryName;
    POSITION_CELL posCell = POSITION_CELL::NONE;

    ItemData() = default;
    ItemData(std::string item, std::string category)
        : itemName(std::move(item)), isShow(true), categoryName(std::move(category)) {}

    std::string GetSkinName() const { return categoryName + "/" + itemName; }
    // The swatch colour (colorData[0]); nullopt for items without colour strings.
    std::optional<engine::Color> GetColorMain() const;
    // Authoring conversion between colors and colorData; the running game never calls it.
    void UpdateData(const std::string& category);
};

// Records are shared, never copied: a change (a cost set to 0) is seen by every holder, and a
// record handed out stays valid after the catalog is rebuilt.
using ItemPtr = std::shared_ptr<ItemData>;

// One wardrobe category ("07_Dress", ...) with its items in catalog order.
struct CategoryData {
    std::string categoryName;
    std::vector<ItemPtr> listItem;
    bool isShow = true;

    CategoryData() = default;
    explicit CategoryData(std::string name) : categoryName(std::move(name)) {}
    CategoryData(std::string name, std::vector<ItemPtr> items)
        : categoryName(std::move(name)), listItem(std::move(items)) {}
};

using CategoryPtr = std::shared_ptr<CategoryData>;

// The number before the first underscore of a category name ("07_Dress" is 7); nullopt if none.
std::optional<int> CategoryNumber(std::string_view categoryName);

}  // namespace SimpleDoll::Tool
