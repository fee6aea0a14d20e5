/*
 * Answers HTTP requests on the loopback address by passing what the library receives through one
 * function. Handle logs a copy of the request, Answer picks a handler or falls back to ServeFile,
 * and Handle turns the resulting ServerResponse into the library's reply. Routes, folder settings
 * and the request log are shared by callers and worker threads under one mutex, which is held for
 * lookups and copies but not while a handler runs or a file is read. Start and Stop change the
 * server, thread and port without that mutex, so calls to them must not overlap.
 */
#include "engine/io/content_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kHost = "127.0.0.1";

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // The size test comes first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values, which a plain char above 127 may be, hence
           // the casts.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The server library adds the peer's addresses as pseudo-headers; they were never sent.
bool IsPseudoHeader(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
         name == "LOCAL_PORT";
}

// Gives the form ServeFile compares with: a leading slash and no trailing one, except for "/"
// itself. "pictures/" becomes "/pictures", and both "" and "//" become "/".
std::string NormalisePrefix(std::string prefix) {
  if (prefix.empty() || prefix.front() != '/') prefix = "/" + prefix;
  while (prefix.size() > 1 && prefix.back() == '/')
    prefix.pop_back();
  return prefix;
}

std::string ContentTypeFor(const fs::path& file) {
  static const std::map<std::string, std::string> kTypes = {
      {".json", "application/json"}, {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"},
      {".png", "image/png"},         {".html", "text/html"}, {".txt", "text/plain"},
      {".wav", "audio/wav"},         {".ogg", "audio/ogg"},
  };
  // Lower-cased before the lookup, so "A.JPG" is found as ".jpg".
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto it = kTypes.find(ext);
  return it != kTypes.end() ? it->second : "application/octet-stream";
}

// Compares whole components, not text, so /data/pics2 is not inside /data/pics. Both paths must
// already be canonical, because ".." and links are not resolved here.
bool IsInside(const fs::path& root, const fs::path& candidate) {
  auto r = root.begin();
  auto c = candidate.begin();
  for (; r != root.end(); ++r, ++c) {
    if (r->empty()) continue;  // a trailing separator of the root
    if (c == candidate.end() || *r != *c) return false;
  }
  return true;
}

// Escapes and Missing stay apart because ServeFile answers the first with 403 and the second with
// 404.
enum class FileLookup { Found, Escapes, Missing };

// The file under `root` named by the URL path tail `relative`.
FileLookup FindFile(const fs::path& root, std::string_view relative, fs::path& found) {
  fs::path joined;
  size_t start = 0;
  // Walks the segments between slashes. For "a/b" the starts are 0 and 2, and the next one, 4, is
  // past the size and ends the loop. An empty tail gives one empty segment and so names the root
  // itself.
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view segment = relative.substr(start, end - start);
    if (segment == ".." || segment.find('\0') != std::string_view::npos ||
        segment.find('\\') != std::string_view::npos)
      return FileLookup::Escapes;
    // Dropping empty segments removes the leading slash that ServeFile leaves after cutting off a
    // prefix, and makes "a//b" the same as "a/b". It also keeps the joined path relative, since
    // appending an absolute path would replace the root.
    if (!segment.empty() && segment != ".") joined /= std::string(segment);
    start = end + 1;
  }
  std::error_code error;
  // The root is resolved too, since it may itself be reached through a link and would then not
  // match the resolved candidate.
  const fs::path realRoot = fs::canonical(root, error);
  if (error) return FileLookup::Missing;
  const fs::path candidate = realRoot / joined;
  if (!fs::exists(candidate, error)) return FileLookup::Missing;
  // A link inside the folder may still point out of it.
  fs::path real = fs::canonical(candidate, error);
  if (error) return FileLookup::Missing;
  if (!IsInside(realRoot, real)) return FileLookup::Escapes;
  // A folder counts as missing: there is no listing and no index page.
  if (!fs::is_regular_file(real, error)) return FileLookup::Missing;
  found = real;
  return FileLookup::Found;
}

}  // namespace

std::string ServerRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsIgnoreCase(key, name)) return value;
  }
  return {};
}

struct ContentServer::Impl {
  mutable std::mutex mutex;
  // Handlers are shared so that a request in progress keeps its own alive while On or OnPrefix
  // replaces or erases the entry.
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const Handler>> routes;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<const Handler>> prefixRoutes;
  fs::path folder;
  std::string prefix = "/";
  // Grows with each request until ClearRequests is called.
  std::vector<ServerRequest> requests;

  // Non-null exactly while the server counts as running; IsRunning, Start and Stop go by it.
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  int port = 0;

  ServerResponse Answer(const ServerRequest& request);
  ServerResponse ServeFile(const ServerRequest& request);
  void Handle(const httplib::Request& in, httplib::Response& out);
};

void ContentServer::Impl::Handle(const httplib::Request& in, httplib::Response& out) {
  ServerRequest request;
  request.method = in.method;
  request.path = in.path;
  request.target = in.target;
  request.body = in.body;
  for (const auto& [name, value] : in.headers) {
    if (!IsPseudoHeader(name)) request.headers.emplace_back(name, value);
  }
  {
    // The lock ends before Answer is called, so a handler may itself call Requests or On without a
    // deadlock, and it finds its own request already in the log.
    std::lock_guard lock(mutex);
    requests.push_back(request);
  }
  ServerResponse response = Answer(request);
  out.status = response.status;
  for (const auto& [name, value] : response.headers)
    out.set_header(name, value);
  // Takes precedence over chunked, and a promise no larger than the body is ignored. With 10 bytes
  // of body and 100 promised, the first call writes 10, and the next, at offset 10, returns false,
  // which makes the library give up the connection.
  if (response.promisedLength > response.body.size()) {
    // The library calls the provider after Handle has returned, so the body must be owned by the
    // lambda. It is shared because std::function needs a copyable callable.
    auto body = std::make_shared<std::string>(std::move(response.body));
    out.set_content_provider(response.promisedLength, response.contentType,
                             [body](size_t offset, size_t, httplib::DataSink& sink) {
                               // Whatever there is, then a closed connection.
                               if (offset < body->size())
                                 return sink.write(body->data() + offset, body->size() - offset);
                               return false;
                             });
  } else if (response.chunked) {
    auto body = std::make_shared<std::string>(std::move(response.body));
    out.set_chunked_content_provider(response.contentType,
                                     [body](size_t offset, httplib::DataSink& sink) {
                                       // A few chunks rather than one, so the client sees the reply
                                       // arrive in parts.
                                       constexpr size_t kChunk = 4096;
                                       if (offset < body->size()) {
                                         // A body of 10000 bytes goes out as 4096, 4096 and 1808;
                                         // the call at offset 10000 then ends the reply. An empty
                                         // body ends at the first call.
                                         const size_t n = std::min(kChunk, body->size() - offset);
                                         return sink.write(body->data() + offset, n);
                                       }
                                       sink.done();
                                       return true;
                                     });
  } else {
    out.set_content(response.body, response.contentType);
  }
}

ServerResponse ContentServer::Impl::Answer(const ServerRequest& request) {
  std::shared_ptr<const Handler> handler;
  {
    std::lock_guard lock(mutex);
    // HEAD is looked up as GET, but the handler still sees "HEAD" in the request. The conditional
    // yields a temporary string, which the reference keeps alive.
    const std::string& method = request.method == "HEAD" ? "GET" : request.method;
    auto it = routes.find({method, request.path});
    if (it != routes.end()) {
      handler = it->second;
    } else {
      size_t longest = 0;
      // For "/a/b/c" both "/a/" (3) and "/a/b/" (5) match and the longer wins. Starting at 0 with
      // >= lets an empty prefix match as a last resort.
      for (const auto& [key, candidate] : prefixRoutes) {
        if (key.first == method && request.path.starts_with(key.second) &&
            key.second.size() >= longest) {
          longest = key.second.size();
          handler = candidate;
        }
      }
    }
  }
  if (handler) {
    try {
      // Runs without the lock, so slow handlers do not hold up other requests.
      return (*handler)(request);
    } catch (const std::exception& e) {
      Log::Error("Content server handler for {0} {1} failed: {2}", request.method, request.path,
                 e.what());
      return ServerResponse::Text(500, "Internal Server Error");
    }
  }
  if (request.method == "GET" || request.method == "HEAD") return ServeFile(request);
  return ServerResponse::Text(404, "Not Found");
}

// Works on copies of the folder and prefix, so a ServeFolder call during a request affects only
// later ones.
ServerResponse ContentServer::Impl::ServeFile(const ServerRequest& request) {
  fs::path root;
  std::string mount;
  {
    std::lock_guard lock(mutex);
    root = folder;
    mount = prefix;
  }
  const ServerResponse notFound = ServerResponse::Text(404, "Not Found");
  if (root.empty()) return notFound;
  std::string_view path = request.path;
  std::string_view relative;
  if (mount == "/") {
    relative = path.substr(1);
  } else if (path.starts_with(mount) &&
             (path.size() == mount.size() || path[mount.size()] == '/')) {
    relative = path.substr(mount.size());
  } else {
    return notFound;
  }
  fs::path file;
  switch (FindFile(root, relative, file)) {
    case FileLookup::Escapes:
      Log::Warning("Content server refused a path outside its folder: {0}", request.path);
      return ServerResponse::Text(403, "Forbidden");
    case FileLookup::Missing:
      return notFound;
    case FileLookup::Found:
      break;
  }
  ReadResult read = ReadFile(file);
  // Also covers a file that disappears between FindFile and the read.
  if (!read.Ok()) return notFound;
  ServerResponse response;
  response.body = read.Text();
  response.contentType = ContentTypeFor(file);
  return response;
}

ContentServer::ContentServer() : impl_(std::make_unique<Impl>()) {}

// Stopping first matters: the workers use the Impl, and destroying a thread that is still joinable
// ends the program.
ContentServer::~ContentServer() {
  Stop();
}

// The folder is not checked here, because each request resolves it afresh. An empty folder turns
// file serving off.
void ContentServer::ServeFolder(std::filesystem::path folder, std::string urlPrefix) {
  std::lock_guard lock(impl_->mutex);
  impl_->folder = std::move(folder);
  impl_->prefix = NormalisePrefix(std::move(urlPrefix));
}

// An empty handler removes the route. Register under "GET" to answer HEAD as well, since a "HEAD"
// key is not looked up.
void ContentServer::On(std::string method, std::string path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  auto key = std::make_pair(std::move(method), std::move(path));
  if (handler) {
    impl_->routes[key] = std::make_shared<const Handler>(std::move(handler));
  } else {
    impl_->routes.erase(key);
  }
}

// The prefix is kept as given and compared as plain text, so "/pic" also matches "/pictures"; end
// it with a slash to mean a folder.
void ContentServer::OnPrefix(std::string method, std::string prefix, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  auto key = std::make_pair(std::move(method), std::move(prefix));
  if (handler) {
    impl_->prefixRoutes[key] = std::make_shared<const Handler>(std::move(handler));
  } else {
    impl_->prefixRoutes.erase(key);
  }
}

// The new server stays local until it is bound, so a failed bind leaves the object stopped and
// Start can be tried again.
bool ContentServer::Start(int port) {
  if (impl_->server) {
    Log::Error("Content server is already running on port {0}", impl_->port);
    return false;
  }
  auto server = std::make_unique<httplib::Server>();
  // Short keep-alive so that Stop never waits long on an idle connection.
  server->set_keep_alive_timeout(1);
  // The library's default also sets SO_REUSEPORT, which would let a second server share the
  // port and take some of its requests; only allow rebinding a port left in TIME_WAIT.
  server->set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  auto handle = [impl = impl_.get()](const httplib::Request& in, httplib::Response& out) {
    impl->Handle(in, out);
  };
  // Matches every path, which leaves the routing to Answer. The library sends HEAD requests to the
  // Get handlers.
  const std::string any = ".*";
  server->Get(any, handle);
  server->Post(any, handle);
  server->Put(any, handle);
  server->Patch(any, handle);
  server->Delete(any, handle);
  server->Options(any, handle);
  int bound = -1;
  if (port == 0) {
    bound = server->bind_to_any_port(kHost);
  } else if (server->bind_to_port(kHost, port)) {
    bound = port;
  }
  if (bound <= 0) {
    Log::Error("Content server cannot bind {0}:{1}", kHost, port);
    return false;
  }
  // Stays valid after the unique_ptr is moved below, because the move transfers ownership and not
  // the object.
  httplib::Server* raw = server.get();
  impl_->thread = std::thread([raw] { raw->listen_after_bind(); });
  // Stop before the loop has begun would be missed by the library, so wait for it here.
  for (int i = 0; i < 2000 && !raw->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  impl_->server = std::move(server);
  // Must be set before the log line, as BaseUrl reads it.
  impl_->port = bound;
  Log::Info("Content server listening on {0}", BaseUrl());
  return true;
}

// The order matters: stop ends the listening loop, join waits until the thread has left the
// server, and only then is the server destroyed. A handler must not call this, since the join
// would wait for that same handler. Routes and the request log survive, so a later Start serves
// them again.
void ContentServer::Stop() {
  if (!impl_->server) return;
  impl_->server->stop();
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_->server.reset();
  impl_->port = 0;
}

bool ContentServer::IsRunning() const {
  return impl_->server != nullptr;
}

int ContentServer::Port() const {
  return impl_->port;
}

std::string ContentServer::BaseUrl() const {
  return Format("http://{0}:{1}", kHost, impl_->port);
}

// Returns a copy, so the caller can walk it while new requests arrive.
std::vector<ServerRequest> ContentServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

void ContentServer::ClearRequests() {
  std::lock_guard lock(impl_->mutex);
  impl_->requests.clear();
}

}  // namespace engine
