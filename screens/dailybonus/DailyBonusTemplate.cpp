// The daily bonus popup in reference units: the seven cards in rows of four and three on the panel,
// the claim button with its ad badge below them.
#include <spdlog/spdlog.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/Node.h"
#include "foundation/Config.h"
#include "screens/common/TemplateKit.h"
#include "screens/dailybonus/DailyBonusItem.h"
#include "screens/dailybonus/DailyBonusPopupController.h"
#include "shell/GameResources.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

namespace CoreUI {

namespace {

using engine::Vec2;
using namespace templatekit;

// Card size and gap in the popup's reference units. The column step is width plus gap, 224.
constexpr float kCardW = 200, kCardH = 240, kGap = 24;

DailyBonusItem* BuildCard(ui::RectTransform* parent, int day, Vec2 at, DailyBonusPopupController* popup) {
    const std::string name = "DailyCard" + std::to_string(day);
    ui::RectTransform* rect = Node(name, parent, {0.5f, 1}, at, {kCardW, kCardH});
    Picture(rect, day == 7 ? "UI/Daily/card_today" : "UI/Daily/card", true);
    auto* card = rect->GetNode().AddComponent<DailyBonusItem>();
    card->myBtn = rect->GetNode().AddComponent<ui::Button>();
    card->popup = popup;
    card->icon = Picture(Node(name + "Icon", rect, {0.5f, 0.5f}, {0, -22}, {132, 132}), engine::Sprite{});
    card->icon->preserveAspect = true;
    card->title =
        Label(Node(name + "Title", rect, {0.5f, 1}, {0, -33}, {184, 48}), "", 30, engine::Color::White());

    // The lock is made after the icon and the title and so draws over them; the tick and the
    // selection frame follow it for the same reason.
    ui::RectTransform* lock = Fill(name + "Lock", rect);
    Picture(lock, "UI/Daily/locked");
    card->lockGO = &lock->GetNode();
    card->checkGO = &Decor(name + "Tick", rect, "UI/Badge/worn", {1, 0}, {-30, 30}, {72, 72})->GetNode();
    ui::RectTransform* selection = Fill(name + "Selection", rect);
    // On a rect stretched to its parent the size delta is added to the card's own size, so the
    // frame measures 222 by 262 and stands out around the card.
    selection->SetSizeDelta({22, 22});
    SlicedPicture(selection, Sliced("UI/Panel/selection", 56, 56, 56, 56));
    card->selectionGO = &selection->GetNode();
    return card;
}

}  // namespace

const std::vector<std::string>& DailyBonusRewards() {
    // The list is read at the first call and kept for the rest of the run, an empty one included.
    static const std::vector<std::string> rewards = [] {
        std::vector<std::string> keys;
        const std::optional<std::string> text = GameResources::Text("Data/DailyBonus");
        if (!text) {
            spdlog::error("daily bonus: no reward list (Data/DailyBonus)");
            return keys;
        }
        try {
            for (const nlohmann::json& key : nlohmann::json::parse(*text))
                keys.push_back(key.get<std::string>());
        } catch (const std::exception& e) {
            spdlog::error("daily bonus: the reward list could not be read: {}", e.what());
            // An entry that is not a string throws after earlier ones were added. Since entry d -
            // 1 belongs to day d, a half-read list is dropped whole.
            keys.clear();
        }
        return keys;
    }();
    return rewards;
}

DailyBonusPopupController* BuildDailyBonusPopup(engine::Node* parent) {
    Frame f = BuildFrame(parent, "Daily", {960, 920}, "Daily Bonus");
    // Without a frame nothing is built, and the caller gets null.
    if (!f.root)
        return nullptr;
    auto* popup = f.root->GetNode().AddComponent<DailyBonusPopupController>();
    Bind(*popup, f);
    popup->itemNames = DailyBonusRewards();

    // Cards are appended in day order, so items[0] is day 1. The two rows hold seven; a day 8
    // would get column 3 of a row centred for three.
    for (int day = 1; day <= CONFIG::MAX_DAILYBONUS_DAY; ++day) {
        const bool top = day <= 4;
        const int column = top ? day - 1 : day - 5;
        const int inRow = top ? 4 : 3;
        // Centres the row on x = 0: days 1 to 4 land at -336, -112, 112 and 336, days 5 to 7 at
        // -224, 0 and 224.
        const float x = (column - (inRow - 1) / 2.0f) * (kCardW + kGap);
        // Card centres, down from the top edge: -250 for the first row and -530 for the second.
        // That is one card height plus 40 apart.
        const float y = top ? -(130 + kCardH / 2) : -(130 + kCardH * 1.5f + 40);
        popup->items.emplace_back(BuildCard(f.content, day, {x, y}, popup));
    }

    ui::RectTransform* claim = Node("DailyClaimBtn", f.content, {0.5f, 0}, {0, 130}, {420, 150});
    SlicedPicture(claim, Sliced("UI/Button/gold", 60, 60, 48, 56), true);
    Label(Node("DailyClaimBtnText", claim, {0.5f, 0.5f}, {0, 6}, {300, 120}), "Claim", 60,
          engine::Color::White());
    popup->adsGO = &Decor("DailyClaimAd", claim, "UI/Badge/ad", {1, 1}, {-20, -10}, {96, 72})->GetNode();
    popup->receiveBtn = claim->GetNode().AddComponent<ui::Button>();
    return popup;
}

}  // namespace CoreUI
