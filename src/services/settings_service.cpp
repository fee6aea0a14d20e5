/*
 * Keeps boolean toggles as the integers 1 and 0, with AppSettings supplying the default for a
 * missing key.
 */
#include "services/settings_service.h"

#include <algorithm>

#include "engine/io/preference_store.h"
#include "services/app_settings.h"

namespace Veltrane::TesselonEngine::Services {

std::string SettingsService::KeyOf(SettingsOptions option) {
  return std::string(Prefix) + ToString(option);
}

bool SettingsService::GetSettingValue(SettingsOptions option) {
  const int fallback = Tools::Settings::AppSettings::DefaultOf(option) ? 1 : 0;
  // Only 1 reads as on; a stored 2 is off.
  return engine::Preferences().GetInt(KeyOf(option), fallback) == 1;
}

void SettingsService::SetSettingValue(SettingsOptions option, bool value) {
  engine::Preferences().SetInt(KeyOf(option), value ? 1 : 0);
  // The store is written first, so a handler that reads the option back gets the new value.
  if (OnSettingsChanged.HasSubscribers()) OnSettingsChanged.Raise(option, value);
}

}  // namespace Veltrane::TesselonEngine::Services
