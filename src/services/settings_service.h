#pragma once
// The gameplay toggles in the preference store, read on every call (no cache) so that whoever
// writes the store directly is seen at once. Static, main thread only.
//
// OnSettingsChanged is raised after each SetSettingValue. Handlers may subscribe or unsubscribe
// (themselves or others) while it is raised: the handlers of that raise are fixed when it
// begins, and one unsubscribed meanwhile is not called.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "services/settings_options.h"

namespace Veltrane::TesselonEngine::Services {

class SettingsChangedEvent {
 public:
  using Handler = std::function<void(SettingsOptions, bool)>;
  using Id = std::uint64_t;

  Id Subscribe(Handler handler);
  void Unsubscribe(Id id);
  bool HasSubscribers() const { return !handlers_.empty(); }
  void Raise(SettingsOptions option, bool value);
  void Clear() { handlers_.clear(); }

 private:
  bool IsSubscribed(Id id) const;
  std::vector<std::pair<Id, Handler>> handlers_;
  Id next_ = 1;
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
