/*
 * Loads a collection's pictures and lays them out in rows. ShowView empties the grid, then takes
 * the list from the cache or requests it; OnPictureList turns a reply into picture models and
 * caches them. Both ways end in ApplyCategoryPictureList, which sets the row count, and the list
 * view then asks RowFactory for rows. showSerial_ ties each reply to the ShowView call that asked
 * for it.
 */
#include "library/collection_detail_grid_view.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "content/category_picture_cache.h"
#include "content/net_data_manager.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "library/library_picture_item_list.h"
#include "library/recycled_cell.h"
#include "ui/common_fit_utils.h"

namespace Tesselon::Scripts::Menu::Panel::View {

namespace {

using Component::LibraryPictureItemList;
using Component::SetUpCell;
using Veltrane::TesselonEngine::Data::BasePictureItemViewData;
using Veltrane::TesselonEngine::Data::CategoryPictureCache;
using Veltrane::TesselonEngine::Data::PictureList;

// Fits the service's 64-bit total into 32 bits: -5 becomes 0 and 3000000000 becomes 2147483647.
int32_t ClampToInt(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void CollectionDetailGridView::OnCreated() {
  pictures.clear();
  if (engine::ListView* list = mLoopListView.Get()) {
    // Measured once, for the end padding; the field stays at -1 when there is no list or rect.
    if (auto* rect = list->GetRectTransform()) mloopListWidth = rect->GetRect().width;
  }
}

void CollectionDetailGridView::ShowView(bool unlocked, int categoryId, int pageNo, int pageSize,
                                        std::shared_ptr<CollectionDetailOpenData> data) {
  // Raised before any early return, so even a call with no collection makes replies still on their
  // way outdated.
  const int serial = ++showSerial_;
  // At least 1, since the row count is found by dividing by it.
  mItemCountPerRow = std::max(1, FitUtils::picCount);
  mCategoryItemData = data;
  pictureTotal_ = 0;
  if (engine::Text* count = mTxtCount.Get())
    count->SetText(std::to_string(data != nullptr ? data->GetDiamandCount() : 0));
  if (engine::Text* title = mTxtTitle.Get()) title->SetText(data != nullptr ? data->GetName() : "");

  pictures.clear();
  if (engine::ListView* list = mLoopListView.Get(); list != nullptr && list->IsInitialized()) {
    // Clears the previous collection's rows at once, so they don't stand under the new title while
    // the request runs. A list not yet initialized has no rows to clear.
    list->SetListItemCount(0, true);
    list->RefreshAllShownItem();
  }

  if (categoryId < 0) return;  // no collection: the grid stays empty

  std::shared_ptr<PictureList> cached;
  if (CategoryPictureCache::Instance().TryGet(categoryId, cached) && cached != nullptr) {
    // Copies the pointers only: the grid and the cache share the same picture models.
    pictures.assign(cached->begin(), cached->end());
    pictureTotal_ = static_cast<int32_t>(pictures.size());
    ApplyCategoryPictureList();
    return;
  }

  using Reply = Net::NetResult<Net::Data::CategoryPictureItemListResponse>;
  Net::NetDataManager::Instance()
      .GetCategoryPictureList(categoryId, pageNo, pageSize)
      .Then([self = HandleOf<CollectionDetailGridView>(), serial, categoryId, unlocked, pageSize,
             data](const engine::Task<Reply>& task) {
        // The grid may be destroyed before the reply arrives, so it is reached through a handle.
        CollectionDetailGridView* grid = self.Get();
        if (grid == nullptr || grid->IsDestroyed()) return;
        Reply reply = ResultOf(task);
        static const std::vector<Net::Data::CategoryPictureItemData> kNoRows;
        // A reply marked successful but without data counts as a failure.
        const bool ok = reply.success && reply.data != nullptr;
        grid->OnPictureList(serial, categoryId, unlocked, pageSize, data, ok, reply.message,
                            ok && reply.data->Rows ? *reply.data->Rows : kNoRows,
                            ok ? reply.data->Total : 0);
      });
}

void CollectionDetailGridView::OnPictureList(
    int serial, int categoryId, bool unlocked, int pageSize,
    std::shared_ptr<CollectionDetailOpenData> data, bool success, const std::string& message,
    const std::vector<Net::Data::CategoryPictureItemData>& rows, int64_t total) {
  if (!success) {
    // A failed request caches nothing, and it is logged only if its collection is still the one
    // shown.
    if (serial == showSerial_) engine::Log::Error("获取分类列表失败: " + message);
    return;
  }
  const std::string name = data != nullptr ? data->GetName() : std::string();
  auto list = std::make_shared<PictureList>();
  for (size_t i = 0; i < rows.size(); ++i) {
    auto record = std::make_shared<Net::Data::CategoryPictureItemData>(rows[i]);
    // The row's own category and name are replaced by those of the collection the request was made
    // for.
    record->CategoryId = categoryId;
    record->Name = name;
    auto picture = std::make_shared<BasePictureItemViewData>();
    picture->IsCollection = true;
    // With the collection locked, only row 0 is free. Once unlocked no row is marked free, as
    // IsCollectionUnlock covers them all.
    picture->IsFree = i == 0 && !unlocked;
    picture->IsCollectionUnlock = unlocked;
    picture->Init(std::move(record));
    list->push_back(std::move(picture));
  }
  // Stored before the serial check, so a late reply still saves a request the next time its
  // collection is opened.
  CategoryPictureCache::Instance().Set(categoryId, list, 1, pageSize, ClampToInt(total));
  // The player has opened another collection since this request went out.
  if (serial != showSerial_) return;
  pictures.assign(list->begin(), list->end());
  // Never less than what is on hand: a total of 250 with 100 rows gives 250, a total of 0 with 40
  // rows gives 40.
  pictureTotal_ = std::max<int32_t>(ClampToInt(total), static_cast<int32_t>(pictures.size()));
  ApplyCategoryPictureList();
}

void CollectionDetailGridView::ApplyCategoryPictureList() {
  engine::ListView* list = mLoopListView.Get();
  if (list == nullptr) return;
  const int perRow = std::max(1, mItemCountPerRow);
  // Rounds up so a part-filled last row counts: 7 pictures at 2 per row give (7 + 1) / 2 = 4 rows,
  // and no pictures give 0.
  const int rows = (static_cast<int>(pictures.size()) + perRow - 1) / perRow;
  if (list->IsInitialized()) {
    list->SetListItemCount(rows, true);
    list->RefreshAllShownItem();
    return;
  }
  // Reached the first time only. The row callback set here stays in use and reads the current
  // pictures each time, so later calls just change the count.
  engine::ListViewParams params = list->Params();
  // Half the measured width, so 1080 gives 540, or no padding if it was never measured.
  params.paddingEnd = mloopListWidth > 0.0f ? mloopListWidth / 2.0f : 0.0f;
  list->InitListView(
      rows,
      [self = HandleOf<CollectionDetailGridView>()](engine::ListView& view,
                                                    int row) -> engine::ListItemView* {
        CollectionDetailGridView* grid = self.Get();
        return grid != nullptr ? grid->RowFactory(view, row) : nullptr;
      },
      params);
}

engine::ListItemView* CollectionDetailGridView::RowFactory(engine::ListView& list, int row) {
  if (row < 0) return nullptr;
  engine::ListItemView* view = list.NewListViewItem(kRowTemplate);
  if (view == nullptr) return nullptr;
  auto* cells = SetUpCell<LibraryPictureItemList>(*view);
  if (cells == nullptr) return view;
  const size_t perRow = static_cast<size_t>(std::max(1, mItemCountPerRow));
  // Row 3 at 2 per row starts at index 6. The start may leave fewer than perRow pictures in the
  // last row.
  cells->ShowPictures(pictures, static_cast<size_t>(row) * perRow, perRow, row);
  return view;
}

void CollectionDetailGridView::RefreshViewItems(bool /*isUnlock*/) {
  if (engine::ListView* list = mLoopListView.Get(); list != nullptr && list->IsInitialized())
    list->RefreshAllShownItem();
}

}  // namespace Tesselon::Scripts::Menu::Panel::View
