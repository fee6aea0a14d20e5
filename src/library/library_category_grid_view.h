#pragma once
// LibraryCategoryGridView: a recycling grid of every free category that a popup may hold. It asks
// for the category list itself; a tap selects the tile, shows that category in the home feed
// (the strip's selection is left alone) and closes the popup.

#include <memory>
#include <string>
#include <vector>

#include "content/wire_records.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/grid_view.h"
#include "library/home_category_item_view_data.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

class HomeTreeScrollView;

class LibraryCategoryGridView : public engine::Component {
 public:
  static constexpr const char* kTileTemplate = "ItemPrefab";

  // Editor values.
  engine::Handle<engine::GridView> mLoopGridView;
  engine::GridViewParams gridParams;

  void SetData(const Net::Data::CategoryItemListResponse& reply);
  void OnItemClicked(int itemId, int categoryId, const std::string& name);

  int SelectedItemId() const { return selectedItemId; }
  int Count() const { return static_cast<int>(records.size()); }

 protected:
  void OnStarted() override;

 private:
  engine::ListItemView* MakeTile(engine::GridView& grid, int index);
  static HomeTreeScrollView* HomeFeed();

  std::vector<std::shared_ptr<DataSource::HomeCategoryItemViewData>> records;
  int selectedItemId = 0;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
