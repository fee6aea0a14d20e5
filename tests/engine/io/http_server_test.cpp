/*
 * Drives ContentServer through a real HttpClient: files served from a folder, routes with
 * handlers, the request record, and starting and stopping. Each request goes over the loopback
 * address and its reply is awaited before the next is sent, so the recorded order is the order of
 * the calls. LogCapture checks that refusals and failures also leave a message on the server's
 * side.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/content_server.h"
#include "engine/io/files.h"
#include "engine/io/http_client.h"
#include "temp_data_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Polls the task from the test's thread for about 10 seconds or more. A task that did not complete
// fails the check and yields an empty response, so the test can go on.
HttpResponse Await(const Task<HttpResponse>& task) {
  for (int i = 0; i < 10000 && task.IsPending(); ++i)
    std::this_thread::sleep_for(1ms);
  EXPECT_TRUE(task.IsCompleted());
  return task.IsCompleted() ? task.Result() : HttpResponse{};
}

// <root>/site is served; <root>/secret.txt sits beside it and must stay out of reach.
class ContentServerFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    site_ = temp_.Path() / "site";
    ASSERT_TRUE(WriteTextFileAtomic(site_ / "catalogue.json", "{\"items\":[]}"));
    // The space makes the request use %20, and the capital extension shows that the content type
    // does not depend on case.
    ASSERT_TRUE(WriteTextFileAtomic(site_ / "pics" / "my pic.JPG", "jpeg bytes"));
    ASSERT_TRUE(WriteTextFileAtomic(temp_.Path() / "secret.txt", "secret"));
    // The link itself lies inside the served folder and only its target is outside, so the path
    // text alone cannot reveal it.
    fs::create_symlink(temp_.Path() / "secret.txt", site_ / "link.txt");
  }
  testing_io::TempFolder temp_;
  fs::path site_;
  ContentServer server_;
  HttpClient client_;
};

TEST_F(ContentServerFolderTest, ServesFilesAndRefusesPathsThatLeaveTheFolder) {
  // The prefix is given with a trailing slash and matches whole components, so /contentx is not
  // under it.
  server_.ServeFolder(site_, "/content/");
  ASSERT_TRUE(server_.Start());
  struct Case {
    const char* path;
    long status;
    const char* body;
    const char* contentType;
  };
  // Leaving the folder gives 403, while anything that is merely not there gives 404. The encoded
  // cases need the check to look at the decoded path: from /content/pics, "%2E%2E/%2e%2e" climbs
  // first to site and then to the root, where secret.txt lies.
  const Case cases[] = {
      {"/content/catalogue.json", 200, "{\"items\":[]}", "application/json"},
      {"/content/pics/my%20pic.JPG", 200, "jpeg bytes", "image/jpeg"},
      {"/content/./pics//my%20pic.JPG", 200, "jpeg bytes", "image/jpeg"},
      {"/content/missing.json", 404, "Not Found", "text/plain"},
      {"/content/pics", 404, "Not Found", "text/plain"},             // a folder is not a file
      {"/contentx/catalogue.json", 404, "Not Found", "text/plain"},  // not under the prefix
      {"/content/%2e%2e/secret.txt", 403, "Forbidden", "text/plain"},
      {"/content/pics/%2E%2E/%2e%2e/secret.txt", 403, "Forbidden", "text/plain"},
      {"/content/..%2fsecret.txt", 403, "Forbidden", "text/plain"},
      {"/content/link.txt", 403, "Forbidden", "text/plain"},  // a link pointing outside
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so the warnings counted below belong to this one request:
    // exactly one for a 403, none otherwise.
    LogCapture log;
    HttpResponse r = Await(client_.Get(server_.BaseUrl() + c.path));
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.body, c.body) << c.path;
    EXPECT_EQ(r.Header("Content-Type"), c.contentType) << c.path;
    auto warnings = log.Texts(LogLevel::Warning);
    if (c.status == 403) {
      ASSERT_EQ(warnings.size(), 1u) << c.path;
      EXPECT_TRUE(warnings[0].starts_with("Content server refused a path outside its folder: /"))
          << warnings[0];
    } else {
      EXPECT_TRUE(warnings.empty()) << c.path;
    }
  }
}

TEST(ContentServerTest, RoutesAnswerBeforeFilesAndEveryRequestIsLogged) {
  ContentServer server;
  HttpClient client;
  server.On("GET", "/app-api/api/category/list", [](const ServerRequest& request) {
    return ServerResponse::Text(200, "list for " + request.Header("lang"));
  });
  server.On("POST", "/app-api/api/item/list", [](const ServerRequest& request) {
    // The handler sets neither status nor content type, yet the reply arrives as application/json.
    ServerResponse response;
    response.body = request.body;  // echo
    return response;
  });
  // The return type has to be written out: the body only throws, so it would otherwise be deduced
  // as void.
  server.On("GET", "/broken", [](const ServerRequest&) -> ServerResponse {
    throw std::runtime_error("fixture failed");
  });
  ASSERT_TRUE(server.Start());
  const std::string base = server.BaseUrl();

  // The query takes no part in choosing the route. The record keeps both forms: path without
  // "?x=1" and target with it.
  HttpResponse list = Await(client.Get(base + "/app-api/api/category/list?x=1", {{"lang", "ja"}}));
  EXPECT_EQ(list.body, "list for ja");
  HttpResponse echo = Await(client.Post(base + "/app-api/api/item/list", {'{', '1', '}'},
                                        {{"Content-Type", "application/json"}}));
  EXPECT_EQ(echo.body, "{1}");
  EXPECT_EQ(echo.Header("Content-Type"), "application/json");
  // A known path with another method is treated as not found, so the answer is 404.
  HttpResponse wrongMethod = Await(client.Post(base + "/app-api/api/category/list", {}));
  EXPECT_EQ(wrongMethod.status, 404);

  LogCapture log;
  HttpResponse broken = Await(client.Get(base + "/broken"));
  EXPECT_EQ(broken.status, 500);
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Content server handler for GET /broken failed: fixture failed"));

  auto requests = server.Requests();
  // The four are the list, the echo, the wrong method and the broken handler. Requests that ended
  // in 404 or 500 are recorded like the others.
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].path, "/app-api/api/category/list");
  EXPECT_EQ(requests[0].target, "/app-api/api/category/list?x=1");
  // The client sent "lang", so header lookup ignores case.
  EXPECT_EQ(requests[0].Header("LANG"), "ja");
  EXPECT_EQ(requests[0].Header("REMOTE_ADDR"), "");  // the library's pseudo-headers are left out
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].body, "{1}");
  server.ClearRequests();
  EXPECT_TRUE(server.Requests().empty());
}

TEST(ContentServerTest, BindsAFreePortAndReportsWhatItCannotDo) {
  LogCapture log;
  ContentServer first;
  // Port 0 stands for not running, both before the first Start and after Stop.
  EXPECT_EQ(first.Port(), 0);
  ASSERT_TRUE(first.Start());
  EXPECT_GT(first.Port(), 0);
  EXPECT_EQ(first.BaseUrl(), "http://127.0.0.1:" + std::to_string(first.Port()));
  // A second Start is refused, and the message still names the port of the running server.
  EXPECT_FALSE(first.Start());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Content server is already running on port " +
                                                std::to_string(first.Port())));

  ContentServer second;
  // Asks for the very port that first is holding, so the bind must fail and leave second stopped.
  EXPECT_FALSE(second.Start(first.Port()));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Content server cannot bind 127.0.0.1:" + std::to_string(first.Port())));
  EXPECT_FALSE(second.IsRunning());

  first.Stop();
  EXPECT_FALSE(first.IsRunning());
  EXPECT_EQ(first.Port(), 0);
  ASSERT_TRUE(first.Start());  // a stopped server starts again
  HttpClient client;
  // The address is read again because the new start may pick another port. With no routes or
  // folder set up, a 404 is enough to show that the server answers.
  EXPECT_EQ(Await(client.Get(first.BaseUrl() + "/")).status, 404);
}

}  // namespace
}  // namespace engine
