#pragma once
// HttpHelper: the content service's GET and POST. Each adds the request headers, sends the
// request through NetSettings::Client() and completes, on the main thread, with (ok, text).
//
// A request that fails (no connection, a status of 400 or more, a reply over the size limit, or
// a URL that NetSettings::IsAllowedUrl refuses) faults the task with an HttpRequestError whose
// message is the client's error text, then a line break and the reply body when that is not
// blank. A request cancelled by the client's shutdown is cancelled.

#include <stdexcept>
#include <string>

#include "engine/core/task.h"
#include "engine/io/http_client.h"

namespace Tesselon::Scripts::Net {

struct HttpResult {
  bool ok = false;
  std::string text;
  // "(True, text)" or "(False, text)".
  std::string ToString() const;
  bool operator==(const HttpResult&) const = default;
};

class HttpRequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HttpHelper {
 public:
  static constexpr const char* kJsonContentType = "application/json;charset=utf-8";

  // Logs "req get url:" + url; with debug, also "resp ok:" + body on success.
  static engine::Task<HttpResult> RequestGetUrlAsync(const std::string& url, bool debug);
  // Logs "req post url:" + url + ".  " + data; data goes out as its UTF-8 bytes.
  static engine::Task<HttpResult> RequestPostUrlAsync(const std::string& url,
                                                      const std::string& data);

  // The requests as they are sent: GET with "appid", "lang"; POST with "lang", "appid",
  // "Content-Type", in that order. The language is read here, per request.
  static engine::HttpRequest BuildGetRequest(const std::string& url);
  static engine::HttpRequest BuildPostRequest(const std::string& url, const std::string& data);

  // The message of a failed reply: error text, and "\n" + body when the body is not blank.
  static std::string FailureText(const engine::HttpResponse& response);
};

}  // namespace Tesselon::Scripts::Net
