/*
 * Connects one option's switch to the settings service in both directions. A click only writes the
 * value; the tween moves when OnSettingsChanged reports it, so a change made elsewhere moves the
 * switch too. UpdateWidget sets the switch without that signal.
 */
#include "library/catalogue/settings_option_widget.h"

#include "library/catalogue/catalogue_play.h"
#include "ui/menu_controller.h"
#include "ui/prompt_popup.h"

namespace Veltrane::TesselonEngine::Menu {

using Services::SettingsOptions;
using Services::SettingsService;

void SettingsOptionWidget::OnCreated() {
  MenuWidget::OnCreated();
  if (engine::Button* b = button.Get()) {
    Subscriptions() += b->onClick.Connect([this] { OnClick(); });
  }
  // The signal is shared by all options, so OnSettingChanged filters out the others.
  Subscriptions() += SettingsService::OnSettingsChanged.Connect(
      [this](SettingsOptions o, bool v) { OnSettingChanged(o, v); });
  if (engine::Button* info = infoButton.Get()) {
    Subscriptions() += info->onClick.Connect([this] { OnInfoClick(); });
  }
}

void SettingsOptionWidget::OnClick() {
  SettingsService::SetSettingValue(setting, !SettingsService::GetSettingValue(setting));
}

void SettingsOptionWidget::OnSettingChanged(SettingsOptions option, bool value) {
  if (option != setting) return;
  const MenuOverlay* overlay = GetMenuOverlay();
  // Off the current page the switch is not animated; the next UpdateWidget brings it in line with
  // the stored value.
  if (overlay == nullptr || !overlay->IsCurrent()) return;
  if (Tween::TweenBase* tween = toggleTween.Get()) {
    // Progress 0 means on, so switching on plays the tween backward and switching off plays it
    // forward.
    if (value) {
      tween->PlayBackward(false);
    } else {
      tween->PlayForward(false);
    }
  }
}

// Puts the tween straight at its end position: a stored true gives 0.0f, a stored false 1.0f.
void SettingsOptionWidget::UpdateWidget() {
  if (Tween::TweenBase* tween = toggleTween.Get())
    tween->Progress(SettingsService::GetSettingValue(setting) ? 0.0f : 1.0f,
                    Tween::PlaybackDirection::FORWARD);
}

// Each link from page to controller to prompt may be missing, and then the click does nothing.
void SettingsOptionWidget::OnInfoClick() {
  MenuOverlay* overlay = GetMenuOverlay();
  MenuController* controller = overlay != nullptr ? overlay->GetMenuController() : nullptr;
  PromptOverlay* prompt = controller != nullptr ? controller->GetOverlay<PromptOverlay>() : nullptr;
  if (prompt == nullptr) return;
  prompt->SetPromptData(GetTitleForSetting(), GetDescriptionForSetting(), Localized("Close"), "",
                        nullptr, nullptr);
  controller->OpenOverlay(prompt);
}

std::string SettingsOptionWidget::GetTitleForSetting() const {
  // A new option needs its own case both here and in GetDescriptionForSetting, or the info prompt
  // shows the default text.
  switch (setting) {
    case SettingsOptions::FreeSnap:
      return Localized("Sticky Puzzle");
    case SettingsOptions::Rotation:
      return Localized("Rotate Puzzle");
    default:
      return "title";
  }
}

std::string SettingsOptionWidget::GetDescriptionForSetting() const {
  switch (setting) {
    case SettingsOptions::FreeSnap:
      return Localized(
          "When the puzzle piece is placed in the correct location, it won't need a neighbor to "
          "snap to the board.");
    case SettingsOptions::Rotation:
      return Localized("Rotates puzzle pieces when you click on them.");
    default:
      return "title";
  }
}

}  // namespace Veltrane::TesselonEngine::Menu
