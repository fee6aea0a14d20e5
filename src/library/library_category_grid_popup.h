#pragma once
// LibraryCategoryGridPopup: popup 0, every free category as a tile; a pick switches the home feed
// to that category (and its strip to that tab) and closes the popup.

#include <vector>

#include "content/wire_records.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/ui/grid_view.h"
#include "library/home_category_item.h"
#include "ui/popup_menu.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

class LibraryCategoryGridPopup : public PopupMenu {
 public:
  static constexpr const char* kOverlayName = "LibraryCategoryGridPopup";

  // Editor values.
  engine::Template itemTemplate;  // one tile
  engine::Handle<engine::GameObject> itemRoot;
  engine::Handle<engine::Component> categoryGridView;  // not used

  void Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr openData) override;
  void ShowView();
  void SetData(const Net::Data::CategoryItemListResponse& reply);
  void OnItemClicked(int itemId, int categoryId, const std::string& name);
  void OnClickClose();

  int SelectedCategoryId() const { return mSelectedCategoryID; }
  std::vector<MiscControls::MainMenu::HomeCategoryItem*> Tiles() const;

 protected:
  void OnCreated() override;

 private:
  void RefreshSelected();

  std::vector<engine::Handle<MiscControls::MainMenu::HomeCategoryItem>> mItemList;
  int mSelectedCategoryID = 0;
  float mWidth = 0.0f;
  bool requesting = false;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
