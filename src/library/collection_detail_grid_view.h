#pragma once
// CollectionDetailGridView: the collection detail's title, price and grid of the collection's
// pictures in rows of FitUtils::picCount cells ("HomeItemPrefab" rows). The pictures come from the
// picture-list cache when it holds the category, else from page 1 of 100 of the content service,
// which is then cached. While a collection is locked only its first picture is marked free.
//
// Only the reply to the latest ShowView is shown: a reply for a collection the grid no longer
// shows (the player opened another one meanwhile) is cached but not shown. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/base_picture_item_view_data.h"
#include "content/wire_records.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "library/collection_detail_open_data.h"

namespace Tesselon::Scripts::Menu::Panel::View {

class CollectionDetailGridView : public engine::Component {
 public:
  using Picture = std::shared_ptr<Veltrane::TesselonEngine::Data::BasePictureItemViewData>;

  static constexpr const char* kRowTemplate = "HomeItemPrefab";

  // Editor values.
  engine::Handle<engine::Text> mTxtTitle;
  engine::Handle<engine::Text> mTxtCount;
  engine::Handle<engine::ListView> mLoopListView;
  engine::Handle<engine::GameObject> mButtonPanel;  // not used

  std::vector<Picture> pictures;
  int mItemCountPerRow = 2;
  float mloopListWidth = -1.0f;
  std::shared_ptr<CollectionDetailOpenData> mCategoryItemData;
  bool isUnlock = false;  // never set

  void ShowView(bool isUnlock, int categoryId, int pageNo, int pageSize,
                std::shared_ptr<CollectionDetailOpenData> data);
  void ApplyCategoryPictureList();
  void RefreshViewItems(bool isUnlock);

  // How many pictures the collection has, as far as the grid knows: the total the service (or the
  // cache) reported for the category shown, 0 before that.
  int32_t PictureTotal() const { return pictureTotal_; }

 protected:
  void OnCreated() override;

 private:
  engine::ListItemView* RowFactory(engine::ListView& list, int row);
  void OnPictureList(int serial, int categoryId, bool unlocked, int pageSize,
                     std::shared_ptr<CollectionDetailOpenData> data, bool success,
                     const std::string& message,
                     const std::vector<Tesselon::Scripts::Net::Data::CategoryPictureItemData>& rows,
                     int64_t total);

  int showSerial_ = 0;
  int32_t pictureTotal_ = 0;
};

}  // namespace Tesselon::Scripts::Menu::Panel::View
