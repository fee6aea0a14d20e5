/*
 * Fills a grid with free categories and passes a tap on to the home feed. On start it asks for the
 * category list, keeps one shared record per free category, and the grid then calls MakeTile for
 * each view it needs. The record's item id links the steps: a tap stores it, and MakeTile compares
 * it to decide which tile is highlighted. Callbacks hold a handle, because a reply or a tap may
 * arrive after the view is gone.
 */
#include "library/library_category_grid_view.h"

#include <utility>

#include "library/home_category_item.h"
#include "library/home_tree_scroll_view.h"
#include "library/library_panel.h"
#include "library/main_sticky_head_category_list.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

namespace {
using Veltrane::TesselonEngine::Menu::MenuController;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;
}  // namespace

void LibraryCategoryGridView::OnStarted() {
  MainStickyHeadCategoryList::RequestCategoryList(
      [self =
           HandleOf<LibraryCategoryGridView>()](MainStickyHeadCategoryList::CategoryReply reply) {
        LibraryCategoryGridView* view = self.Get();
        // A null reply leaves the records and the selection as they were.
        if (view != nullptr && !view->IsDestroyed() && reply != nullptr) view->SetData(*reply);
      });
}

void LibraryCategoryGridView::SetData(const Net::Data::CategoryItemListResponse& reply) {
  records.clear();
  for (Net::Data::CategoryItemData& category : MainStickyHeadCategoryList::FreeCategories(reply)) {
    // The size is read before the push, so the first record gets 0 and the third gets 2.
    auto record = std::make_shared<DataSource::HomeCategoryItemViewData>();
    record->Init(static_cast<int>(records.size()), std::move(category));
    records.push_back(std::move(record));
  }
  // Each new reply moves the selection back to the first category.
  selectedItemId = records.empty() ? 0 : records.front()->itemId;
  engine::GridView* grid = mLoopGridView.Get();
  if (grid == nullptr) grid = GetComponent<engine::GridView>();
  if (grid == nullptr) return;
  grid->InitGridView(
      static_cast<int>(records.size()),
      [self = HandleOf<LibraryCategoryGridView>()](engine::GridView& g, int index, int, int) {
        LibraryCategoryGridView* view = self.Get();
        return view != nullptr ? view->MakeTile(g, index) : nullptr;
      },
      gridParams);
}

engine::ListItemView* LibraryCategoryGridView::MakeTile(engine::GridView& grid, int index) {
  if (index < 0 || index >= static_cast<int>(records.size())) return nullptr;
  engine::ListItemView* view = grid.NewListViewItem(kTileTemplate);
  if (view == nullptr) return nullptr;
  auto* item = view->GetComponent<HomeCategoryItem>();
  // Views are recycled, so the click handler is hooked once per view, while the record and the
  // highlight below are set on every call.
  if (!view->isSetUp) {
    view->isSetUp = true;
    if (item != nullptr) {
      item->Init([self = HandleOf<LibraryCategoryGridView>()](int itemId, int categoryId,
                                                              const std::string& name) {
        if (LibraryCategoryGridView* v = self.Get()) v->OnItemClicked(itemId, categoryId, name);
      });
    }
  }
  const auto& record = records[static_cast<size_t>(index)];
  view->itemId = record->itemId;
  if (item != nullptr) {
    item->SetItemData(record);
    item->SetItemSelected(record->itemId == selectedItemId);
  }
  return view;
}

// The id is stored before the refresh so that refilled tiles compare against the new selection.
// The popup is taken back even when no feed is found.
void LibraryCategoryGridView::OnItemClicked(int itemId, int categoryId, const std::string& name) {
  selectedItemId = itemId;
  if (engine::GridView* grid = mLoopGridView.Get(); grid != nullptr && grid->IsInitialized())
    grid->RefreshAllShownItem();
  if (HomeTreeScrollView* feed = HomeFeed()) feed->OnCatagoryItemClicked(0, categoryId, name);
  if (auto* popups = MenuController::GetMenuController(AppSettings::PopupMenuControllerName))
    popups->GoBack(true);
}

// Returns the first live feed among the library panels of the main menu, or null when there is
// none.
HomeTreeScrollView* LibraryCategoryGridView::HomeFeed() {
  auto* main = MenuController::GetMenuController(AppSettings::MainMenuControllerName);
  if (main == nullptr) return nullptr;
  for (Panel::Tab::LibraryPanel* panel : main->GetOverlays<Panel::Tab::LibraryPanel>()) {
    if (HomeTreeScrollView* feed = panel->libraryTreeScrollView.Get()) return feed;
  }
  return nullptr;
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
