/*
 * Moves one card between shown, highlighted and blinking, and draws its turn as a change of width.
 * The blink is a routine held in blink_; Init and HighlightDark stop the previous run first, so
 * two never toggle darkGO against each other. ShowDark and HideDark only set the node and leave a
 * running blink going.
 */
#include "screens/battle/ThemeItem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/Node.h"
#include "shell/BackgroundConfigData.h"
#include "shell/GameResources.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace CoreUI {

void ThemeItem::Init() {
    if (blink_.IsRunning())
        StopRoutine(blink_);
    blink_ = {};
    HideDark();
    GetNode().SetActive(true);
}

void ThemeItem::UpdateContent(const BackgroundConfigData& data) {
    if (nameTxt) {
        std::string title = data.replaceData.name;
        // std::toupper is undefined for negative values, so each byte goes through unsigned char.
        std::transform(title.begin(), title.end(), title.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        nameTxt->text = title;
    }
    if (img)
        img->sprite = GameResources::Sprite("ReplaceBg/RandomScreen/" + std::to_string(data.id));
}

void ThemeItem::ShowDark() {
    if (darkGO)
        darkGO->SetActive(true);
}

void ThemeItem::HideDark() {
    if (darkGO)
        darkGO->SetActive(false);
}

void ThemeItem::HighlightDark() {
    if (blink_.IsRunning())
        StopRoutine(blink_);
    blink_ = StartRoutine(Blink());
}

engine::Routine ThemeItem::Blink() {
    ShowDark();
    while (true) {
        co_await engine::WaitSeconds(kBlinkInterval);
        if (darkGO)
            darkGO->SetActive(!darkGO->ActiveSelf());
    }
}

void ThemeItem::LateUpdate() {
    // Edge-on at 90 degrees, whole at 0.
    const float yaw = GetNode().LocalEulerAngles().y;
    if (yaw == shownYaw_)
        return;
    shownYaw_ = yaw;
    engine::Vec3 scale = GetNode().LocalScale();
    // The cosine is the visible width: 60 degrees gives 0.5, while 90 to 270 is clamped to 0, so
    // the card never shows mirrored.
    scale.x = std::max(0.0f, std::cos(yaw * static_cast<float>(M_PI) / 180.0f));
    GetNode().SetLocalScale(scale);
}

}  // namespace CoreUI
