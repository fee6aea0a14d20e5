/*
 * Builds a fixed list of pictures and the categories that refer to them, then answers lookups and
 * per-day choices from it. The constructor fills pictures_ with 150 theme pictures at indices 0 to
 * 149 and then 50 collection pictures, and categories hold positions in that vector, not copies.
 * The "New", "For You" and hidden lists and the daily pool draw on the first 150 alone, so the
 * order of building matters. Nothing changes after construction, so the pointers and references
 * handed out stay valid as long as the catalogue lives.
 */
#include "tools/demo_catalogue/demo_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace TesselonTools::Demo {
namespace {

using Pictures::Theme;

constexpr uint64_t kCatalogueSeed = 0x7E55E10Dull;
constexpr int kThemePicturesPerCategory = 25;
constexpr int kPicturesPerCollection = 10;
// Must not exceed the 150 theme pictures: the loop that fills "New" counts straight up from index
// 0 and would run on into the paid collections' pictures.
constexpr size_t kNewCount = 75;
constexpr size_t kForYouCount = 130;
constexpr size_t kHiddenCount = 20;

struct ThemeCategory {
  int32_t id;
  const char* code;
  const char* name;
  const char* desc;
  // Pictures of the category alternate between these two, so with 25 pictures the first theme gets
  // 13 and the second 12.
  Theme themes[2];
};

const ThemeCategory kThemeCategories[] = {
    {33,
     "C20250908093319A354",
     "Landscapes",
     "Hills, lakes and towns at dusk",
     {Theme::Countryside, Theme::Skyline}},
    {34,
     "C20250908093330A355",
     "Stained Glass",
     "Light through coloured glass and tile",
     {Theme::StainedGlass, Theme::Mosaic}},
    {35,
     "C20250908093339A356",
     "Abstract",
     "Marbled colour and rolling waves",
     {Theme::Marble, Theme::Waves}},
    {36,
     "C20250908093355A357",
     "Patterns",
     "Mandalas and patchwork",
     {Theme::Mandala, Theme::Quilt}},
    {37,
     "C20250908093407A358",
     "Under the Sea",
     "Reefs, shoals and bubbles",
     {Theme::Ocean, Theme::Bubbles}},
    {38,
     "C20250908093414A359",
     "Gardens and Stars",
     "Flower beds and far planets",
     {Theme::Garden, Theme::Space}},
};

struct Collection {
  int32_t id;
  const char* code;
  const char* name;
  const char* desc;
  int32_t diamand;
  int32_t unlockCount;
  Theme theme;
};

const Collection kCollections[] = {
    {41, "C20250910101500A401", "Harbour Lights", "Ten cities by the water at nightfall", 100, 1843,
     Theme::Skyline},
    {42, "C20250910101500A402", "Cathedral Windows", "Ten windows of glowing glass", 150, 1210,
     Theme::StainedGlass},
    {43, "C20250910101500A403", "Coral Kingdom", "Ten dives among the reef", 200, 956,
     Theme::Ocean},
    {44, "C20250910101500A404", "Star Charts", "Ten journeys past ringed planets", 250, 702,
     Theme::Space},
    {45, "C20250910101500A405", "Heirloom Quilts", "Ten quilts stitched by hand", 300, 388,
     Theme::Quilt},
};

// Each step, a xor with a right shift or a multiplication by an odd number, can be undone modulo
// 2^64, so different inputs always give different results. Callers may therefore pass plain
// counters and still get well-scattered values.
uint64_t Mix64(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The six digits come from the index and make the code unique; the last three are a hash that only
// varies its look. Index 7 gives "I20251101100007A" and three digits. Changing the seed or a
// picture's index changes its code, and so its file names.
std::string PictureCode(size_t index) {
  char code[32];
  std::snprintf(code, sizeof code, "I20251101%06zuA%03u", 100000 + index,
                static_cast<unsigned>(Mix64(kCatalogueSeed + index) % 1000));
  return code;
}

// A deterministic shuffle of 0..n-1.
std::vector<size_t> Shuffled(size_t n, uint64_t seed) {
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  // Fisher-Yates from the back: position i - 1 swaps with some j in 0 to i - 1, so the result
  // stays a permutation without duplicates. The loop stops at i = 2, and n of 0 or 1 returns
  // unchanged.
  for (size_t i = n; i > 1; --i) {
    const size_t j = Mix64(seed + i) % i;
    std::swap(order[i - 1], order[j]);
  }
  return order;
}

}  // namespace

const DemoCatalogue& DemoCatalogue::Get() {
  // A function-local static is initialised once even when several threads make the first call
  // together.
  static const DemoCatalogue catalogue;
  return catalogue;
}

DemoCatalogue::DemoCatalogue() {
  // Theme pictures, interleaved across the categories so that each day's new ones mix themes.
  const size_t themeCount = std::size(kThemeCategories);
  const size_t themePictures = themeCount * kThemePicturesPerCategory;
  std::vector<DemoCategory> themes;
  for (const ThemeCategory& t : kThemeCategories)
    themes.push_back(DemoCategory{t.id, t.code, t.name, t.desc, 0, 0, false, 0, {}, 0});
  // Index i walks the categories in turn: i = 7 gives category 1 (7 % 6) and within 1 (7 / 6),
  // hence Mosaic, with an age of 2 days. Ages run from 0 to 49 and never fall as i grows, which
  // "New" relies on.
  for (size_t i = 0; i < themePictures; ++i) {
    const size_t category = i % themeCount;
    const size_t within = i / themeCount;
    DemoPicture picture;
    picture.code = PictureCode(i);
    picture.id = 5000 + static_cast<int64_t>(i);
    picture.theme = kThemeCategories[category].themes[within % 2];
    // The offsets 0x1000 here and 0x2000 for collections keep the two ranges of inputs apart, so
    // no two pictures share a seed.
    picture.seed = Mix64(kCatalogueSeed ^ (0x1000 + i));
    picture.categoryId = kThemeCategories[category].id;
    picture.ageDays = static_cast<int>(i / 3);  // three new pictures a day
    // The index is taken before the push, while size() is still the position the new picture will
    // get.
    themes[category].pictures.push_back(pictures_.size());
    pictures_.push_back(picture);
  }
  for (DemoCategory& category : themes)
    category.cover = category.pictures.front();

  std::vector<DemoCategory> collections;
  for (const Collection& c : kCollections) {
    DemoCategory category{c.id, c.code, c.name, c.desc, 0, c.diamand, true, c.unlockCount, {}, 0};
    for (int k = 0; k < kPicturesPerCollection; ++k) {
      DemoPicture picture;
      picture.code = PictureCode(pictures_.size());
      picture.id = 5000 + static_cast<int64_t>(pictures_.size());
      picture.theme = c.theme;
      picture.seed = Mix64(kCatalogueSeed ^ (0x2000 + pictures_.size()));
      picture.categoryId = c.id;
      // Collection pictures are 30 to 39 days old, in page order.
      picture.ageDays = 30 + k;
      picture.inCollection = true;
      category.pictures.push_back(pictures_.size());
      pictures_.push_back(picture);
    }
    category.cover = category.pictures.front();
    collections.push_back(std::move(category));
  }

  // "New": the newest theme pictures, newest first (they were made newest first).
  DemoCategory fresh{kNewCategoryId,
                     "C20250908093249A352",
                     "New",
                     "Added in the last weeks",
                     0,
                     0,
                     false,
                     0,
                     {},
                     0};
  for (size_t i = 0; i < kNewCount; ++i)
    fresh.pictures.push_back(i);
  fresh.cover = fresh.pictures.front();
  // "For You": a fixed selection over every theme.
  DemoCategory forYou{
      kForYouCategoryId, "C20250908093259A353", "For You", "Picked for you", 0, 0, false, 0, {}, 0};
  // The seed offsets 32 and 39 equal the category ids, so the two lists are shuffled differently.
  // These lists may overlap each other and "New"; a picture's categoryId still names its own theme
  // category.
  for (size_t index : Shuffled(themePictures, kCatalogueSeed + 32)) {
    // Taking the first 130 of a permutation of 150 gives a selection without repeats.
    if (forYou.pictures.size() == kForYouCount) break;
    forYou.pictures.push_back(index);
  }
  forYou.cover = forYou.pictures.front();
  DemoCategory hidden{
      39, "C20250908093421A360", "Classics", "Kept for old links", 0, 0, false, 0, {}, 0};
  for (size_t index : Shuffled(themePictures, kCatalogueSeed + 39)) {
    if (hidden.pictures.size() == kHiddenCount) break;
    hidden.pictures.push_back(index);
  }
  hidden.cover = hidden.pictures.front();

  categories_.push_back(std::move(forYou));
  categories_.push_back(std::move(fresh));
  for (DemoCategory& category : themes)
    categories_.push_back(std::move(category));
  categories_.push_back(std::move(hidden));
  for (DemoCategory& category : collections)
    categories_.push_back(std::move(category));
  int32_t sort = 1;
  for (DemoCategory& category : categories_) {
    // The hidden category keeps sort 0 and uses up no number: "For You" gets 1, "New" 2, the
    // themes 3 to 8 and the collections 9 to 13.
    if (category.id != 39) category.sort = sort++;
  }

  dailyPool_.resize(themePictures);
  std::iota(dailyPool_.begin(), dailyPool_.end(), size_t{0});
}

// A linear search for an exact match, null when there is none; the pointer refers into pictures_
// and must not be freed.
const DemoPicture* DemoCatalogue::FindPicture(std::string_view code) const {
  for (const DemoPicture& picture : pictures_) {
    if (picture.code == code) return &picture;
  }
  return nullptr;
}

const DemoCategory* DemoCatalogue::FindCategory(int32_t id) const {
  for (const DemoCategory& category : categories_) {
    if (category.id == id) return &category;
  }
  return nullptr;
}

const DemoPicture& DemoCatalogue::DailyPicture(Date date) const {
  // 37 is prime to the pool's 150, so 150 days in a row never repeat a picture.
  const long n = static_cast<long>(dailyPool_.size());
  // The added n brings a negative remainder back into range for days before 1970. Day 0 takes slot
  // 11, day 1 slot 48, and day -1 gives -26, which becomes 124. A new pool size must again share
  // no factor with 37, or some pictures would never come up.
  const long slot = ((date.DayNumber() * 37 + 11) % n + n) % n;
  return pictures_[dailyPool_[static_cast<size_t>(slot)]];
}

std::string DemoCatalogue::DailyCode(Date date) {
  char code[32];
  std::snprintf(code, sizeof code, "D%04d%02d%02d000000A%03u", date.year, date.month, date.day,
                static_cast<unsigned>(Mix64(kCatalogueSeed + date.DayNumber()) % 1000));
  return code;
}

int64_t DemoCatalogue::DailyId(Date date) {
  // Day numbers from 1970 on give ids of 100000 and up, clear of the catalogue pictures' 5000 to
  // 5199.
  return 100000 + date.DayNumber();
}

std::vector<const DemoCategory*> DemoCatalogue::Featured(Date date) const {
  std::vector<const DemoCategory*> collections;
  for (const DemoCategory& category : categories_) {
    if (category.collection) collections.push_back(&category);
  }
  std::vector<const DemoCategory*> featured;
  const long n = static_cast<long>(collections.size());
  // The window moves on by one collection a day and wraps round: with five collections, day 4
  // starts at 4 and features 4, 0 and 1. There must be at least one collection, as n is the
  // divisor.
  const long start = (date.DayNumber() % n + n) % n;
  for (int k = 0; k < kFeaturedPerDay && k < n; ++k)
    featured.push_back(collections[static_cast<size_t>((start + k) % n)]);
  return featured;
}

}  // namespace TesselonTools::Demo
