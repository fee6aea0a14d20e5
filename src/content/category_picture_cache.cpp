/*
 * Keeps one growing picture list per category and derives the paging state from its length instead
 * of storing page numbers. Set relies on GetCurPage to tell a new page from a repeat, so callers
 * should keep to one page size per category.
 */
#include "content/category_picture_cache.h"

#include <utility>

namespace Veltrane::TesselonEngine::Data {

CategoryPictureCache& CategoryPictureCache::Instance() {
  static CategoryPictureCache instance;
  return instance;
}

bool CategoryPictureCache::TryGet(int categoryId, std::shared_ptr<PictureList>& list) const {
  const auto found = cache.find(categoryId);
  if (found == cache.end()) {
    list = nullptr;
    return false;
  }
  list = found->second.dataList;
  return true;
}

void CategoryPictureCache::Set(int categoryId, std::shared_ptr<PictureList> list, int page,
                               int pageSize, int totalCount) {
  // An empty page creates no entry, so TryGet keeps reporting a miss for that category.
  if (!list || list->empty()) return;
  auto found = cache.find(categoryId);
  if (found == cache.end()) {
    cache.emplace(categoryId, CacheListData{categoryId, totalCount, std::move(list)});
    return;
  }
  // With 45 pictures held and a page size of 20, three pages count as held: page 3 is dropped,
  // page 4 appended.
  if (GetCurPage(categoryId, pageSize) >= page) return;
  // This is the list TryGet hands out, so holders see it grow, and their iterators may become
  // invalid.
  PictureList& held = *found->second.dataList;
  if (list == found->second.dataList) {
    // Appending a list to itself would read what it writes; copy its items first.
    const PictureList items = *list;
    held.insert(held.end(), items.begin(), items.end());
    return;
  }
  held.insert(held.end(), list->begin(), list->end());
}

int CategoryPictureCache::GetCurPage(int categoryId, int pageSize) const {
  const auto found = cache.find(categoryId);
  if (found == cache.end() || !found->second.dataList) return 0;
  const auto count = static_cast<int>(found->second.dataList->size());
  if (count == 0) return 0;
  const int size = pageSize < 1 ? 1 : pageSize;
  // Rounds up: 45 / 20 is 2, and the remainder of 5 adds one more.
  return count / size + (count % size != 0 ? 1 : 0);
}

bool CategoryPictureCache::IsTotalData(int categoryId) const {
  const auto found = cache.find(categoryId);
  if (found == cache.end() || !found->second.dataList) return false;
  const CacheListData& entry = found->second;
  return !entry.dataList->empty() && entry.totalCount != 0 &&
         static_cast<int>(entry.dataList->size()) >= entry.totalCount;
}

}  // namespace Veltrane::TesselonEngine::Data
