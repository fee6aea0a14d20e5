/*
 * Passes blits and readbacks on to the current device, after turning away blits it must not get.
 * The handle overloads resolve their handles and then call the reference ones, so the self-blit
 * check covers both.
 */
#include "engine/render/graphics.h"

#include "engine/core/log.h"
#include "engine/render/render_device.h"

namespace engine {

void Blit(const Texture& source, RenderTexture* target, const Material* material) {
  // Comparing through the base type tests object identity; a null target never matches, so the
  // back buffer passes.
  if (static_cast<const Texture*>(target) == &source) {
    Log::Error("Blit: \"{0}\" is both source and target", source.Name());
    return;
  }
  Device().Blit(source, target, material);
}

void Blit(Handle<Texture> source, Handle<RenderTexture> target, const Material* material) {
  Texture* src = source.Get();
  if (src == nullptr) {
    Log::Error("Blit: the source texture is gone");
    return;
  }
  // A null handle means the back buffer; a handle whose texture died must not silently become it.
  if (!target.Id().IsNull() && !target) {
    Log::Error("Blit: the target render texture is gone");
    return;
  }
  Blit(*src, target.Get(), material);
}

CpuImage ReadPixels(const Texture& texture) {
  return Device().GetPixels(texture);
}

CpuImage ReadPixels(Handle<Texture> texture) {
  Texture* t = texture.Get();
  return t != nullptr ? ReadPixels(*t) : CpuImage{};
}

CpuImage ReadBackBuffer() {
  return Device().ReadBackBuffer();
}

}  // namespace engine
