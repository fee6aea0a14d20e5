/*
 * Pins down how BasePictureItemViewData answers one set of accessors from different kinds of
 * source: category picture, banner, daily item, played puzzle or unlocked collection. Init
 * attaches a source by shared pointer, several can be attached at once, and accessors differ in
 * the order in which they try them. Small factory functions build a new source on each call, so a
 * test can change a field without touching another test's data. Category lookup, the "new" mark,
 * copying and overriding are covered as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/base_picture_item_view_data.h"

namespace Veltrane::TesselonEngine::Data {
namespace {

namespace Net = Tesselon::Scripts::Net::Data;

// Filled by position in the tests below. Most fields are strings, so reordering them would still
// compile but compare the wrong accessors.
struct Answers {
  std::string url;
  int32_t categoryId;
  std::string pictureId;
  int32_t imageCount;
  std::string source;
  std::string type;
  std::string collection;
  std::string unlockMethod;
  bool isNew;
};

// Uses EXPECT rather than ASSERT so that one run reports each accessor that differs; the caller's
// SCOPED_TRACE tells which source it was.
void ExpectAnswers(const BasePictureItemViewData& model, const Answers& want) {
  EXPECT_EQ(model.PictureURL(), want.url);
  EXPECT_EQ(model.CategoryID(), want.categoryId);
  EXPECT_EQ(model.PictureID(), want.pictureId);
  EXPECT_EQ(model.ImageCount(), want.imageCount);
  EXPECT_EQ(model.PictureSource(), want.source);
  EXPECT_EQ(model.PictureType(), want.type);
  EXPECT_EQ(model.PictureCollection(), want.collection);
  EXPECT_EQ(model.UnlockMethod(), want.unlockMethod);
  EXPECT_EQ(model.IsNew(), want.isNew);
}

std::shared_ptr<Net::CategoryPictureItemData> CategoryPicture() {
  auto p = std::make_shared<Net::CategoryPictureItemData>();
  p->Url = "cat-url";
  p->Code = "cat-code";
  p->CategoryId = 38;
  // The entry for CategoryId 38 sits in the middle, so a lookup that just took the first or last
  // entry would give "C-new" or "C-you" and fail.
  p->CategoryList = std::vector<Net::CategoryData>{{31, "C-new"}, {38, "C-own"}, {32, "C-you"}};
  p->MainType = 2;
  p->UnlockMethod = 3;
  p->FreshType = 1;
  p->OnlineTime = "2025-09-05";
  return p;
}

std::shared_ptr<Net::HomeDailyBannerItem> Banner() {
  auto b = std::make_shared<Net::HomeDailyBannerItem>();
  b->ImgUrl = "banner-url";
  b->CategoryId = 5'000'000'000;  // wider than 32 bits
  b->Code = "banner-code";
  return b;
}

std::shared_ptr<Net::DailyItemData> Daily() {
  auto d = std::make_shared<Net::DailyItemData>();
  d->Url = "daily-url";
  d->CategoryId = 7;
  d->Code = "daily-code";
  d->MainType = 1;  // a daily answers "daily" whatever its own type
  return d;
}

std::shared_ptr<PlayedPuzzleData> Played() {
  auto p = std::make_shared<PlayedPuzzleData>();
  p->PictureURL = "played-url";
  p->CategoryId = 9;
  p->PuzzleId = "played-id";
  p->PictureType = "stored-type";
  p->PictureSource = "stored-source";
  return p;
}

std::shared_ptr<UnlockedCategoryData> Unlocked() {
  auto u = std::make_shared<UnlockedCategoryData>();
  u->PictureURL = "unlocked-url";
  u->CategoryId = 11;
  u->Count = 24;
  return u;
}

TEST(PictureModel, EachSourceAnswersItsOwnAccessorTable) {
  {
    SCOPED_TRACE("category picture");
    BasePictureItemViewData m;
    m.Init(CategoryPicture());
    // Has to come after Init, which stamps the real date for a category picture. With this fixed
    // day equal to OnlineTime, IsNew is true whenever the test runs.
    m.nowDate = "2025-09-05";
    ExpectAnswers(m, {"cat-url", 38, "cat-code", 0, "C-own", "daily", "C-own", "3", true});
  }
  {
    SCOPED_TRACE("banner");
    BasePictureItemViewData m;
    m.Init(Banner());
    // CategoryID narrows to the low 32 bits: 5,000,000,000 - 4,294,967,296 = 705,032,704.
    ExpectAnswers(m, {"banner-url", static_cast<int32_t>(5'000'000'000 & 0xffffffff), "banner-code",
                      0, "banner", "normal", "", "0", false});
  }
  {
    SCOPED_TRACE("daily");
    BasePictureItemViewData m;
    m.Init(Daily());
    ExpectAnswers(m, {"daily-url", 7, "daily-code", 0, "Daily", "daily", "", "0", false});
  }
  {
    SCOPED_TRACE("played puzzle");
    BasePictureItemViewData m;
    m.Init(Played());
    // The source is the fixed word "My"; the puzzle's stored PictureSource comes out through
    // PictureCollection instead.
    ExpectAnswers(
        m, {"played-url", 9, "played-id", 0, "My", "stored-type", "stored-source", "0", false});
  }
  {
    SCOPED_TRACE("unlocked collection");
    BasePictureItemViewData m;
    m.Init(Unlocked());
    // Count feeds ImageCount, which is 0 for the other sources here. A collection has no picture
    // id and no source name.
    ExpectAnswers(m, {"unlocked-url", 11, "", 24, "", "theme", "", "0", false});
  }
  {
    SCOPED_TRACE("nothing set");
    BasePictureItemViewData m;
    // With no source, the category falls back to -1 and the unlock method to "0", while the other
    // strings are empty.
    ExpectAnswers(m, {"", -1, "", 0, "", "", "", "0", false});
  }
}

// Init keeps the sources attached earlier, and the latest one does not simply win: after Played
// and then Unlocked, the URL is still the played one while the category is the unlocked one. The
// answer depends on the order built into each accessor.
TEST(PictureModel, AccessorsTrySourcesInTheirOwnOrder) {
  BasePictureItemViewData m;
  m.Init(Played());
  m.Init(Unlocked());
  EXPECT_EQ(m.PictureURL(), "played-url");  // played before unlocked
  EXPECT_EQ(m.CategoryID(), 11);            // unlocked before played
  EXPECT_EQ(m.PictureSource(), "");         // unlocked before played
  EXPECT_EQ(m.PictureType(), "theme");
  m.Init(Daily());
  m.Init(CategoryPicture());
  m.Init(Banner());
  EXPECT_EQ(m.PictureURL(), "banner-url");
  EXPECT_EQ(m.PictureID(), "banner-code");
  EXPECT_EQ(m.PictureSource(), "banner");
  EXPECT_EQ(m.PictureType(), "daily");  // the category picture's own type comes first
  EXPECT_EQ(m.PictureCollection(), "C-own");
  // The recommend flag goes ahead of the sources, even the banner that answered just before.
  m.IsRecommend = true;
  EXPECT_EQ(m.PictureSource(), "Complete_Page_Recommend");
}

// MainType 1, 2 and 3 map to a name; an unknown or missing value gives an empty string, not a
// default type.
TEST(PictureModel, CategoryPictureFallbacks) {
  struct Case {
    const char* name;
    std::optional<int64_t> mainType;
    std::string type;
  };
  for (const Case& c :
       {Case{"normal", 1, "normal"}, Case{"daily", 2, "daily"}, Case{"theme", 3, "theme"},
        Case{"unknown", 4, ""}, Case{"none", std::nullopt, ""}}) {
    SCOPED_TRACE(c.name);
    auto p = CategoryPicture();
    p->MainType = c.mainType;
    BasePictureItemViewData m;
    m.Init(p);
    EXPECT_EQ(m.PictureType(), c.type);
  }
  auto p = CategoryPicture();
  // CategoryList stays filled, but without a CategoryId there is nothing to match, so the code is
  // empty. A category picture without an unlock method answers "", unlike the "0" given when no
  // category picture is attached.
  p->CategoryId.reset();
  p->UnlockMethod.reset();
  BasePictureItemViewData m;
  m.Init(p);
  EXPECT_EQ(m.CategoryID(), -1);
  EXPECT_EQ(m.UnlockMethod(), "");
  EXPECT_EQ(m.GetCategoryCode(), "");
}

// GetCategoryCode looks for the entry whose id equals the picture's CategoryId, 38 in these cases.
// PictureSource and PictureCollection must give the same result, including the empty string when
// the list is missing, empty or has no match.
TEST(PictureModel, CategoryCodeIsTheFirstEntryMatchingTheCategoryId) {
  using List = std::optional<std::vector<Net::CategoryData>>;
  struct Case {
    const char* name;
    List list;
    std::string code;
  };
  const std::vector<Case> cases = {
      {"first match wins", List{{{38, "first"}, {38, "second"}}}, "first"},
      {"no match", List{{{31, "C-new"}}}, ""},
      {"empty list", List{std::vector<Net::CategoryData>{}}, ""},
      {"no list", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = CategoryPicture();
    p->CategoryList = c.list;
    BasePictureItemViewData m;
    m.Init(p);
    EXPECT_EQ(m.GetCategoryCode(), c.code);
    EXPECT_EQ(m.PictureSource(), c.code);
    EXPECT_EQ(m.PictureCollection(), c.code);
  }
  // A list sets the category it listed the picture through, and the code follows it.
  auto p = CategoryPicture();
  BasePictureItemViewData m;
  m.Init(p);
  // Changed after Init on purpose: the code is looked up at the time of the call, so 32 now
  // selects the third entry, "C-you".
  p->CategoryId = 32;
  EXPECT_EQ(m.PictureSource(), "C-you");
}

// Both conditions must hold, and the date is compared as a whole string: "2025-09-05 00:00:00"
// does not equal "2025-09-05", so a time part makes the picture not new.
TEST(PictureModel, IsNewOnlyForAFreshPictureOnlineToday) {
  struct Case {
    const char* name;
    int64_t freshType;
    std::string onlineTime;
    bool isNew;
  };
  for (const Case& c :
       {Case{"fresh today", 1, "2025-09-05", true}, Case{"not fresh", 0, "2025-09-05", false},
        Case{"other day", 1, "2025-09-04", false},
        Case{"date and time", 1, "2025-09-05 00:00:00", false}}) {
    SCOPED_TRACE(c.name);
    auto p = CategoryPicture();
    p->FreshType = c.freshType;
    p->OnlineTime = c.onlineTime;
    BasePictureItemViewData m;
    m.Init(p);
    // Set after Init, which would otherwise overwrite it with the real date.
    m.nowDate = "2025-09-05";
    EXPECT_EQ(m.IsNew(), c.isNew);
  }
}

TEST(PictureModel, OnlyTheCategoryPictureStampsTodaysDate) {
  BasePictureItemViewData daily;
  daily.Init(Daily());
  EXPECT_EQ(daily.nowDate, "");

  // The date is read before and after Init because midnight may fall in between; the stamp may
  // equal either reading.
  const std::string before = BasePictureItemViewData::LocalDateToday();
  auto p = CategoryPicture();
  BasePictureItemViewData m;
  m.Init(p);
  const std::string after = BasePictureItemViewData::LocalDateToday();
  // Must hold before characters 4 and 7 are read, the dashes in a date such as 2025-09-05.
  ASSERT_EQ(m.nowDate.size(), 10u);
  EXPECT_EQ(m.nowDate[4], '-');
  EXPECT_EQ(m.nowDate[7], '-');
  EXPECT_TRUE(m.nowDate == before || m.nowDate == after) << m.nowDate;
  // Uses the stamp itself as the online date, so the result does not depend on the clock moving
  // on.
  p->OnlineTime = m.nowDate;
  EXPECT_TRUE(m.IsNew());
}

// The model keeps the caller's object and not a snapshot, so later changes by the owner show
// through.
TEST(PictureModel, SourcesAreSharedWithTheirOwner) {
  auto played = Played();
  BasePictureItemViewData m;
  m.Init(played);
  played->PictureURL = "changed";
  EXPECT_EQ(m.PictureURL(), "changed");
}

// Copy carries over the flags, itemId, name and nowDate, but duplicates the category picture. The
// pointers must differ, or changing the copy's Url would also change the original's.
TEST(PictureModel, CopyIsIndependentOfTheOriginal) {
  BasePictureItemViewData original;
  original.Init(CategoryPicture());
  original.nowDate = "2025-09-05";
  original.IsFree = true;
  original.itemId = 4;
  original.name = "cell";

  auto copy = original.Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->PictureURL(), "cat-url");
  EXPECT_TRUE(copy->IsFree);
  EXPECT_TRUE(copy->IsNew());
  EXPECT_EQ(copy->itemId, 4);
  EXPECT_EQ(copy->name, "cell");
  ASSERT_NE(copy->mSCategoryPicItemData, nullptr);
  EXPECT_NE(copy->mSCategoryPicItemData, original.mSCategoryPicItemData);

  copy->IsRecommend = true;
  copy->mSCategoryPicItemData->Url = "copy-url";
  EXPECT_FALSE(original.IsRecommend);
  EXPECT_EQ(original.PictureURL(), "cat-url");
  EXPECT_EQ(copy->PictureSource(), "Complete_Page_Recommend");
  // A source that was not attached stays null in the copy.
  EXPECT_EQ(copy->mPuzzleData, nullptr);
}

// The list items of the library answer their own URL, category and picture id.
class ListedPicture : public BasePictureItemViewData {
 public:
  std::string PictureURL() const override { return "own-url"; }
  int32_t CategoryID() const override { return 77; }
  std::string PictureID() const override { return "own-id"; }
};

TEST(PictureModel, UrlCategoryAndPictureIdAreOverridable) {
  auto listed = std::make_shared<ListedPicture>();
  listed->Init(Banner());
  // Calls go through a base pointer, as callers holding a mixed list would make them.
  // PictureSource is not overridden and still answers from the attached banner.
  std::shared_ptr<BasePictureItemViewData> model = listed;
  EXPECT_EQ(model->PictureURL(), "own-url");
  EXPECT_EQ(model->CategoryID(), 77);
  EXPECT_EQ(model->PictureID(), "own-id");
  EXPECT_EQ(model->PictureSource(), "banner");
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Data
