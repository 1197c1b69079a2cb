/*
 * Writes the heart count into a text, either straight from the database or through a counting
 * routine that gets Show as its callback.
 */
#include "shell/HeartUIController.h"

#include <cstdlib>

#include "foundation/DataBaseManager.h"
#include "shell/WidgetsCounting.h"
#include "ui/Text.h"

namespace CoreUI {

void HeartUIController::Show() {
    auto* db = DataCore::DataBaseManager::Instance();
    ShowCount(heartTxt.Get(), db ? db->GetUserHeart() : 0);
}

void HeartUIController::StartChangingHeart(float time, int currentValue, int endValue) {
    StopAllRoutines();
    // A change from 10 to 19 is shown at once, 10 to 20 counts.
    if (std::llabs(static_cast<long long>(currentValue) - endValue) <= 9) {
        Show();
        return;
    }
    StartRoutine(CountRoutine(heartTxt, time, currentValue, endValue, [this] { Show(); }));
}

}  // namespace CoreUI
