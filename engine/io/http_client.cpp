#include "engine/io/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"

namespace engine {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
    s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
    s.remove_suffix(1);
  return s;
}

bool HasHeader(const HttpHeaders& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(),
                     [&](const auto& h) { return EqualsIgnoreCase(h.first, name); });
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return {};
}

// Lets Abort wake the worker without outliving it: the multi handle is cleared under the lock
// before it is destroyed.
struct Waker {
  std::mutex mutex;
  CURLM* multi = nullptr;
  void Wake() {
    std::lock_guard lock(mutex);
    if (multi) curl_multi_wakeup(multi);
  }
};

struct HttpTransfer::State {
  HttpRequest request;
  TaskCompletionSource<HttpResponse> source;
  Task<HttpResponse> task = source.GetTask();
  std::atomic<std::size_t> received{0};
  std::atomic<std::size_t> total{0};
  std::atomic<bool> abort{false};
  std::atomic<bool> progressQueued{false};
  std::weak_ptr<Waker> waker;
};

HttpTransfer::HttpTransfer(std::shared_ptr<State> state) : state_(std::move(state)) {}

const Task<HttpResponse>& HttpTransfer::GetTask() const {
  static const Task<HttpResponse> kInvalid;
  return state_ ? state_->task : kInvalid;
}

float HttpTransfer::Progress() const {
  if (!state_) return 0.0f;
  if (state_->task.IsDone()) return 1.0f;
  const std::size_t total = state_->total.load();
  if (total == 0) return 0.0f;
  return std::min(1.0f, static_cast<float>(static_cast<double>(state_->received.load()) /
                                           static_cast<double>(total)));
}

void HttpTransfer::Abort() const {
  if (!state_) return;
  state_->abort = true;
  if (auto waker = state_->waker.lock()) waker->Wake();
}

class HttpClient::Worker {
 public:
  explicit Worker(const HttpClientSettings& settings) : settings_(settings) {
    InitCurlOnce();
    waker_->multi = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    waker_->Wake();
    thread_.join();
  }

  std::shared_ptr<Waker> GetWaker() const { return waker_; }

  void Enqueue(std::shared_ptr<HttpTransfer::State> state) {
    {
      std::lock_guard lock(mutex_);
      if (!stopping_) {
        pending_.push_back(std::move(state));
        state = nullptr;
      }
    }
    if (state) {
      state->source.SetCancelled();
      return;
    }
    waker_->Wake();
  }

 private:
  struct Active {
    std::shared_ptr<HttpTransfer::State> state;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    std::size_t cap = 0;
    bool tooBig = false;
    char errorText[CURL_ERROR_SIZE] = {};
    ~Active() {
      if (easy) curl_easy_cleanup(easy);
      curl_slist_free_all(headers);
    }
  };

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* active = static_cast<Active*>(user);
    const size_t bytes = size * count;
    if (active->response.body.size() + bytes > active->cap) {
      active->tooBig = true;
      return 0;  // anything short of `bytes` ends the transfer with a write error
    }
    active->response.body.append(data, bytes);
    return bytes;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* active = static_cast<Active*>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
      active->response.headers.clear();  // a new reply: after a redirect or a 100 Continue
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
      active->response.headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                            std::string(Trim(line.substr(colon + 1))));
    }
    return bytes;
  }

  static int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    if (type == CURLINFO_HEADER_OUT)
      static_cast<Active*>(user)->response.requestHead.assign(data, size);
    return 0;
  }

  static int OnProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto& state = *static_cast<Active*>(user)->state;
    const auto total = static_cast<std::size_t>(std::max<curl_off_t>(0, dltotal));
    const auto now = static_cast<std::size_t>(std::max<curl_off_t>(0, dlnow));
    const bool changed =
        state.received.exchange(now) != now || state.total.exchange(total) != total;
    if (changed && state.request.onProgress && !state.progressQueued.exchange(true)) {
      MainThreadDispatcher::Main().Post([s = static_cast<Active*>(user)->state] {
        s->progressQueued = false;
        s->request.onProgress(s->received.load(), s->total.load());
      });
    }
    return state.abort ? 1 : 0;
  }

  static void Fail(HttpTransfer::State& state, std::string error) {
    HttpResponse response;
    response.error = std::move(error);
    state.source.SetResult(std::move(response));
  }

  std::unique_ptr<Active> Begin(std::shared_ptr<HttpTransfer::State> state) {
    const HttpRequest& request = state->request;
    const bool post = request.method == "POST";
    if (!post && request.method != "GET") {
      Fail(*state, Format("Unsupported HTTP method: {0}", request.method));
      return nullptr;
    }
    auto active = std::make_unique<Active>();
    active->state = std::move(state);
    active->cap = settings_.maxReplyBytes;
    active->easy = curl_easy_init();
    if (!active->easy) {
      Fail(*active->state, "Cannot create an HTTP transfer");
      return nullptr;
    }
    for (const auto& [name, value] : request.headers) {
      // "Name;" is curl's way to send a header with an empty value.
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      active->headers = curl_slist_append(active->headers, line.c_str());
    }
    if (post) {
      // No "Expect: 100-continue" round trip, and no made-up form content type.
      if (!HasHeader(request.headers, "Expect"))
        active->headers = curl_slist_append(active->headers, "Expect:");
      if (!HasHeader(request.headers, "Content-Type"))
        active->headers = curl_slist_append(active->headers, "Content-Type:");
    }
    CURL* e = active->easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, active->headers);
    if (post) {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, request.body.data());
    } else {
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, settings_.maxRedirects);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, settings_.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, settings_.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(active->cap));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, active->errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, active.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Worker::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, active.get());
    curl_easy_setopt(e, CURLOPT_DEBUGFUNCTION, &Worker::OnDebug);
    curl_easy_setopt(e, CURLOPT_DEBUGDATA, active.get());
    curl_easy_setopt(e, CURLOPT_VERBOSE, 1L);  // feeds OnDebug only
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Worker::OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, active.get());
    if (curl_multi_add_handle(waker_->multi, e) != CURLM_OK) {
      Fail(*active->state, "Cannot start an HTTP transfer");
      return nullptr;
    }
    return active;
  }

  void Finish(Active& active, CURLcode code) {
    HttpResponse& response = active.response;
    curl_easy_getinfo(active.easy, CURLINFO_RESPONSE_CODE, &response.status);
    if (code == CURLE_OK) {
      response.ok = response.status < 400;
      if (!response.ok) response.error = Format("HTTP {0}", response.status);
    } else if (active.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
      response.body.clear();
      response.error = Format("Reply exceeds the size limit of {0} bytes", active.cap);
    } else {
      response.body.clear();
      response.error = active.errorText[0] ? active.errorText : curl_easy_strerror(code);
    }
    active.state->source.SetResult(std::move(response));
  }

  void Remove(std::vector<std::unique_ptr<Active>>::iterator it) {
    curl_multi_remove_handle(waker_->multi, (*it)->easy);
    active_.erase(it);
  }

  void Run() {
    CURLM* multi = waker_->multi;
    while (true) {
      std::deque<std::shared_ptr<HttpTransfer::State>> fresh;
      {
        std::lock_guard lock(mutex_);
        if (stopping_) break;
        fresh.swap(pending_);
      }
      for (auto& state : fresh) {
        if (state->abort) {
          state->source.SetCancelled();
        } else if (auto active = Begin(std::move(state))) {
          active_.push_back(std::move(active));
        }
      }
      for (auto it = active_.begin(); it != active_.end();) {
        if ((*it)->state->abort) {
          auto state = (*it)->state;
          curl_multi_remove_handle(multi, (*it)->easy);
          it = active_.erase(it);
          state->source.SetCancelled();
        } else {
          ++it;
        }
      }
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active_.begin(), active_.end(),
                               [&](const auto& a) { return a->easy == message->easy_handle; });
        if (it == active_.end()) continue;
        const CURLcode code = message->data.result;
        auto state = (*it)->state;
        if (state->abort) {
          Remove(it);
          state->source.SetCancelled();
        } else {
          Finish(**it, code);
          Remove(it);
        }
      }
      curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    for (auto& active : active_) {
      curl_multi_remove_handle(multi, active->easy);
      active->state->source.SetCancelled();
    }
    active_.clear();
    {
      std::lock_guard lock(mutex_);
      for (auto& state : pending_)
        state->source.SetCancelled();
      pending_.clear();
    }
    {
      std::lock_guard lock(waker_->mutex);
      waker_->multi = nullptr;
    }
    curl_multi_cleanup(multi);
  }

  HttpClientSettings settings_;
  std::shared_ptr<Waker> waker_ = std::make_shared<Waker>();
  std::mutex mutex_;
  bool stopping_ = false;
  std::deque<std::shared_ptr<HttpTransfer::State>> pending_;
  std::vector<std::unique_ptr<Active>> active_;  // worker thread only
  std::thread thread_;
};

HttpClient::HttpClient(HttpClientSettings settings)
    : settings_(settings), worker_(std::make_unique<Worker>(settings_)) {}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Get(std::string url, HttpHeaders headers) {
  HttpRequest request;
  request.url = std::move(url);
  request.headers = std::move(headers);
  return Send(std::move(request)).GetTask();
}

Task<HttpResponse> HttpClient::Post(std::string url, std::vector<std::uint8_t> body,
                                    HttpHeaders headers) {
  HttpRequest request;
  request.method = "POST";
  request.url = std::move(url);
  request.headers = std::move(headers);
  request.body = std::move(body);
  return Send(std::move(request)).GetTask();
}

HttpTransfer HttpClient::Send(HttpRequest request) {
  auto state = std::make_shared<HttpTransfer::State>();
  state->request = std::move(request);
  state->waker = worker_->GetWaker();
  worker_->Enqueue(state);
  return HttpTransfer(std::move(state));
}

}  // namespace engine
