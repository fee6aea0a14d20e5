/*
 * Drives the four content calls of NetDataManager over HTTP against a loopback server and checks
 * the JSON they post, how replies are mapped and what each reports on failure. AllCalls lists the
 * calls in a fixed order, and each typed result is reduced to an Outcome so that one loop can
 * cover different record types. Trouble must come back inside the result and not as a faulted
 * task, which Await checks each time. The fixture sets the process-wide content host once its
 * server is up and resets it afterwards.
 */
#include "content/net_data_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "content/api_path.h"
#include "content/net_settings.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/io/content_server.h"

namespace Tesselon::Scripts::Net {
namespace {

using namespace Data;
using engine::LogLevel;

// Pumps the dispatcher on the test thread until the task settles or 20000 rounds have passed. A
// task that faulted or is still pending records a test failure and yields a default T, so the test
// carries on without reading a result that does not exist.
template <class T>
T Await(const engine::Task<T>& task) {
  for (int i = 0; i < 20000 && task.IsPending(); ++i) {
    engine::MainThreadDispatcher::Main().Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(task.IsCompleted()) << "a content call must never fault";
  return task.IsCompleted() ? task.Result() : T{};
}

// One call's outcome without its record type.
struct Outcome {
  bool success = false;
  std::string message;
  bool hasRecord = false;
};

// Keeps only whether a record came back, which lets calls with different response types share the
// same checks.
template <class T>
Outcome Of(const NetResult<T>& result) {
  return {result.success, result.message, result.data != nullptr};
}

class NetDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NetSettings::Reset();
    engine::MainThreadDispatcher::Main().Clear();
    ASSERT_TRUE(server_.Start());
    // Comes after the start, and passes the host rule because clear-text http is accepted for
    // loopback.
    ASSERT_TRUE(NetSettings::SetContentHost(server_.BaseUrl()));
  }
  void TearDown() override {
    NetSettings::Reset();
    engine::MainThreadDispatcher::Main().Clear();
  }

  // Every route of the service answers status and body.
  void ReplyEverywhere(int status, const std::string& body) {
    for (const auto& [method, path] : {std::pair{"GET", APIPath::Paths::GetCategoryList},
                                       std::pair{"POST", APIPath::Paths::GetCategoryPictureList},
                                       std::pair{"POST", APIPath::Paths::GetDailyPictureList},
                                       std::pair{"POST", APIPath::Paths::GetHomeBannerList}}) {
      // The handler outlives this call, so it copies status and body.
      server_.On(method, path, [=](const engine::ServerRequest&) {
        engine::ServerResponse response = engine::ServerResponse::Text(status, body);
        response.contentType = "application/json";
        return response;
      });
    }
  }

  // Holds the call unsent: the request goes out when run is invoked, so a test can set up its
  // replies and log capture first.
  struct Call {
    const char* name;
    std::function<Outcome()> run;
  };
  // The order is a contract: the recorded requests, the columns of the failure table and the index
  // tests below all count on category list, picture page, daily, banner.
  static std::vector<Call> AllCalls() {
    auto& net = NetDataManager::Instance();
    return {
        {"category list",
         [&] { return Of(Await(net.GetCategoryList(APIPath::GetCategoryList()))); }},
        {"picture page", [&] { return Of(Await(net.GetCategoryPictureList(31, 1, 60))); }},
        {"daily", [&] { return Of(Await(net.GetDailyItemsList("2025-01-01", "2025-01-31"))); }},
        {"banner", [&] { return Of(Await(net.GetHomeBannerDataList("2025-02-03"))); }},
    };
  }

  engine::ContentServer server_;
};

TEST_F(NetDataManagerTest, PostBodiesAreTheRequestRecordsAsCompactJson) {
  // An empty object is enough for success; unlike an empty body or a JSON null, it still maps to a
  // record.
  ReplyEverywhere(200, "{}");
  for (const Call& call : AllCalls())
    EXPECT_TRUE(call.run().success) << call.name;
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].path, "/app-api/api/category/list");
  EXPECT_EQ(requests[0].body, "");
  EXPECT_EQ(requests[1].path, "/app-api/api/item/list");
  // Bodies are compared as exact text, so member order, camel case, unquoted numbers and the
  // absence of spaces all matter.
  EXPECT_EQ(requests[1].body, R"({"categoryId":31,"pageNum":1,"pageSize":60})");
  EXPECT_EQ(requests[2].path, "/app-api/api/item/daily/list");
  EXPECT_EQ(requests[2].body, R"({"startTime":"2025-01-01","endTime":"2025-01-31"})");
  EXPECT_EQ(requests[3].path, "/app-api/api/banner/home");
  EXPECT_EQ(requests[3].body, R"({"date":"2025-02-03"})");
  for (const auto& request : requests) {
    EXPECT_EQ(request.Header("appid"), "2");
    EXPECT_EQ(request.Header("lang"), "en");
  }
  // Starts at 1 because request 0 is the GET, which has no body.
  for (size_t i = 1; i < requests.size(); ++i)
    EXPECT_EQ(requests[i].Header("Content-Type"), "application/json;charset=utf-8");
}

TEST_F(NetDataManagerTest, SuccessMapsWithoutRegardToCaseWhateverTheCodeSays) {
  // The reply has HTTP status 200 but a CODE of 500 inside. The call succeeds and passes that 500
  // on in the record, so callers who care about it must look there.
  const std::string body = R"({"CODE":500,"DATA":[{"id":3,"NAME":"New","count":12}],"msg":"x"})";
  ReplyEverywhere(200, body);
  engine::LogCapture log;
  const auto result = Await(NetDataManager::Instance().GetCategoryList(APIPath::GetCategoryList()));
  ASSERT_TRUE(result.success);
  EXPECT_EQ(result.message, "");
  ASSERT_TRUE(result.data && result.data->Data);
  EXPECT_EQ(result.data->Code, 500);
  ASSERT_EQ(result.data->Data->size(), 1u);
  EXPECT_EQ((*result.data->Data)[0].Name, "New");
  EXPECT_EQ((*result.data->Data)[0].Count, 12);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "resp ok:" + body));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Request successful. Response: (True, " + body + ")"));
  // A successful call can still leave an error entry, here with the record's type name, so an
  // error in the log does not by itself mean the call failed.
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "Tesselon::Scripts::Net::Data::CategoryItemListResponse"));
}

TEST_F(NetDataManagerTest, EachCallsFailureTexts) {
  struct Case {
    const char* what;
    int status;
    std::string body;
    // Expected messages for category list, picture page, daily, banner; "*" is the mapper's or
    // the client's own non-empty text.
    std::vector<std::string> messages;
    // One flag per call, in the same order as the messages: whether the last error logged is the
    // exception line.
    std::vector<bool> loggedException;
  };
  // The calls differ in what they let through. For the 404, category list and picture page return
  // the HTTP text, daily logs the exception but returns the generic text, and banner returns the
  // generic text without that log line.
  const std::vector<Case> cases = {
      {"empty reply",
       200,
       "",
       {"Empty response", "Request failed", "Request failed", "Request failed"},
       {false, false, false, false}},
      {"JSON literal null",
       200,
       "null",
       {"Empty response", "Request failed", "Request failed", "Request failed"},
       {false, false, false, false}},
      {"404 with a short body",
       404,
       "not here",
       {"HTTP 404\nnot here", "HTTP 404\nnot here", "Request failed", "Request failed"},
       {true, true, true, false}},
      {"not JSON",
       200,
       "<html>",
       {"*", "*", "Request failed", "Request failed"},
       {true, true, true, false}},
  };
  for (const Case& c : cases) {
    // Registers the same four routes again, so each case depends on the newest handler taking over
    // from the one before.
    ReplyEverywhere(c.status, c.body);
    const auto calls = AllCalls();
    for (size_t i = 0; i < calls.size(); ++i) {
      SCOPED_TRACE(std::string(c.what) + ", " + calls[i].name);
      // A fresh capture for each call keeps the last error below from belonging to an earlier one.
      engine::LogCapture log;
      const Outcome outcome = calls[i].run();
      EXPECT_FALSE(outcome.success);
      EXPECT_FALSE(outcome.hasRecord);
      // The exact wording is left open, but the generic text is ruled out, so a call that
      // swallowed the cause would fail here.
      if (c.messages[i] == "*") {
        EXPECT_FALSE(outcome.message.empty());
        EXPECT_NE(outcome.message, "Request failed");
      } else {
        EXPECT_EQ(outcome.message, c.messages[i]);
      }
      const auto errors = log.Texts(LogLevel::Error);
      // The emptiness test must come first, as back() on an empty vector is undefined; rfind from
      // position 0 then acts as a starts-with test.
      const bool logged =
          !errors.empty() && errors.back().rfind("Request failed with exception: ", 0) == 0;
      EXPECT_EQ(logged, c.loggedException[i]);
      // Daily is left out here: it logs the real cause but returns the generic text, so the two
      // would not match.
      if (logged && c.messages[i] != "Request failed") {
        EXPECT_EQ(errors.back(), "Request failed with exception: " + outcome.message);
      }
      const bool empty = c.body.empty() || c.body == "null";
      EXPECT_EQ(
          log.Contains(LogLevel::Warning, "Request completed but returned an empty response."),
          empty);
    }
  }
}

TEST_F(NetDataManagerTest, ANullNonNullableNumberFailsTheWholeCall) {
  // Each body has a null where the record holds a plain number. In the first, the item with Id 1
  // is well formed, yet it is lost along with the item whose Count is null: no partial record is
  // returned.
  const std::pair<const char*, const char*> routes[] = {
      {APIPath::Paths::GetCategoryList, R"({"Code":0,"Data":[{"Id":1},{"Id":2,"Count":null}]})"},
      {APIPath::Paths::GetCategoryPictureList, R"({"Rows":[{"Code":"a","FreshType":null}]})"},
      {APIPath::Paths::GetDailyPictureList, R"({"Data":[{"UnitMonth":null}]})"},
      {APIPath::Paths::GetHomeBannerList, R"({"Data":{"DailyBanner":{"Id":null}}})"},
  };
  for (const auto& [path, body] : routes) {
    // The path is a C string, so one side is made a std::string to compare characters and not
    // addresses.
    server_.On(path == std::string(APIPath::Paths::GetCategoryList) ? "GET" : "POST", path,
               [body = std::string(body)](const engine::ServerRequest&) {
                 return engine::ServerResponse::Text(200, body);
               });
  }
  const auto calls = AllCalls();
  for (size_t i = 0; i < calls.size(); ++i) {
    const Outcome outcome = calls[i].run();
    EXPECT_FALSE(outcome.success) << calls[i].name;
    EXPECT_FALSE(outcome.hasRecord) << calls[i].name;
    if (i < 2) {  // the mapper's own message, naming the member
      EXPECT_NE(outcome.message.find(i == 0 ? "Count" : "FreshType"), std::string::npos)
          << outcome.message;
    } else {
      EXPECT_EQ(outcome.message, "Request failed") << calls[i].name;
    }
  }
}

TEST_F(NetDataManagerTest, NoHostOrALostServerIsAFailureNotAnError) {
  const std::string host = NetSettings::ContentHost();
  // The host setting still points at the stopped server, so these calls pass the URL check and
  // fail on the connection.
  server_.Stop();
  for (const Call& call : AllCalls())
    EXPECT_FALSE(call.run().success) << call.name;
  NetSettings::Reset();  // no host: the paths alone are refused
  const Outcome noHost =
      Of(Await(NetDataManager::Instance().GetCategoryList(APIPath::GetCategoryList())));
  EXPECT_FALSE(noHost.success);
  // With an empty host the URL is just the path, which has no scheme and is refused; category list
  // hands that text on unchanged.
  EXPECT_EQ(noHost.message,
            "URL refused (https, or http to a loopback host only): /app-api/api/category/list");
}

}  // namespace
}  // namespace Tesselon::Scripts::Net
