#pragma once
// LibraryPanel: the home tab page, the main menu canvas's default tab. It holds the home feed and
// the continue card, offers the daily star reward on the first return to the tab (once a day) and
// the rating popup once ever, after the second completed puzzle. Shown and hidden by plain
// activation: no slide of its own and no canvas group.

#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "library/home_tree_scroll_view.h"
#include "library/last_progress.h"
#include "ui/tab_overlay.h"

namespace Tesselon::Scripts::Menu::Panel::Tab {

class LibraryPanel : public Veltrane::TesselonEngine::Menu::TabOverlay {
 public:
  static constexpr const char* DailyRewardShownDateKey = "DailyRewardShownDate";
  static constexpr const char* kHasShowFavorablePopupKey = "HasShowFavorablePopup";
  static constexpr const char* kFavoratCompleteCountKey = "Favorat_complete_count";
  static constexpr int kDailyRewardStars = 5;
  static constexpr float kLastProgressDelay = 1.0f;

  LibraryPanel() = default;

  // Editor values.
  engine::Handle<MiscControls::MainMenu::HomeTreeScrollView> libraryTreeScrollView;
  engine::Handle<::Tesselon::Scripts::Menu::Component::LastProgress> lastProgress;

  void ShowCategory(int index, int categoryId, const std::string& categoryName);
  void ShowCategoryByExpendPanel(int index, int categoryId, const std::string& categoryName);

  // Activations of any home tab page since the process started.
  static int OnEnableCountThisRun() { return s_OnEnableCountThisRun; }
  static void ResetForTests() { s_OnEnableCountThisRun = 0; }
  // Today's local date as "yyyyMMdd".
  static std::string TodayKey();

 protected:
  void OnCreated() override;
  void OnStarted() override;
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  engine::Routine ShowLastProgressLater();
  void TryOfferRating();

  bool ratingOfferPending_ = false;

  static inline int s_OnEnableCountThisRun = 0;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Tab
