#pragma once
// The one picture model: every list, the piece-count chooser, the game screen, the save hand-off
// and analytics take a picture as this. It wraps one source record and answers the picture's
// URL, ids, analytics source, type, collection, unlock method and "new" flag from it. When more
// than one source is set, each accessor tries the sources in its own fixed order.
//
// The sources are shared with whoever produced them (the app save, a cached reply), so changes
// made to a record after it was wrapped show through. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/list_item_data.h"
#include "content/wire_records.h"
#include "services/records/save_records.h"

namespace Veltrane::TesselonEngine::Data {

class BasePictureItemViewData : public engine::ListItemData {
 public:
  std::shared_ptr<PlayedPuzzleData> mPuzzleData;
  std::shared_ptr<UnlockedCategoryData> mCollectionData;
  std::shared_ptr<Tesselon::Scripts::Net::Data::HomeDailyBannerItem> mSBannerPicItemData;
  std::shared_ptr<Tesselon::Scripts::Net::Data::CategoryPictureItemData> mSCategoryPicItemData;
  std::shared_ptr<Tesselon::Scripts::Net::Data::DailyItemData> mSDailyPicItemData;
  bool IsFree = false;
  bool IsRecommend = false;
  bool IsCollection = false;
  bool IsCollectionUnlock = false;
  std::string nowDate;  // "yyyy-MM-dd" of the day a category picture was wrapped

  void Init(std::shared_ptr<PlayedPuzzleData> data);
  void Init(std::shared_ptr<UnlockedCategoryData> data);
  void Init(std::shared_ptr<Tesselon::Scripts::Net::Data::HomeDailyBannerItem> data);
  // Also stamps nowDate with today's local date, against which IsNew compares.
  void Init(std::shared_ptr<Tesselon::Scripts::Net::Data::CategoryPictureItemData> data);
  void Init(std::shared_ptr<Tesselon::Scripts::Net::Data::DailyItemData> data);

  // A plain picture model with the same values and its own copies of the sources, so marking or
  // changing the copy leaves this one (often a cached one) alone.
  std::shared_ptr<BasePictureItemViewData> Copy() const;

  virtual std::string PictureURL() const;
  virtual int32_t CategoryID() const;
  virtual std::string PictureID() const;

  int32_t ImageCount() const;
  std::string PictureSource() const;
  std::string PictureType() const;
  std::string PictureCollection() const;
  std::string UnlockMethod() const;
  bool IsNew() const;
  // The code of the category the wrapped category picture was listed through: the first entry of
  // its CategoryList whose id is its CategoryId; "" when there is none.
  std::string GetCategoryCode() const;

  // Today's local date as "yyyy-MM-dd".
  static std::string LocalDateToday();
};

}  // namespace Veltrane::TesselonEngine::Data
