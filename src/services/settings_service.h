#pragma once
// The gameplay toggles in the preference store, read on every call (no cache) so that whoever
// writes the store directly is seen at once. Static, main thread only.
//
// OnSettingsChanged is raised after each SetSettingValue. Handlers may subscribe or unsubscribe
// (themselves or others) while it is raised: the handlers of that raise are fixed when it
// begins, and one unsubscribed meanwhile is not called.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/event.h"
#include "services/settings_options.h"

namespace Veltrane::TesselonEngine::Services {

// engine::Event under the names the settings callers use.
class SettingsChangedEvent : public engine::Event<SettingsOptions, bool> {
 public:
  using Handler = Listener;
  using Id = engine::EventListenerId;

  Id Subscribe(Handler handler) { return AddListener(std::move(handler)); }
  void Unsubscribe(Id id) { RemoveListener(id); }
  bool HasSubscribers() const { return HasListeners(); }
  void Raise(SettingsOptions option, bool value) const { Invoke(option, value); }
  void Clear() { RemoveAllListeners(); }
};

class SettingsService {
 public:
  static constexpr const char* Prefix = "App_Settings_";
  static inline SettingsChangedEvent OnSettingsChanged;

  // "App_Settings_" + the option's name.
  static std::string KeyOf(SettingsOptions option);
  static bool GetSettingValue(SettingsOptions option);
  static void SetSettingValue(SettingsOptions option, bool value);
};

}  // namespace Veltrane::TesselonEngine::Services
