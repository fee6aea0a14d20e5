/*
 * Answers questions about a picture from whichever source records were wrapped by Init. The
 * accessors are chains of null checks: the first source that is set decides, even if the value it
 * gives is empty, and with none set a neutral default comes back. The order differs between
 * accessors, so reordering one changes what a model with several sources reports. Category
 * pictures carry extra state: Init stamps the day for IsNew, and GetCategoryCode feeds both
 * PictureSource and PictureCollection.
 */
#include "content/base_picture_item_view_data.h"

#include <ctime>
#include <utility>

namespace Veltrane::TesselonEngine::Data {

namespace Net = Tesselon::Scripts::Net::Data;

namespace {

// Copies the record itself, not the pointer; a null source stays null.
template <class T>
std::shared_ptr<T> CloneOf(const std::shared_ptr<T>& source) {
  return source ? std::make_shared<T>(*source) : nullptr;
}

}  // namespace

// Each Init overload replaces only its own source and leaves the others set, so wrapping a second
// kind of record adds to the model. Passing null clears that one source.
void BasePictureItemViewData::Init(std::shared_ptr<PlayedPuzzleData> data) {
  mPuzzleData = std::move(data);
}

void BasePictureItemViewData::Init(std::shared_ptr<UnlockedCategoryData> data) {
  mCollectionData = std::move(data);
}

void BasePictureItemViewData::Init(std::shared_ptr<Net::HomeDailyBannerItem> data) {
  mSBannerPicItemData = std::move(data);
}

void BasePictureItemViewData::Init(std::shared_ptr<Net::CategoryPictureItemData> data) {
  mSCategoryPicItemData = std::move(data);
  // The day is fixed here, not read in IsNew, so a model kept past midnight still compares against
  // the day it was wrapped.
  nowDate = LocalDateToday();
}

void BasePictureItemViewData::Init(std::shared_ptr<Net::DailyItemData> data) {
  mSDailyPicItemData = std::move(data);
}

std::shared_ptr<BasePictureItemViewData> BasePictureItemViewData::Copy() const {
  // The copy constructor shares the source pointers, so each one is replaced by a clone below; a
  // source added to the class needs its own line here. A derived object is copied as a plain base
  // model, without its overrides.
  auto copy = std::make_shared<BasePictureItemViewData>(*this);
  copy->mPuzzleData = CloneOf(mPuzzleData);
  copy->mCollectionData = CloneOf(mCollectionData);
  copy->mSBannerPicItemData = CloneOf(mSBannerPicItemData);
  copy->mSCategoryPicItemData = CloneOf(mSCategoryPicItemData);
  copy->mSDailyPicItemData = CloneOf(mSDailyPicItemData);
  return copy;
}

std::string BasePictureItemViewData::PictureURL() const {
  if (mSBannerPicItemData) return mSBannerPicItemData->ImgUrl;
  if (mSCategoryPicItemData) return mSCategoryPicItemData->Url;
  if (mSDailyPicItemData) return mSDailyPicItemData->Url;
  if (mPuzzleData) return mPuzzleData->PictureURL;
  if (mCollectionData) return mCollectionData->PictureURL;
  return "";
}

int32_t BasePictureItemViewData::CategoryID() const {
  // Ids travel as 64-bit numbers but the saves and analytics keep 32 bits.
  if (mSBannerPicItemData) return static_cast<int32_t>(mSBannerPicItemData->CategoryId);
  if (mSCategoryPicItemData) {
    return static_cast<int32_t>(mSCategoryPicItemData->CategoryId.value_or(-1));
  }
  if (mSDailyPicItemData) return static_cast<int32_t>(mSDailyPicItemData->CategoryId);
  // The collection comes before the played puzzle here, the reverse of PictureURL: with both set,
  // the URL is the puzzle's and the category the collection's.
  if (mCollectionData) return mCollectionData->CategoryId;
  if (mPuzzleData) return mPuzzleData->CategoryId;
  return -1;
}

std::string BasePictureItemViewData::PictureID() const {
  if (mSBannerPicItemData) return mSBannerPicItemData->Code;
  if (mSCategoryPicItemData) return mSCategoryPicItemData->Code;
  if (mSDailyPicItemData) return mSDailyPicItemData->Code;
  if (mPuzzleData) return mPuzzleData->PuzzleId;
  return "";  // a collection has no picture of its own
}

int32_t BasePictureItemViewData::ImageCount() const {
  return mCollectionData ? mCollectionData->Count : 0;
}

std::string BasePictureItemViewData::PictureSource() const {
  // The recommend flag outranks every source, so a recommended picture is reported this way
  // whatever it wraps.
  if (IsRecommend) return "Complete_Page_Recommend";
  if (mSBannerPicItemData) return "banner";
  if (mSCategoryPicItemData) return GetCategoryCode();
  if (mSDailyPicItemData) return "Daily";
  if (mCollectionData) return GetCategoryCode();
  if (mPuzzleData) return "My";
  return "";
}

std::string BasePictureItemViewData::PictureType() const {
  if (mSCategoryPicItemData) {
    // A missing MainType counts as 0 and gives "". A category picture is settled by this switch
    // and never falls through to the sources below.
    switch (mSCategoryPicItemData->MainType.value_or(0)) {
      case 1:
        return "normal";
      case 2:
        return "daily";
      case 3:
        return "theme";
      default:
        return "";
    }
  }
  if (mSBannerPicItemData) return "normal";
  if (mSDailyPicItemData) return "daily";
  if (mCollectionData) return "theme";
  if (mPuzzleData) return mPuzzleData->PictureType;
  return "";
}

std::string BasePictureItemViewData::PictureCollection() const {
  if (mSCategoryPicItemData) return GetCategoryCode();
  if (mPuzzleData) return mPuzzleData->PictureSource;
  return "";
}

std::string BasePictureItemViewData::UnlockMethod() const {
  if (mSCategoryPicItemData) {
    // A category picture without a method gives "", which stays distinct from the "0" of every
    // other source.
    const auto& method = mSCategoryPicItemData->UnlockMethod;
    return method ? std::to_string(*method) : "";
  }
  return "0";
}

bool BasePictureItemViewData::IsNew() const {
  return mSCategoryPicItemData && mSCategoryPicItemData->FreshType == 1 &&
         mSCategoryPicItemData->OnlineTime == nowDate;
}

std::string BasePictureItemViewData::GetCategoryCode() const {
  if (!mSCategoryPicItemData) return "";
  const auto& picture = *mSCategoryPicItemData;
  if (!picture.CategoryList || !picture.CategoryId) return "";
  // With CategoryList ids 31, 33, 32 and CategoryId 33, the second entry's code is returned.
  for (const Net::CategoryData& category : *picture.CategoryList) {
    if (category.id == *picture.CategoryId) return category.code;
  }
  return "";
}

std::string BasePictureItemViewData::LocalDateToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The date takes 10 characters and a terminator, so 16 bytes hold it.
  char text[16] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

}  // namespace Veltrane::TesselonEngine::Data
