/*
 * Runs HttpClient against a ContentServer in the same process and compares both ends: the
 * HttpResponse the client got and the requests the server recorded. A test registers a handler,
 * sends, and polls the task with Await. Tasks settle without help from the test's thread, but
 * continuations and progress calls wait in the MainThreadDispatcher until the test drains it. Gate
 * keeps a handler waiting where a test needs a request that is still unanswered.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/main_thread_dispatcher.h"
#include "engine/io/content_server.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "temp_data_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Holds a server handler until the test lets it go, so "in flight" is a state, not a race.
class Gate {
 public:
  // Reports that the handler has arrived, then sleeps until Open. If Open came first, the
  // predicate is already true and it returns at once. The 10 second limit turns a forgotten Open
  // into a delay instead of a hang.
  void Wait() {
    std::unique_lock lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait_for(lock, 10s, [&] { return open_; });
  }
  void WaitEntered() {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, 10s, [&] { return entered_; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  // Neither flag is ever reset. After Open, later handlers pass straight through, and after the
  // first arrival WaitEntered returns at once, so it says nothing about a second request.
  bool entered_ = false;
  bool open_ = false;
};

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dispatcher is shared by all tests in the process, so callbacks left by an earlier one
    // are dropped first.
    MainThreadDispatcher::Main().Clear();
    ASSERT_TRUE(server_.Start());
  }
  void TearDown() override {
    // Runs even when a failed assertion ended the test early, so a handler still held in Wait can
    // return without sitting out its 10 seconds.
    gate_.Open();
    // Queued callbacks may refer to locals of the test body, which are gone by now, so they are
    // dropped and not run.
    MainThreadDispatcher::Main().Clear();
  }

  std::string Url(const std::string& path) const { return server_.BaseUrl() + path; }

  // Polls for 10000 rounds of at least 1 ms, about 10 seconds or more, then gives up silently. It
  // does not drain the dispatcher, and the continuation test relies on that.
  static void WaitSettled(const Task<HttpResponse>& task) {
    for (int i = 0; i < 10000 && task.IsPending(); ++i)
      std::this_thread::sleep_for(1ms);
  }
  static HttpResponse Await(const Task<HttpResponse>& task) {
    WaitSettled(task);
    EXPECT_TRUE(task.IsCompleted());
    // A cancelled or still pending task gives an empty response, so the caller's checks fail one
    // by one instead of asking for a result that is not there. HTTP errors and timeouts do
    // complete the task, with ok false.
    return task.IsCompleted() ? task.Result() : HttpResponse{};
  }

  void Reply(const std::string& method, const std::string& path, int status, std::string body,
             bool chunked = false) {
    // The handler runs after Reply has returned, so it captures its own copies of the status, body
    // and flag.
    server_.On(method, path, [=](const ServerRequest&) {
      ServerResponse response = ServerResponse::Text(status, body);
      response.chunked = chunked;
      return response;
    });
  }

  ContentServer server_;
  Gate gate_;
};

TEST_F(HttpClientTest, SendsHeadersInTheGivenOrderAndTheServerSeesThem) {
  Reply("GET", "/api/list", 200, "{\"code\":0}");
  Reply("POST", "/api/item", 200, "{}");
  HttpClient client;
  HttpResponse get = Await(client.Get(Url("/api/list"), {{"appid", "2"}, {"lang", "en"}}));
  HttpResponse post = Await(client.Post(
      Url("/api/item"), {'{', '}'},
      {{"lang", "ja"}, {"appid", "2"}, {"Content-Type", "application/json;charset=utf-8"}}));

  EXPECT_TRUE(get.ok);
  EXPECT_EQ(get.status, 200);
  EXPECT_EQ(get.body, "{\"code\":0}");
  EXPECT_EQ(get.error, "");
  EXPECT_EQ(get.Header("content-type"), "text/plain");
  EXPECT_TRUE(post.ok);

  auto order = [](const std::string& head, std::vector<std::string> lines) {
    size_t at = 0;
    for (const auto& line : lines) {
      size_t found = head.find("\r\n" + line + "\r\n", at);
      if (found == std::string::npos) return false;
      // Skips only the leading line break. The break that ends this line can then also open the
      // next match: in "\r\nappid: 2\r\nlang: en\r\n" the first line is found at 0, the search
      // resumes at 2 and finds the second at 10.
      at = found + 2;
    }
    return true;
  };
  EXPECT_TRUE(get.requestHead.starts_with("GET /api/list HTTP/1.1\r\n")) << get.requestHead;
  EXPECT_TRUE(order(get.requestHead, {"appid: 2", "lang: en"})) << get.requestHead;
  EXPECT_TRUE(order(post.requestHead,
                    {"lang: ja", "appid: 2", "Content-Type: application/json;charset=utf-8"}))
      << post.requestHead;

  auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].Header("appid"), "2");
  EXPECT_EQ(requests[0].Header("lang"), "en");
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].Header("lang"), "ja");
  EXPECT_EQ(requests[1].Header("Content-Type"), "application/json;charset=utf-8");
}

TEST_F(HttpClientTest, PostSendsTheBodyBytesExactly) {
  Reply("POST", "/echo", 200, "ok");
  HttpClient client;
  // Zero bytes, high bytes and UTF-8 must all arrive untouched; 3000 bytes is past the size at
  // which curl would otherwise wait for a 100 Continue.
  std::vector<std::uint8_t> body = {0x00, 0xFF, 0x7B, 0xE6, 0x97, 0xA5, 0x00};
  // The cast keeps the low 8 bits, so i = 37 gives 259 and is stored as 3. As 7 and 256 share no
  // factor, the loop runs through all byte values.
  for (int i = 0; i < 3000; ++i)
    body.push_back(static_cast<std::uint8_t>(i * 7));
  HttpResponse reply = Await(client.Post(Url("/echo"), body));
  HttpResponse empty = Await(client.Post(Url("/echo"), {}));
  EXPECT_TRUE(reply.ok);
  EXPECT_TRUE(empty.ok);

  auto requests = server_.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // Built from a pair of iterators, the string keeps its zero bytes, and the comparison covers the
  // full length.
  EXPECT_EQ(requests[0].body, std::string(body.begin(), body.end()));
  EXPECT_EQ(requests[0].Header("Expect"), "");
  EXPECT_EQ(requests[0].Header("Content-Type"), "");  // none given, none made up
  EXPECT_EQ(requests[1].body, "");
}

TEST_F(HttpClientTest, StatusesOf400AndAboveFailAndKeepTheBody) {
  struct Case {
    int status;
    bool ok;
    const char* error;
  };
  // 399 and 400 sit on either side of the boundary. 204 is given an empty body below because HTTP
  // allows it none.
  const Case cases[] = {{200, true, ""},          {204, true, ""},
                        {399, true, ""},          {400, false, "HTTP 400"},
                        {404, false, "HTTP 404"}, {500, false, "HTTP 500"}};
  HttpClient client;
  for (const Case& c : cases) {
    std::string path = "/status/" + std::to_string(c.status);
    std::string body = c.status == 204 ? "" : "body of " + std::to_string(c.status);
    Reply("GET", path, c.status, body);
    HttpResponse r = Await(client.Get(Url(path)));
    EXPECT_EQ(r.ok, c.ok) << c.status;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.body, body);
  }
  HttpResponse missing = Await(client.Get(Url("/nothing/here")));
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, "HTTP 404");
  EXPECT_EQ(missing.body, "Not Found");
}

TEST_F(HttpClientTest, TransportFailuresCarryCurlsErrorText) {
  HttpClient client({.totalTimeoutMs = 200});
  // A server that is started and stopped again yields a port where nobody listens. The address has
  // to be read before Stop, which resets the port to 0.
  ContentServer closed;
  ASSERT_TRUE(closed.Start());
  const std::string refusedUrl = closed.BaseUrl() + "/x";
  closed.Stop();
  HttpResponse refused = Await(client.Get(refusedUrl));
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.status, 0);
  // The first letter is left out so that the text matches with either capital or small c.
  EXPECT_NE(refused.error.find("onnect"), std::string::npos) << refused.error;

  server_.On("GET", "/slow", [&](const ServerRequest&) {
    gate_.Wait();
    return ServerResponse::Text(200, "late");
  });
  // The handler is still held at the gate, so only the client's 200 ms limit can end this wait.
  // The gate opens after the result is in.
  HttpResponse slow = Await(client.Get(Url("/slow")));
  gate_.Open();
  EXPECT_FALSE(slow.ok);
  EXPECT_EQ(slow.body, "");
  EXPECT_NE(slow.error.find("timed out"), std::string::npos) << slow.error;

  HttpResponse badScheme = Await(client.Get("ftp://127.0.0.1/file"));
  EXPECT_FALSE(badScheme.ok);
  EXPECT_FALSE(badScheme.error.empty());
}

TEST_F(HttpClientTest, RepliesOverTheSizeCapFail) {
  HttpClient client({.maxReplyBytes = 1000});
  struct Case {
    const char* path;
    size_t size;
    bool chunked;  // no Content-Length: the cap is found while reading
    bool ok;
  };
  // The cap is inclusive: 1000 bytes pass and 1001 fail. The chunked cases announce no length, so
  // there the excess shows only as data arrives.
  const Case cases[] = {{"/at-cap", 1000, false, true},
                        {"/over-cap", 1001, false, false},
                        {"/chunked-at-cap", 1000, true, true},
                        {"/chunked-over-cap", 9000, true, false}};
  for (const Case& c : cases) {
    Reply("GET", c.path, 200, std::string(c.size, 'x'), c.chunked);
    HttpResponse r = Await(client.Get(Url(c.path)));
    EXPECT_EQ(r.ok, c.ok) << c.path;
    if (c.ok) {
      EXPECT_EQ(r.body.size(), c.size) << c.path;
    } else {
      EXPECT_EQ(r.error, "Reply exceeds the size limit of 1000 bytes") << c.path;
      // A reply over the cap gives no body at all, not the first 1000 bytes.
      EXPECT_EQ(r.body, "") << c.path;
    }
  }
}

TEST_F(HttpClientTest, FollowsRedirectsUpToTheLimit) {
  server_.On("GET", "/old", [](const ServerRequest&) {
    ServerResponse r = ServerResponse::Text(302, "");
    r.headers = {{"Location", "/new"}};
    return r;
  });
  Reply("GET", "/new", 200, "moved here");
  server_.On("GET", "/loop", [](const ServerRequest&) {
    ServerResponse r = ServerResponse::Text(302, "");
    r.headers = {{"Location", "/loop"}};
    return r;
  });
  HttpClient client;
  HttpResponse moved = Await(client.Get(Url("/old")));
  EXPECT_TRUE(moved.ok);
  EXPECT_EQ(moved.body, "moved here");
  EXPECT_EQ(moved.Header("Location"), "");  // headers are those of the final reply

  // Forgets the requests for /old and /new, so the count below belongs to the loop alone.
  server_.ClearRequests();
  HttpResponse loop = Await(client.Get(Url("/loop")));
  EXPECT_FALSE(loop.ok);
  EXPECT_NE(loop.error.find("edirect"), std::string::npos) << loop.error;
  EXPECT_EQ(server_.Requests().size(), 6u);  // the first request and five redirects
}

TEST_F(HttpClientTest, ContinuationsRunOnTheMainThreadWhenItDrains) {
  Reply("GET", "/a", 200, "A");
  HttpClient client;
  Task<HttpResponse> task = client.Get(Url("/a"));
  std::thread::id ranOn;
  std::string body;
  // The lambda writes to locals by reference, which works because Drain runs it while they are
  // still alive.
  task.Then([&](const Task<HttpResponse>& t) {
    ranOn = std::this_thread::get_id();
    body = t.Result().body;
  });
  WaitSettled(task);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(body, "");  // settled on the worker, but nothing ran there
  MainThreadDispatcher::Main().Drain();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(body, "A");
}

TEST_F(HttpClientTest, ReportsProgressOnTheMainThread) {
  testing_io::TempFolder folder;
  std::string picture(200'000, '\0');
  for (size_t i = 0; i < picture.size(); ++i)
    picture[i] = static_cast<char>(i * 31);
  ASSERT_TRUE(WriteTextFileAtomic(folder.Path() / "pic.jpg", picture));
  server_.ServeFolder(folder.Path(), "/pictures");

  HttpClient client;
  std::vector<std::pair<size_t, size_t>> calls;
  std::vector<std::thread::id> threads;
  HttpRequest request;
  request.url = Url("/pictures/pic.jpg");
  // The vectors need no lock: these calls run inside Drain on the test's own thread, as the loop
  // at the end confirms.
  request.onProgress = [&](size_t received, size_t total) {
    calls.emplace_back(received, total);
    threads.push_back(std::this_thread::get_id());
  };
  HttpTransfer transfer = client.Send(std::move(request));
  HttpResponse r = Await(transfer.GetTask());
  // Progress calls are queued, so without this the list would still be empty after the task has
  // completed.
  MainThreadDispatcher::Main().Drain();
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.body, picture);
  EXPECT_EQ(r.Header("Content-Type"), "image/jpeg");
  EXPECT_EQ(transfer.Progress(), 1.0f);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), std::make_pair(picture.size(), picture.size()));
  for (auto id : threads)
    EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(HttpClientTest, AbortAndClientShutdownCancelTransfersInFlight) {
  server_.On("GET", "/held", [&](const ServerRequest&) {
    gate_.Wait();
    return ServerResponse::Text(200, "too late");
  });
  // Declared outside the block so that the task can be examined after its client is destroyed.
  Task<HttpResponse> orphan;
  {
    HttpClient client;
    HttpRequest request;
    request.url = Url("/held");
    HttpTransfer transfer = client.Send(request);
    // Makes sure the request has reached the handler, so that Abort acts on a transfer in flight
    // and not on one yet to start.
    gate_.WaitEntered();
    EXPECT_EQ(transfer.Progress(), 0.0f);
    transfer.Abort();
    WaitSettled(transfer.GetTask());
    EXPECT_TRUE(transfer.GetTask().IsCancelled());
    // Left unfinished on purpose: the gate is still shut, so this request cannot be answered, and
    // leaving the block destroys the client under it. The check below does not wait, so the task
    // must be settled by the time the destructor returns.
    orphan = client.Get(Url("/held"));
  }
  EXPECT_TRUE(orphan.IsCancelled());  // settled before the client was gone
  gate_.Open();
}

}  // namespace
}  // namespace engine
