#pragma once
// ContentServer: a small HTTP server on 127.0.0.1 for the embedded content service and for test
// fakes. It answers, in this order: a route registered with On(method, path) (exact path, query
// ignored), a route registered with OnPrefix (the longest matching prefix), then for GET and
// HEAD a file of the served folder, else 404. A request path that
// would leave the folder (a ".." segment, or a link pointing outside) is refused with 403.
// Every request is logged before it is answered, for tests to inspect.
//
// Start binds at once (port 0: any free port) and serves on its own thread; handlers run on
// the server's worker threads, so they must be thread-safe. On and ServeFolder may be called at
// any time. Stop (also the destructor) waits for the handlers in progress.
//
// Headers of a logged request are in the order the server library keeps them: sorted by name
// without regard to case, repeated names in arrival order.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

struct ServerRequest {
  std::string method;  // "GET", "POST", ...
  std::string path;    // decoded, without the query
  std::string target;  // as sent: path and query, not decoded
  HeaderList headers;
  std::string body;
  // The value of the first header of this name (case-insensitive), or "".
  std::string Header(std::string_view name) const;
};

struct ServerResponse {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  HeaderList headers;
  // Sent without a Content-Length, in chunks, so the client learns the size only at the end.
  bool chunked = false;
  // When above the body's size: the Content-Length promises this many bytes and the connection
  // closes after the body, as a server that dies mid-reply would.
  size_t promisedLength = 0;

  static ServerResponse Text(int status, std::string body) {
    ServerResponse response;
    response.status = status;
    response.body = std::move(body);
    response.contentType = "text/plain";
    return response;
  }
};

class ContentServer {
 public:
  using Handler = std::function<ServerResponse(const ServerRequest&)>;

  ContentServer();
  ~ContentServer();
  ContentServer(const ContentServer&) = delete;
  ContentServer& operator=(const ContentServer&) = delete;

  // Serves the files of `folder` under `urlPrefix` ("/" or, for example, "/pictures").
  void ServeFolder(std::filesystem::path folder, std::string urlPrefix = "/");
  // Replaces any handler of the same method and path.
  void On(std::string method, std::string path, Handler handler);
  // A handler for every path that starts with prefix (for example "/pictures/"), used when no
  // exact route matches. Replaces any handler of the same method and prefix.
  void OnPrefix(std::string method, std::string prefix, Handler handler);

  // False, with a log line, when the port cannot be bound or the server is already running.
  bool Start(int port = 0);
  void Stop();
  bool IsRunning() const;
  int Port() const;             // 0 when not running
  std::string BaseUrl() const;  // "http://127.0.0.1:<port>"

  std::vector<ServerRequest> Requests() const;
  void ClearRequests();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
