#pragma once
// TextureCache: the texture service's store of picture textures keyed by URL (exactly as the
// caller passed it, without the size). Evictable entries sit in a least-recently-used order of at
// most MaxCacheCount URLs; each insertion into a full order evicts the oldest one and queues its
// texture for destruction, which the service carries out at its own pace. Kept-alive entries
// (banner pages, collection covers) are in the map only and are never evicted. Main thread only.

#include <cstddef>
#include <deque>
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

  // Takes one texture off the destruction queue and destroys it if it still exists; false when
  // the queue was empty.
  bool DestroyNextPending();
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
  std::deque<engine::Handle<engine::Texture>> pendingDestroyQueue;
};

}  // namespace Veltrane::TesselonEngine::Services
