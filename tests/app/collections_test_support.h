#pragma once
// The whole app with shortcuts into the Collections tab, the collection detail, My Puzzles, the
// settings screen and the rating popup.

#include <string>

#include "app/app_test_support.h"
#include "engine/io/files.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "library/collection_detail_panel.h"
#include "library/collections_scroll_list_view.h"
#include "library/my_puzzles_scroll_view.h"
#include "library/settings_panel.h"
#include "services/save_app_service.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/toast_popup.h"

namespace TesselonApp::testing {

using Tesselon::Scripts::Menu::MiscControls::MainMenu::CollectionsScrollListView;
using Tesselon::Scripts::Menu::MiscControls::MyPuzzlesMenu::MyPuzzlesScrollView;
using Tesselon::Scripts::Menu::Panel::View::CollectionDetailPanel;
using Tesselon::Scripts::Menu::Panel::View::SettingsPanel;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Services::SaveAppService;

class CollectionsAppTest : public AppTest {
 protected:
  // Launch to the home feed.
  void Launch() {
    ASSERT_TRUE(StartApp());
    ASSERT_TRUE(StepUntilMainScene());
    Step(kFramesPerSecond);
  }
  void OpenTab(int tab) {
    ASSERT_TRUE(Click(FindObject("Tab" + std::to_string(tab))));
    Step(kFramesPerSecond / 2);
  }
  // The Collections tab once its list has arrived.
  CollectionsScrollListView* OpenCollections() {
    OpenTab(2);
    CollectionsScrollListView* view = nullptr;
    const bool listed = StepUntil([&] {
      view = Find<CollectionsScrollListView>();
      return view != nullptr && view->mLoopListView.Get()->IsInitialized() &&
             view->mLoopListView.Get()->ShownItemCount() > 0;
    });
    return listed ? view : nullptr;
  }
  // The k-th shown view of a list, or null.
  static engine::GameObject* Shown(const engine::ListView* list, int item) {
    engine::ListItemView* view = list->GetShownItemByItemIndex(item);
    return view != nullptr ? view->GetGameObject() : nullptr;
  }
  // Taps collection `item` of the Collections tab and waits for its pictures.
  CollectionDetailPanel* OpenCollection(CollectionsScrollListView* list, int item) {
    engine::GameObject* cell = Shown(list->mLoopListView.Get(), item);
    if (cell == nullptr || !Click(FindIn(cell, "Card"))) return nullptr;
    CollectionDetailPanel* detail = nullptr;
    const bool shown = StepUntil([&] {
      detail = Find<CollectionDetailPanel>();
      return detail != nullptr && detail->IsOpened() &&
             !detail->mGridView.Get()->pictures.empty() &&
             detail->mGridView.Get()->mLoopListView.Get()->ShownItemCount() > 0;
    });
    Step(kFramesPerSecond / 2);  // the canvas slide
    return shown ? detail : nullptr;
  }
  std::string AppSaveText() const {
    return engine::ReadTextFile(data.Path() / "AppData" / "AppData").text;
  }
  static MenuController* Popups() {
    return MenuController::GetMenuController(
        Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings::PopupMenuControllerName);
  }
  // The toast's text when the toast is open, else "".
  static std::string OpenToast() {
    auto* toast = Find<Tesselon::Scripts::Menu::Panel::Popup::ToastPopup>();
    if (toast == nullptr || !toast->IsOpened()) return "";
    return toast->txtContent.Get()->GetText();
  }
};

}  // namespace TesselonApp::testing
