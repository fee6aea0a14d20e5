/*
 * Connects the switches of the settings page to the audio service and its links to the platform's
 * URL opener. The service stores mute flags while the switches show "on", so the value is inverted
 * both when read and when stored. Links are built from one process-wide host, which SetWebHost
 * checks before storing, and a routine opens them after a short delay.
 */
#include "library/settings_panel.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/platform/open_url.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "services/audio_service.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::Panel::View {

namespace {

using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Services::AudioService;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

const char* BoolText(bool value) {
  return value ? "True" : "False";
}

void PlayClick() {
  if (AudioService* audio = AudioService::Instance()) audio->PlaySfx("click", 1.0f, -1);
}

void ClearSelection() {
  if (engine::EventSystem* events = engine::EventSystem::Current())
    events->SetSelectedGameObject(nullptr);
}

// The url is taken by value because the routine resumes after its caller has returned; a reference
// to the caller's temporary would dangle.
engine::Routine OpenAfter(float seconds, std::string url) {
  co_await engine::WaitRealtime(seconds);
  engine::UrlOpener().OpenURL(url);
}

}  // namespace

std::string& SettingsPanel::MutableWebHost() {
  // Built at first use, so it can be read even while other static objects are being initialised.
  static std::string host = kDefaultWebHost;
  return host;
}

const std::string& SettingsPanel::WebHost() {
  return MutableWebHost();
}

bool SettingsPanel::SetWebHost(std::string_view host) {
  constexpr std::string_view kScheme = "https://";
  while (!host.empty() && host.back() == '/')
    host.remove_suffix(1);
  const bool https = host.size() > kScheme.size() && host.substr(0, kScheme.size()) == kScheme;
  const std::string_view rest = https ? host.substr(kScheme.size()) : std::string_view();
  const bool plain = !rest.empty() && rest.find_first_of("/?#@ \\") == std::string_view::npos;
  if (!plain) {
    engine::Log::Error("SettingsPanel: refused web host '{0}' (https://host expected)", host);
    return false;
  }
  MutableWebHost() = std::string(host);
  return true;
}

void SettingsPanel::OnCreated() {
  // The template gives the page neither tween nor canvas group, so the base only finds its
  // controller: the page shows and hides by activation.
  MenuOverlay::OnCreated();
  if (engine::Toggle* music = toggleMusic.Get()) {
    Subscriptions() += music->onValueChanged.Connect([this](bool isOn) { OnToggleMusic(isOn); });
  }
  if (engine::Toggle* vibration = toggleVibration.Get()) {
    Subscriptions() +=
        vibration->onValueChanged.Connect([this](bool isOn) { OnToggleVibrate(isOn); });
  }
  if (engine::Toggle* music = toggleMusic.Get()) music->SetIsOn(!AudioService::IsMusicMute());
  if (engine::Toggle* vibration = toggleVibration.Get())
    vibration->SetIsOn(!AudioService::IsVibrationMute());
}

void SettingsPanel::OnToggleMusic(bool isOn) {
  engine::Log::Info(std::string("toggleMusic: ") + BoolText(isOn));
  // The mute is lifted before the click is played, or the click that confirms switching on would
  // be silent.
  AudioService::SetMusicMute(!isOn);
  // The music switch silences every sound, so switching it off has no click to play.
  if (isOn) PlayClick();
}

void SettingsPanel::OnToggleVibrate(bool isOn) {
  engine::Log::Info(std::string("toggleVibvate: ") + BoolText(isOn));
  AudioService::SetVibrationMute(!isOn);
  PlayClick();
}

void SettingsPanel::OnPrivacyClicked() {
  OpenPageLater(kPrivacyPath);
}

void SettingsPanel::OnUserTermsCLicked() {
  OpenPageLater(kTermsPath);
}

void SettingsPanel::OpenPageLater(std::string path) {
  ClearSelection();
  // The address is put together at the tap, so a host set during the half-second wait affects only
  // later taps.
  StartRoutine(OpenAfter(kOpenPageDelaySeconds, WebHost() + path));
}

void SettingsPanel::OnClickBack() {
  MenuController::SwitchBackToCanvas(AppSettings::SubViewControllerName,
                                     AppSettings::MainMenuControllerName, "", nullptr);
}

void SettingsPanel::OnPointerDown(engine::PointerEventData& /*eventData*/) {}

void SettingsPanel::OnPointerUp(engine::PointerEventData& eventData) {
  // With nothing under the pointer there is no log line, but the selection is still cleared.
  if (engine::GameObject* under = eventData.pointerCurrentRaycast.gameObject.Get())
    engine::Log::Info("TouchUp 事件触发: " + under->Name());
  ClearSelection();
}

}  // namespace Tesselon::Scripts::Menu::Panel::View
