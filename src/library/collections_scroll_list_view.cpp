/*
 * Requests the collection list on start, turns the reply into priced records and sets up the list
 * view, which then pulls its cells through Factory. Factory indexes `collections` by row, so the
 * records are in place before the list view is set up. After a failed reply the list view is not
 * set up, and activation has nothing to refresh.
 */
#include "library/collections_scroll_list_view.h"

#include <string>
#include <utility>

#include "content/api_path.h"
#include "content/net_data_manager.h"
#include "engine/core/log.h"
#include "library/collections_picture_item_component.h"
#include "library/recycled_cell.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

namespace {

using Component::CollectionsPictureItemComponent;
using Component::SetUpCell;

}  // namespace

void CollectionsScrollListView::OnStarted() {
  using Reply = Net::NetResult<Net::Data::CategoryItemListResponse>;
  // The component can be destroyed while the request is under way; the handle lets the callback
  // notice that and drop the reply.
  Net::NetDataManager::Instance()
      .GetCategoryList(Net::APIPath::GetCollectionsList())
      .Then([self = HandleOf<CollectionsScrollListView>()](const engine::Task<Reply>& task) {
        CollectionsScrollListView* view = self.Get();
        if (view == nullptr || view->IsDestroyed()) return;
        Reply reply = ResultOf(task);
        if (!reply.success || reply.data == nullptr) {
          engine::Log::Error("获取分类列表失败: " + reply.message);
          return;
        }
        view->collections.clear();
        if (reply.data->Data) {
          int index = 0;
          // A copy, so the price can be overwritten and the whole entry moved into its record.
          for (Net::Data::CategoryItemData category : *reply.data->Data) {
            category.Diamand = kListPrice;
            auto item = std::make_shared<DataSource::HomeCategoryItemViewData>();
            item->Init(index++, std::move(category));
            view->collections.push_back(std::move(item));
          }
        }
        engine::ListView* list = view->mLoopListView.Get();
        if (list == nullptr) return;
        // A successful reply without Data still gets here and sets the list up with 0 items.
        list->InitListView(
            static_cast<int>(view->collections.size()),
            [self](engine::ListView& l, int index) -> engine::ListItemView* {
              CollectionsScrollListView* owner = self.Get();
              return owner != nullptr ? owner->Factory(l, index) : nullptr;
            },
            list->Params());
      });
}

void CollectionsScrollListView::OnActivated() {
  // The tab can be activated before the reply has set the list up.
  if (engine::ListView* list = mLoopListView.Get(); list != nullptr && list->IsInitialized())
    list->RefreshAllShownItem();
}

engine::ListItemView* CollectionsScrollListView::Factory(engine::ListView& list, int index) {
  if (index < 0 || index >= static_cast<int>(collections.size())) return nullptr;
  const Collection& record = collections[index];
  if (record == nullptr) return nullptr;
  engine::ListItemView* view = list.NewListViewItem(kItemTemplate);
  if (view == nullptr) return nullptr;
  auto* cell = SetUpCell<CollectionsPictureItemComponent>(*view);
  // Without a cell component the view is returned unfilled, so the list still gets an item for
  // this index.
  if (cell == nullptr) return view;
  cell->SetItemData(record, index);
  return view;
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
