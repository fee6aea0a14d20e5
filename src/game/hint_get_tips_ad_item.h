#pragma once
// GetTipsAdItem: the two-hint offer card. Shown with a callback, it counts down totalShowTime
// seconds on its ring; its button asks for a rewarded ad. The callback hears true when the ad
// rewarded (the card hides) and false when the time ran out (the card hides). The card keeps
// counting while the ad is asked for.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/tool_bar_hooks.h"

class GetTipsAdItem : public engine::Component {
 public:
  GetTipsAdItem() = default;

  // Editor values.
  engine::Handle<engine::Image> progressBorderImage;  // the countdown ring, a filled image
  engine::Handle<engine::Button> adButton;
  float totalShowTime = 15.0f;
  Veltrane::TesselonEngine::Gameplay::Hooks::ToolBarHooks hooks;

  float showTimer = 0.0f;
  std::function<void(bool)> getAdAction;

  void TryShowAd(std::function<void(bool)> callback);
  void OnShow();
  void OnHide();
  void ResetCountdown(float seconds);
  void OnAdButtonClicked();

 protected:
  void OnCreated() override;
  void OnFrame() override;
};
