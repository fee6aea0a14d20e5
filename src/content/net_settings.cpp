/*
 * Keeps the content layer's settings in one lazily built State and decides which URLs may be
 * requested. The setters and getters work on that object, and the HTTP client is made from the
 * stored settings when first asked for. Host and URL checks share SplitUrl, so both judge a URL by
 * the same reading of its scheme and host. Changing the client settings or resetting drops the
 * client, and the next request builds another.
 */
#include "content/net_settings.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"

namespace Tesselon::Scripts::Net {
namespace {

struct State {
  std::string host;
  std::string appId = NetSettings::kDefaultAppIdHeader;
  std::function<std::string()> language;
  engine::HttpClientSettings clientSettings = NetSettings::DefaultClientSettings();
  // Null until Client() is called, and again after each reset.
  std::unique_ptr<engine::HttpClient> client;
  engine::Executor* fileExecutor = nullptr;
};

State& Settings() {
  // The dispatcher must outlive the client: a client dropped at exit cancels its transfers, and
  // their continuations are posted to the dispatcher.
  static const bool dispatcherFirst = (engine::MainThreadDispatcher::Main(), true);
  (void)dispatcherFirst;
  // Statics are destroyed in the reverse of the order in which they were completed, so this one,
  // built after the dispatcher, goes first.
  static State state;
  return state;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

struct UrlParts {
  std::string scheme;  // lower case
  std::string host;    // lower case, brackets of an IPv6 literal kept
  std::string rest;    // path, query and fragment, from the first "/", "?" or "#"
};

std::optional<UrlParts> SplitUrl(std::string_view url) {
  const size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  UrlParts parts;
  parts.scheme = Lower(url.substr(0, colon));
  std::string_view after = url.substr(colon + 3);
  // The authority is cut off before the "@" test, so an "@" in a path or query does not get a URL
  // refused.
  const size_t end = after.find_first_of("/?#");
  std::string_view authority = after.substr(0, end);
  parts.rest = end == std::string_view::npos ? "" : std::string(after.substr(end));
  // Userinfo could dress a remote host up as a loopback one ("http://127.0.0.1@far.example").
  if (authority.find('@') != std::string_view::npos) return std::nullopt;
  std::string_view host = authority;
  // An IPv6 literal has colons of its own, so the closing bracket ends the host, not the first
  // colon: "[::1]:80" gives "[::1]".
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view port = host.substr(close + 1);
    // Text after the bracket has to be a port; "[::1].example" is refused here.
    if (!port.empty() && port.front() != ':') return std::nullopt;
    host = host.substr(0, close + 1);
  } else {
    host = host.substr(0, host.find(':'));
  }
  if (host.empty()) return std::nullopt;
  parts.host = Lower(host);
  return parts;
}

bool IsLoopbackHost(const std::string& host) {
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

bool NetSettings::IsValidContentHost(std::string_view host) {
  std::string value(host);
  while (!value.empty() && value.back() == '/')
    value.pop_back();
  const std::optional<UrlParts> parts = SplitUrl(value);
  return parts && parts->rest.empty() && IsAllowedUrl(value);
}

bool NetSettings::SetContentHost(std::string_view host) {
  std::string value(host);
  // Trimmed here as well as in the check, because this copy is the one that gets stored.
  while (!value.empty() && value.back() == '/')
    value.pop_back();
  if (!IsValidContentHost(value)) {
    engine::Log::Error("Content host refused (https, or http to a loopback host): " +
                       std::string(host));
    return false;
  }
  Settings().host = std::move(value);
  return true;
}

// Refers to the stored string itself, so a later SetContentHost or Reset changes what a held
// reference shows.
const std::string& NetSettings::ContentHost() {
  return Settings().host;
}

void NetSettings::SetAppIdHeader(std::string value) {
  Settings().appId = std::move(value);
}

const std::string& NetSettings::AppIdHeader() {
  return Settings().appId;
}

void NetSettings::SetLanguageProvider(std::function<std::string()> provider) {
  Settings().language = std::move(provider);
}

std::string NetSettings::CurrentLanguage() {
  const auto& provider = Settings().language;
  // Calling an empty std::function throws, so an unset provider is tested for first.
  if (!provider) return kDefaultLanguage;
  std::string code = provider();
  return code.empty() ? std::string(kDefaultLanguage) : code;
}

bool NetSettings::IsAllowedUrl(std::string_view url) {
  const std::optional<UrlParts> parts = SplitUrl(url);
  if (!parts) return false;
  if (parts->scheme == "https") return true;
  return parts->scheme == "http" && IsLoopbackHost(parts->host);
}

// The reference dies with the client: SetClientSettings, ResetClient and Reset all destroy it, so
// fetch it anew for each use.
engine::HttpClient& NetSettings::Client() {
  State& state = Settings();
  if (!state.client) {
    state.client = std::make_unique<engine::HttpClient>(state.clientSettings);
  }
  return *state.client;
}

void NetSettings::SetClientSettings(engine::HttpClientSettings settings) {
  // The client takes its settings when constructed, so one already built must be dropped for new
  // ones to count.
  Settings().clientSettings = settings;
  ResetClient();
}

void NetSettings::ResetClient() {
  Settings().client.reset();
}

void NetSettings::SetFileExecutor(engine::Executor* executor) {
  Settings().fileExecutor = executor;
}

engine::Executor& NetSettings::FileExecutor() {
  if (Settings().fileExecutor) return *Settings().fileExecutor;
  engine::MainThreadDispatcher::Main();  // outlives the pool, whose jobs post to it
  // One thread means that file jobs given to this pool do not overlap. It is created the first
  // time no executor is set, and stays until exit even if one is set later.
  static engine::ThreadPoolExecutor pool(1);
  return pool;
}

// Destroys the client too, so transfers still running are cancelled.
void NetSettings::Reset() {
  State& state = Settings();
  state.host.clear();
  state.appId = kDefaultAppIdHeader;
  state.language = nullptr;
  state.clientSettings = DefaultClientSettings();
  state.client.reset();
  state.fileExecutor = nullptr;
}

}  // namespace Tesselon::Scripts::Net
