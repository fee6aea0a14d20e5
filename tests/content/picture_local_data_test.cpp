/*
 * Checks the built-in picture records that CategoryPictureLocalData hands out: their contents and
 * order, the lookup by code, and the address each Url is built from. One table of expected rows
 * drives both the record check and the lookup check. The records and the address base are shared
 * between calls, so a test that changes either puts the old value back before it ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/base_picture_item_view_data.h"
#include "content/category_picture_local_data.h"

namespace Veltrane::TesselonEngine::Data {
namespace {

namespace Net = Tesselon::Scripts::Net::Data;

struct Row {
  int64_t id;
  std::string code;
  // This pair is the middle entry of the record's CategoryList; the record's own CategoryId starts
  // out empty.
  int64_t categoryId;
  std::string categoryCode;
  int64_t sort;
  int64_t freshType;
};

// Rows follow sort, 1 to 8, while the ids follow no order, so records listed by id would fail the
// comparison by index.
const Row kExpected[] = {
    {2747, "I20250908134015A138", 38, "C20250908093414A359", 1, 0},
    {2092, "I20250908114718A482", 33, "C20250908093319A354", 2, 1},
    {2272, "I20250908115009A662", 34, "C20250908093330A355", 3, 1},
    {2489, "I20250908115136A879", 36, "C20250908093355A357", 4, 1},
    {2589, "I20250908115222A979", 37, "C20250908093407A358", 5, 1},
    {2366, "I20250908115041A756", 35, "C20250908093339A356", 6, 1},
    {2593, "I20250908115222A983", 37, "C20250908093407A358", 7, 1},
    {2781, "I20250908134037A172", 39, "C20250908093421A360", 8, 1},
};

TEST(PictureLocalData, TheEightBuiltInRecordsInOrder) {
  const CategoryPictureRecords& records = CategoryPictureLocalData::categoryPictureItemDatas();
  // Stops the test on a wrong size, because the loop indexes kExpected by records.size() and a
  // ninth record would read past the table.
  ASSERT_EQ(records.size(), 8u);
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(kExpected[i].code);
    ASSERT_NE(records[i], nullptr);
    const Net::CategoryPictureItemData& r = *records[i];
    EXPECT_EQ(r.Id, kExpected[i].id);
    EXPECT_EQ(r.Code, kExpected[i].code);
    EXPECT_EQ(r.Sort, kExpected[i].sort);
    EXPECT_EQ(r.FreshType, kExpected[i].freshType);
    EXPECT_EQ(r.MainType, 1);
    EXPECT_EQ(r.UnlockMethod, 0);
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.UnitDay, 0);
    EXPECT_EQ(r.ItemAttribute, "");
    EXPECT_EQ(r.OnlineTime, "2025-09-05 00:00:00");
    EXPECT_FALSE(r.CategoryId.has_value());
    EXPECT_EQ(r.Name, "");
    // Vector equality also checks order: the first record must list 31, then 38, then 32.
    const std::vector<Net::CategoryData> categories = {
        {31, "C20250908093249A352"},
        {kExpected[i].categoryId, kExpected[i].categoryCode},
        {32, "C20250908093259A353"}};
    EXPECT_EQ(r.CategoryList, categories);
    EXPECT_EQ(r.Url, std::string(CategoryPictureLocalData::kDefaultPictureUrlBase) +
                         kExpected[i].code + ".jpg");
  }
  // Compares addresses, so an equal copy of the container would not pass.
  EXPECT_EQ(&CategoryPictureLocalData::GetPreset8(), &records);
}

TEST(PictureLocalData, HasPreSetPicMatchesCodesExactly) {
  for (const Row& row : kExpected)
    EXPECT_TRUE(CategoryPictureLocalData::HasPreSetPic(row.code));
  // Near misses: empty, wrong case, one character short, one too many, a leading space, and a
  // category code in place of a picture code.
  for (const char* code : {"", "i20250908134015a138", "I20250908134015A13", "I20250908134015A1380",
                           " I20250908134015A138", "C20250908093414A359"}) {
    EXPECT_FALSE(CategoryPictureLocalData::HasPreSetPic(code)) << code;
  }
}

TEST(PictureLocalData, RecordsAreSharedAndListedAsForYouNameItsCategory) {
  auto& records = CategoryPictureLocalData::categoryPictureItemDatas();
  const auto first = records[0];
  const std::optional<int64_t> saved = first->CategoryId;
  // What the home feed does before it wraps them.
  first->CategoryId = 32;
  // A second fetch sees the 32 written above, which shows that callers share the records. The
  // model then matches 32 to the third CategoryList entry and answers that entry's code.
  EXPECT_EQ(CategoryPictureLocalData::categoryPictureItemDatas()[0]->CategoryId, 32);
  BasePictureItemViewData model;
  model.Init(first);
  EXPECT_EQ(model.PictureSource(), "C20250908093259A353");
  EXPECT_EQ(model.PictureCollection(), "C20250908093259A353");
  EXPECT_EQ(model.CategoryID(), 32);
  // Puts back the earlier value, since the record outlives this test and the check of the built-in
  // records expects CategoryId to be empty.
  first->CategoryId = saved;
}

TEST(PictureLocalData, PictureAddressesFollowTheConfiguredBase) {
  CategoryPictureLocalData::SetPictureUrlBase("http://127.0.0.1:8123/pictures/");
  // Url is the base, the code and ".jpg" joined as they are, so the base has to bring its own
  // trailing slash.
  EXPECT_EQ(CategoryPictureLocalData::categoryPictureItemDatas()[1]->Url,
            "http://127.0.0.1:8123/pictures/I20250908114718A482.jpg");
  CategoryPictureLocalData::SetPictureUrlBase(CategoryPictureLocalData::kDefaultPictureUrlBase);
  EXPECT_EQ(
      CategoryPictureLocalData::categoryPictureItemDatas()[1]->Url,
      std::string(CategoryPictureLocalData::kDefaultPictureUrlBase) + "I20250908114718A482.jpg");
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Data
