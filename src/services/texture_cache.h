#pragma once
// TextureCache: the texture service's store of picture textures keyed by URL (exactly as the
// caller passed it, without the size). Evictable entries sit in a least-recently-used order of at
// most MaxCacheCount URLs; each insertion into a full order evicts the oldest one and queues its
// texture for destruction, which the service carries out at its own pace. Kept-alive entries
// (banner pages, collection covers) are in the map only and are never evicted. Main thread only.
//
// A texture some screen still shows is never destroyed under it: its destruction waits (it goes
// back to the end of the queue) until nothing shows it, and a request for its URL meanwhile takes
// it back into the cache instead of loading the picture again.

#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/texture.h"

namespace Veltrane::TesselonEngine::Services {

class TextureCache {
 public:
  static constexpr int kMaxCacheCount = 200;

  // Entries of the eviction order.
  int MaxCacheCount = kMaxCacheCount;

  // The cached texture of url, or a null handle on a miss. A hit moves url to the newest end of
  // the order (adding it when it was kept alive) unless isDontDestroy. An entry whose texture was
  // destroyed elsewhere is dropped and counts as a miss, so the picture is loaded again.
  engine::Handle<engine::Texture> Touch(const std::string& url, bool isDontDestroy);
  // Whether a live texture is cached for url.
  bool Contains(const std::string& url) const;

  // Evicts the oldest URL when the order is full, then stores texture under url unless url is
  // already cached. False when it was not stored: the caller's texture then belongs to nobody
  // here.
  bool SetTextureCache(const std::string& url, engine::Handle<engine::Texture> texture);
  // A kept-alive entry: in the map only, never evicted; false when url is already cached.
  bool SetKeptTexture(const std::string& url, engine::Handle<engine::Texture> texture);

  // Whether a texture is still shown somewhere.
  using InUse = std::function<bool(const engine::Handle<engine::Texture>&)>;

  // Takes one texture off the destruction queue and destroys it if it still exists, unless
  // inUse says it is shown: then it goes back to the end of the queue. False when the queue was
  // empty.
  bool DestroyNextPending(const InUse& inUse = {});
  size_t PendingDestroyCount() const { return pendingDestroyQueue.size(); }

  // Oldest first.
  std::vector<std::string> Order() const { return {cacheOrder.begin(), cacheOrder.end()}; }
  size_t Count() const { return textureCacheDict.size(); }

 private:
  // An entry whose texture was destroyed elsewhere counts as absent.
  void DropIfDead(const std::string& url);
  void RemoveFromOrder(const std::string& url);

  std::list<std::string> cacheOrder;  // eviction order, oldest first
  std::unordered_map<std::string, engine::Handle<engine::Texture>> textureCacheDict;
  // A texture waiting for destruction, by the URL it was cached under.
  struct Pending {
    std::string url;
    engine::Handle<engine::Texture> texture;
  };
  // Takes a live texture of url back off the destruction queue; null when there is none.
  engine::Handle<engine::Texture> Reclaim(const std::string& url);

  std::deque<Pending> pendingDestroyQueue;
};

}  // namespace Veltrane::TesselonEngine::Services
