#pragma once
// The game road in the main scene: the piece-count chooser on the gameplay canvas (under the game
// screen), the first-time guide with its finger, and the hooks that join them to the picture
// cells, the board's input, the theme frames and the library's star counter.

namespace TesselonApp::GameRoad {

constexpr const char* kNewbeeManagerName = "NewbeeManager";

// Call after the game screen and the popups are built.
void BuildGameRoad();
void InstallHooks();
void UninstallHooks();

}  // namespace TesselonApp::GameRoad
