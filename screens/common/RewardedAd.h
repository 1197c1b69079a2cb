#pragma once
// A rewarded ad the player asked for: watched to the end, `onEarned` runs and the no-ads notice is
// hidden; not watched, or no ad layer at all, the notice tells the player there was none and
// `onMissed` (when given) runs.
#include <functional>

namespace CoreUI {

void ShowRewardedOrNotice(std::function<void()> onEarned, std::function<void()> onMissed = nullptr);

}  // namespace CoreUI
