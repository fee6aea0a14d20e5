/*
 * Ties a texture's three parts together: the object in the owning list, its id in the handle
 * registry and its storage on the device. The constructor registers the id, then Adopt makes the
 * storage and appends the object to the list; Destroy frees the storage first, and the destructor
 * unregisters the id last. Pixel reads and writes go straight to the current device.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/render_device.h"
#include "engine/render/texture_registry.h"

namespace engine {

namespace detail {
std::vector<std::unique_ptr<Texture>>& LiveTextures() {
  static std::vector<std::unique_ptr<Texture>> textures;
  return textures;
}
}  // namespace detail

int ChannelCount(TextureFormat format) {
  switch (format) {
    case TextureFormat::RGB8:
      return 3;
    case TextureFormat::R8:
      return 1;
    default:
      return 4;
  }
}

Texture::Texture(Key, int width, int height, TextureFormat format, std::string name, bool mipmaps)
    : name_(std::move(name)), width_(width), height_(height), format_(format), mipmaps_(mipmaps) {
  // Render textures register here too, through this base constructor, so both kinds share one
  // registry of ids.
  id_ = GlobalHandleRegistry<Texture>().Register(this);
}

Texture::~Texture() {
  GlobalHandleRegistry<Texture>().Unregister(id_);
}

void Texture::Adopt(std::unique_ptr<Texture> texture) {
  Device().CreateTexture(*texture);
  detail::LiveTextures().push_back(std::move(texture));
}

Handle<Texture> Texture::Create(int width, int height, TextureFormat format, std::string name,
                                bool mipmaps) {
  if (width < 1 || height < 1) {
    Log::Error("Texture \"{0}\": invalid size {1}x{2}", name, width, height);
    return {};
  }
  auto texture = std::make_unique<Texture>(Key{}, width, height, format, std::move(name), mipmaps);
  Handle<Texture> handle = texture->GetHandle();
  Adopt(std::move(texture));
  return handle;
}

void Texture::Destroy(Handle<Texture> handle) {
  Texture* texture = handle.Get();
  if (texture == nullptr) return;
  auto& live = detail::LiveTextures();
  auto it = std::find_if(live.begin(), live.end(),
                         [texture](const auto& owned) { return owned.get() == texture; });
  if (it == live.end()) return;
  // The device is told while the object and its id are still intact, since it finds its resources
  // by them.
  Device().DestroyTexture(*texture);
  // Moved out first so that a destructor never sees the list half-erased.
  std::unique_ptr<Texture> doomed = std::move(*it);
  live.erase(it);
}

void Texture::DestroyAll() {
  // The shared list is emptied before any texture dies; clear() is there because a moved-from
  // vector's contents are unspecified. The objects themselves go when doomed leaves scope, after
  // the device has dropped all their storage.
  auto doomed = std::move(detail::LiveTextures());
  detail::LiveTextures().clear();
  for (auto& texture : doomed)
    Device().DestroyTexture(*texture);
}

size_t Texture::LiveCount() {
  return detail::LiveTextures().size();
}

bool Texture::SetPixels(const CpuImage& image) {
  if (!image.IsValid() || image.width != width_ || image.height != height_) {
    Log::Error("Texture \"{0}\": SetPixels with a {1}x{2} image on a {3}x{4} texture", name_,
               image.width, image.height, width_, height_);
    return false;
  }
  if (image.channels == Channels()) {
    Device().SetPixels(*this, image);
  } else {
    Device().SetPixels(*this, image.Converted(Channels()));
  }
  return true;
}

CpuImage Texture::GetPixels() const {
  return Device().GetPixels(*this);
}

}  // namespace engine
