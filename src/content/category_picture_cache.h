#pragma once
// The process-wide store of picture lists per category, filled page by page, and of the last
// category-list reply. The splash preload fills it; the library's lists read it before they ask
// the content service. Entries are never evicted. Main thread only.
//
// Paging: the first page stored for a category (whichever it is) starts its list; a later page is
// appended only when it is beyond the pages already held, so pages accumulate in arrival order and
// repeats or older pages are dropped. Callers ask for GetCurPage + 1 next.

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "content/base_picture_item_view_data.h"
#include "content/wire_records.h"

namespace Veltrane::TesselonEngine::Data {

// Shared: the cache keeps the very list it was given, and TryGet hands out that list itself.
using PictureList = std::vector<std::shared_ptr<BasePictureItemViewData>>;

struct CacheListData {
  int categoryId = 0;
  int totalCount = 0;  // as reported with the first cached page; never updated
  std::shared_ptr<PictureList> dataList;
};

class CategoryPictureCache {
 public:
  static constexpr int NewCategoryId = 31;
  static constexpr int ForYouCategoryId = 32;
  static constexpr std::string_view ForYouCategoryCode = "C20250908093259A353";

  static CategoryPictureCache& Instance();

  // True and the cached list when the category has an entry; else false and null.
  bool TryGet(int categoryId, std::shared_ptr<PictureList>& list) const;
  void Set(int categoryId, std::shared_ptr<PictureList> list, int page, int pageSize,
           int totalCount);
  // Pages held, a partial last page counting as one. A page size below 1 counts as 1.
  int GetCurPage(int categoryId, int pageSize) const;
  // Whether everything the service reported is held (never while the total is 0).
  bool IsTotalData(int categoryId) const;

  std::shared_ptr<Tesselon::Scripts::Net::Data::CategoryItemListResponse>
  GetCategoryItemListResponse() const {
    return categoryItemListResponse;
  }
  void SetCategoryItemListResponse(
      std::shared_ptr<Tesselon::Scripts::Net::Data::CategoryItemListResponse> response) {
    categoryItemListResponse = std::move(response);
  }

  // Drops every category's list; the category-list reply stays.
  void Clear() { cache.clear(); }

 private:
  std::shared_ptr<Tesselon::Scripts::Net::Data::CategoryItemListResponse> categoryItemListResponse;
  std::map<int, CacheListData> cache;
};

}  // namespace Veltrane::TesselonEngine::Data
