/*
 * Fills a popup with one tile per category and passes the picked category to the home feed. Open
 * stores the selection and calls ShowView, which reuses existing tiles, builds them from the
 * cached list, or requests the list. Tiles are built once and kept in mItemList; after that only
 * their highlight changes, driven by mSelectedCategoryID.
 */
#include "library/library_category_grid_popup.h"

#include <utility>

#include "content/category_picture_cache.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "library/category_grid_menu_overlay_open_data.h"
#include "library/home_tree_scroll_view.h"
#include "library/library_panel.h"
#include "library/main_sticky_head_category_list.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

namespace {
using MiscControls::MainMenu::HomeCategoryItem;
using MiscControls::MainMenu::MainStickyHeadCategoryList;
using Veltrane::TesselonEngine::Data::CategoryPictureCache;
using Veltrane::TesselonEngine::Menu::MenuController;
using AppSettings = Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;
}  // namespace

void LibraryCategoryGridPopup::OnCreated() {
  PopupMenu::OnCreated();
  // The scaler sits on the canvas, above the popup canvas's content root.
  engine::GameObject* parent = GetGameObject()->Parent();
  auto* scaler =
      parent != nullptr ? parent->GetComponentInParent<engine::CanvasScaler>(true) : nullptr;
  if (scaler == nullptr) return;
  const engine::Vector2 reference = scaler->ReferenceResolution();
  // The popup takes half the reference height, for example 960 of 1920. Without a scaler its size
  // stays as it was.
  if (auto* rect = GetRectTransform())
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, reference.y * 0.5f);
  mWidth = reference.x;
}

void LibraryCategoryGridPopup::Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr data) {
  PopupMenu::Open(data);
  // The selection must be set before ShowView, which highlights tiles by it. Open data of another
  // type leaves the previous selection in place.
  if (auto* open = dynamic_cast<CategoryGridMenuOverlayOpenData*>(data.get()))
    mSelectedCategoryID = open->selectedCategoryID;
  ShowView();
}

void LibraryCategoryGridPopup::ShowView() {
  if (!mItemList.empty()) {
    RefreshSelected();
    return;
  }
  if (auto cached = CategoryPictureCache::Instance().GetCategoryItemListResponse()) {
    SetData(*cached);
    return;
  }
  // Reopening the popup while a request is pending must not send a second one.
  if (requesting) return;
  requesting = true;
  MainStickyHeadCategoryList::RequestCategoryList(
      [self =
           HandleOf<LibraryCategoryGridPopup>()](MainStickyHeadCategoryList::CategoryReply reply) {
        LibraryCategoryGridPopup* popup = self.Get();
        if (popup == nullptr || popup->IsDestroyed()) return;
        // The flag is cleared even when the reply is null, so the next opening can ask again.
        popup->requesting = false;
        // Tiles may have been built from the cache in the meantime; the empty check keeps them
        // from being added twice.
        if (reply != nullptr && popup->mItemList.empty()) popup->SetData(*reply);
      });
}

void LibraryCategoryGridPopup::SetData(const Net::Data::CategoryItemListResponse& reply) {
  engine::GameObject* root = itemRoot.Get();
  if (root == nullptr) root = GetGameObject();
  int index = 0;
  for (Net::Data::CategoryItemData& category : MainStickyHeadCategoryList::FreeCategories(reply)) {
    engine::GameObject* tile = engine::Instantiate(itemTemplate, root);
    if (tile == nullptr) break;
    tile->SetActive(true);
    auto* item = tile->GetComponent<HomeCategoryItem>();
    if (item == nullptr) continue;
    auto record = std::make_shared<MiscControls::MainMenu::DataSource::HomeCategoryItemViewData>();
    // The index advances only for tiles that carry a HomeCategoryItem, so item ids run 0, 1, 2
    // without gaps. The category is moved into the record and must not be read afterwards.
    record->Init(index++, std::move(category));
    mItemList.push_back(item->HandleOf<HomeCategoryItem>());
    item->Init([self = HandleOf<LibraryCategoryGridPopup>()](int itemId, int categoryId,
                                                             const std::string& name) {
      if (LibraryCategoryGridPopup* popup = self.Get())
        popup->OnItemClicked(itemId, categoryId, name);
    });
    item->SetItemData(record);
  }
  // New tiles don't know the selection yet, so it is applied once all of them exist.
  RefreshSelected();
}

// Compares by category id rather than tile position, so an id that matches no tile simply leaves
// every tile unselected.
void LibraryCategoryGridPopup::RefreshSelected() {
  for (const auto& entry : mItemList) {
    if (HomeCategoryItem* item = entry.Get())
      item->SetItemSelected(item->GetCategotyID() == mSelectedCategoryID);
  }
}

void LibraryCategoryGridPopup::OnItemClicked(int itemId, int categoryId, const std::string& name) {
  mSelectedCategoryID = categoryId;
  RefreshSelected();
  if (auto* main = MenuController::GetMenuController(AppSettings::MainMenuControllerName)) {
    // Only the first library panel with a live feed receives the pick; the break keeps the
    // category from being loaded by several feeds. The popup goes back afterwards, even if no feed
    // was found.
    for (Tab::LibraryPanel* panel : main->GetOverlays<Tab::LibraryPanel>()) {
      if (auto* feed = panel->libraryTreeScrollView.Get()) {
        feed->OnExpendPanelSelectCatagory(itemId, categoryId, name);
        break;
      }
    }
  }
  if (auto* popups = MenuController::GetMenuController(AppSettings::PopupMenuControllerName))
    popups->GoBack(true);
}

// Closes this overlay by name and leaves the feed's category untouched, unlike a tile click.
void LibraryCategoryGridPopup::OnClickClose() {
  if (auto* popups = MenuController::GetMenuController(AppSettings::PopupMenuControllerName))
    popups->CloseOverlay(kOverlayName, true);
}

// Tiles whose handle no longer resolves are left out, so the result can be shorter than mItemList.
// The pointers are not owning and hold only while the tiles live.
std::vector<HomeCategoryItem*> LibraryCategoryGridPopup::Tiles() const {
  std::vector<HomeCategoryItem*> tiles;
  for (const auto& entry : mItemList) {
    if (HomeCategoryItem* item = entry.Get()) tiles.push_back(item);
  }
  return tiles;
}

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
