#pragma once
// What a player sees of the desktop ad stand-in, on the SDK overlay canvas:
//   AdBannerStrip     a strip along the bottom edge while the banner is shown
//   AdFullScreen      the interstitial or rewarded placeholder over everything, catching every
//                     touch; "AdCloseButton" closes it. A rewarded one counts down
//                     ("AdCountdown") to its reward; closing it earlier earns nothing.
// Closing reports to the SDK through the callback it gave; the SDK then sends its events.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/sdk/ad_mediation_desktop.h"
#include "engine/ui/text.h"

namespace TesselonApp::AdPlaceholder {

constexpr const char* kBannerName = "AdBannerStrip";
constexpr const char* kFullScreenName = "AdFullScreen";
constexpr const char* kCloseButtonName = "AdCloseButton";
constexpr const char* kCountdownName = "AdCountdown";
constexpr float kBannerHeight = 150.0f;

// Counts a rewarded placeholder down in real time, the clock the SDK's reward follows.
class AdCountdown : public engine::Component {
 public:
  double endRealtime = 0.0;
  engine::Handle<engine::Text> label;

 protected:
  void OnFrame() override;
};

class AdPlaceholderView : public engine::AdPlaceholderView,
                          public std::enable_shared_from_this<AdPlaceholderView> {
 public:
  void ShowFullScreen(const engine::FullScreenPlaceholder& ad,
                      std::function<void()> closed) override;
  void CloseFullScreen() override;
  void SetBannerVisible(bool visible) override;

  // The live placeholder objects, or null (tests).
  static engine::GameObject* FullScreen();
  static engine::GameObject* Banner();

 private:
  void Close();

  std::function<void()> closed_;
};

}  // namespace TesselonApp::AdPlaceholder
