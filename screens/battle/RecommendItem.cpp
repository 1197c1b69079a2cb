/*
 * Turns an item key into a thumbnail path under Thumbnails/, checking the key before it is joined
 * to the path.
 */
#include "screens/battle/RecommendItem.h"

#include <spdlog/spdlog.h>

#include "engine/Node.h"
#include "shell/BackgroundConfigJson.h"
#include "shell/GameResources.h"
#include "ui/Image.h"

namespace CoreUI {

void RecommendItem::Init(const std::string& itemName) {
    if (!IsPlainItemName(itemName)) {
        spdlog::warn("hint popup: refused recommended item '{}': not a plain item name", itemName);
        // Also hides a slot that an earlier call has shown.
        GetNode().SetActive(false);
        return;
    }
    if (icon)
        icon->sprite = GameResources::Sprite("Thumbnails/" + itemName);
    GetNode().SetActive(true);
}

}  // namespace CoreUI
