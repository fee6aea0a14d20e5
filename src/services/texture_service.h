#pragma once
// TextureService: turns picture URLs into textures for the screens, at a pace that keeps any one
// frame light. Requests queue up; each frame starts at most maxLoadPerFrame (2) of them, hands at
// most maxCallbackPerFrame (1) finished load back every callbackInterval (0.03 s) and destroys
// one texture evicted from the cache every destroyInterval (0.1 s). The cache (TextureCache)
// keeps at most 200 evictable textures by URL, least recently requested first out; an evicted
// texture is destroyed only once no picture view (RawImage) shows it any more.
//
// One per scene: the first instance created wins, and a later one destroys its own object at once
// and does nothing else. Main thread only; a load's continuation resumes on the main thread.
//
// A load fails (log line "Fail LoadTexture :" + message + URL, callback with a null handle) when
// the downloader fails or the bytes are not a picture; no placeholder texture is ever handed out.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/render/texture.h"
#include "services/texture_cache.h"
#include "services/texture_service_loader.h"

namespace Veltrane::TesselonEngine::Services {

class TextureService : public engine::Component {
 public:
  using TextureCallback = std::function<void(engine::Handle<engine::Texture>)>;

  // The live instance, or null.
  static TextureService* Instance();

  // Where every instance gets picture bytes from. Without one, every load fails with the message
  // "No picture loader".
  static void SetPictureLoader(PictureLoader loader);

  // Editor values.
  float destroyInterval = 0.1f;
  int maxLoadPerFrame = 2;
  float callbackInterval = 0.03f;
  int maxCallbackPerFrame = 1;

  // A cached URL calls onLoaded at once, inside this call (refreshing its place in the order
  // unless isDontDestroy); any other is queued and called back in a later frame, with null after
  // a failure. An empty URL logs "TextureService GetTexture url is null or empty" and never calls
  // back. size only shapes the download (512 thumbnails, 0 the full picture). Two requests of one
  // URL before the first is done are both loaded; the second texture is not cached.
  void RequestTexture(const std::string& url, int size, bool isDontDestroy,
                      TextureCallback onLoaded);
  // Whether a live texture is cached for url.
  bool IsCacheTexture(const std::string& url) const;
  // The texture of a built-in picture ("PrePic/" + picId), loaded once and kept; null for an id
  // that is not built in or a picture that cannot be read.
  engine::Handle<engine::Texture> GetTextureByPicId(const std::string& picId);
  // RequestTexture's cache rules without the queue and the pacing: completes with the texture
  // (null after a failure) as soon as it is loaded; cancelled when the load broke or the service
  // went away first.
  engine::Task<engine::Handle<engine::Texture>> GetTexture(const std::string& url, int size,
                                                           bool isDontDestroy);

  TextureCache& Cache() { return cache_; }
  const TextureCache& Cache() const { return cache_; }
  size_t PendingLoadCount() const { return pendingLoadQueue.size(); }
  size_t PendingCallbackCount() const { return pendingCallbackQueue.size(); }

 protected:
  void OnCreated() override;
  void OnDisposed() override;
  void OnFrame() override;

 private:
  struct LoadRequest {
    std::string url;
    int size = 0;
    bool isDontDestroy = false;
    TextureCallback onLoaded;
  };

  static engine::Handle<TextureService>& InstanceHandle();
  static PictureLoader& Loader();

  // The texture or null; nullopt when the load broke (with a log line) or the service went away.
  using LoadDone = std::function<void(std::optional<engine::Handle<engine::Texture>>)>;

  // Downloads, decodes and caches; `done` runs on the main thread.
  void StartLoad(const std::string& url, int size, bool isDontDestroy, LoadDone done);
  engine::Handle<engine::Texture> FinishLoad(const std::string& url, bool isDontDestroy,
                                             const PictureLoadResult& result);

  TextureCache cache_;
  float destroyTimer = 0;
  std::deque<LoadRequest> pendingLoadQueue;
  float callbackTimer = 0;
  std::deque<std::function<void()>> pendingCallbackQueue;
  std::map<std::string, engine::Handle<engine::Texture>> builtInTextures_;
};

}  // namespace Veltrane::TesselonEngine::Services
