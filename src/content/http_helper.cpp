/*
 * Builds GET and POST requests with the app's headers, checks the URL and sends them through the
 * shared client, giving back a task. Outcomes take three routes: a refused URL or failed response
 * faults the task, a cancelled request cancels it, and a finished response gives an (ok, text)
 * result. That result can still have ok false, when the response succeeded but carries an error
 * text, so callers must handle both a fault and a false result.
 */
#include "content/http_helper.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include "content/net_settings.h"
#include "engine/core/log.h"

namespace Tesselon::Scripts::Net {
namespace {

// Empty text counts as blank, since all_of is true for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative values, which UTF-8 bytes can be in a signed char.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

// Returns a task that has already faulted, so callers meet a refusal in the same place as a failed
// request and nothing is sent.
engine::Task<HttpResult> Refused(const std::string& url) {
  engine::TaskCompletionSource<HttpResult> source;
  source.SetFault(std::make_exception_ptr(
      HttpRequestError("URL refused (https, or http to a loopback host only): " + url)));
  return source.GetTask();
}

// Sends `request` and settles with the reply's (ok, text), or faults as described in the header.
// The GET logs more than the POST: the body on success with debug, and an error text that a
// finished request still carries.
engine::Task<HttpResult> Send(engine::HttpRequest request, bool logBody, bool logErrorText) {
  engine::TaskCompletionSource<HttpResult> source;
  engine::Task<HttpResult> result = source.GetTask();
  engine::Task<engine::HttpResponse> reply =
      NetSettings::Client().Send(std::move(request)).GetTask();
  reply.Then(
      [source, logBody, logErrorText](const engine::Task<engine::HttpResponse>& done) mutable {
        // Cancellation is tested before the result is read, so that it reaches the caller as a
        // cancellation and not as a fault.
        try {
          if (done.IsCancelled()) {
            source.SetCancelled();
            return;
          }
          const engine::HttpResponse& response = done.Result();
          if (!response.ok) {
            source.SetFault(
                std::make_exception_ptr(HttpRequestError(HttpHelper::FailureText(response))));
            return;
          }
          // A response with ok true and error "x" ends here as (false, "x"), not as a fault.
          if (response.error.empty()) {
            if (logBody) engine::Log::Info("resp ok:" + response.body);
            source.SetResult(HttpResult{true, response.body});
          } else {
            if (logErrorText) engine::Log::Error("resp error:" + response.error);
            source.SetResult(HttpResult{false, response.error});
          }
        } catch (...) {
          // Anything thrown while handling the reply becomes the returned task's fault; otherwise
          // that task would never settle and its waiter would hang.
          source.SetFault(std::current_exception());
        }
      });
  return result;
}

}  // namespace

std::string HttpResult::ToString() const {
  return std::string(ok ? "(True, " : "(False, ") + text + ")";
}

engine::HttpRequest HttpHelper::BuildGetRequest(const std::string& url) {
  engine::HttpRequest request;
  request.method = "GET";
  request.url = url;
  // Language and app id are read for each request, not kept between requests.
  request.headers = {{"appid", NetSettings::AppIdHeader()},
                     {"lang", NetSettings::CurrentLanguage()}};
  return request;
}

engine::HttpRequest HttpHelper::BuildPostRequest(const std::string& url, const std::string& data) {
  engine::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.headers = {{"lang", NetSettings::CurrentLanguage()},
                     {"appid", NetSettings::AppIdHeader()},
                     {"Content-Type", kJsonContentType}};
  // The text goes out byte for byte; the caller must pass finished JSON to match the content type.
  request.body.assign(data.begin(), data.end());
  return request;
}

std::string HttpHelper::FailureText(const engine::HttpResponse& response) {
  // A blank body adds nothing, so the error stands alone. Error "404" with body "gone" gives
  // "404", a line break, then "gone".
  if (IsBlank(response.body)) return response.error;
  return response.error + "\n" + response.body;
}

engine::Task<HttpResult> HttpHelper::RequestGetUrlAsync(const std::string& url, bool debug) {
  engine::Log::Info("req get url:" + url);
  // The check must come before Send, which does not look at the URL itself.
  if (!NetSettings::IsAllowedUrl(url)) return Refused(url);
  return Send(BuildGetRequest(url), debug, true);
}

engine::Task<HttpResult> HttpHelper::RequestPostUrlAsync(const std::string& url,
                                                         const std::string& data) {
  engine::Log::Info("req post url:" + url + ".  " + data);
  if (!NetSettings::IsAllowedUrl(url)) return Refused(url);
  return Send(BuildPostRequest(url, data), false, false);
}

}  // namespace Tesselon::Scripts::Net
