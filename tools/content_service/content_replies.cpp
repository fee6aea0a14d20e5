/*
 * Builds the JSON replies of a content service from a picture catalogue, a base URL and a fixed
 * current date. Lists and the banner are wrapped in code, msg and data, while a picture page puts
 * rows and total at the top level. The builders for categories, rows and daily items are shared by
 * the replies that list them. Categories refer to pictures by index into the catalogue's picture
 * list, and daily dates are kept between the first daily date and today.
 */
#include "tools/content_service/content_replies.h"

#include <algorithm>
#include <map>
#include <utility>

namespace TesselonTools {

using Demo::Date;
using Demo::DemoCatalogue;
using Demo::DemoCategory;
using Demo::DemoPicture;

namespace {

ContentReplies::Json Success(ContentReplies::Json data) {
  ContentReplies::Json reply;
  reply["code"] = 200;
  reply["msg"] = "success";
  reply["data"] = std::move(data);
  return reply;
}

}  // namespace

ContentReplies::ContentReplies(const DemoCatalogue& catalogue, std::string baseUrl, Date today)
    : catalogue_(catalogue), baseUrl_(std::move(baseUrl)), today_(today) {}

// Same shape as a successful reply, with data present but null.
ContentReplies::Json ContentReplies::Error(int code, const std::string& message) {
  Json reply;
  reply["code"] = code;
  reply["msg"] = message;
  reply["data"] = nullptr;
  return reply;
}

// Nothing is put between the parts, so any slash must come from baseUrl_ or kPicturePath.
std::string ContentReplies::PictureUrl(const DemoPicture& picture) const {
  return baseUrl_ + kPicturePath + picture.code + ".jpg";
}

// Counts back from today_: age 0 is today at 08:00:00, age 3 is three days earlier.
std::string ContentReplies::OnlineTime(const DemoPicture& picture) const {
  return today_.AddDays(-picture.ageDays).ToString() + " 08:00:00";
}

ContentReplies::Json ContentReplies::Category(const DemoCategory& category) const {
  Json item;
  item["count"] = category.pictures.size();
  item["desc"] = category.desc;
  item["diamand"] = category.diamand;
  // The entry's own id is offset from the category's: category 7 has id 107 and categoryId 7.
  item["id"] = 100 + category.id;
  item["categoryId"] = category.id;
  item["isUnlock"] = 0;
  item["name"] = category.name;
  // The cover is an index into the picture list, not a picture id.
  item["picUrl"] = PictureUrl(catalogue_.Pictures()[category.cover]);
  item["sort"] = category.sort;
  item["unlockCount"] = category.unlockCount;
  item["code"] = category.code;
  return item;
}

ContentReplies::Json ContentReplies::CategoryList() const {
  Json data = Json::array();
  for (const DemoCategory& category : catalogue_.Categories())
    data.push_back(Category(category));
  return Success(std::move(data));
}

ContentReplies::Json ContentReplies::Collections() const {
  Json data = Json::array();
  for (const DemoCategory& category : catalogue_.Categories()) {
    if (category.collection) data.push_back(Category(category));
  }
  return Success(std::move(data));
}

ContentReplies::Json ContentReplies::PictureRow(const DemoPicture& picture, int64_t sort) const {
  const DemoCategory* own = catalogue_.FindCategory(picture.categoryId);
  const DemoCategory* fresh = catalogue_.FindCategory(DemoCatalogue::kNewCategoryId);
  const DemoCategory* forYou = catalogue_.FindCategory(DemoCatalogue::kForYouCategoryId);
  // The index is worked out from the address, so `picture` must be a reference into
  // catalogue_.Pictures(). A copy of a picture would make this subtraction undefined.
  const size_t index = static_cast<size_t>(&picture - catalogue_.Pictures().data());
  // A category the catalogue does not have counts as not holding the picture, so add is not called
  // with null.
  auto holds = [index](const DemoCategory* category) {
    return category != nullptr && std::find(category->pictures.begin(), category->pictures.end(),
                                            index) != category->pictures.end();
  };
  const bool isNew = holds(fresh);
  Json categories = Json::array();
  auto add = [&categories](const DemoCategory* category) {
    categories.push_back(Json{{"id", category->id}, {"code", category->code}});
  };
  if (isNew) add(fresh);
  if (own != nullptr) add(own);
  if (holds(forYou)) add(forYou);

  Json row;
  row["code"] = picture.code;
  row["freshType"] = isNew ? 1 : 0;
  row["itemAttribute"] = "";
  row["status"] = 1;
  row["categoryId"] = picture.categoryId;
  row["id"] = picture.id;
  row["isUnlock"] = 0;
  row["name"] = own != nullptr ? own->name : "";
  row["sort"] = sort;
  row["mainType"] = picture.inCollection ? 3 : 1;
  row["star"] = nullptr;
  row["unlockMethod"] = 0;
  row["unitDay"] = 0;
  row["url"] = PictureUrl(picture);
  row["onlineTime"] = OnlineTime(picture);
  row["categoryList"] = std::move(categories);
  return row;
}

// pageNum counts from 1 and pageSize must not be zero, as it is a divisor. An unknown category is
// not an error: it gives code 200 with no rows and total 0.
ContentReplies::Json ContentReplies::PicturePage(int32_t categoryId, int64_t pageNum,
                                                 int64_t pageSize) const {
  Json rows = Json::array();
  size_t total = 0;
  if (const DemoCategory* category = catalogue_.FindCategory(categoryId)) {
    total = category->pictures.size();
    // A page far past the end is empty (and its first index could not even be counted).
    const int64_t pagesFromStart = pageNum - 1;
    // Compares by division first, so a huge page number is not multiplied. With 25 pictures and
    // pages of 10, page 3 starts at 20 and has five rows; page 4 has 3 > 25 / 10 = 2, so it starts
    // at 25 and is empty.
    const int64_t first = pagesFromStart > static_cast<int64_t>(total) / pageSize
                              ? static_cast<int64_t>(total)
                              : pagesFromStart * pageSize;
    for (int64_t i = first; i < first + pageSize && i < static_cast<int64_t>(total); ++i) {
      // The sort number is the position in the whole category, so page 2 of 10 begins at 11.
      rows.push_back(
          PictureRow(catalogue_.Pictures()[category->pictures[static_cast<size_t>(i)]], i + 1));
    }
  }
  Json reply;
  reply["code"] = 200;
  reply["msg"] = "success";
  reply["rows"] = std::move(rows);
  reply["total"] = total;
  return reply;
}

// Code and id come from the date, and the picture's own id goes into itemId, so a picture shown on
// two days still gives separate items.
ContentReplies::Json ContentReplies::DailyItem(Date date) const {
  const DemoPicture& picture = catalogue_.DailyPicture(date);
  const DemoCategory* own = catalogue_.FindCategory(picture.categoryId);
  Json item;
  item["code"] = DemoCatalogue::DailyCode(date);
  item["freshType"] = 0;
  item["id"] = DemoCatalogue::DailyId(date);
  item["itemAttribute"] = "";
  item["mainType"] = 2;
  item["onlineTime"] = date.ToString() + " 00:00:00";
  item["sort"] = date.day;
  item["status"] = 1;
  item["unitDay"] = date.day;
  item["unlockMethod"] = 0;
  item["url"] = PictureUrl(picture);
  item["categoryId"] = picture.categoryId;
  item["count"] = 1;
  item["desc"] = own != nullptr ? own->desc : "";
  item["diamand"] = 0;
  item["fresh"] = 0;
  item["isUnlock"] = 1;
  item["itemId"] = picture.id;
  item["name"] = own != nullptr ? own->name : "";
  item["picUrl"] = PictureUrl(picture);
  return item;
}

ContentReplies::Json ContentReplies::DailyList(Date start, Date end) const {
  start = std::max(start, FirstDailyDate());
  end = std::min(end, today_);
  Json data = Json::array();
  // A range wholly before the first daily date or after today ends up reversed by the clamping and
  // gives an empty list.
  if (start > end) return Success(std::move(data));
  // Newest month first, newest day first within a month: the app takes a month's first picture
  // as today's.
  std::map<std::pair<int, int>, Json, std::greater<>> months;
  // Counting in day numbers crosses month and year ends without calendar arithmetic. Going down
  // puts the newest day first in its month, while the map's descending key puts January of one
  // year ahead of December of the year before.
  for (long day = end.DayNumber(); day >= start.DayNumber(); --day) {
    const Date date = Date::FromDayNumber(day);
    Json& images = months[{date.year, date.month}];
    // A month met for the first time comes out of the map as null.
    if (images.is_null()) images = Json::array();
    images.push_back(DailyItem(date));
  }
  for (auto& [month, images] : months) {
    Json entry;
    entry["dailyImages"] = std::move(images);
    entry["unitMonth"] = month.second;
    entry["unitYear"] = month.first;
    data.push_back(std::move(entry));
  }
  return Success(std::move(data));
}

// std::clamp needs its bounds in order, so today_ must not be earlier than FirstDailyDate().
ContentReplies::Json ContentReplies::HomeBanner(Date date) const {
  // A day outside the daily range still gets a banner: that of the nearest day inside it.
  date = std::clamp(date, FirstDailyDate(), today_);
  const DemoPicture& daily = catalogue_.DailyPicture(date);
  Json pages = Json::array();
  int64_t bannerId = 1;
  for (const DemoCategory* collection : catalogue_.Featured(date)) {
    Json page;
    // Banner ids follow the order of the featured collections, starting at 1.
    page["bannerId"] = bannerId++;
    page["categoryId"] = collection->id;
    page["count"] = collection->pictures.size();
    page["desc"] = collection->desc;
    page["diamand"] = collection->diamand;
    // Offset by 300 where a category entry uses 100, so collection 7 is 307 here and 107 in the
    // lists.
    page["id"] = 300 + collection->id;
    page["isUnlock"] = 0;
    page["itemId"] = nullptr;
    page["name"] = collection->name;
    page["picUrl"] = PictureUrl(catalogue_.Pictures()[collection->cover]);
    page["sort"] = collection->sort;
    page["code"] = collection->code;
    pages.push_back(std::move(page));
  }
  Json dailyBanner;
  dailyBanner["categoryId"] = daily.categoryId;
  dailyBanner["date"] = date.ToString();
  dailyBanner["id"] = DemoCatalogue::DailyId(date);
  dailyBanner["imgUrl"] = PictureUrl(daily);
  dailyBanner["itemId"] = daily.id;
  dailyBanner["starts"] = 0;
  dailyBanner["code"] = DemoCatalogue::DailyCode(date);
  Json data;
  data["categoryList"] = std::move(pages);
  data["dailyBanner"] = std::move(dailyBanner);
  return Success(std::move(data));
}

}  // namespace TesselonTools
