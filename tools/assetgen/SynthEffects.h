#pragma once

#include "Sound.h"

// The game's short sound effects and jingles, mono and unlevelled.
namespace assetgen {

Samples RenderTap();      // a soft UI tap
Samples RenderRandom();   // a spin that slows and lands: drawing a theme and an opponent
Samples RenderWaiting();  // one second of tick-tock that repeats cleanly
Samples RenderGrading();  // a rising shimmer while the scores count up
Samples RenderWinner();   // the fanfare for the winner
Samples RenderWin();      // a happy jingle for a won heart
Samples RenderLose();     // a gentle, drooping "aww"
Samples RenderCollect();  // a coin-and-sparkle that stays pleasant when restarted quickly

}  // namespace assetgen
