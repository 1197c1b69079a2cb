#pragma once
// Gives the spawner a template for every screen and popup this version of the game has; the
// kinds left without one fall back to home when asked for.
namespace CoreUI {

void RegisterScreenTemplates();

}  // namespace CoreUI
