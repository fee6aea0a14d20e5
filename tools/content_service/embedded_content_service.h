#pragma once
// The embedded content service: the demo catalogue served on 127.0.0.1 through the engine's
// loopback server, so the game plays offline through the same client a real host would use.
//
// Routes (under "/app-api/api/"): GET "category/list", GET "category/my_favourite", POST
// "item/list" {categoryId, pageNum, pageSize}, POST "item/daily/list" {startTime, endTime}, POST
// "banner/home" {date}; GET "/pictures/<code>.jpg" with its "<code>_512x512.jpg" thumbnail; and
// GET "/PrePic/<code>.jpg" (and its thumbnail) for the eight built-in pictures the app ships.
// A request body that is not the route's JSON gets 400. Each request is logged in one line:
// "Content service: <method> <path> -> <status> (<bytes> bytes)", with the fault when one was
// injected. The dates are counted from the day Start ran.
//
// Pictures come from the folder the build filled, else from the cache folder given to Start,
// where a missing one is painted on first request (and, when the build's folder is missing or
// incomplete, in the background from the first pages on). Start itself paints nothing.
//
// Faults, for tests: per route, a fault that the later requests of it meet (all until cleared, or
// a given number); and SetDown, which closes the port (connections are refused) until
// SetDown(false) opens it again.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "tools/demo_catalogue/demo_date.h"

namespace engine {
class ContentServer;
struct ServerRequest;
struct ServerResponse;
}  // namespace engine

namespace TesselonTools {

class ContentReplies;
class DemoPictureStore;

enum class ContentRoute {
  CategoryList,
  Collections,
  PicturePage,
  DailyList,
  HomeBanner,
  Pictures,
  BuiltInPictures,
};

enum class ContentFault {
  None,
  Slow,         // answers after SlowDelay(), well beyond a short client time-out
  ServerError,  // 500 with a short text body
  Truncated,    // 200 with the first half of the body only, its length consistent
  CutOff,       // 200 whose Content-Length promises the whole body; the connection closes midway
  EmptyBody,    // 200 with no body
  NotAnImage,   // 200 "image/jpeg" whose body is an HTML page
};

struct ContentServiceOptions {
  // The folder the build filled with pictures; empty: none.
  std::filesystem::path prebuiltPictures;
  // Paint missing pictures in the background after Start.
  bool warmUp = true;
  // The painted size of a full picture; the thumbnail is half of it.
  int pictureSize = 1024;
  // The day the dates are counted from; nothing: today's local date.
  std::optional<Demo::Date> today;

  // The build's folder (or TESSELON_DEMO_PICTURES), warm-up on.
  static ContentServiceOptions Defaults();
};

class EmbeddedContentService {
 public:
  static constexpr const char* kApiPrefix = "/app-api/api/";

  EmbeddedContentService();
  ~EmbeddedContentService();
  EmbeddedContentService(const EmbeddedContentService&) = delete;
  EmbeddedContentService& operator=(const EmbeddedContentService&) = delete;

  // Serves the demo catalogue; its generated pictures live under `cacheFolder`. False, with a
  // log line, when the server cannot start.
  bool Start(const std::filesystem::path& cacheFolder);
  bool Start(const std::filesystem::path& cacheFolder, ContentServiceOptions options);
  void Stop();
  // "http://127.0.0.1:<port>" (also while SetDown holds the port closed), or "" when not started.
  std::string BaseUrl() const;
  // The server itself (tests read its request log).
  engine::ContentServer& Server();
  // The day the dates are counted from.
  Demo::Date Today() const;

  // The fault every later request of the route meets; with times > 0, only the next `times`
  // requests meet it (a retry after them succeeds). ContentFault::None clears the route.
  void SetFault(ContentRoute route, ContentFault fault, int times = 0);
  void ClearFaults();
  void SetSlowDelay(std::chrono::milliseconds delay);
  std::chrono::milliseconds SlowDelay() const;
  // Closes (true) or reopens (false) the port; false when it cannot be reopened.
  bool SetDown(bool down);

 private:
  engine::ServerResponse Answer(ContentRoute route, const engine::ServerRequest& request);
  engine::ServerResponse Route(ContentRoute route, const engine::ServerRequest& request);
  engine::ServerResponse ApplyFault(ContentFault fault, engine::ServerResponse response);
  void Register();
  // Waits the slow delay; ends early when the service stops or the fault is cleared.
  void WaitSlow();

  std::unique_ptr<engine::ContentServer> server_;
  std::unique_ptr<ContentReplies> replies_;
  std::unique_ptr<DemoPictureStore> pictures_;
  int port_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  struct FaultPlan {
    ContentFault fault = ContentFault::None;
    int remaining = 0;  // 0: until cleared
  };
  std::map<ContentRoute, FaultPlan> faults_;
  std::chrono::milliseconds slowDelay_{3000};
  unsigned wakeSerial_ = 0;
};

}  // namespace TesselonTools
