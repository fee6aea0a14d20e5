#pragma once
// GetADPopup (popup 4): watch a rewarded ad for 10 stars. The popup closes as soon as the ad is
// asked for; the stars (and CoinsChanged) come whenever the ad rewards, with no star animation.
// Its creation step only binds the button; the popup base completes its set-up at the first Open.

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "ui/popup_menu.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

class GetADOpenData : public Veltrane::TesselonEngine::Menu::MenuOverlayOpenData {};

class GetADPopup : public PopupMenu {
 public:
  GetADPopup() = default;

  static constexpr int RewardStars = 10;

  engine::Handle<engine::Button> wacthAdButton;

  void Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr data) override;
  void OnClickWatchAd();

 protected:
  void OnCreated() override;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
