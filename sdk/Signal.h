#pragma once

#include "engine/Event.h"

namespace TavrickSDK {

// The SDK layer's callbacks are the engine's one event type.
template <class... Args>
using Signal = engine::Event<Args...>;

}  // namespace TavrickSDK
