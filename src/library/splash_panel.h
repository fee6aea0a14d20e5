#pragma once
// SplashPanel: the splash screen of the start-up scene. While its bar runs for 2.7 s it asks the
// content service for the first 60 pictures of "For You" (32) and of "New" (31) and for the
// category list, and puts the replies into CategoryPictureCache, so that the home feed opens
// without waiting. It loads the main scene "Tesselon" once all three replies have been stored and
// the bar has finished, or 5 s after it started at the latest; a failed request only delays the
// switch to that mark, and nothing is retried here. A reply that arrives after the splash is
// gone changes nothing. It also asks for the notification permission when it is missing, and on
// the GL device builds the board's shaders in its second frame, while the bar is still hidden, so
// the first game does not wait for them. Main thread only.

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/slider.h"

namespace Tesselon::Scripts::Menu::Panel {

class SplashPanel : public engine::Component {
 public:
  static constexpr const char* kMainSceneName = "Tesselon";
  static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
  static constexpr int kForYouCategoryId = 32;
  static constexpr int kNewCategoryId = 31;
  static constexpr const char* kForYouName = "For You";
  static constexpr const char* kNewName = "New";
  static constexpr int kPageSize = 60;

  // Editor value: the bar, a slider whose object carries a canvas group.
  engine::Handle<engine::Slider> sliderProgress;

  bool isAnimFinish = false;
  bool isNewLoad = false;
  bool isForYouLoad = false;
  bool isCategoryListLoad = false;
  bool isLoadingScene = false;
  float totalTime = 5.0f;
  float curTime = 0.0f;

  // The part of an online time before its first space ("2025-09-08 09:32:59" -> "2025-09-08").
  static std::string DatePart(const std::string& onlineTime);

 protected:
  void OnStarted() override;
  void OnFrame() override;

 private:
  engine::Routine Preload();
  engine::Routine WarmBoardShaders();
  void RequestPictureList(int categoryId, std::string categoryName, bool SplashPanel::*loaded);
  void RequestCategoryList();
};

}  // namespace Tesselon::Scripts::Menu::Panel
