/*
 * Animates a number in a text from one amount to another in equal steps, then hands over to the
 * caller's showStored for the final display.
 */
#include "shell/WidgetsCounting.h"

#include <cstdlib>
#include <string>

#include "ui/Text.h"

namespace CoreUI {

void ShowCount(ui::Text* text, int value) {
    if (text)
        text->text = std::to_string(value);
}

// The text is a Ref looked up again at each step, since it may be destroyed during a wait.
engine::Routine CountRoutine(engine::Ref<ui::Text> text, float time, int currentValue, int endValue,
                             std::function<void()> showStored) {
    ShowCount(text.Get(), currentValue);
    // Widened first, because the difference of two ints can overflow an int.
    const long long k = std::llabs(static_cast<long long>(endValue) - currentValue);
    const long long step = k > 9 ? k / 10 : 1;
    if (k == 0)
        co_return;
    const int direction = endValue > currentValue ? 1 : -1;
    // From 0 to 50 the step is 5 and the wait a tenth of time.
    const double wait = static_cast<double>(time) / static_cast<double>(k) * static_cast<double>(step);
    long long current = currentValue;
    for (;;) {
        const long long remaining = std::llabs(static_cast<long long>(endValue) - current);
        const bool passed = direction > 0 ? current >= endValue : current <= endValue;
        if (remaining <= step || passed) {
            showStored();
            co_return;
        }
        co_await engine::WaitSeconds(wait);
        current += direction * step;
        ShowCount(text.Get(), static_cast<int>(current));
    }
}

}  // namespace CoreUI
