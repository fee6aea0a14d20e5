/*
 * Builds the built-in picture records from a constant table on first use and then hands out that
 * one mutable list. Lookups and URL rewrites work on the same shared records, so a change made
 * through the returned reference is seen by every later caller.
 */
#include "content/category_picture_local_data.h"

#include <cstdint>

namespace Veltrane::TesselonEngine::Data {

namespace Net = Tesselon::Scripts::Net::Data;

namespace {

// The part of a record that differs between pictures; BuildRecords fills in the values common to
// all.
struct BuiltInRow {
  int64_t id;
  const char* code;
  int64_t categoryId;
  const char* categoryCode;
  int64_t sort;
  int64_t freshType;
};

// Row order becomes list order, and the sort values follow it from 1 to 8.
constexpr BuiltInRow kRows[] = {
    {2747, "I20250908134015A138", 38, "C20250908093414A359", 1, 0},
    {2092, "I20250908114718A482", 33, "C20250908093319A354", 2, 1},
    {2272, "I20250908115009A662", 34, "C20250908093330A355", 3, 1},
    {2489, "I20250908115136A879", 36, "C20250908093355A357", 4, 1},
    {2589, "I20250908115222A979", 37, "C20250908093407A358", 5, 1},
    {2366, "I20250908115041A756", 35, "C20250908093339A356", 6, 1},
    {2593, "I20250908115222A983", 37, "C20250908093407A358", 7, 1},
    {2781, "I20250908134037A172", 39, "C20250908093421A360", 8, 1},
};

std::string UrlFor(std::string_view base, std::string_view code) {
  std::string url(base);
  url.append(code);
  url.append(".jpg");
  return url;
}

CategoryPictureRecords BuildRecords() {
  CategoryPictureRecords records;
  // The row's category goes only into the middle entry of CategoryList; CategoryId is not assigned
  // here.
  for (const BuiltInRow& row : kRows) {
    auto record = std::make_shared<Net::CategoryPictureItemData>();
    record->Id = row.id;
    record->Code = row.code;
    record->Sort = row.sort;
    record->FreshType = row.freshType;
    record->MainType = 1;
    record->UnlockMethod = 0;
    record->Status = 1;
    record->UnitDay = 0;
    record->ItemAttribute = "";
    record->OnlineTime = "2025-09-05 00:00:00";
    // Listed under "New", its own category and "For You".
    record->CategoryList = std::vector<Net::CategoryData>{{31, "C20250908093249A352"},
                                                          {row.categoryId, row.categoryCode},
                                                          {32, "C20250908093259A353"}};
    record->Url = UrlFor(CategoryPictureLocalData::kDefaultPictureUrlBase, row.code);
    records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

CategoryPictureRecords& CategoryPictureLocalData::categoryPictureItemDatas() {
  // Built once, on the first call, and never rebuilt, so edits last until the process ends.
  static CategoryPictureRecords records = BuildRecords();
  return records;
}

// LoadBuiltInPicture uses this to decide which files it may read, so adding a record or changing a
// Code in the shared list also changes what can be loaded. Null entries are skipped because
// callers can alter the list.
bool CategoryPictureLocalData::HasPreSetPic(std::string_view code) {
  for (const auto& record : categoryPictureItemDatas()) {
    if (record && record->Code == code) return true;
  }
  return false;
}

// Changes the shared records in place: models that already wrap one show the new address, while
// copies made earlier keep the old one.
void CategoryPictureLocalData::SetPictureUrlBase(std::string_view base) {
  for (const auto& record : categoryPictureItemDatas()) {
    if (record) record->Url = UrlFor(base, record->Code);
  }
}

}  // namespace Veltrane::TesselonEngine::Data
