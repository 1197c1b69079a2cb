#pragma once
// Gives the spawner a template for every screen and popup this version of the game has (the kinds
// left without one fall back to home when asked for), and builds the screens' parts that live for
// the whole run. Called once the game scene is built, before the hub starts.
namespace CoreUI {

void RegisterScreenTemplates();

}  // namespace CoreUI
