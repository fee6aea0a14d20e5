/*
 * Runs the demo catalogue behind a loopback HTTP server: a request to a registered route reaches
 * Answer, which takes the route's pending fault, has Route build the normal reply and lets
 * ApplyFault delay or spoil it. Start opens the port, creates the reply builder and the picture
 * store, and only then registers the handlers that use them; Stop halts the server before it
 * destroys both. mutex_ guards the fault plans, the slow delay and the wake serial. port_ stays
 * set while SetDown holds the server closed, so the same port can be opened again.
 */
#include "tools/content_service/embedded_content_service.h"

#include <algorithm>
#include <exception>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/built_in_pictures.h"
#include "content/category_picture_local_data.h"
#include "engine/core/log.h"
#include "engine/io/content_server.h"
#include "tools/content_service/content_replies.h"
#include "tools/content_service/demo_picture_store.h"
#include "tools/demo_catalogue/demo_catalogue.h"

namespace TesselonTools {
namespace {

using Json = nlohmann::json;
using engine::ServerRequest;
using engine::ServerResponse;

// How many pictures of each leading category the warm-up paints before the rest.
constexpr int kFirstPageSize = 60;
constexpr const char* kBuiltInPicturePath = "/PrePic/";

// A built-in picture's file: "<code>.jpg" is the full picture, "<code>_512x512.jpg" the
// thumbnail; only the eight shipped codes.
std::optional<std::string> BuiltInPicture(std::string_view name) {
  constexpr std::string_view kJpg = ".jpg", kThumbnail = "_512x512";
  if (!name.ends_with(kJpg)) return std::nullopt;
  std::string_view code = name.substr(0, name.size() - kJpg.size());
  const bool thumbnail = code.ends_with(kThumbnail);
  if (thumbnail) code.remove_suffix(kThumbnail.size());
  // The code is checked before the loader sees it, so a requested name outside the shipped set
  // ends here.
  if (!Veltrane::TesselonEngine::Data::CategoryPictureLocalData::HasPreSetPic(code))
    return std::nullopt;
  const std::vector<std::uint8_t> bytes =
      Veltrane::TesselonEngine::Data::LoadBuiltInPicture(code, !thumbnail);
  if (bytes.empty()) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

const char* FaultName(ContentFault fault) {
  switch (fault) {
    case ContentFault::None:
      return "";
    case ContentFault::Slow:
      return "slow";
    case ContentFault::ServerError:
      return "server error";
    case ContentFault::Truncated:
      return "truncated";
    case ContentFault::CutOff:
      return "cut off";
    case ContentFault::EmptyBody:
      return "empty body";
    case ContentFault::NotAnImage:
      return "not an image";
  }
  return "?";
}

ServerResponse JsonReply(int status, const ContentReplies::Json& body) {
  ServerResponse response;
  response.status = status;
  response.body = body.dump();
  response.contentType = "application/json;charset=utf-8";
  return response;
}

ServerResponse BadRequest(const std::string& why) {
  return JsonReply(400, ContentReplies::Error(400, why));
}

// The request's JSON object, or nullopt (with `why`) when it is not one.
std::optional<Json> BodyObject(const ServerRequest& request, std::string& why) {
  // The false argument turns parse exceptions off: malformed text gives a discarded value and so a
  // 400, where an exception would end as a 500 in Answer.
  Json body = Json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) {
    why = "the body is not a JSON object";
    return std::nullopt;
  }
  return body;
}

// Writes out only on success. The number must be written as an integer: 3 passes, while 3.0 and
// "3" are refused.
bool ReadInteger(const Json& body, const char* key, int64_t& out, std::string& why) {
  auto it = body.find(key);
  if (it == body.end() || !it->is_number_integer()) {
    why = std::string("\"") + key + "\" must be an integer";
    return false;
  }
  out = it->get<int64_t>();
  return true;
}

// A missing key, a value that is not a string and text that does not parse all leave date empty
// and share one message. Testing is_string first keeps get from throwing.
bool ReadDate(const Json& body, const char* key, Demo::Date& out, std::string& why) {
  auto it = body.find(key);
  std::optional<Demo::Date> date;
  if (it != body.end() && it->is_string()) date = Demo::Date::Parse(it->get<std::string>());
  if (!date) {
    why = std::string("\"") + key + "\" must be a date \"yyyy-MM-dd\"";
    return false;
  }
  out = *date;
  return true;
}

}  // namespace

ContentServiceOptions ContentServiceOptions::Defaults() {
  ContentServiceOptions options;
  options.prebuiltPictures = DemoPictureStore::DefaultPrebuiltFolder();
  return options;
}

EmbeddedContentService::EmbeddedContentService()
    : server_(std::make_unique<engine::ContentServer>()) {}

EmbeddedContentService::~EmbeddedContentService() {
  Stop();
}

bool EmbeddedContentService::Start(const std::filesystem::path& cacheFolder) {
  return Start(cacheFolder, ContentServiceOptions::Defaults());
}

bool EmbeddedContentService::Start(const std::filesystem::path& cacheFolder,
                                   ContentServiceOptions options) {
  if (server_->IsRunning()) {
    engine::Log::Error("Content service is already running on {0}", BaseUrl());
    return false;
  }
  // Port 0 lets the system choose a free port. The reply builder is created afterwards because its
  // picture URLs contain the chosen number.
  if (!server_->Start(0)) return false;
  port_ = server_->Port();
  const Demo::DemoCatalogue& catalogue = Demo::DemoCatalogue::Get();
  replies_ = std::make_unique<ContentReplies>(catalogue, server_->BaseUrl(),
                                              options.today.value_or(Demo::Date::Today()));
  pictures_ = std::make_unique<DemoPictureStore>(catalogue, options.prebuiltPictures, cacheFolder,
                                                 options.pictureSize);
  Register();
  const bool prebuilt = pictures_->PrebuiltComplete();
  engine::Log::Info("Content service on {0}: {1} pictures in {2} categories, pictures {3}",
                    BaseUrl(), catalogue.Pictures().size(), catalogue.Categories().size(),
                    prebuilt ? "from " + options.prebuiltPictures.string()
                             : "painted on demand into " + cacheFolder.string());
  if (!prebuilt && options.warmUp) {
    // The pictures the app asks for first, then the rest.
    std::vector<size_t> order;
    // Keeps the first position of each index: adding 5, 2 and then 2, 7 gives 5, 2, 7. A picture
    // in both leading categories is therefore queued once, and the closing loop over the catalogue
    // appends only those not yet listed.
    auto add = [&order](size_t index) {
      if (std::find(order.begin(), order.end(), index) == order.end()) order.push_back(index);
    };
    for (int32_t id :
         {Demo::DemoCatalogue::kForYouCategoryId, Demo::DemoCatalogue::kNewCategoryId}) {
      const Demo::DemoCategory* category = catalogue.FindCategory(id);
      for (size_t i = 0; category != nullptr && i < category->pictures.size() &&
                         i < static_cast<size_t>(kFirstPageSize);
           ++i)
        add(category->pictures[i]);
    }
    for (size_t i = 0; i < catalogue.Pictures().size(); ++i)
      add(i);
    pictures_->StartWarmUp(std::move(order));
  }
  return true;
}

// The serial is raised first so that a handler in WaitSlow returns without sitting out its delay.
// The server stops before pictures_ and replies_ are reset because its handlers use them. Fault
// plans and the slow delay are kept for a later Start.
void EmbeddedContentService::Stop() {
  {
    std::lock_guard lock(mutex_);
    ++wakeSerial_;
  }
  wake_.notify_all();
  if (pictures_) pictures_->StopWarmUp();
  server_->Stop();
  pictures_.reset();
  replies_.reset();
  port_ = 0;
}

std::string EmbeddedContentService::BaseUrl() const {
  return port_ != 0 ? "http://127.0.0.1:" + std::to_string(port_) : std::string();
}

engine::ContentServer& EmbeddedContentService::Server() {
  return *server_;
}

// Before Start and after Stop there is no fixed day, so this falls back to the current date.
Demo::Date EmbeddedContentService::Today() const {
  return replies_ ? replies_->Today() : Demo::Date::Today();
}

// A new plan replaces the route's old one together with its count. Negative times become 0, which
// means until cleared.
void EmbeddedContentService::SetFault(ContentRoute route, ContentFault fault, int times) {
  std::lock_guard lock(mutex_);
  if (fault == ContentFault::None) {
    faults_.erase(route);
  } else {
    faults_[route] = {fault, std::max(0, times)};
  }
}

// Besides dropping the plans, this wakes requests already waiting in WaitSlow, which then send
// their normal reply.
void EmbeddedContentService::ClearFaults() {
  {
    std::lock_guard lock(mutex_);
    faults_.clear();
    ++wakeSerial_;
  }
  wake_.notify_all();
}

void EmbeddedContentService::SetSlowDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  slowDelay_ = delay;
}

std::chrono::milliseconds EmbeddedContentService::SlowDelay() const {
  std::lock_guard lock(mutex_);
  return slowDelay_;
}

// Going down keeps port_, the replies and the picture store, and a running warm-up continues.
// Reopening asks for the same port number, so URLs already handed out stay valid. Without a
// started service there is no port to reopen and the result is false.
bool EmbeddedContentService::SetDown(bool down) {
  if (port_ == 0) return false;
  if (down) {
    server_->Stop();
    engine::Log::Info("Content service on port {0} is down", port_);
    return true;
  }
  if (server_->IsRunning()) return true;
  if (!server_->Start(port_)) return false;
  Register();
  return true;
}

// The serial is compared with its value on entry, so a spurious wake-up does not end the wait:
// entering at 4, it ends early once Stop or ClearFaults makes it 5. The lock is released while
// waiting, so other requests can go on.
void EmbeddedContentService::WaitSlow() {
  std::unique_lock lock(mutex_);
  const unsigned serial = wakeSerial_;
  wake_.wait_for(lock, slowDelay_, [&] { return wakeSerial_ != serial; });
}

void EmbeddedContentService::Register() {
  const std::string api = kApiPrefix;
  auto route = [this](ContentRoute which) {
    // The route is captured by value because the handler outlives this call.
    return [this, which](const ServerRequest& request) { return Answer(which, request); };
  };
  server_->On("GET", api + "category/list", route(ContentRoute::CategoryList));
  server_->On("GET", api + "category/my_favourite", route(ContentRoute::Collections));
  server_->On("POST", api + "item/list", route(ContentRoute::PicturePage));
  server_->On("POST", api + "item/daily/list", route(ContentRoute::DailyList));
  server_->On("POST", api + "banner/home", route(ContentRoute::HomeBanner));
  server_->OnPrefix("GET", ContentReplies::kPicturePath, route(ContentRoute::Pictures));
  server_->OnPrefix("GET", kBuiltInPicturePath, route(ContentRoute::BuiltInPictures));
}

ServerResponse EmbeddedContentService::Answer(ContentRoute route, const ServerRequest& request) {
  ContentFault fault = ContentFault::None;
  {
    std::lock_guard lock(mutex_);
    if (auto it = faults_.find(route); it != faults_.end()) {
      fault = it->second.fault;
      // With times 2, the first request leaves 1 and the second reaches 0 and erases the plan, so
      // the third is answered normally. A plan starting at 0 skips the countdown and stays. The
      // fault is copied out beforehand because erase destroys the entry.
      if (it->second.remaining > 0 && --it->second.remaining == 0) faults_.erase(it);
    }
  }
  ServerResponse response;
  try {
    // Route runs first even when a fault will replace its reply, so a missing picture is still
    // painted under a server error. The mutex is already released here; WaitSlow locks it again.
    response = ApplyFault(fault, Route(route, request));
  } catch (const std::exception& e) {
    engine::Log::Error("Content service: {0} {1} failed: {2}", request.method, request.path,
                       e.what());
    response = JsonReply(500, ContentReplies::Error(500, "internal error"));
  }
  const std::string tag =
      fault == ContentFault::None ? "" : std::string(" [") + FaultName(fault) + "]";
  engine::Log::Info("Content service: {0} {1} -> {2} ({3} bytes){4}", request.method, request.path,
                    response.status, response.body.size(), tag);
  return response;
}

// Truncated, CutOff and EmptyBody change the body but keep the status Route gave, so a 404 stays a
// 404.
ServerResponse EmbeddedContentService::ApplyFault(ContentFault fault, ServerResponse response) {
  switch (fault) {
    case ContentFault::None:
      break;
    case ContentFault::Slow:
      WaitSlow();
      break;
    case ContentFault::ServerError:
      return ServerResponse::Text(500, "Internal Server Error");
    case ContentFault::Truncated:
      response.body.resize(response.body.size() / 2);
      break;
    case ContentFault::CutOff:
      // The length must be taken before the body shrinks: 101 bytes are promised and 50 are kept.
      // Truncated also keeps 50 but promises nothing more.
      response.promisedLength = response.body.size();
      response.body.resize(response.body.size() / 2);
      break;
    case ContentFault::EmptyBody:
      response.body.clear();
      break;
    case ContentFault::NotAnImage:
      response.status = 200;
      response.contentType = "image/jpeg";
      response.body = "<html><body><h1>Service temporarily unavailable</h1></body></html>";
      break;
  }
  return response;
}

ServerResponse EmbeddedContentService::Route(ContentRoute route, const ServerRequest& request) {
  std::string why;
  switch (route) {
    case ContentRoute::CategoryList:
      return JsonReply(200, replies_->CategoryList());
    case ContentRoute::Collections:
      return JsonReply(200, replies_->Collections());
    case ContentRoute::PicturePage: {
      std::optional<Json> body = BodyObject(request, why);
      int64_t categoryId = 0, pageNum = 0, pageSize = 0;
      // The checks stop at the first failure, so why describes the first bad field, and body is
      // not dereferenced when it is empty.
      if (!body || !ReadInteger(*body, "categoryId", categoryId, why) ||
          !ReadInteger(*body, "pageNum", pageNum, why) ||
          !ReadInteger(*body, "pageSize", pageSize, why))
        return BadRequest(why);
      if (pageNum < 1 || pageSize < 1) return BadRequest("pageNum and pageSize start at 1");
      // Without this check the cast below could land on a real category: 4294967297 would narrow
      // to 1.
      if (categoryId < INT32_MIN || categoryId > INT32_MAX) categoryId = 0;  // no such category
      // An oversized page is cut without an error: a pageSize of 1000 is served as 200.
      return JsonReply(200,
                       replies_->PicturePage(static_cast<int32_t>(categoryId), pageNum,
                                             std::min(pageSize, ContentReplies::kMaxPageSize)));
    }
    case ContentRoute::DailyList: {
      std::optional<Json> body = BodyObject(request, why);
      Demo::Date start, end;
      if (!body || !ReadDate(*body, "startTime", start, why) ||
          !ReadDate(*body, "endTime", end, why))
        return BadRequest(why);
      return JsonReply(200, replies_->DailyList(start, end));
    }
    case ContentRoute::HomeBanner: {
      std::optional<Json> body = BodyObject(request, why);
      Demo::Date date;
      if (!body || !ReadDate(*body, "date", date, why)) return BadRequest(why);
      return JsonReply(200, replies_->HomeBanner(date));
    }
    case ContentRoute::Pictures:
    case ContentRoute::BuiltInPictures: {
      const bool builtIn = route == ContentRoute::BuiltInPictures;
      // The handler is registered for this prefix, so the path is at least that long:
      // "/pictures/abc.jpg" leaves "abc.jpg".
      const std::string name = request.path.substr(
          std::string(builtIn ? kBuiltInPicturePath : ContentReplies::kPicturePath).size());
      std::optional<std::string> bytes;
      // A name with a further slash is not looked up; bytes stays empty and the reply is 404, the
      // same as for an unknown name or a picture that could not be painted.
      if (name.find('/') == std::string::npos)
        bytes = builtIn ? BuiltInPicture(name) : pictures_->Read(name);
      if (!bytes) return ServerResponse::Text(404, "Not Found");
      ServerResponse response;
      response.body = std::move(*bytes);
      response.contentType = "image/jpeg";
      return response;
    }
  }
  return ServerResponse::Text(404, "Not Found");
}

}  // namespace TesselonTools
