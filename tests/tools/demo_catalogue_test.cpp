/*
 * Checks the calendar arithmetic and the fixed picture catalogue behind the demo content. The date
 * tests come first because the daily pictures and featured collections are chosen by day. The
 * catalogue is one shared object whose categories refer to pictures by index, so the tests check
 * those links as well as the counts.
 */
#include "tools/demo_catalogue/demo_catalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "tools/demo_catalogue/demo_date.h"

namespace TesselonTools::Demo {
namespace {

TEST(DemoDate, ParsesPrintsAndCounts) {
  EXPECT_EQ(Date::Parse("2024-02-29"), (Date{2024, 2, 29}));
  // Each text breaks one rule: a leap day in a common year, a month of 13 or 0, a missing leading
  // zero, a trailing space, no dashes, no text or no digits.
  for (const char* bad : {"2023-02-29", "2025-13-01", "2025-1-01", "2025-01-01 ", "20250101", "",
                          "2025-00-10", "abcd-ef-gh"})
    EXPECT_FALSE(Date::Parse(bad).has_value()) << bad;
  EXPECT_EQ((Date{2026, 3, 5}).ToString(), "2026-03-05");
  EXPECT_EQ((Date{1970, 1, 1}).DayNumber(), 0);
  EXPECT_EQ((Date{2024, 3, 1}).AddDays(-1), (Date{2024, 2, 29}));
  EXPECT_EQ((Date{2025, 12, 31}).AddDays(1), (Date{2026, 1, 1}));
  // The day is dropped and the year borrowed from where needed: January 2026 less three months is
  // October 2025.
  EXPECT_EQ((Date{2026, 1, 15}).FirstOfMonthBefore(3), (Date{2025, 10, 1}));
  EXPECT_EQ((Date{2026, 12, 29}).FirstOfMonthBefore(3), (Date{2026, 9, 1}));
}

TEST(DemoCatalogue, HoldsTheCategoriesTheAppAsksFor) {
  const DemoCatalogue& catalogue = DemoCatalogue::Get();
  EXPECT_GE(catalogue.Pictures().size(), 150u);
  std::set<std::string> codes;
  for (const DemoPicture& picture : catalogue.Pictures())
    EXPECT_TRUE(codes.insert(picture.code).second) << "two pictures share " << picture.code;

  ASSERT_NE(catalogue.FindCategory(31), nullptr);
  ASSERT_NE(catalogue.FindCategory(32), nullptr);
  EXPECT_EQ(catalogue.FindCategory(31)->name, "New");
  EXPECT_EQ(catalogue.FindCategory(32)->name, "For You");
  EXPECT_EQ(catalogue.FindCategory(32)->code, "C20250908093259A353");
  // More than one 60-picture page in each, so the feed pages.
  EXPECT_GT(catalogue.FindCategory(31)->pictures.size(), 60u);
  // More than 120 pictures means at least three pages of 60.
  EXPECT_GT(catalogue.FindCategory(32)->pictures.size(), 120u);

  int shownFree = 0, hiddenFree = 0, paid = 0;
  for (const DemoCategory& category : catalogue.Categories()) {
    EXPECT_FALSE(category.pictures.empty()) << category.name;
    for (size_t index : category.pictures)
      ASSERT_LT(index, catalogue.Pictures().size());
    if (category.diamand > 0) {
      ++paid;
      EXPECT_TRUE(category.collection);
      EXPECT_GT(category.unlockCount, 0);
    } else {
      // Sort 0 marks a free category as hidden; any other value shows it.
      ++(category.sort == 0 ? hiddenFree : shownFree);
    }
  }
  EXPECT_GE(shownFree, 6);
  EXPECT_GE(hiddenFree, 1);
  EXPECT_GE(paid, DemoCatalogue::kFeaturedPerDay);
}

TEST(DemoCatalogue, DailyPicturesAndFeaturedCollectionsFollowTheDay) {
  const DemoCatalogue& catalogue = DemoCatalogue::Get();
  const Date start{2026, 1, 1};
  std::set<std::string> seen;
  // 150 days in a row must each have a picture of their own, and none that belongs to a
  // collection.
  for (int d = 0; d < 150; ++d) {
    const DemoPicture& picture = catalogue.DailyPicture(start.AddDays(d));
    EXPECT_FALSE(picture.inCollection);
    EXPECT_TRUE(seen.insert(picture.code).second) << "repeated on day " << d;
  }
  // Compares addresses: equal dates must lead to the same catalogue entry, not to an equal copy.
  EXPECT_EQ(&catalogue.DailyPicture(start), &catalogue.DailyPicture(Date{2026, 1, 1}));
  EXPECT_NE(DemoCatalogue::DailyCode(start), DemoCatalogue::DailyCode(start.AddDays(1)));

  const auto featured = catalogue.Featured(start);
  ASSERT_EQ(featured.size(), 3u);
  std::set<int32_t> ids;
  for (const DemoCategory* collection : featured) {
    EXPECT_TRUE(collection->collection);
    ids.insert(collection->id);
  }
  // The set drops repeated ids, so a size of 3 means three different collections.
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_NE(catalogue.Featured(start)[0], catalogue.Featured(start.AddDays(1))[0]);
}

}  // namespace
}  // namespace TesselonTools::Demo
