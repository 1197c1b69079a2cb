#pragma once
// The count shared by the money and heart counters.
#include <functional>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ui {
class Text;
}

namespace CoreUI {

void ShowCount(ui::Text* text, int value);

// Shows currentValue, then moves about ten steps towards endValue over `time` seconds and ends on
// showStored(): the stored amount is the truth, whatever endValue said.
engine::Routine CountRoutine(engine::Ref<ui::Text> text, float time, int currentValue, int endValue,
                             std::function<void()> showStored);

}  // namespace CoreUI
