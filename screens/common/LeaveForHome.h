#pragma once
// Back to home behind the transition cover: home is spawned at once (with an interstitial asked for
// when `askInterstitial`), and once the cover is in the saved home outfit goes back on the doll and
// `leaving` is hidden (if it still exists).
#include "engine/Component.h"

namespace CoreUI {

void LeaveForHome(engine::Component* leaving, bool askInterstitial);

}  // namespace CoreUI
