#pragma once
// The whole app with shortcuts into the banner pager and the Daily list.

#include <string>

#include "app/app_test_support.h"
#include "content/base_picture_item_view_data.h"
#include "engine/ui/list_view.h"
#include "game/choose_diffcult_menu_overlay_open_data.h"
#include "library/daily_picture_item_list.h"
#include "library/daily_tree_scroll_view.h"
#include "library/library_page_daily_item_view.h"
#include "library/library_page_view.h"
#include "library/tree_view_item_head.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/menu_overlay.h"

namespace TesselonApp::testing {

using Tesselon::Scripts::Menu::MiscControls::DailyMenu::DailyTreeScrollView;
using Tesselon::Scripts::Menu::MiscControls::DailyMenu::TreeViewItemHead;
using Tesselon::Scripts::Menu::MiscControls::MainMenu::CalendarDate;
using Tesselon::Scripts::Menu::MiscControls::MainMenu::LibraryPageDailyItemView;
using Tesselon::Scripts::Menu::MiscControls::MainMenu::LibraryPageView;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Menu::MenuOverlay;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

class BannerDailyAppTest : public AppTest {
 protected:
  static std::string Today() {
    return Veltrane::TesselonEngine::Data::BasePictureItemViewData::LocalDateToday();
  }
  static CalendarDate TodayDate() { return *LibraryPageDailyItemView::ParseDate(Today()); }

  // The open current overlay of a canvas while that canvas is the one switched on.
  static MenuOverlay* CurrentOn(const std::string& canvas) {
    MenuController* controller = MenuController::GetMenuController(canvas);
    if (controller == nullptr || MenuController::ActiveMenuController() != controller)
      return nullptr;
    MenuOverlay* overlay = controller->CurrentOverlay();
    return overlay != nullptr && overlay->IsOpened() ? overlay : nullptr;
  }
  // The picture the piece-count chooser was opened with, "" when it is not open.
  static std::string ChooserPictureId() {
    MenuOverlay* chooser = CurrentOn(AppSettings::GameplayMenuControllerName);
    const auto* data =
        chooser != nullptr
            ? dynamic_cast<
                  const Veltrane::TesselonEngine::Gameplay::ChooseDiffcultMenuOverlayOpenData*>(
                  chooser->OpenData().get())
            : nullptr;
    return data != nullptr ? data->PictureID() : "";
  }
  // Slides back from whatever canvas is on to the main menu, as the back buttons do.
  void BackToMainMenu() {
    MenuController* active = MenuController::ActiveMenuController();
    ASSERT_NE(active, nullptr);
    MenuController::SwitchBackToCanvas(active->GetGameObject()->Name(),
                                       AppSettings::MainMenuControllerName, "", nullptr);
    Step(kFramesPerSecond);
  }

  // A tab of the main menu's tab bar.
  static engine::GameObject* TabButton(int tab) {
    return FindIn(FindObject("MainMenuBar"), "Tab" + std::to_string(tab));
  }

  // The page list of the pager, where swipes and taps go.
  static engine::GameObject* PagerArea(const LibraryPageView* pager) {
    return FindIn(pager->GetGameObject(), "Pages");
  }

  // The dot shown selected, -1 when none is.
  static int SelectedDot(const LibraryPageView* pager) {
    for (size_t k = 0; k < pager->mDotElemList.size(); ++k) {
      if (pager->mDotElemList[k].mDotSelect.Get()->ActiveSelf()) return static_cast<int>(k);
    }
    return -1;
  }
  template <class T>
  static T* ShownPage(const LibraryPageView* pager, int page) {
    engine::ListItemView* view = pager->mLoopListView.Get()->GetShownItemByItemIndex(page);
    return view != nullptr ? view->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* ShownRow(const DailyTreeScrollView* tree, int row) {
    engine::ListItemView* view = tree->mLoopListView.Get()->GetShownItemByItemIndex(row);
    return view != nullptr ? view->GetComponent<T>() : nullptr;
  }
};

}  // namespace TesselonApp::testing
