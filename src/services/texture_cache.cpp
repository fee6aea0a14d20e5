#include "services/texture_cache.h"

#include <algorithm>

namespace Veltrane::TesselonEngine::Services {

engine::Handle<engine::Texture> TextureCache::Touch(const std::string& url, bool isDontDestroy) {
  DropIfDead(url);
  auto found = textureCacheDict.find(url);
  if (found == textureCacheDict.end()) return {};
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
  if (!cacheOrder.empty() && static_cast<int>(cacheOrder.size()) >= MaxCacheCount) {
    const std::string oldest = cacheOrder.front();
    cacheOrder.pop_front();
    auto evicted = textureCacheDict.find(oldest);
    if (evicted != textureCacheDict.end()) {
      if (evicted->second.IsAlive()) pendingDestroyQueue.push_back(evicted->second);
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

bool TextureCache::DestroyNextPending() {
  if (pendingDestroyQueue.empty()) return false;
  engine::Handle<engine::Texture> texture = pendingDestroyQueue.front();
  pendingDestroyQueue.pop_front();
  if (texture.IsAlive()) engine::Texture::Destroy(texture);
  return true;
}

void TextureCache::DropIfDead(const std::string& url) {
  auto found = textureCacheDict.find(url);
  if (found == textureCacheDict.end() || found->second.IsAlive()) return;
  textureCacheDict.erase(found);
  RemoveFromOrder(url);
}

void TextureCache::RemoveFromOrder(const std::string& url) {
  auto at = std::find(cacheOrder.begin(), cacheOrder.end(), url);
  if (at != cacheOrder.end()) cacheOrder.erase(at);
}

}  // namespace Veltrane::TesselonEngine::Services
