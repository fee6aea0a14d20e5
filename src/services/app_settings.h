#pragma once
// The app's static settings table: the toggles a fresh install starts with.

#include <map>

#include "services/settings_options.h"

namespace Veltrane::TesselonEngine::Tools::Settings {

struct AppSettings {
  static constexpr int AdGapTime = 40;  // seconds; kept for the table's shape, nothing reads it
  static inline const std::map<Services::SettingsOptions, bool> DefaultSettings = {
      {Services::SettingsOptions::FreeSnap, true},
      {Services::SettingsOptions::Rotation, false},
      {Services::SettingsOptions::ShufflePieces, true},
  };

  // The default of an option; false for one the table does not list.
  static bool DefaultOf(Services::SettingsOptions option) {
    auto it = DefaultSettings.find(option);
    return it != DefaultSettings.end() && it->second;
  }
};

}  // namespace Veltrane::TesselonEngine::Tools::Settings
