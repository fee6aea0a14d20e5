#pragma once
// HttpClient: HTTP and HTTPS requests on libcurl. Transfers run on one worker thread (a curl
// multi handle); each request's Task settles there and, through Task::Then or co_await, its
// consumer resumes on the main thread.
//
// A request's task always completes with an HttpResponse unless it is aborted (then it is
// cancelled): ok is true for a finished transfer with a status below 400. Otherwise error says
// why: curl's own error text for a transport failure (refused connection, time-out, bad
// certificate, too many redirects), "HTTP <status>" for a status of 400 or more (the reply body
// is kept), or "Reply exceeds the size limit of <n> bytes".
//
// Headers are sent in the order given. Certificates are always verified; redirects are followed
// up to a limit; only http and https are spoken. Destroying the client cancels what is in
// flight.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
  bool ok = false;
  long status = 0;  // 0 when no reply arrived
  std::string body;
  std::string error;    // empty when ok
  HttpHeaders headers;  // of the final reply, in arrival order
  // The request head as it went out on the wire (request line and headers, last hop), so that
  // callers and tests can see exactly what was sent.
  std::string requestHead;
  // The value of the first reply header of this name (case-insensitive), or "".
  std::string Header(std::string_view name) const;
};

struct HttpClientSettings {
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 60'000;
  std::size_t maxReplyBytes = 64u << 20;
  long maxRedirects = 5;
};

struct HttpRequest {
  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  HttpHeaders headers;
  std::vector<std::uint8_t> body;  // POST only
  // Called on the main thread while the reply arrives, with the bytes so far and the expected
  // total (0 when unknown). Calls are coalesced: at most one is queued at a time.
  std::function<void(std::size_t received, std::size_t total)> onProgress;
};

// One request in flight: its task, its progress, and a way to stop it.
class HttpTransfer {
 public:
  struct State;
  HttpTransfer() = default;
  explicit HttpTransfer(std::shared_ptr<State> state);

  const Task<HttpResponse>& GetTask() const;
  // 0..1 by the bytes received; 0 while the size is unknown, 1 once the task has settled.
  float Progress() const;
  // Stops the transfer soon; its task is then cancelled (unless it had already settled).
  void Abort() const;

 private:
  std::shared_ptr<State> state_;
};

class HttpClient {
 public:
  explicit HttpClient(HttpClientSettings settings = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  const HttpClientSettings& Settings() const { return settings_; }

  Task<HttpResponse> Get(std::string url, HttpHeaders headers = {});
  Task<HttpResponse> Post(std::string url, std::vector<std::uint8_t> body,
                          HttpHeaders headers = {});
  HttpTransfer Send(HttpRequest request);

 private:
  class Worker;
  HttpClientSettings settings_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
