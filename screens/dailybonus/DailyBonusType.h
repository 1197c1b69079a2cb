#pragma once

namespace CoreUI {

// A day card's state.
enum class DailyBonusType { Received = 0, CanReceive = 1, Locked = 2 };

}  // namespace CoreUI
