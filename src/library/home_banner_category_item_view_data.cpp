/*
 * Answers for a banner page out of whichever record it holds. The collection record always comes
 * first; without it the name and description come from the wrapped banner record and then the
 * daily one, while the picture and category id come from the base class.
 */
#include "library/home_banner_category_item_view_data.h"

#include <limits>

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource {

namespace {

// Checks the range before the id is narrowed: 2147483648 is refused rather than wrapped to a
// negative id.
bool FitsInt32(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() &&
         value <= std::numeric_limits<int32_t>::max();
}

}  // namespace

std::string HomeBannerCategoryItemViewData::PictureURL() const {
  if (sCategoryItemData) return sCategoryItemData->PicUrl;
  return BasePictureItemViewData::PictureURL();
}

int32_t HomeBannerCategoryItemViewData::CategoryID() const {
  if (sCategoryItemData && sCategoryItemData->CategoryId &&
      FitsInt32(*sCategoryItemData->CategoryId)) {
    return static_cast<int32_t>(*sCategoryItemData->CategoryId);
  }
  return BasePictureItemViewData::CategoryID();
}

int32_t HomeBannerCategoryItemViewData::GetDiamandCount() const {
  if (!sCategoryItemData) return 0;
  // A collection without a price costs 100. A price outside 32 bits is clamped, so 3000000000
  // becomes 2147483647.
  if (!sCategoryItemData->Diamand) return 100;
  const int64_t price = *sCategoryItemData->Diamand;
  if (price > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (price < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(price);
}

std::string HomeBannerCategoryItemViewData::GetName() const {
  if (sCategoryItemData) return sCategoryItemData->Name;
  if (mSBannerPicItemData) return mSBannerPicItemData->Date;
  if (mSDailyPicItemData) return mSDailyPicItemData->date;
  return "";
}

std::string HomeBannerCategoryItemViewData::GetDesc() const {
  if (sCategoryItemData) return sCategoryItemData->Desc;
  // Stops here on purpose of order: a page with a banner record has an empty description even when
  // it also holds a daily record.
  if (mSBannerPicItemData) return "";
  if (mSDailyPicItemData) return mSDailyPicItemData->Desc;
  return "";
}

std::string HomeBannerCategoryItemViewData::GetCode() const {
  return sCategoryItemData ? sCategoryItemData->Code : std::string();
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource
