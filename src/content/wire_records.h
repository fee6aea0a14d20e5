#pragma once
// The records exchanged with the content service: three request bodies and four reply trees.
// Plain values: copying one copies the whole tree, members without a value included, so a copy
// is always a deep one.
//
// Member kinds follow the mapper's rules (net_util.h): a nullable number is std::optional and
// distinguishes "no value" from 0; a nested record that the reply may leave out or set to null is
// std::optional as well. Lists are std::optional too but start, and map from a missing or null
// key, as empty lists: readers never meet "no list" in a reply. A string without a value is
// empty; an untyped member holds any JSON value (null when absent).

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Tesselon::Scripts::Net::Data {

// ---- request bodies, written with exactly these names in this order ----

struct CategoryPictureItemListRequest {
  int64_t categoryId = 0;
  int64_t pageNum = 0;  // 1-based
  int64_t pageSize = 0;
  bool operator==(const CategoryPictureItemListRequest&) const = default;
};

struct DailyItemsListRequest {
  std::string startTime;  // "yyyy-MM-dd"
  std::string endTime;    // "yyyy-MM-dd"
  bool operator==(const DailyItemsListRequest&) const = default;
};

struct HomeBannerDataRequest {
  std::string date;  // "yyyy-MM-dd"
  bool operator==(const HomeBannerDataRequest&) const = default;
};

// ---- category list and collections list ----

struct CategoryItemData {
  int32_t Count = 0;
  std::string Desc;
  int32_t Diamand = 0;  // price in stars; 0 or less is free
  int32_t Id = 0;
  int32_t CategoryId = 0;
  int32_t IsUnlock = 0;  // 1 = unlocked
  std::string Name;
  std::string PicUrl;
  int32_t Sort = 0;
  bool operator==(const CategoryItemData&) const = default;
};

struct CategoryItemListResponse {
  int32_t Code = 0;
  std::optional<std::vector<CategoryItemData>> Data = std::vector<CategoryItemData>{};
  std::string Msg;
  bool operator==(const CategoryItemListResponse&) const = default;
};

// ---- picture pages ----

struct CategoryData {
  int64_t id = 0;
  std::string code;
  bool operator==(const CategoryData&) const = default;
};

struct CategoryPictureItemData {
  std::string Code;  // picture id
  int64_t FreshType = 0;
  std::string ItemAttribute;
  int64_t Status = 0;
  std::optional<int64_t> CategoryId;
  std::optional<int64_t> Id;
  std::optional<int64_t> IsUnlock;
  std::string Name;
  std::optional<int64_t> Sort;
  std::optional<int64_t> MainType;  // 1 normal, 2 daily, 3 theme
  std::optional<int64_t> Star;
  std::optional<int64_t> UnlockMethod;
  int32_t UnitDay = 0;
  std::string Url;
  std::string OnlineTime;
  std::optional<std::vector<CategoryData>> CategoryList = std::vector<CategoryData>{};
  bool operator==(const CategoryPictureItemData&) const = default;
};

struct CategoryPictureItemListResponse {
  int64_t Code = 0;
  std::optional<std::vector<CategoryPictureItemData>> Rows = std::vector<CategoryPictureItemData>{};
  std::string Msg;
  int64_t Total = 0;
  bool operator==(const CategoryPictureItemListResponse&) const = default;
};

// ---- daily pictures ----

struct DailyItemData {
  std::string Code;  // picture id
  int64_t FreshType = 0;
  int64_t Id = 0;
  std::string ItemAttribute;
  int64_t MainType = 0;
  std::string OnlineTime;
  nlohmann::ordered_json Sort;  // untyped, never read
  int64_t Status = 0;
  int64_t UnitDay = 0;  // day of the month
  int64_t UnlockMethod = 0;
  std::string Url;
  int64_t CategoryId = 0;
  int64_t Count = 0;
  std::string Desc;
  int64_t Diamand = 0;
  int64_t Fresh = 0;
  int64_t IsUnlock = 0;
  int64_t ItemId = 0;
  std::string Name;
  std::string PicUrl;
  std::string date;  // set by the daily list, shown as the title
  bool operator==(const DailyItemData&) const = default;
};

struct DailyMonthListData {
  std::optional<std::vector<DailyItemData>> DailyImages = std::vector<DailyItemData>{};
  int64_t UnitMonth = 0;  // 1 to 12
  int64_t UnitYear = 0;
  bool operator==(const DailyMonthListData&) const = default;
};

struct DailyItemListResponse {
  int64_t Code = 0;
  std::optional<std::vector<DailyMonthListData>> Data = std::vector<DailyMonthListData>{};
  std::string Msg;
  bool operator==(const DailyItemListResponse&) const = default;
};

// ---- home banner ----

struct HomeBannerCategoryListItem {
  std::optional<int64_t> BannerId;
  std::optional<int64_t> CategoryId;
  std::optional<int64_t> Count;
  std::string Desc;
  std::optional<int64_t> Diamand;  // without a value the page costs 100 stars
  std::optional<int64_t> Id;
  std::optional<int64_t> IsUnlock;
  nlohmann::ordered_json ItemId;  // untyped, never read
  std::string Name;
  std::string PicUrl;
  std::optional<int64_t> Sort;
  std::string Code;
  bool operator==(const HomeBannerCategoryListItem&) const = default;
};

struct HomeDailyBannerItem {
  int64_t CategoryId = 0;
  std::string Date;
  int64_t Id = 0;
  std::string ImgUrl;
  int64_t ItemId = 0;
  int64_t Starts = 0;
  std::string Code;  // picture id
  bool operator==(const HomeDailyBannerItem&) const = default;
};

struct HomeBannerData {
  std::optional<std::vector<HomeBannerCategoryListItem>> CategoryList =
      std::vector<HomeBannerCategoryListItem>{};
  std::optional<HomeDailyBannerItem> DailyBanner;
  bool operator==(const HomeBannerData&) const = default;
};

struct HomeBannerDataResponse {
  int64_t Code = 0;
  std::optional<HomeBannerData> Data;
  std::string Msg;
  bool operator==(const HomeBannerDataResponse&) const = default;
};

}  // namespace Tesselon::Scripts::Net::Data
