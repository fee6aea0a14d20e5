/*
 * Checks the JSON mapping of NetUtil in both directions: reply text into typed records through
 * FromJson, and records into text through ToJson. Tests that expect a record go through Mapped,
 * which turns a failed result into a test failure and hands back the record, while the tests for
 * refused replies and for a reply of null read the MapResult themselves. Replies are mostly
 * written inline; the home banner one comes from a fixture file through ReadFixture. The tests
 * share no state, so they can run in any order.
 */
#include "content/net_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Tesselon::Scripts::Net {
namespace {

using namespace Data;

// The folder is derived from the path the compiler was given for this source, not from the build
// output. A file that cannot be opened gives an empty string, which the mapper then refuses with
// "the text is empty", so a lost fixture shows up as a failed mapping.
std::string ReadFixture(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "../fixtures/content" / name;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// For replies that must map. The checks are EXPECT because gtest's ASSERT macros need a function
// returning void; after a failure the caller goes on with a default T instead of reading an empty
// optional.
template <class T>
T Mapped(std::string_view json) {
  MapResult<T> result = NetUtil::FromJson<T>(json);
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_TRUE(result.record.has_value());
  return result.record.value_or(T{});
}

TEST(NetUtil, CategoryListMatchesKeysWithoutRegardToCase) {
  // Keys are spelled in mixed case on purpose, and "extra" and "unknown" match no member. The Code
  // of 5 nested inside "unknown" must not replace the outer 7.
  const auto reply = Mapped<CategoryItemListResponse>(
      R"({"CODE":7,"data":[{"count":12,"DESC":null,"diamand":-1,"id":3,"CategoryId":31,)"
      R"("isUnlock":1,"name":"New","PICURL":"first","picUrl":"second","sort":2,"extra":{"x":1}},)"
      R"({}],"Msg":"ok","unknown":[1,{"Code":5}]})");
  EXPECT_EQ(reply.Code, 7);
  EXPECT_EQ(reply.Msg, "ok");
  ASSERT_TRUE(reply.Data.has_value());
  // ASSERT, because the entries are indexed below and a short list would be read out of bounds.
  ASSERT_EQ(reply.Data->size(), 2u);
  const CategoryItemData& c = (*reply.Data)[0];
  EXPECT_EQ(c.Count, 12);
  // A null string becomes "", whereas a null int32 such as Count fails the reply, as the failure
  // table further down shows.
  EXPECT_EQ(c.Desc, "");
  EXPECT_EQ(c.Diamand, -1);
  EXPECT_EQ(c.Id, 3);
  EXPECT_EQ(c.CategoryId, 31);
  EXPECT_EQ(c.IsUnlock, 1);
  EXPECT_EQ(c.Name, "New");
  EXPECT_EQ(c.PicUrl, "second");  // a key given twice keeps the later value
  EXPECT_EQ(c.Sort, 2);
  EXPECT_EQ((*reply.Data)[1], CategoryItemData{});  // every key missing: defaults

  // A missing or null list counts as an empty one, so no reader meets "no list".
  for (const char* text : {R"({"code":0})", R"({"data":[]})", R"({"data":null})"}) {
    const auto mapped = Mapped<CategoryItemListResponse>(text);
    ASSERT_TRUE(mapped.Data.has_value()) << text;
    EXPECT_TRUE(mapped.Data->empty()) << text;
  }
  // Comparing an optional with a plain vector is true only when the optional holds a value and
  // that value is equal, so one check covers both "there is a list" and "it is empty".
  EXPECT_EQ(Mapped<CategoryPictureItemListResponse>(R"({"total":3})").Rows,
            std::vector<CategoryPictureItemData>{});
  EXPECT_EQ(Mapped<DailyItemListResponse>(R"({"data":null})").Data,
            std::vector<DailyMonthListData>{});
}

TEST(NetUtil, PicturePageKeepsNullableNumbersAndCategoryLists) {
  // Three rows cover the three states of a nullable member: given, missing (I2) and null (I3). The
  // first row also mixes 0 and null among the numbers.
  const auto page = Mapped<CategoryPictureItemListResponse>(
      R"({"code":200,"total":5000000000,"rows":[)"
      R"({"code":"I1","freshType":1,"itemAttribute":"","status":1,"categoryId":31,"id":2747,)"
      R"("isUnlock":0,"name":"x","sort":null,"mainType":null,"star":0,"unlockMethod":2,)"
      R"("unitDay":0,"url":"https://cdn.example/1.jpg","onlineTime":"2025-09-05 00:00:00",)"
      R"("categoryList":[{"id":31,"code":"C31"},null,{"ID":38,"Code":"C38","name":"extra"}]},)"
      R"({"code":"I2"},)"
      R"({"code":"I3","categoryList":null}]})");
  // 5000000000 is above 4294967295, so a total squeezed through 32 bits would come out as
  // 705032704.
  EXPECT_EQ(page.Total, 5000000000LL);
  ASSERT_EQ(page.Rows->size(), 3u);
  const CategoryPictureItemData& first = (*page.Rows)[0];
  EXPECT_EQ(first.CategoryId, 31);
  EXPECT_EQ(first.Id, 2747);
  EXPECT_EQ(first.IsUnlock, 0);  // a value of 0 is not "no value"
  // Null is accepted here because this Sort is nullable. The Sort of CategoryItemData is a plain
  // int32, so the rule belongs to the record and not to the key.
  EXPECT_EQ(first.Sort, std::nullopt);
  EXPECT_EQ(first.MainType, std::nullopt);  // accepted: the picture simply has no type
  EXPECT_EQ(first.UnlockMethod, 2);
  EXPECT_EQ(first.OnlineTime, "2025-09-05 00:00:00");
  EXPECT_EQ(first.CategoryList,
            (std::vector<CategoryData>{{31, "C31"}, {38, "C38"}}));  // the null entry is dropped

  const CategoryPictureItemData& bare = (*page.Rows)[1];
  EXPECT_EQ(bare.CategoryId, std::nullopt);
  EXPECT_EQ(bare.MainType, std::nullopt);
  EXPECT_EQ(bare.CategoryList, std::vector<CategoryData>{});             // starts as an empty list
  EXPECT_EQ((*page.Rows)[2].CategoryList, std::vector<CategoryData>{});  // null: empty too
}

TEST(NetUtil, DailyRepliesNestListsAndKeepUntypedValues) {
  // Covers three levels of nesting, a list that is null at the innermost level, and Sort, which
  // takes JSON of whatever kind the reply holds.
  const auto reply = Mapped<DailyItemListResponse>(
      R"({"Code":0,"Data":[{"UnitMonth":9,"UnitYear":2025,"DailyImages":[)"
      R"({"Code":"D1","Id":11,"UnitDay":12,"CategoryId":4294967301,"Url":"u1",)"
      R"("Sort":{"deep":[1,"two",null]},"Desc":"Morning","DATE":"set by the reply"},)"
      R"({"Code":"D2","Sort":null}]},{"UnitMonth":8,"UnitYear":2025,"DailyImages":null}]})");
  ASSERT_EQ(reply.Data->size(), 2u);
  const DailyMonthListData& september = (*reply.Data)[0];
  EXPECT_EQ(september.UnitMonth, 9);
  EXPECT_EQ(september.UnitYear, 2025);
  ASSERT_EQ(september.DailyImages->size(), 2u);
  const DailyItemData& day = (*september.DailyImages)[0];
  EXPECT_EQ(day.Id, 11);
  EXPECT_EQ(day.UnitDay, 12);
  // The number is 2^32 + 5, so a mapper that went through an int32 would yield 5.
  EXPECT_EQ(day.CategoryId, 4294967301LL);
  // Comparing the dumped text also proves that the order of the array and the null inside it
  // survive.
  EXPECT_EQ(day.Sort.dump(), R"({"deep":[1,"two",null]})");
  EXPECT_EQ(day.date, "set by the reply");  // the plain field is a member like any other
  // For an untyped member null is a value of its own: it stays a JSON null and does not fail the
  // reply.
  EXPECT_TRUE((*september.DailyImages)[1].Sort.is_null());
  EXPECT_EQ((*reply.Data)[1].DailyImages, std::vector<DailyItemData>{});
}

TEST(NetUtil, HomeBannerFixtureMapsAndRoundTrips) {
  const auto reply = Mapped<HomeBannerDataResponse>(ReadFixture("home_banner_reply.json"));
  EXPECT_EQ(reply.Code, 200);
  EXPECT_EQ(reply.Msg, "success");
  ASSERT_TRUE(reply.Data.has_value());
  // A reference into reply, so reply has to stay alive and unchanged while pages is used.
  const auto& pages = *reply.Data->CategoryList;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].BannerId, 7);
  EXPECT_EQ(pages[0].Diamand, std::nullopt);  // shown as costing 100 stars
  EXPECT_EQ(pages[0].IsUnlock, std::nullopt);
  // ItemId is untyped like Sort: an object on the first page and the number 9 on the second both
  // map.
  EXPECT_EQ(pages[0].ItemId.dump(), R"({"any":["thing",1]})");
  EXPECT_EQ(pages[1].Diamand, 250);
  EXPECT_EQ(pages[1].ItemId, 9);
  EXPECT_EQ(pages[1].Desc, "");
  ASSERT_TRUE(reply.Data->DailyBanner.has_value());
  EXPECT_EQ(reply.Data->DailyBanner->CategoryId, 4294967301LL);
  EXPECT_EQ(reply.Data->DailyBanner->ImgUrl, "https://cdn.example/d/12.jpg");
  EXPECT_EQ(reply.Data->DailyBanner->Code, "D20250912");

  // Written back and read again, nothing is lost, members without a value included.
  const std::string text = NetUtil::ToJson(reply);
  // Equality of the whole record covers members that the checks above do not name.
  EXPECT_EQ(Mapped<HomeBannerDataResponse>(text), reply);
  // The text is compared as a whole, so the order of the keys counts. It is not alphabetical: Code
  // comes last.
  EXPECT_EQ(NetUtil::ToJson(*reply.Data->DailyBanner),
            R"({"CategoryId":4294967301,"Date":"2025-09-12","Id":88,)"
            R"("ImgUrl":"https://cdn.example/d/12.jpg","ItemId":5,"Starts":0,"Code":"D20250912"})");
  // The two members of a default record differ: the list starts out empty and is written as [],
  // while the banner has no value and is written as null. Reading the text back gives the same two
  // states.
  EXPECT_EQ(NetUtil::ToJson(HomeBannerData{}), R"({"CategoryList":[],"DailyBanner":null})");

  // A data object without a category list still yields an empty list, so the default holds for
  // nested records as well as for the reply itself.
  const auto empty = Mapped<HomeBannerDataResponse>(R"({"data":{"dailyBanner":null}})");
  EXPECT_EQ(empty.Data->CategoryList, std::vector<HomeBannerCategoryListItem>{});
  EXPECT_FALSE(empty.Data->DailyBanner.has_value());
}

TEST(NetUtil, NullOrWrongKindFailsTheWholeReply) {
  struct Case {
    const char* json;
    const char* message;
  };
  // These helpers return the result as it is. Mapped would count the expected failure as a failed
  // test.
  const auto category_list = [](const char* json) {
    return NetUtil::FromJson<CategoryItemListResponse>(json);
  };
  const auto picture_page = [](const char* json) {
    return NetUtil::FromJson<CategoryPictureItemListResponse>(json);
  };
  const auto banner = [](const char* json) {
    return NetUtil::FromJson<HomeBannerDataResponse>(json);
  };
  // Five levels lead down to Sort and 300 more lie inside it. That makes 305, below the limit of
  // 512 for the whole text, so the refusal has to come from the check on the untyped value.
  std::string deep_sort = R"({"Data":[{"DailyImages":[{"Sort":)";
  deep_sort += std::string(300, '[') + std::string(300, ']') + "}]}]}";

  // The path in a message uses the declared member names and zero-based indexes, whatever the
  // spelling in the reply: "code" is reported as Code. The int32 cases sit close to or beyond the
  // limits, -2147483649 being one below the smallest value. Byte positions of syntax errors count
  // from 1, so a text of 9 bytes that stops too early is reported at byte 10.
  const std::vector<std::pair<MapResult<CategoryItemListResponse>, const char*>> lists = {
      {category_list(R"({"Data":[{"Count":1},{"Count":null}]})"),
       "Cannot map reply at Data[1].Count: null is not allowed for an int32"},
      {category_list(R"({"code":"0"})"),
       "Cannot map reply at Code: expected an int32, got a string"},
      {category_list(R"({"Data":[{"Sort":2.5}]})"),
       "Cannot map reply at Data[0].Sort: expected an int32, got a fractional number"},
      {category_list(R"({"Data":[{"Id":3000000000}]})"),
       "Cannot map reply at Data[0].Id: 3000000000 is out of range for an int32"},
      {category_list(R"({"Data":[{"Id":-2147483649}]})"),
       "Cannot map reply at Data[0].Id: -2147483649 is out of range for an int32"},
      {category_list(R"({"Data":[{"Name":5}]})"),
       "Cannot map reply at Data[0].Name: expected a string, got a number"},
      {category_list(R"({"Data":{}})"),
       "Cannot map reply at Data: expected an array, got an object"},
      {category_list(R"({"Data":[1]})"),
       "Cannot map reply at Data[0]: expected an object, got a number"},
      {category_list(R"({"msg":true})"),
       "Cannot map reply at Msg: expected a string, got a boolean"},
      {category_list(""), "Cannot map reply: the text is empty"},
      {category_list("<html>"), "Cannot map reply: not valid JSON (at byte 1)"},
      {category_list(R"({"Data":[)"), "Cannot map reply: not valid JSON (at byte 10)"},
      {category_list(R"({"code":1e999})"),
       "Cannot map reply: not readable JSON ([json.exception.out_of_range.406] number overflow "
       "parsing '1e999')"},
      {category_list(std::string(600, '[').c_str()),
       "Cannot map reply: it nests deeper than 512 levels (at byte 512)"},
      {category_list(R"({"Msg":"[[[[","Data":[]})"), nullptr},
      {category_list("[1]"), "Cannot map reply: expected an object, got an array"},
      {category_list("42"), "Cannot map reply: expected an object, got a number"},
  };
  // A null message marks a text that must be accepted.
  for (const auto& [result, message] : lists) {
    if (message == nullptr) {  // brackets inside strings do not count as nesting
      EXPECT_TRUE(result.ok) << result.message;
      continue;
    }
    EXPECT_FALSE(result.ok) << message;
    // No partial record is handed out: in the first case Data[0] is fine and only Data[1] is
    // wrong, yet the record is missing altogether.
    EXPECT_FALSE(result.record.has_value()) << message;
    EXPECT_EQ(result.message, message);
  }

  // Covers the int64 and nested cases. 18446744073709551615 is 2^64 - 1, which fits an unsigned
  // 64-bit number but not a signed one. The member names differ in case between records, hence the
  // lower-case id at the end of one path.
  const std::vector<std::pair<std::string, std::string>> others = {
      {picture_page(R"({"Rows":[{"MainType":true}]})").message,
       "Cannot map reply at Rows[0].MainType: expected an int64, got a boolean"},
      {picture_page(R"({"Total":18446744073709551615})").message,
       "Cannot map reply at Total: 18446744073709551615 is out of range for an int64"},
      {picture_page(R"({"Rows":[{"CategoryList":[{"id":null}]}]})").message,
       "Cannot map reply at Rows[0].CategoryList[0].id: null is not allowed for an int64"},
      {banner(R"({"Data":[]})").message,
       "Cannot map reply at Data: expected an object, got an array"},
      {banner(R"({"data":{"dailybanner":{"Starts":null}}})").message,
       "Cannot map reply at Data.DailyBanner.Starts: null is not allowed for an int64"},
      {NetUtil::FromJson<DailyItemListResponse>(deep_sort).message,
       "Cannot map reply at Data[0].DailyImages[0].Sort: value nested too deeply"},
  };
  for (const auto& [message, expected] : others)
    EXPECT_EQ(message, expected);
}

TEST(NetUtil, ReplyOfNullMapsToNoRecord) {
  // A reply of null is a success without a record, so ok alone does not allow a caller to read
  // record. The blanks around it are legal JSON and must not matter.
  const auto result = NetUtil::FromJson<CategoryItemListResponse>(" null ");
  EXPECT_TRUE(result.ok);
  EXPECT_FALSE(result.record.has_value());
  EXPECT_EQ(result.message, "");
}

TEST(NetUtil, RequestBodiesAreCompactInDeclaredOrder) {
  // Brace initialisation fills the members in declared order, and the expected text lists the keys
  // in that same order without blanks.
  EXPECT_EQ(NetUtil::ToJson(CategoryPictureItemListRequest{31, 1, 60}),
            R"({"categoryId":31,"pageNum":1,"pageSize":60})");
  EXPECT_EQ(NetUtil::ToJson(DailyItemsListRequest{"2025-09-01", "2025-09-30"}),
            R"({"startTime":"2025-09-01","endTime":"2025-09-30"})");
  EXPECT_EQ(NetUtil::ToJson(HomeBannerDataRequest{"2025-09-12"}), R"({"date":"2025-09-12"})");
  EXPECT_EQ(NetUtil::ToJson(HomeBannerDataRequest{"\"quoted\"\n日"}),
            "{\"date\":\"\\\"quoted\\\"\\n日\"}");
}

TEST(NetUtil, CopiesAreDeepAndKeepMembersWithoutAValue) {
  // Covers the two kinds of member where sharing could slip in: a list inside an optional, and an
  // untyped JSON value.
  CategoryPictureItemData original;
  original.Code = "I1";
  original.MainType = 1;
  original.CategoryList = std::vector<CategoryData>{{31, "C31"}};
  DailyItemData daily;
  daily.Sort = nlohmann::ordered_json::parse(R"({"a":[1]})");

  CategoryPictureItemData copy = original;
  DailyItemData daily_copy = daily;
  EXPECT_EQ(copy, original);
  EXPECT_EQ(copy.CategoryId, std::nullopt);
  // Changes an existing entry and then adds one, so a shared element and a shared list would both
  // be noticed in the original.
  copy.CategoryList->at(0).code = "changed";
  copy.CategoryList->push_back({32, "C32"});
  daily_copy.Sort["a"].push_back(2);
  EXPECT_EQ(original.CategoryList, (std::vector<CategoryData>{{31, "C31"}}));
  EXPECT_EQ(daily.Sort.dump(), R"({"a":[1]})");
}

}  // namespace
}  // namespace Tesselon::Scripts::Net
