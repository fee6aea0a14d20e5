#pragma once
// SettingsOptionWidget: one gameplay option's switch on the settings tab. A click stores the
// opposite value; the switch's tween follows the stored value (progress 0 on, 1 off) while its
// page is current. The info button, when there is one, explains the option in a prompt.

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "services/settings_options.h"
#include "services/settings_service.h"
#include "ui/menu_widget.h"
#include "ui/tween_base.h"

namespace Veltrane::TesselonEngine::Menu {

class SettingsOptionWidget : public MenuWidget {
 public:
  SettingsOptionWidget() = default;

  Services::SettingsOptions setting = Services::SettingsOptions::FreeSnap;
  engine::Handle<Tween::TweenBase> toggleTween;
  engine::Handle<engine::Button> infoButton;  // optional
  engine::Handle<engine::Button> button;

  void OnClick();
  void OnInfoClick();
  void OnSettingChanged(Services::SettingsOptions option, bool value);
  std::string GetTitleForSetting() const;
  std::string GetDescriptionForSetting() const;
  void UpdateWidget() override;

 protected:
  void OnCreated() override;
};

}  // namespace Veltrane::TesselonEngine::Menu
