#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Texture.h"

// What the layers below the shell need from it, filled in once by the shell when it builds the
// scene (tests fill in what they need). An empty port means "no shell": each user says what it
// does then.
struct GamePorts {
    // DataBaseManager: opens the daily-bonus popup. Empty: the daily bonus is not opened.
    std::function<void()> openDailyBonus;
    // SoundManager: a battle screen is showing (battle music) or not (home music). Empty: home.
    std::function<bool()> isBattleContext;
    // The doll's snapshots: the stage background and the canvas size in reference units. Empty:
    // the background is left as it is; a full-screen snapshot fails.
    std::function<engine::Sprite()> stageBackground;
    std::function<engine::Vec2()> canvasSize;
};

GamePorts& Ports();
