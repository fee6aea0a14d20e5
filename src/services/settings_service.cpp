#include "services/settings_service.h"

#include <algorithm>

#include "engine/io/preference_store.h"
#include "services/app_settings.h"

namespace Veltrane::TesselonEngine::Services {

SettingsChangedEvent::Id SettingsChangedEvent::Subscribe(Handler handler) {
  Id id = next_++;
  handlers_.emplace_back(id, std::move(handler));
  return id;
}

void SettingsChangedEvent::Unsubscribe(Id id) {
  std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
}

bool SettingsChangedEvent::IsSubscribed(Id id) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [id](const auto& entry) { return entry.first == id; });
}

void SettingsChangedEvent::Raise(SettingsOptions option, bool value) {
  const std::vector<std::pair<Id, Handler>> snapshot = handlers_;
  for (const auto& [id, handler] : snapshot) {
    if (IsSubscribed(id) && handler) handler(option, value);
  }
}

std::string SettingsService::KeyOf(SettingsOptions option) {
  return std::string(Prefix) + ToString(option);
}

bool SettingsService::GetSettingValue(SettingsOptions option) {
  const int fallback = Tools::Settings::AppSettings::DefaultOf(option) ? 1 : 0;
  return engine::Preferences().GetInt(KeyOf(option), fallback) == 1;
}

void SettingsService::SetSettingValue(SettingsOptions option, bool value) {
  engine::Preferences().SetInt(KeyOf(option), value ? 1 : 0);
  if (OnSettingsChanged.HasSubscribers()) OnSettingsChanged.Raise(option, value);
}

}  // namespace Veltrane::TesselonEngine::Services
