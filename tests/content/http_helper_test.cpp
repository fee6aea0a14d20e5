/*
 * Checks the URL and host rules of NetSettings and the requests of HttpHelper, the latter mostly
 * against a loopback server owned by the fixture. A sending test registers a reply, starts a task,
 * pumps the main-thread dispatcher until the task settles, then compares the result, the captured
 * log and the requests the server recorded. NetSettings and the main dispatcher are shared by the
 * whole process, so tests reset them around their work; a host or language provider left behind
 * would change what the next test sees.
 */
#include "content/http_helper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "content/net_settings.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/io/content_server.h"

namespace Tesselon::Scripts::Net {
namespace {

using engine::HttpHeaders;

// No frame loop runs here, so the test thread drains the dispatcher itself, sleeping 1 ms a round
// to let other threads work. After 20000 rounds, at least 20 s, it gives up and returns a task
// that may still be pending; callers therefore assert the state first.
template <class T>
engine::Task<T> Pumped(const engine::Task<T>& task) {
  for (int i = 0; i < 20000 && task.IsPending(); ++i) {
    engine::MainThreadDispatcher::Main().Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return task;
}

TEST(NetSettings, AllowsHttpsAnywhereAndHttpOnlyToLoopback) {
  // The scheme matches in either case, but the loopback host must match as a whole:
  // 127.0.0.1.example.com starts like the loopback address and is still a remote name, so a prefix
  // test would wrongly admit it.
  const std::pair<const char*, bool> cases[] = {
      {"https://cdn.example.com/a/pic.jpg", true},
      {"HTTPS://cdn.example.com", true},
      {"http://127.0.0.1:8080/app-api", true},
      {"http://localhost/x", true},
      {"http://[::1]:90/x", true},
      {"http://cdn.example.com/a/pic.jpg", false},
      {"http://127.0.0.1.example.com/x", false},
      {"http://127.0.0.1@cdn.example.com/x", false},  // userinfo dressing up a remote host
      {"https://user@cdn.example.com/x", false},
      {"ftp://127.0.0.1/x", false},
      {"file:///etc/passwd", false},
      {"/app-api/api/category/list", false},
      {"", false},
  };
  for (const auto& [url, allowed] : cases)
    EXPECT_EQ(NetSettings::IsAllowedUrl(url), allowed) << url;
}

TEST(NetSettings, ContentHostMustBeAllowedAndBare) {
  NetSettings::Reset();
  // The trailing slash is dropped, since API paths bring their own leading one.
  EXPECT_TRUE(NetSettings::SetContentHost("https://content.example.com/"));
  EXPECT_EQ(NetSettings::ContentHost(), "https://content.example.com");
  engine::LogCapture log;
  for (const char* refused : {"http://content.example.com", "https://content.example.com/app-api",
                              "https://content.example.com?x=1", "content.example.com"}) {
    EXPECT_FALSE(NetSettings::SetContentHost(refused)) << refused;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             std::string("Content host refused (https, or http to a loopback "
                                         "host): ") +
                                 refused));
  }
  // A refused host leaves the last accepted one in force.
  EXPECT_EQ(NetSettings::ContentHost(), "https://content.example.com");
  EXPECT_TRUE(NetSettings::SetContentHost("http://127.0.0.1:5000"));
  NetSettings::Reset();
  EXPECT_EQ(NetSettings::ContentHost(), "");
}

TEST(HttpHelper, HeadersInTheirOrderWithTheLanguageReadPerRequest) {
  NetSettings::Reset();
  const engine::HttpRequest get = HttpHelper::BuildGetRequest("https://h/x");
  EXPECT_EQ(get.method, "GET");
  // Headers compare as an ordered list: GET puts appid first, POST puts lang first. That order is
  // why the language is read from index 1 of the GET headers below.
  EXPECT_EQ(get.headers, (HttpHeaders{{"appid", "2"}, {"lang", "en"}}));

  std::string language = "ja";
  // The lambda reads the local variable by reference, so each later assignment shows up in the
  // next request built, without registering again.
  NetSettings::SetLanguageProvider([&] { return language; });
  const engine::HttpRequest post = HttpHelper::BuildPostRequest("https://h/x", "{\"a\":1}");
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.headers, (HttpHeaders{{"lang", "ja"},
                                       {"appid", "2"},
                                       {"Content-Type", "application/json;charset=utf-8"}}));
  EXPECT_EQ(std::string(post.body.begin(), post.body.end()), "{\"a\":1}");
  language = "de";
  EXPECT_EQ(HttpHelper::BuildGetRequest("https://h/x").headers[1].second, "de");
  language = "";  // a provider with nothing to say falls back to English
  EXPECT_EQ(HttpHelper::BuildGetRequest("https://h/x").headers[1].second, "en");
  // Drops the provider before the local variable it refers to goes out of scope.
  NetSettings::Reset();
}

class HttpHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NetSettings::Reset();
    engine::MainThreadDispatcher::Main().Clear();
    ASSERT_TRUE(server_.Start());
  }
  void TearDown() override {
    NetSettings::Reset();
    engine::MainThreadDispatcher::Main().Clear();
  }
  // The handler runs after this method has returned, so it keeps its own copies of status and
  // body.
  void Reply(const std::string& method, const std::string& path, int status, std::string body) {
    server_.On(method, path, [=](const engine::ServerRequest&) {
      return engine::ServerResponse::Text(status, body);
    });
  }
  std::string Url(const std::string& path) const { return server_.BaseUrl() + path; }

  // GoogleTest builds a new fixture for each test, so the recorded requests start empty and can be
  // checked by index.
  engine::ContentServer server_;
};

TEST_F(HttpHelperTest, GetSendsHeadersAndLogsTheBodyOnlyWithDebug) {
  Reply("GET", "/list", 200, "{\"x\":1}");
  NetSettings::SetLanguageProvider([] { return "ja"; });
  // Both rounds log the URL and return the same result; the flag decides only whether the response
  // body is logged.
  for (bool debug : {true, false}) {
    engine::LogCapture log;
    auto task = Pumped(HttpHelper::RequestGetUrlAsync(Url("/list"), debug));
    ASSERT_TRUE(task.IsCompleted()) << task.FaultMessage();
    EXPECT_EQ(task.Result(), (HttpResult{true, "{\"x\":1}"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "req get url:" + Url("/list")));
    EXPECT_EQ(log.Contains(engine::LogLevel::Info, "resp ok:{\"x\":1}"), debug);
  }
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].Header("appid"), "2");
  EXPECT_EQ(requests[0].Header("lang"), "ja");
}

TEST_F(HttpHelperTest, PostSendsTheBodyAsJsonAndLogsIt) {
  Reply("POST", "/item", 200, "ok");
  engine::LogCapture log;
  // The escaped bytes form one two-byte UTF-8 character, which must reach the server unchanged to
  // agree with the declared charset.
  const std::string data = "{\"date\":\"2025-02-03\",\"t\":\"\xC3\xA9\"}";
  auto task = Pumped(HttpHelper::RequestPostUrlAsync(Url("/item"), data));
  ASSERT_TRUE(task.IsCompleted()) << task.FaultMessage();
  EXPECT_EQ(task.Result(), (HttpResult{true, "ok"}));
  // Compares the complete log, so a line with the response would fail here: unlike GET, POST logs
  // just its request.
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"req post url:" + Url("/item") + ".  " + data});
  const auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].body, data);
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json;charset=utf-8");
  EXPECT_EQ(requests[0].Header("appid"), "2");
  EXPECT_EQ(requests[0].Header("lang"), "en");
}

TEST_F(HttpHelperTest, FailedRequestsFaultWithTheErrorTextAndABodyThatIsNotBlank) {
  Reply("GET", "/missing", 404, "not here");
  // A body of whitespace alone counts as blank, so the message stops at the status, with no line
  // break after it.
  Reply("GET", "/blank", 500, "  \n");
  Reply("POST", "/missing", 404, "gone");
  // The three requests start while this table is built; the loop below only waits for them.
  const std::pair<engine::Task<HttpResult>, std::string> cases[] = {
      {HttpHelper::RequestGetUrlAsync(Url("/missing"), true), "HTTP 404\nnot here"},
      {HttpHelper::RequestGetUrlAsync(Url("/blank"), true), "HTTP 500"},
      {HttpHelper::RequestPostUrlAsync(Url("/missing"), "{}"), "HTTP 404\ngone"},
  };
  for (const auto& [task, message] : cases) {
    Pumped(task);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(task.FaultMessage(), message);
    EXPECT_THROW(task.ThrowIfNotCompleted(), HttpRequestError);
  }
}

TEST_F(HttpHelperTest, LostConnectionFaults) {
  // Taken while the server still runs, as its address is needed after the stop.
  const std::string url = Url("/list");
  server_.Stop();
  auto task = Pumped(HttpHelper::RequestGetUrlAsync(url, true));
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_FALSE(task.FaultMessage().empty());
}

TEST_F(HttpHelperTest, ClearTextToAnotherMachineIsRefusedBeforeAnythingIsSent) {
  for (auto task : {HttpHelper::RequestGetUrlAsync("http://content.example.com/x", true),
                    HttpHelper::RequestPostUrlAsync("http://content.example.com/x", "{}")}) {
    // Nothing is pumped before this check: the refusal has to be in the task already when the call
    // returns.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(task.FaultMessage(),
              "URL refused (https, or http to a loopback host only): http://content.example.com/x");
  }
}

}  // namespace
}  // namespace Tesselon::Scripts::Net
