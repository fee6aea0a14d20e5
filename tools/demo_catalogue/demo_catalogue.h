#pragma once
// The demo catalogue the embedded content service serves: pictures with their themes and seeds,
// the categories and collections they belong to, the daily picture of each day and the featured
// collections of each day. Built from fixed seeds, so every run holds the same catalogue; only the
// dates are counted back from the day the service starts.
//
// Category ids and codes: 31 "New" and 32 "For You" (the ids the app asks for first), six free
// theme categories 33 to 38, the hidden free category 39 (sort 0, never shown as a tab) and five
// paid collections 41 to 45.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/demo_catalogue/demo_date.h"
#include "tools/picture_generator/picture_styles.h"

namespace TesselonTools::Demo {

struct DemoPicture {
  std::string code;  // the picture id, also its file name without ".jpg"
  int64_t id = 0;
  Pictures::Theme theme = Pictures::Theme::Mandala;
  uint64_t seed = 0;
  int32_t categoryId = 0;  // its own theme category or collection
  int ageDays = 0;         // online since this many days before today
  bool inCollection = false;
};

struct DemoCategory {
  int32_t id = 0;
  std::string code;
  std::string name;
  std::string desc;
  int32_t sort = 0;     // 0: hidden
  int32_t diamand = 0;  // price in stars; 0 is free
  bool collection = false;
  int32_t unlockCount = 0;       // players who unlocked it
  std::vector<size_t> pictures;  // indices into Pictures(), in page order
  size_t cover = 0;              // index of the cover picture
};

class DemoCatalogue {
 public:
  static constexpr int32_t kNewCategoryId = 31;
  static constexpr int32_t kForYouCategoryId = 32;
  static constexpr int kFeaturedPerDay = 3;

  // The one catalogue, built on first use.
  static const DemoCatalogue& Get();

  const std::vector<DemoPicture>& Pictures() const { return pictures_; }
  // In the order of the category list: "For You", "New", the themes, the hidden one, then the
  // collections.
  const std::vector<DemoCategory>& Categories() const { return categories_; }
  const DemoPicture* FindPicture(std::string_view code) const;
  const DemoCategory* FindCategory(int32_t id) const;

  // The first day with a daily picture: the first of the month three months before today's.
  static Date FirstDailyDate(Date today) { return today.FirstOfMonthBefore(3); }
  // The picture of a day; consecutive days never repeat one within 150 days.
  const DemoPicture& DailyPicture(Date date) const;
  // The daily item's own code and id for a day.
  static std::string DailyCode(Date date);
  static int64_t DailyId(Date date);
  // The collections featured on the banner of a day.
  std::vector<const DemoCategory*> Featured(Date date) const;

 private:
  DemoCatalogue();

  std::vector<DemoPicture> pictures_;
  std::vector<DemoCategory> categories_;
  std::vector<size_t> dailyPool_;
};

}  // namespace TesselonTools::Demo
