#pragma once
// The judging's countdown badge: pops in and counts whole seconds down to "00:00", with the
// waiting sound.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace ui {
class Text;
}

namespace CoreUI {

class CountdownOpponent : public engine::Component {
  public:
    using Action = std::function<void()>;

    // Set on the template.
    engine::Ref<ui::Text> timeTxt;

    // `time` seconds, then completedAct (absent allowed); the badge hides itself at the end.
    void Countdown(int time, Action completedAct);

  private:
    engine::Routine CountdownCorou(int time, Action completedAct);
};

}  // namespace CoreUI
