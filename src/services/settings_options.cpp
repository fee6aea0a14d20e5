/*
 * Gives each toggle the fixed text used in its preference key.
 */
#include "services/settings_options.h"

namespace Veltrane::TesselonEngine::Services {

std::string ToString(SettingsOptions option) {
  switch (option) {
    case SettingsOptions::FreeSnap:
      return "FreeSnap";
    case SettingsOptions::Rotation:
      return "Rotation";
    case SettingsOptions::ShufflePieces:
      return "ShufflePieces";
  }
  // Reached only by a cast from outside the list: static_cast<SettingsOptions>(7) gives "7".
  return std::to_string(static_cast<int>(option));
}

}  // namespace Veltrane::TesselonEngine::Services
