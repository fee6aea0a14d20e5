#pragma once
// The gameplay toggles kept in the preference store. The names are part of the preference keys
// ("App_Settings_" + name), so they never change.

#include <string>

namespace Veltrane::TesselonEngine::Services {

enum class SettingsOptions : int { FreeSnap = 0, Rotation = 1, ShufflePieces = 2 };

// "FreeSnap", "Rotation", "ShufflePieces"; a value outside the list gives its number.
std::string ToString(SettingsOptions option);

}  // namespace Veltrane::TesselonEngine::Services
