/*
 * Shows the stored money in a text, directly or after a count towards a given value.
 */
#include "shell/MoneyUIController.h"

#include <cstdlib>

#include "foundation/DataBaseManager.h"
#include "shell/WidgetsCounting.h"
#include "ui/Text.h"

namespace CoreUI {

void MoneyUIController::Show() {
    auto* db = DataCore::DataBaseManager::Instance();
    ShowCount(moneyTxt.Get(), db ? db->GetMoney() : 0);
}

void MoneyUIController::StartChangingMoney(float time, int currentValue, int endValue) {
    StopAllRoutines();
    // A gap of 9 or less skips the count; long long keeps the subtraction from overflowing.
    if (std::llabs(static_cast<long long>(currentValue) - endValue) <= 9) {
        Show();
        return;
    }
    StartRoutine(CountRoutine(moneyTxt, time, currentValue, endValue, [this] { Show(); }));
}

}  // namespace CoreUI
