/*
 * Moves a texture between three places: the map together with the eviction order, the map alone,
 * or the destruction queue. SetTextureCache pushes the oldest entry into that queue, Touch can
 * pull it back out through Reclaim, and DestroyNextPending ends its life. Touch and both setters
 * call DropIfDead before they trust the map, since a handle kept here can outlive its texture.
 */
#include "services/texture_cache.h"

#include <algorithm>

namespace Veltrane::TesselonEngine::Services {

engine::Handle<engine::Texture> TextureCache::Touch(const std::string& url, bool isDontDestroy) {
  DropIfDead(url);
  auto found = textureCacheDict.find(url);
  if (found == textureCacheDict.end()) {
    // Evicted but still shown: back into the cache rather than a second copy of the picture.
    engine::Handle<engine::Texture> reclaimed = Reclaim(url);
    if (!reclaimed) return {};
    if (isDontDestroy) {
      SetKeptTexture(url, reclaimed);
    } else {
      SetTextureCache(url, reclaimed);
    }
    return reclaimed;
  }
  // A kept-alive entry asked for without isDontDestroy joins the order here and can be evicted
  // from then on.
  if (!isDontDestroy) {
    RemoveFromOrder(url);
    cacheOrder.push_back(url);
  }
  return found->second;
}

bool TextureCache::Contains(const std::string& url) const {
  auto found = textureCacheDict.find(url);
  return found != textureCacheDict.end() && found->second.IsAlive();
}

bool TextureCache::SetTextureCache(const std::string& url,
                                   engine::Handle<engine::Texture> texture) {
  // With MaxCacheCount at 200 and 200 URLs in the order, the front one leaves and a new one makes
  // 200 again. The empty check protects front() when the limit is 0.
  if (!cacheOrder.empty() && static_cast<int>(cacheOrder.size()) >= MaxCacheCount) {
    const std::string oldest = cacheOrder.front();
    cacheOrder.pop_front();
    auto evicted = textureCacheDict.find(oldest);
    if (evicted != textureCacheDict.end()) {
      if (evicted->second.IsAlive()) pendingDestroyQueue.push_back({oldest, evicted->second});
      textureCacheDict.erase(evicted);
    }
  }
  DropIfDead(url);
  if (textureCacheDict.contains(url)) return false;
  textureCacheDict.emplace(url, texture);
  cacheOrder.push_back(url);
  return true;
}

bool TextureCache::SetKeptTexture(const std::string& url, engine::Handle<engine::Texture> texture) {
  DropIfDead(url);
  return textureCacheDict.emplace(url, texture).second;
}

bool TextureCache::DestroyNextPending(const InUse& inUse) {
  if (pendingDestroyQueue.empty()) return false;
  Pending next = std::move(pendingDestroyQueue.front());
  pendingDestroyQueue.pop_front();
  // A texture that is already gone uses up this call too: true means the queue had an entry, not
  // that something was destroyed.
  if (!next.texture.IsAlive()) return true;
  if (inUse && inUse(next.texture)) {
    pendingDestroyQueue.push_back(std::move(next));
  } else {
    engine::Texture::Destroy(next.texture);
  }
  return true;
}

engine::Handle<engine::Texture> TextureCache::Reclaim(const std::string& url) {
  for (auto it = pendingDestroyQueue.begin(); it != pendingDestroyQueue.end(); ++it) {
    if (it->url == url && it->texture.IsAlive()) {
      // Copied out first, because erase invalidates the iterator.
      engine::Handle<engine::Texture> texture = it->texture;
      pendingDestroyQueue.erase(it);
      return texture;
    }
  }
  return {};
}

void TextureCache::DropIfDead(const std::string& url) {
  auto found = textureCacheDict.find(url);
  if (found == textureCacheDict.end() || found->second.IsAlive()) return;
  textureCacheDict.erase(found);
  RemoveFromOrder(url);
}

void TextureCache::RemoveFromOrder(const std::string& url) {
  // A kept-alive URL is not in the order, so finding nothing is normal.
  auto at = std::find(cacheOrder.begin(), cacheOrder.end(), url);
  if (at != cacheOrder.end()) cacheOrder.erase(at);
}

}  // namespace Veltrane::TesselonEngine::Services
