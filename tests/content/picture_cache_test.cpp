/*
 * Checks the cache that collects the pages of each category into one growing list. Set starts or
 * extends a list, TryGet hands out that same list, and GetCurPage and IsTotalData are worked out
 * from its length. The tests use a cache of their own, so nothing carries over between them; the
 * last one alone touches the process-wide instance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/category_picture_cache.h"

namespace Veltrane::TesselonEngine::Data {
namespace {

// Codes are the prefix plus an index, so a check can tell which page an entry came from: "b0" is
// the first entry of the page made with "b".
std::shared_ptr<PictureList> Pictures(int count, const std::string& prefix = "p") {
  auto list = std::make_shared<PictureList>();
  for (int i = 0; i < count; ++i) {
    auto picture = std::make_shared<Tesselon::Scripts::Net::Data::CategoryPictureItemData>();
    picture->Code = prefix + std::to_string(i);
    auto model = std::make_shared<BasePictureItemViewData>();
    model->Init(picture);
    list->push_back(model);
  }
  return list;
}

// Returns 0 for a category without an entry.
size_t CachedCount(const CategoryPictureCache& cache, int categoryId) {
  std::shared_ptr<PictureList> list;
  return cache.TryGet(categoryId, list) ? list->size() : 0;
}

TEST(PictureCache, FirstPageStartsTheListAndLaterPagesAppendInOrder) {
  CategoryPictureCache cache;
  auto page1 = Pictures(60, "a");
  cache.Set(32, page1, 1, 60, 130);
  std::shared_ptr<PictureList> held;
  ASSERT_TRUE(cache.TryGet(32, held));
  EXPECT_EQ(held, page1);  // the list itself, not a copy

  // held grows although it was fetched before this call, because the cache appends to the list it
  // handed out.
  cache.Set(32, Pictures(60, "b"), 2, 60, 999);
  EXPECT_EQ(held->size(), 120u);
  EXPECT_EQ((*held)[59]->PictureID(), "a59");
  EXPECT_EQ((*held)[60]->PictureID(), "b0");

  // A page is taken only when its number is above the current page count. With 120 pictures at 60
  // a page that count is 2, so pages 2 and 1 are dropped and page 3 is accepted.
  cache.Set(32, Pictures(60, "c"), 2, 60, 130);  // repeated page
  cache.Set(32, Pictures(60, "d"), 1, 60, 130);  // older page
  EXPECT_EQ(held->size(), 120u);
  EXPECT_FALSE(cache.IsTotalData(32));

  cache.Set(32, Pictures(10, "e"), 3, 60, 130);
  EXPECT_EQ(held->size(), 130u);
  EXPECT_EQ(cache.GetCurPage(32, 60), 3);
  EXPECT_TRUE(cache.IsTotalData(32));  // the first page's total, not the later 999
}

TEST(PictureCache, WhicheverPageComesFirstStartsTheList) {
  CategoryPictureCache cache;
  // The page number is not stored: 60 pictures count as one page although they came as page 3,
  // which is why page 2 can still be appended.
  cache.Set(31, Pictures(60), 3, 60, 200);
  EXPECT_EQ(cache.GetCurPage(31, 60), 1);
  cache.Set(31, Pictures(60), 2, 60, 200);
  EXPECT_EQ(CachedCount(cache, 31), 120u);
}

TEST(PictureCache, MissesAndEmptyPagesLeaveNoEntry) {
  CategoryPictureCache cache;
  // Starts non-null to prove that a miss resets the caller's pointer.
  std::shared_ptr<PictureList> list = Pictures(1);
  EXPECT_FALSE(cache.TryGet(5, list));
  EXPECT_EQ(list, nullptr);

  cache.Set(5, nullptr, 1, 60, 10);
  cache.Set(5, std::make_shared<PictureList>(), 1, 60, 10);
  EXPECT_FALSE(cache.TryGet(5, list));
  EXPECT_EQ(cache.GetCurPage(5, 60), 0);
  EXPECT_FALSE(cache.IsTotalData(5));
}

TEST(PictureCache, PageCountRoundsUp) {
  struct Case {
    int cached;
    int pageSize;
    int pages;
  };
  // The count is rounded up, so 61 pictures at 60 a page make 2 pages. A page size of 0 or below
  // is treated as 1, giving 7 pages for 7 pictures instead of a division by zero.
  for (const Case& c : {Case{1, 60, 1}, Case{60, 60, 1}, Case{61, 60, 2}, Case{120, 60, 2},
                        Case{100, 100, 1}, Case{7, 0, 7}, Case{7, -3, 7}}) {
    SCOPED_TRACE(testing::Message() << c.cached << " / " << c.pageSize);
    CategoryPictureCache cache;
    cache.Set(1, Pictures(c.cached), 1, c.pageSize, 0);
    EXPECT_EQ(cache.GetCurPage(1, c.pageSize), c.pages);
  }
}

TEST(PictureCache, TotalIsReachedOnlyWithANonZeroTotal) {
  struct Case {
    int cached;
    int total;
    bool whole;
  };
  // A total of 0 is not reached even by 500 pictures, while holding more than the total, 61 of 60,
  // counts as complete.
  for (const Case& c : {Case{60, 0, false}, Case{500, 0, false}, Case{60, 61, false},
                        Case{60, 60, true}, Case{61, 60, true}}) {
    SCOPED_TRACE(testing::Message() << c.cached << " of " << c.total);
    CategoryPictureCache cache;
    cache.Set(1, Pictures(c.cached), 1, 60, c.total);
    EXPECT_EQ(cache.IsTotalData(1), c.whole);
  }
}

TEST(PictureCache, AppendingTheCachedListToItselfDoublesIt) {
  CategoryPictureCache cache;
  auto list = Pictures(60);
  cache.Set(1, list, 1, 60, 0);
  // Source and target are one list here, so the append must not loop over entries it is adding or
  // keep iterators that growth invalidates.
  cache.Set(1, list, 2, 60, 0);
  ASSERT_EQ(list->size(), 120u);
  EXPECT_EQ((*list)[60], (*list)[0]);
}

TEST(PictureCache, ClearKeepsTheCategoryListReply) {
  CategoryPictureCache cache;
  EXPECT_EQ(cache.GetCategoryItemListResponse(), nullptr);
  auto reply = std::make_shared<Tesselon::Scripts::Net::Data::CategoryItemListResponse>();
  reply->Msg = "ok";
  cache.SetCategoryItemListResponse(reply);
  cache.Set(32, Pictures(3), 1, 60, 3);
  cache.Set(31, Pictures(3), 1, 60, 3);

  // Drops the picture lists of both categories but keeps the category reply, which is stored apart
  // from them.
  cache.Clear();
  EXPECT_EQ(CachedCount(cache, 32), 0u);
  EXPECT_EQ(CachedCount(cache, 31), 0u);
  EXPECT_EQ(cache.GetCategoryItemListResponse(), reply);
}

TEST(PictureCache, InstanceIsOneProcessWideCache) {
  EXPECT_EQ(&CategoryPictureCache::Instance(), &CategoryPictureCache::Instance());
  EXPECT_EQ(CategoryPictureCache::NewCategoryId, 31);
  EXPECT_EQ(CategoryPictureCache::ForYouCategoryId, 32);
  EXPECT_EQ(CategoryPictureCache::ForYouCategoryCode, "C20250908093259A353");
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Data
