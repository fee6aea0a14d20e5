#pragma once
// SettingsPanel: the settings page on the sub-view canvas ("SettingsPanel"): the music and
// vibration switches (stored through the audio service, so they hold across runs), the privacy
// and terms pages, and back. The page has no tween or canvas group: it is shown and hidden by
// plain activation.
//
// The privacy and terms pages live on a web host that is a setting (HTTPS only); they are handed
// to the platform's URL opener.

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/toggle.h"
#include "ui/menu_overlay.h"

namespace Tesselon::Scripts::Menu::Panel::View {

class SettingsPanel : public Veltrane::TesselonEngine::Menu::MenuOverlay,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
 public:
  static constexpr const char* kPrivacyPath = "/privacy.html";
  static constexpr const char* kTermsPath = "/terms";
  static constexpr const char* kDefaultWebHost = "https://tesselon.example";
  static constexpr float kOpenPageDelaySeconds = 0.5f;

  SettingsPanel() = default;

  // Editor values.
  engine::Handle<engine::Toggle> toggleMusic;
  engine::Handle<engine::Toggle> toggleVibration;

  // "https://host[:port]" without a path; false (the previous host kept, a log line) otherwise.
  static bool SetWebHost(std::string_view host);
  static const std::string& WebHost();

  void OnToggleMusic(bool isOn);
  void OnToggleVibrate(bool isOn);
  void OnPrivacyClicked();
  void OnUserTermsCLicked();
  void OnClickBack();
  void OnPointerDown(engine::PointerEventData& eventData) override;
  virtual void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void OnCreated() override;

 private:
  void OpenPageLater(std::string path);
  static std::string& MutableWebHost();
};

}  // namespace Tesselon::Scripts::Menu::Panel::View
