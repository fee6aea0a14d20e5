#pragma once
// The replies of the embedded content service, built from the demo catalogue: the JSON of each
// route in the wire shape the client maps (keys in the service's camel case), with every picture
// URL on the running service's own base URL. Pure: no server, no files.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/demo_catalogue/demo_catalogue.h"

namespace TesselonTools {

class ContentReplies {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr int64_t kMaxPageSize = 200;
  static constexpr const char* kPicturePath = "/pictures/";

  // baseUrl: "http://127.0.0.1:<port>"; today: the day the service started.
  ContentReplies(const Demo::DemoCatalogue& catalogue, std::string baseUrl, Demo::Date today);

  // GET category/list: every free category and collection, hidden ones included.
  Json CategoryList() const;
  // GET category/my_favourite: the paid collections.
  Json Collections() const;
  // POST item/list: one page (pageNum from 1) of a category; an unknown category is an empty
  // page with total 0.
  Json PicturePage(int32_t categoryId, int64_t pageNum, int64_t pageSize) const;
  // POST item/daily/list: the daily pictures of the days from start to end (both included, and
  // only days that have one), one entry per month, newest month and newest day first.
  Json DailyList(Demo::Date start, Demo::Date end) const;
  // POST banner/home: the day's daily picture and its featured collections.
  Json HomeBanner(Demo::Date date) const;
  // A failure in the service's own shape.
  static Json Error(int code, const std::string& message);

  std::string PictureUrl(const Demo::DemoPicture& picture) const;
  Demo::Date Today() const { return today_; }
  Demo::Date FirstDailyDate() const { return Demo::DemoCatalogue::FirstDailyDate(today_); }

 private:
  Json Category(const Demo::DemoCategory& category) const;
  Json PictureRow(const Demo::DemoPicture& picture, int64_t sort) const;
  Json DailyItem(Demo::Date date) const;
  std::string OnlineTime(const Demo::DemoPicture& picture) const;

  const Demo::DemoCatalogue& catalogue_;
  std::string baseUrl_;
  Demo::Date today_;
};

}  // namespace TesselonTools
