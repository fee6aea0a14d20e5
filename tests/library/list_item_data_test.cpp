// The library's list records and the pure rules of its cells and rows: what each record answers
// from the source it wraps, the progress text, the day text and the row's cell size.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "library/base_picture_item_view_component.h"
#include "library/daily_item_view_data.h"
#include "library/daily_picture_item_component.h"
#include "library/home_banner_category_item_view_data.h"
#include "library/home_category_item_view_data.h"
#include "library/picture_item_row.h"

namespace Tesselon::Scripts::Menu {
namespace {

using Component::BasePictureItemViewComponent;
using Component::DailyPictureItemComponent;
using Component::PictureItemRowLayout;
using MiscControls::MainMenu::DataSource::DailyItemViewData;
using MiscControls::MainMenu::DataSource::HomeBannerCategoryItemViewData;
using MiscControls::MainMenu::DataSource::HomeCategoryItemViewData;
namespace Wire = Tesselon::Scripts::Net::Data;

TEST(HomeCategoryItemViewDataTest, InitWrapsTheCategoryAndIndexNotificationsKeepTheirParts) {
  HomeCategoryItemViewData item;
  EXPECT_EQ(item.GetName(), "");
  EXPECT_EQ(item.GetCategotyID(), 0);

  Wire::CategoryItemData category;
  category.CategoryId = 57;
  category.Diamand = 30;
  category.Name = "Cats";
  category.PicUrl = "https://cdn.example/cats.jpg";
  category.Count = 24;
  item.Init(4, category);
  EXPECT_EQ(item.index, 4);
  EXPECT_EQ(item.itemId, 57);
  EXPECT_EQ(item.GetCategotyID(), 57);
  EXPECT_EQ(item.GetDiamandCount(), 30);
  EXPECT_EQ(item.GetName(), "Cats");
  EXPECT_EQ(item.GetDesc(), "");
  EXPECT_EQ(item.PictureURL(), "https://cdn.example/cats.jpg");
  EXPECT_EQ(item.GetImageCount(), 24);

  engine::ListItemData& asListed = item;
  asListed.Init(2, 9);
  EXPECT_EQ(item.index, 2);
  EXPECT_EQ(item.parentIndex, 9);
  asListed.OnIndexChanged(5, 11);  // a move keeps the group it had
  EXPECT_EQ(item.index, 5);
  EXPECT_EQ(item.parentIndex, 9);
  asListed.OnIndexChanged(6);
  EXPECT_EQ(item.index, 6);
}

TEST(HomeBannerCategoryItemViewDataTest, FeaturedCollectionDailyBannerAndDailyRecord) {
  auto featured = std::make_shared<Wire::HomeBannerCategoryListItem>();
  featured->PicUrl = "https://cdn.example/banner.jpg";
  featured->CategoryId = 77;
  featured->Name = "Autumn";
  featured->Desc = "Leaves";
  featured->Code = "B77";

  HomeBannerCategoryItemViewData page;
  page.Init(featured);
  EXPECT_EQ(page.PictureURL(), "https://cdn.example/banner.jpg");
  EXPECT_EQ(page.CategoryID(), 77);
  EXPECT_EQ(page.GetDiamandCount(), 100);  // no price named
  featured->Diamand = 40;
  EXPECT_EQ(page.GetDiamandCount(), 40);
  EXPECT_EQ(page.GetName(), "Autumn");
  EXPECT_EQ(page.GetDesc(), "Leaves");
  EXPECT_EQ(page.GetCode(), "B77");

  // The daily page answers through the daily banner it wraps.
  auto banner = std::make_shared<Wire::HomeDailyBannerItem>();
  banner->ImgUrl = "https://cdn.example/daily.jpg";
  banner->Date = "2025-09-08";
  banner->CategoryId = 5;
  HomeBannerCategoryItemViewData daily;
  daily.Init(banner);
  EXPECT_EQ(daily.PictureURL(), "https://cdn.example/daily.jpg");
  EXPECT_EQ(daily.CategoryID(), daily.BasePictureItemViewData::CategoryID());
  EXPECT_EQ(daily.GetDiamandCount(), 0);
  EXPECT_EQ(daily.GetName(), "2025-09-08");
  EXPECT_EQ(daily.GetDesc(), "");
  EXPECT_EQ(daily.GetCode(), "");

  // Without a banner, a wrapped daily record names the page.
  auto record = std::make_shared<Wire::DailyItemData>();
  record->date = "September 8";
  record->Desc = "A lighthouse";
  HomeBannerCategoryItemViewData fromRecord;
  fromRecord.Init(record);
  EXPECT_EQ(fromRecord.GetName(), "September 8");
  EXPECT_EQ(fromRecord.GetDesc(), "A lighthouse");

  // A featured collection without a category id answers like the picture model.
  HomeBannerCategoryItemViewData noId;
  noId.Init(std::make_shared<Wire::HomeBannerCategoryListItem>());
  EXPECT_EQ(noId.CategoryID(), noId.BasePictureItemViewData::CategoryID());
  EXPECT_EQ(HomeBannerCategoryItemViewData().GetName(), "");
}

TEST(DailyItemViewDataTest, DayAndDateComeFromTheDailyRecord) {
  DailyItemViewData item;
  EXPECT_EQ(item.Day(), 0);
  EXPECT_EQ(item.Date(), "");
  auto record = std::make_shared<Wire::DailyItemData>();
  record->UnitDay = 5;
  record->date = "September 5";
  item.Init(record);
  EXPECT_EQ(item.Day(), 5);
  EXPECT_EQ(item.Date(), "September 5");
}

TEST(DailyPictureItemComponentTest, DayTextHasTwoDigits) {
  const struct {
    int day;
    const char* text;
  } cases[] = {{1, "01"}, {5, "05"}, {9, "09"}, {10, "10"}, {31, "31"}, {0, "00"}};
  for (const auto& c : cases)
    EXPECT_EQ(DailyPictureItemComponent::DayText(c.day), c.text) << c.day;
}

TEST(BasePictureItemViewComponentTest, ProgressTextIsTheCeilingOfThePercentage) {
  const struct {
    int placed;
    int total;
    const char* text;  // "" means the complete icon instead of a number
  } cases[] = {
      {1, 400, "1%"},   {399, 400, "100%"}, {400, 400, ""}, {0, 400, "1%"}, {7, 100, "7%"},
      {29, 100, "29%"}, {57, 100, "57%"},   {1, 3, "34%"},  {2, 36, "6%"},  {35, 36, "98%"},
      {0, 0, "1%"},     {-3, 10, "1%"},     {401, 400, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BasePictureItemViewComponent::ProgressText(c.placed, c.total), c.text)
        << c.placed << " of " << c.total;
  }
}

TEST(PictureItemRowLayoutTest, CellSizeSharesTheWidthLessMarginsAndGaps) {
  const struct {
    float width;
    int count;
    float side;
  } cases[] = {{1080, 2, (1080 - 94 - 40) / 2.0f},
               {1080, 3, (1080 - 94 - 80) / 3.0f},
               {100, 3, 0.0f},  // narrower than its margins
               {1080, 0, 0.0f}};
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(PictureItemRowLayout::CellSize(c.width, c.count, 47, 40), c.side) << c.width;
}

}  // namespace
}  // namespace Tesselon::Scripts::Menu
