/*
 * Fills the hint for a theme, opens it and, after a short delay, has the hub spawn an opponent if
 * there is none. Fill prefers a replacing entry of the hub's configuration; otherwise it uses the
 * built-in description and picture and the item list of the dress-up screen. Either way, slots
 * left without an item are hidden.
 */
#include "screens/battle/HintPopup.h"

#include <spdlog/spdlog.h>
#include <string>

#include "doll/CharacterEffect.h"
#include "engine/Node.h"
#include "screens/battle/RecommendItem.h"
#include "screens/dressup/GameScreen.h"
#include "shell/GameResources.h"
#include "shell/SpawnManager.h"
#include "shell/UIManager.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace CoreUI {

namespace {

void Hide(const engine::Ref<RecommendItem>& slot) {
    if (slot)
        slot->GetNode().SetActive(false);
}

}  // namespace

void HintPopup::Awake() {
    // Keeps a repeated Awake from adding a second listener, which would run the handler twice for
    // one press.
    if (wired_)
        return;
    wired_ = true;
    if (startBtn)
        startBtn->onClick.AddListener([this] { OnClickStartButton(); });
}

void HintPopup::Show(int themeId) {
    // Done before opening, so the popup appears with the new theme's content.
    Fill(themeId);
    BasePopupController::Show();
    if (UIManager* hub = UIManager::Instance())
        hub->StartDelayAction5(kOpponentDelay, [] {
            // The action captures nothing and asks for the hub again, so it does not depend on
            // this popup still existing after the delay.
            UIManager* h = UIManager::Instance();
            if (!h || h->opponent)
                return;
            if (SpawnManager* spawner = SpawnManager::Instance())
                spawner->ReleaseAllAsset();
            h->SpawnOpponent();
        });
}

void HintPopup::Fill(int themeId) {
    const UIManager* hub = UIManager::Instance();
    if (!hub) {
        spdlog::warn("hint popup: theme {} shown without a hub", themeId);
        return;
    }
    const BackgroundConfigData* replacement = nullptr;
    // The first entry with this id and isReplace set is taken; one with the id but without the
    // flag is passed over.
    for (const BackgroundConfigData& entry : hub->bgConfigData.data)
        if (entry.id == themeId && entry.isReplace) {
            replacement = &entry;
            break;
        }

    if (replacement) {
        if (bg)
            bg->sprite = GameResources::Sprite("ReplaceBg/HintBG/" + std::to_string(themeId));
        if (description)
            description->text = replacement->replaceData.description;
        const std::vector<std::string>& names = replacement->replaceData.itemNames;
        // Three names for four slots fill three and hide the last; names beyond the slots are
        // ignored.
        for (size_t i = 0; i < items.size(); ++i) {
            if (i < names.size() && items[i])
                items[i]->Init(names[i]);
            else
                Hide(items[i]);
        }
        return;
    }

    // Lets ids 1 to 10 through, which become the indexes 0 to 9 below. For another id the popup
    // keeps what it held.
    if (themeId < 1 || themeId > static_cast<int>(Descriptions.size())) {
        spdlog::warn("hint popup: no theme {}", themeId);
        return;
    }
    const size_t k = static_cast<size_t>(themeId - 1);
    if (bg)
        bg->sprite = GameResources::Sprite("HintBG/" + std::to_string(themeId));
    if (description)
        description->text = Descriptions[k];
    const auto* game = dynamic_cast<const GameScreen*>(hub->gameScr.Get());
    // Null when there is no dress-up screen or its hint data is too short. The slots are then
    // hidden, but picture and description are still shown.
    const std::vector<std::string>* names =
        game && k < game->hintData.size() ? &game->hintData[k].items : nullptr;
    if (!names)
        spdlog::warn("hint popup: no recommended items for theme {}", themeId);
    for (size_t i = 0; i < items.size(); ++i) {
        if (names && i < names->size() && items[i]) {
            items[i]->Init((*names)[i]);
        } else {
            // Equality reports a shortage once, at the first slot without an item: with two names
            // for four slots, at index 2 and not again at 3.
            if (names && i == names->size())
                spdlog::warn("hint popup: theme {} recommends {} items for {} slots", themeId, names->size(),
                             items.size());
            Hide(items[i]);
        }
    }
}

void HintPopup::OnClickStartButton() {
    // A press is ignored while isScaling is set, so it neither closes the popup nor hands over the
    // effect.
    if (isScaling)
        return;
    ClosePopup([] {
        if (UIManager* hub = UIManager::Instance())
            hub->PlayEffect(EFFECT_CHARACTER::APPEARANCE);
    });
}

}  // namespace CoreUI
