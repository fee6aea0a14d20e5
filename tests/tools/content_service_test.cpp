/*
 * Runs the embedded content service inside the test process and talks to it over HTTP, mostly
 * through the app's own client, so that routes, records, pictures and errors are checked from both
 * ends. The fixture gives each test a freshly started service with its own picture folder and a
 * fixed day, and points the client's settings at its address. Calls return tasks that Await
 * completes by draining the main-thread dispatcher. Faults and downtime are switched on at the
 * service and observed at the client. The warm-up test at the end starts a service of its own and
 * watches the picture folder instead of sending requests.
 */
#include "tools/content_service/embedded_content_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <span>
#include <string>
#include <thread>

#include "content/api_path.h"
#include "content/net_data_manager.h"
#include "content/net_settings.h"
#include "content/picture_disk_cache.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/io/content_server.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "engine/io/temp_data_folder.h"
#include "engine/render/image_codec.h"
#include "tools/demo_catalogue/demo_catalogue.h"

namespace TesselonTools {
namespace {

namespace Net = Tesselon::Scripts::Net;
using engine::LogLevel;
using Net::APIPath;
using Net::NetDataManager;

constexpr int kPictureSize = 160;  // small, so that painting on demand stays quick
// The dates, month lengths and online times expected below are counted from this day and not from
// the machine's clock, so changing it means changing those numbers too.
const Demo::Date kToday{2026, 3, 5};

// The test thread plays the main loop here: it drains the dispatcher between short sleeps so that
// work posted to the main thread can run and finish the task. It gives up after 20000 rounds of at
// least 1 ms, so no sooner than 20 seconds.
template <class T>
T Await(const engine::Task<T>& task) {
  for (int i = 0; i < 20000 && task.IsPending(); ++i) {
    engine::MainThreadDispatcher::Main().Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // This fails for a task that is still pending after the last round as well as for a faulted one.
  // The check is not fatal and the caller then gets a default T, so callers look at the result's
  // success before they touch its data.
  EXPECT_TRUE(task.IsCompleted()) << "a content call must never fault";
  return task.IsCompleted() ? task.Result() : T{};
}

// Client settings and the dispatcher are process-wide, so they are reset on both sides of each
// test; the service and its picture folder belong to the single test.
class ContentServiceTest : public engine::testing_io::TempDataFolderTest {
 protected:
  void SetUp() override {
    TempDataFolderTest::SetUp();
    Net::NetSettings::Reset();
    engine::MainThreadDispatcher::Main().Clear();
    ContentServiceOptions options;
    // Without background painting, the files that appear in pictureCache_ come from requests the
    // test made itself.
    options.warmUp = false;
    options.pictureSize = kPictureSize;
    options.today = kToday;
    // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown, so the
    // tests can rely on a running service.
    ASSERT_TRUE(service_.Start(pictureCache_.Path(), options));
    // This has to follow Start, because it hands the client the address that the running service
    // reports.
    ASSERT_TRUE(Net::NetSettings::SetContentHost(service_.BaseUrl()));
  }
  void TearDown() override {
    Net::NetSettings::Reset();  // closes the client's connections, so Stop need not wait on them
    service_.Stop();
    // Cleared after Stop, so that actions still queued by this test cannot run in the next one.
    engine::MainThreadDispatcher::Main().Clear();
    TempDataFolderTest::TearDown();
  }

  static auto& Client() { return NetDataManager::Instance(); }
  // Asks for a page of one row, which yields the first picture of category 32 without downloading
  // it. A function that returns a value cannot use ASSERT, so a failure is recorded and ""
  // returned.
  std::string FirstPictureUrl() {
    const auto page = Await(Client().GetCategoryPictureList(32, 1, 1));
    EXPECT_TRUE(page.success && !page.data->Rows->empty());
    return page.success && !page.data->Rows->empty() ? page.data->Rows->front().Url : "";
  }
  // Uses the part after the last slash as the file name, so ".../pictures/A.jpg" becomes "A.jpg"
  // in the client's folder. A thumbnail has another name in its URL and therefore a file of its
  // own.
  static std::filesystem::path CacheFile(const std::string& url) {
    return Net::PictureDiskCache::Folder() / url.substr(url.rfind('/') + 1);
  }
  // Goes past NetDataManager, so that a test can see the bare status and body. The target is
  // appended as it stands and must begin with a slash.
  engine::HttpResponse Get(const std::string& target) {
    return Await(engine::HttpClient().Get(service_.BaseUrl() + target));
  }

  // Declared before the service and so destroyed after it: the folder outlives the service that
  // writes into it.
  engine::testing_io::TempFolder pictureCache_;
  EmbeddedContentService service_;
};

TEST_F(ContentServiceTest, CategoriesCollectionsAndBannerInTheClientsRecords) {
  const auto list = Await(Client().GetCategoryList(APIPath::GetCategoryList()));
  ASSERT_TRUE(list.success) << list.message;
  const auto& categories = *list.data->Data;
  // Fatal, because the first entries are read by index right after it.
  ASSERT_GE(categories.size(), 8u);
  EXPECT_EQ(categories[0].CategoryId, 32);
  EXPECT_EQ(categories[0].Name, "For You");
  EXPECT_EQ(categories[1].CategoryId, 31);
  int tabs = 0, hidden = 0, paid = 0;
  for (const auto& category : categories) {
    EXPECT_TRUE(category.PicUrl.starts_with(service_.BaseUrl() + "/pictures/")) << category.PicUrl;
    EXPECT_GT(category.Count, 0);
    // Each category falls into exactly one group: a price makes it paid; without one, a non-zero
    // Sort makes it a tab and Sort 0 a hidden category. A paid category is not counted as hidden
    // even if its Sort is 0.
    if (category.Diamand > 0) {
      ++paid;
    } else {
      ++(category.Sort != 0 ? tabs : hidden);
    }
  }
  EXPECT_GE(tabs, 6);
  EXPECT_GE(hidden, 1);
  EXPECT_GE(paid, 3);

  const auto collections = Await(Client().GetCategoryList(APIPath::GetCollectionsList()));
  ASSERT_TRUE(collections.success);
  // The collections route must return as many entries as the full list has paid ones, so the count
  // from the loop above is the expected size.
  ASSERT_EQ(collections.data->Data->size(), static_cast<size_t>(paid));
  for (const auto& collection : *collections.data->Data) {
    EXPECT_GT(collection.Diamand, 0);
    EXPECT_EQ(collection.Count, 10);
  }

  const auto banner = Await(Client().GetHomeBannerDataList("2026-03-05"));
  ASSERT_TRUE(banner.success);
  const auto& data = *banner.data->Data;
  ASSERT_EQ(data.CategoryList->size(), 3u);
  for (const auto& page : *data.CategoryList) {
    // The price is optional in this record; a missing one counts as 0 and fails the check.
    EXPECT_GT(page.Diamand.value_or(0), 0);
    EXPECT_TRUE(page.PicUrl.starts_with(service_.BaseUrl()));
    EXPECT_FALSE(page.Name.empty());
  }
  ASSERT_TRUE(data.DailyBanner);
  EXPECT_EQ(data.DailyBanner->Date, "2026-03-05");
  // The banner's daily picture is the daily list's picture of that day.
  const auto daily = Await(Client().GetDailyItemsList("2026-03-05", "2026-03-05"));
  ASSERT_TRUE(daily.success);
  const auto& today = daily.data->Data->at(0).DailyImages->at(0);
  EXPECT_EQ(data.DailyBanner->ImgUrl, today.Url);
  EXPECT_EQ(data.DailyBanner->Code, today.Code);
}

TEST_F(ContentServiceTest, PagesCountFromOneAndReportTheTotal) {
  // rows is what the asked page holds, while total is the size of the whole category and stays the
  // same for each page, even one past the end.
  struct Case {
    int categoryId;
    int64_t page;
    int size;
    size_t rows;
    int64_t total;
  };
  // Category 31 has 75 pictures: page 1 holds 60, page 2 the other 75 - 60 = 15, page 3 none, each
  // with a total of 75. Page 5 of size 5 in category 33 starts after 20 pictures and holds the
  // last 5 of 25. An unknown category is an empty success, not an error. With page INT64_MAX,
  // (page - 1) * 60 does not fit in 64 bits; the answer must still be an empty page.
  const Case cases[] = {
      {31, 1, 60, 60, 75},  {31, 2, 60, 15, 75},  {31, 3, 60, 0, 75},
      {32, 1, 60, 60, 130}, {32, 3, 60, 10, 130}, {41, 1, 100, 10, 10},
      {999, 1, 60, 0, 0},   {33, 5, 5, 5, 25},    {33, INT64_MAX, 60, 0, 25},
  };
  for (const Case& c : cases) {
    const auto page = Await(Client().GetCategoryPictureList(c.categoryId, c.page, c.size));
    ASSERT_TRUE(page.success) << c.categoryId << "/" << c.page;
    EXPECT_EQ(page.data->Rows->size(), c.rows) << c.categoryId << "/" << c.page;
    EXPECT_EQ(page.data->Total, c.total) << c.categoryId;
  }
  // The pages of a category follow on without a gap or a repeat.
  std::set<std::string> codes;
  // Pages of 60, 60 and 10 rows must give 130 different codes. A repeat makes insert return false
  // at once; a picture left out shows in the final count.
  for (int p = 1; p <= 3; ++p) {
    const auto page = Await(Client().GetCategoryPictureList(32, p, 60));
    ASSERT_TRUE(page.success);
    for (const auto& row : *page.data->Rows) {
      EXPECT_TRUE(codes.insert(row.Code).second) << row.Code;
      EXPECT_EQ(row.Url, service_.BaseUrl() + "/pictures/" + row.Code + ".jpg");
      // Only the length is compared, 19 characters, since the time differs from row to row.
      EXPECT_EQ(row.OnlineTime.size(), std::string("2026-03-05 08:00:00").size());
    }
  }
  EXPECT_EQ(codes.size(), 130u);
  // The newest pictures came online today, so the feed marks them new.
  const auto fresh = Await(Client().GetCategoryPictureList(31, 1, 1));
  ASSERT_TRUE(fresh.success);
  const auto& newest = fresh.data->Rows->front();
  EXPECT_EQ(newest.FreshType, 1);
  EXPECT_TRUE(newest.OnlineTime.starts_with("2026-03-05 "));
  EXPECT_EQ(newest.CategoryList->front().id, 31);
}

TEST_F(ContentServiceTest, DailyListHoldsEveryDayOfTheLastThreeMonthsNewestFirst) {
  // The start lies years before the window, so the answer shows where the service itself cuts off:
  // the current month and the three before it, 5 + 28 + 31 + 31 = 95 days.
  const auto daily = Await(Client().GetDailyItemsList("2020-01-01", "2026-03-05"));
  ASSERT_TRUE(daily.success);
  const auto& months = *daily.data->Data;
  ASSERT_EQ(months.size(), 4u);
  const std::pair<int, int> expected[] = {{2026, 3}, {2026, 2}, {2026, 1}, {2025, 12}};
  const size_t days[] = {5, 28, 31, 31};
  for (size_t m = 0; m < months.size(); ++m) {
    EXPECT_EQ(months[m].UnitYear, expected[m].first);
    EXPECT_EQ(months[m].UnitMonth, expected[m].second);
    ASSERT_EQ(months[m].DailyImages->size(), days[m]);
    for (size_t d = 0; d < days[m]; ++d) {
      const auto& image = months[m].DailyImages->at(d);
      // The list runs backwards: in March d = 0 gives day 5 - 0 = 5 and d = 4 gives day 1.
      EXPECT_EQ(image.UnitDay, static_cast<int64_t>(days[m] - d));  // today first
      EXPECT_EQ(image.MainType, 2);
      EXPECT_TRUE(image.Url.starts_with(service_.BaseUrl() + "/pictures/"));
    }
  }
  // A range inside the window, and one after today.
  const auto some = Await(Client().GetDailyItemsList("2026-01-30", "2026-02-02"));
  // Both ends of the range count: January 30 and 31, then February 1 and 2, which makes two months
  // of two pictures each.
  ASSERT_TRUE(some.success);
  ASSERT_EQ(some.data->Data->size(), 2u);
  EXPECT_EQ(some.data->Data->at(0).DailyImages->size(), 2u);
  EXPECT_EQ(some.data->Data->at(1).DailyImages->size(), 2u);
  // A range wholly in the future is a success without months, not a refused request.
  const auto later = Await(Client().GetDailyItemsList("2026-04-01", "2026-05-01"));
  ASSERT_TRUE(later.success);
  EXPECT_TRUE(later.data->Data->empty());
}

TEST_F(ContentServiceTest, RequestsThatAreNotTheRoutesJsonAreRefused) {
  // Page 0 is refused, unlike a page past the end, which is answered with no rows.
  const auto badPage = Await(Client().GetCategoryPictureList(31, 0, 60));
  EXPECT_FALSE(badPage.success);
  EXPECT_NE(badPage.message.find("HTTP 400"), std::string::npos) << badPage.message;
  EXPECT_FALSE(Await(Client().GetDailyItemsList("yesterday", "2026-03-05")).success);
  // The text has the right form but February has no 30th, so the date itself must be checked and
  // not just its pattern.
  EXPECT_FALSE(Await(Client().GetHomeBannerDataList("2026-02-30")).success);
  // The client's typed calls build their own requests, so a body that is not JSON has to be posted
  // by hand.
  const auto raw = Await(engine::HttpClient().Post(service_.BaseUrl() + "/app-api/api/item/list",
                                                   std::vector<std::uint8_t>{'{', 'x'}));
  EXPECT_EQ(raw.status, 400);
  EXPECT_NE(raw.body.find("\"code\":400"), std::string::npos);
}

TEST_F(ContentServiceTest, PicturesAndTheirThumbnailsArePaintedOnDemandAndServed) {
  const std::string url = FirstPictureUrl();
  const auto full = Await(Client().DownLoadPicture(url, 0));
  // The second argument picks the size: 0 asks for the full picture, 512 for the thumbnail.
  const auto small = Await(Client().DownLoadPicture(url, 512));
  ASSERT_TRUE(full.success) << full.message;
  ASSERT_TRUE(small.success) << small.message;
  const auto fullImage = engine::DecodeImage(std::span(full.bytes));
  const auto smallImage = engine::DecodeImage(std::span(small.bytes));
  ASSERT_TRUE(fullImage && smallImage);
  EXPECT_EQ(fullImage->width, kPictureSize);
  // The thumbnail is half as wide as the picture, 160 / 2 = 80, although its file name says
  // 512x512; the name only matches the width for a picture of 1024.
  EXPECT_EQ(smallImage->width, kPictureSize / 2);
  // Painted once into the service's own folder; the client keeps its copies apart.
  const std::string code = url.substr(url.rfind('/') + 1, url.size() - url.rfind('/') - 5);
  // The code is the URL without its path and ".jpg": the 5 taken off covers the slash and the four
  // characters of the extension. A 30-character URL with its last slash at index 20 leaves 30 - 20
  // - 5 = 5 characters.
  EXPECT_TRUE(engine::FileExists(pictureCache_.Path() / (code + ".jpg")));
  EXPECT_TRUE(engine::FileExists(pictureCache_.Path() / (code + "_512x512.jpg")));
  EXPECT_TRUE(engine::FileExists(CacheFile(url)));

  // The built-in pictures the app ships, at their two sizes.
  for (const auto& [name, width] : {std::pair{"I20250908134015A138.jpg", 1024},
                                    std::pair{"I20250908134015A138_512x512.jpg", 512}}) {
    const auto reply = Get(std::string("/PrePic/") + name);
    ASSERT_EQ(reply.status, 200) << name;
    const auto image = engine::DecodeImage(
        std::span(reinterpret_cast<const std::uint8_t*>(reply.body.data()), reply.body.size()));
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(image->width, width);
  }
  // The built-in route does not serve catalogue pictures, even under a name that the pictures
  // route knows.
  EXPECT_EQ(Get("/PrePic/" + code + ".jpg").status, 404);

  // Only catalogue pictures, by their exact names; nothing else is ever read.
  for (const std::string& target : std::vector<std::string>{
           "/pictures/" + code + "_256x256.jpg", "/pictures/" + code + ".png",
           "/pictures/unknown.jpg", "/pictures/../../etc/passwd", "/pictures/%2e%2e%2fetc%2fpasswd",
           "/pictures/sub/" + code + ".jpg", "/pictures/", "/etc/passwd"}) {
    // The targets vary one thing at a time: a size that is not offered, another extension, an
    // unknown code, parent folders written plainly and percent-encoded, a subfolder, no name at
    // all, and a path outside the route.
    const auto reply = Get(target);
    EXPECT_GE(reply.status, 400) << target;
    // On Unix systems /etc/passwd has a "root:" entry, so that text in a body would show the file
    // had been read, whatever the status says.
    EXPECT_EQ(reply.body.find("root:"), std::string::npos) << target;
  }
}

TEST_F(ContentServiceTest, EveryFaultFailsCleanlyCachesNothingAndClears) {
  // The client gives up after 400 ms, far below the 3000 ms delay set next, so the Slow fault ends
  // as a timeout and not as a late success.
  Net::NetSettings::SetClientSettings({.connectTimeoutMs = 2000, .totalTimeoutMs = 400});
  service_.SetSlowDelay(std::chrono::milliseconds(3000));
  // Fetched before any fault is set, because the page route fails too once the loop starts.
  // Nothing has been downloaded yet, so the client holds no copy that could answer for the
  // service.
  const std::string url = FirstPictureUrl();
  const ContentFault faults[] = {ContentFault::Slow,      ContentFault::ServerError,
                                 ContentFault::Truncated, ContentFault::CutOff,
                                 ContentFault::EmptyBody, ContentFault::NotAnImage};
  for (ContentFault fault : faults) {
    SCOPED_TRACE(static_cast<int>(fault));
    for (ContentRoute route :
         {ContentRoute::CategoryList, ContentRoute::PicturePage, ContentRoute::DailyList,
          ContentRoute::HomeBanner, ContentRoute::Pictures})
      service_.SetFault(route, fault);
    // NotAnImage is judged by the picture download alone; the four record calls are made under the
    // other five faults.
    if (fault != ContentFault::NotAnImage) {
      const auto list = Await(Client().GetCategoryList(APIPath::GetCategoryList()));
      EXPECT_FALSE(list.success);
      // A failed call hands out no partly read records, not even when the body was truncated.
      EXPECT_EQ(list.data, nullptr);
      EXPECT_FALSE(Await(Client().GetCategoryPictureList(31, 1, 60)).success);
      EXPECT_FALSE(Await(Client().GetDailyItemsList("2026-03-01", "2026-03-05")).success);
      EXPECT_FALSE(Await(Client().GetHomeBannerDataList("2026-03-05")).success);
    }
    // Made anew in each round, so the line looked for below belongs to this fault.
    engine::LogCapture log;
    const auto picture = Await(Client().DownLoadPicture(url, 512));
    EXPECT_FALSE(picture.success);
    EXPECT_TRUE(picture.bytes.empty());
    // The line must carry the same message as the result and the URL really asked for, which is
    // the thumbnail's and not the one passed in.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Download failed: " + picture.message + "  url : " +
                                                  NetDataManager::GetUrlBySize(url, 512)));
    // A broken body must not reach the cache, where a later call could take it for the picture.
    EXPECT_FALSE(engine::FileExists(CacheFile(NetDataManager::GetUrlBySize(url, 512))));
    service_.ClearFaults();
  }
  // Once the service behaves again the same calls succeed: callers can retry.
  EXPECT_TRUE(Await(Client().GetCategoryList(APIPath::GetCategoryList())).success);
  EXPECT_TRUE(Await(Client().DownLoadPicture(url, 512)).success);
  EXPECT_TRUE(engine::FileExists(CacheFile(NetDataManager::GetUrlBySize(url, 512))));
}

TEST_F(ContentServiceTest, AFaultForSomeRequestsOnlyLetsARetrySucceed) {
  // The 2 counts requests to this route only. The first banner call uses one, the category call
  // none, the second banner call the other, and the third succeeds. A client that repeated failed
  // requests by itself would use the count up sooner and break the second expectation.
  service_.SetFault(ContentRoute::HomeBanner, ContentFault::ServerError, 2);
  EXPECT_FALSE(Await(Client().GetHomeBannerDataList("2026-03-05")).success);
  EXPECT_TRUE(Await(Client().GetCategoryList(APIPath::GetCategoryList())).success);  // other route
  EXPECT_FALSE(Await(Client().GetHomeBannerDataList("2026-03-05")).success);
  EXPECT_TRUE(Await(Client().GetHomeBannerDataList("2026-03-05")).success);
}

TEST_F(ContentServiceTest, ADownServiceRefusesConnectionsUntilItIsBack) {
  // Kept to show that the address survives the downtime: the client's host is not set again, so
  // the service must come back at the same place.
  const std::string base = service_.BaseUrl();
  ASSERT_TRUE(service_.SetDown(true));
  EXPECT_EQ(service_.BaseUrl(), base);
  const auto list = Await(Client().GetCategoryList(APIPath::GetCategoryList()));
  EXPECT_FALSE(list.success);
  EXPECT_FALSE(list.message.empty());
  EXPECT_FALSE(Await(Client().DownLoadPicture(base + "/pictures/x.jpg", 512)).success);
  ASSERT_TRUE(service_.SetDown(false));
  EXPECT_TRUE(Await(Client().GetCategoryList(APIPath::GetCategoryList())).success);
}

TEST_F(ContentServiceTest, EachRequestIsLoggedInOneLine) {
  engine::LogCapture log;
  ASSERT_TRUE(Await(Client().GetCategoryPictureList(31, 1, 2)).success);
  service_.SetFault(ContentRoute::CategoryList, ContentFault::ServerError);
  // The result is left unused on purpose; the call is made for its log line.
  Await(Client().GetCategoryList(APIPath::GetCategoryList()));
  std::vector<std::string> lines;
  // Other code may log at this level as well, so only the service's own lines are counted.
  for (const std::string& line : log.Texts(LogLevel::Info)) {
    if (line.starts_with("Content service: ")) lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 2u);
  // Only the beginning is compared, since the size of a real page depends on the catalogue. The
  // reply to the fault has a fixed size, so the next check can compare its whole line.
  EXPECT_TRUE(lines[0].starts_with("Content service: POST /app-api/api/item/list -> 200 ("));
  EXPECT_EQ(lines[1],
            "Content service: GET /app-api/api/category/list -> 500 (21 bytes) [server error]");
}

}  // namespace
}  // namespace TesselonTools

namespace TesselonTools {
namespace {

TEST(ContentServiceWarmUp, WithoutTheBuildsPicturesTheFirstPageIsPaintedInTheBackground) {
  // Declared before the service, so the folder is removed only after the service is gone.
  engine::testing_io::TempFolder cache;
  EmbeddedContentService service;
  ContentServiceOptions options;
  // The folder does not exist, so there are no ready pictures to use and each file has to be
  // painted.
  options.prebuiltPictures = cache.Path() / "missing";
  options.pictureSize = 80;
  ASSERT_TRUE(service.Start(cache.Path(), options));
  // The first picture of "For You" comes first.
  const Demo::DemoCatalogue& catalogue = Demo::DemoCatalogue::Get();
  // A category stores indices into Pictures() and not the pictures themselves, hence the double
  // lookup.
  const std::string first =
      catalogue
          .Pictures()[catalogue.FindCategory(Demo::DemoCatalogue::kForYouCategoryId)->pictures[0]]
          .code;
  const auto file = cache.Path() / (first + ".jpg");
  // Waits at least 5 seconds before giving up, and stops as soon as the file is there.
  for (int i = 0; i < 5000 && !engine::FileExists(file); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(engine::FileExists(file));
  // There is no second wait: the thumbnail is expected to be in place by the time the full picture
  // can be seen.
  EXPECT_TRUE(engine::FileExists(cache.Path() / (first + "_512x512.jpg")));
  service.Stop();  // stops the painting too
}

}  // namespace
}  // namespace TesselonTools
