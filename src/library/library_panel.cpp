/*
 * Counts activations of the home tab and hangs two offers on them: the daily reward on the second
 * activation of a run, and the rating popup on an activation that finds its conditions met. Both
 * open through the popup controller looked up by name, and stored preferences keep them from
 * repeating. A rating offer that finds no controller is remembered and tried again in OnStarted,
 * which also starts the delayed showing of the continue card.
 */
#include "library/library_panel.h"

#include <ctime>
#include <memory>

#include "engine/io/preference_store.h"
#include "game/get_reward_popup.h"
#include "startup/app_analytic_event_name.h"
#include "startup/app_analytic_handler.h"
#include "startup/app_domain.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/popup_type.h"

namespace Tesselon::Scripts::Menu::Panel::Tab {

namespace {
using Veltrane::TesselonEngine::AppDomain;
using Veltrane::TesselonEngine::Analytics::AppAnalyticEventName;
using Veltrane::TesselonEngine::Analytics::AppAnalyticHandler;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::MenuOverlayOpenData;
using Veltrane::TesselonEngine::Menu::PopupType;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;
}  // namespace

// Reads the local clock, so the reward's day changes at local midnight. Month and day are
// zero-padded: a four-digit year gives eight characters, which fit the 16-byte buffer with the
// terminator.
std::string LibraryPanel::TodayKey() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16] = {};
  std::strftime(text, sizeof(text), "%Y%m%d", &local);
  return text;
}

void LibraryPanel::OnCreated() {
  // Replaces the tab base's set-up: this page has no slide and no canvas group.
  if (AppDomain::IsFirebaseInitialized())
    AppAnalyticHandler::LogEvent(AppAnalyticEventName::home_screen_show, "", "");
}

void LibraryPanel::OnStarted() {
  TabOverlay::OnStarted();
  if (ratingOfferPending_) TryOfferRating();
  StartRoutine(ShowLastProgressLater());
}

engine::Routine LibraryPanel::ShowLastProgressLater() {
  // The handle is read only after the wait, so a card that goes away in the meantime is skipped.
  co_await engine::WaitSeconds(kLastProgressDelay);
  if (::Tesselon::Scripts::Menu::Component::LastProgress* card = lastProgress.Get())
    card->TryShow();
}

void LibraryPanel::OnActivated() {
  ++s_OnEnableCountThisRun;
  MenuController* popups = MenuController::GetMenuController(AppSettings::PopupMenuControllerName);
  engine::PreferenceStore& prefs = engine::Preferences();
  // Equality, not >=: the third and later activations of a run do not open the reward, even if the
  // date has changed since. The counter is static, so all instances share it.
  if (s_OnEnableCountThisRun == 2) {
    const std::string today = TodayKey();
    if (prefs.GetString(DailyRewardShownDateKey, "") != today) {
      if (popups != nullptr) {
        popups->OpenOverlay(
            static_cast<int>(PopupType::GetRewardPopup),
            std::make_shared<Popup::GetRewardOverlayOpenData>(
                kDailyRewardStars, Popup::GetRewardOverlayOpenData::RewardType::Daily));
      }
      prefs.SetString(DailyRewardShownDateKey, today);
      prefs.Save();
    }
  }
  // Checked on every activation, so a completed count that reaches 2 during play is noticed when
  // the tab is next shown.
  TryOfferRating();
}

void LibraryPanel::TryOfferRating() {
  engine::PreferenceStore& prefs = engine::Preferences();
  // Missing keys read as 0, so a player with no stored count stops here.
  if (prefs.GetInt(kHasShowFavorablePopupKey, 0) != 0 ||
      prefs.GetInt(kFavoratCompleteCountKey, 0) < 2)
    return;
  // The home tab is activated at scene start before the popup canvas has collected its popups;
  // the once-ever flag is only spent on an offer that can really open.
  MenuController* popups = MenuController::GetMenuController(AppSettings::PopupMenuControllerName);
  if (popups == nullptr) {
    ratingOfferPending_ = true;
    return;
  }
  ratingOfferPending_ = false;
  prefs.SetInt(kHasShowFavorablePopupKey, 1);
  popups->OpenOverlay(static_cast<int>(PopupType::FavorablePopup),
                      std::make_shared<MenuOverlayOpenData>());
}

void LibraryPanel::OnDeactivated() {
  if (::Tesselon::Scripts::Menu::Component::LastProgress* card = lastProgress.Get()) card->Hide();
}

void LibraryPanel::ShowCategory(int index, int categoryId, const std::string& categoryName) {
  if (auto* feed = libraryTreeScrollView.Get())
    feed->OnCatagoryItemClicked(index, categoryId, categoryName);
}

void LibraryPanel::ShowCategoryByExpendPanel(int index, int categoryId,
                                             const std::string& categoryName) {
  if (auto* feed = libraryTreeScrollView.Get())
    feed->OnExpendPanelSelectCatagory(index, categoryId, categoryName);
}

}  // namespace Tesselon::Scripts::Menu::Panel::Tab
