#pragma once
// NetSettings: where the content client and the picture downloader send their requests and with
// what. Main thread only, except the file executor, which runs the cache's reads and writes.
//
// The content host is "https://" + a host, or plain "http://" to a loopback host (127.0.0.1,
// localhost, [::1]) so that the embedded service on this machine needs no certificate. Every URL
// the client or the downloader fetches goes through the same rule (IsAllowedUrl), so a picture
// URL handed in by a reply can never make the game talk in the clear to another machine.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/task_executor.h"
#include "engine/io/http_client.h"

namespace Tesselon::Scripts::Net {

class NetSettings {
 public:
  static constexpr const char* kDefaultAppIdHeader = "2";
  static constexpr const char* kDefaultLanguage = "en";

  // "scheme://host[:port]" with no path; a trailing "/" is dropped. False (with a log line, the
  // previous host kept) for anything IsAllowedUrl refuses or that carries a path or query.
  static bool SetContentHost(std::string_view host);
  // "" until the app or a test sets one.
  static const std::string& ContentHost();
  // Whether SetContentHost would take `host` (no log line, nothing set).
  static bool IsValidContentHost(std::string_view host);

  // The value of the "appid" request header.
  static void SetAppIdHeader(std::string value);
  static const std::string& AppIdHeader();

  // The "lang" request header, read when each request is built. Until localization provides one
  // (or after an empty provider is set) every request says "en".
  static void SetLanguageProvider(std::function<std::string()> provider);
  static std::string CurrentLanguage();

  // https to any host, or http to a loopback host; nothing else (no userinfo, no other scheme).
  static bool IsAllowedUrl(std::string_view url);

  // A service that stops answering must not hold a list's spinner for a minute: the content
  // layer gives up after 5 s without a connection and 20 s in all (callers then retry).
  static engine::HttpClientSettings DefaultClientSettings() {
    engine::HttpClientSettings settings;
    settings.connectTimeoutMs = 5'000;
    settings.totalTimeoutMs = 20'000;
    return settings;
  }

  // The one HTTP client of the content layer, created on first use with these settings.
  static engine::HttpClient& Client();
  // Replaces the client's settings; the client in use (if any) is dropped, which cancels what it
  // has in flight.
  static void SetClientSettings(engine::HttpClientSettings settings);
  // Drops the client (cancelling its transfers); the next request makes a new one.
  static void ResetClient();

  // Where the disk cache reads and writes files: a background thread unless set (tests may set
  // an InlineExecutor). The executor must outlive every download; null restores the default.
  static void SetFileExecutor(engine::Executor* executor);
  static engine::Executor& FileExecutor();

  // Back to the defaults: no host, "2", "en", default client settings, background file thread.
  static void Reset();
};

}  // namespace Tesselon::Scripts::Net
