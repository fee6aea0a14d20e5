#pragma once
// CollectionsScrollListView: the Collections tab's list of collection cells ("ItemPrefab"), filled
// once from the content service's "category/my_favourite" when started, in the reply's order.
// Every collection there costs 100 stars. Each activation refreshes the shown cells, so a
// purchase made meanwhile shows its lock gone. The reply is not cached. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/list_view.h"
#include "library/home_category_item_view_data.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

class CollectionsScrollListView : public engine::Component {
 public:
  using Collection = std::shared_ptr<DataSource::HomeCategoryItemViewData>;

  static constexpr const char* kItemTemplate = "ItemPrefab";
  static constexpr int kListPrice = 100;

  // Editor values.
  engine::Handle<engine::ListView> mLoopListView;
  engine::Handle<engine::GameObject> mCollectionItemPrefab;  // not used
  engine::Handle<engine::GameObject> mParentCanvas;          // not used
  engine::Handle<engine::GameObject> mButtonPanel;           // not used

  std::vector<Collection> collections;

 protected:
  void OnStarted() override;
  void OnActivated() override;

 private:
  engine::ListItemView* Factory(engine::ListView& list, int index);
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
