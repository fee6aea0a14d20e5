#pragma once
// A texture that can also be drawn into. Besides the owned ones from Create, a pool hands out
// temporaries by description (GetTemporary) and takes them back for reuse (ReleaseTemporary).
// The active render texture is where drawing goes when nothing else is said; null is the window's
// back buffer.

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

struct RenderTextureDesc {
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::RGBA8;
  bool depth = false;  // kept for the description only: nothing we draw tests depth
  bool sRGB = false;   // RGBA8 only: stored sRGB-encoded on the GL device
  bool operator==(const RenderTextureDesc&) const = default;
};

// What a new render texture holds before anything is drawn into it. Undefined spares a device the
// clear of every pixel, for a texture whose first pass writes all of them (or whose unwritten
// pixels are never read).
enum class InitialContents { Cleared, Undefined };

struct LiveRenderTexture {
  std::string name;
  int width = 0;
  int height = 0;
  // True for a released temporary that the pool keeps for reuse; such a texture is idle.
  bool keptAlive = false;
};

class RenderTexture : public Texture {
 public:
  // A null handle (and an error line) for a size below 1 x 1. sRGB is dropped, with a warning,
  // for formats other than RGBA8, and depth for R8.
  static Handle<RenderTexture> Create(const RenderTextureDesc& desc, std::string name,
                                      InitialContents contents = InitialContents::Cleared);
  static Handle<RenderTexture> Create(int width, int height, TextureFormat format,
                                      std::string name) {
    return Create(RenderTextureDesc{width, height, format}, std::move(name));
  }

  // A pooled render texture matching desc exactly: an idle one if there is one, else a new one
  // (with `contents`). A reused one's pixels are whatever the last user left.
  static Handle<RenderTexture> GetTemporary(const RenderTextureDesc& desc,
                                            InitialContents contents = InitialContents::Cleared);
  // Gives a temporary back to the pool. Null, not-temporary and already-released ones are ignored
  // with a warning.
  static void ReleaseTemporary(Handle<RenderTexture> rt);
  // Destroys the idle temporaries.
  static void ReleaseUnusedTemporaries();

  static RenderTexture* Active();
  static void SetActive(RenderTexture* rt);
  static void SetActive(Handle<RenderTexture> rt) { SetActive(rt.Get()); }

  // Every live render texture, in creation order.
  static std::vector<LiveRenderTexture> EnumerateLive();

  RenderTexture(Key, const RenderTextureDesc& desc, std::string name,
                InitialContents contents = InitialContents::Cleared);
  ~RenderTexture() override;

  Handle<RenderTexture> GetRenderHandle() const { return Handle<RenderTexture>(Id()); }
  const RenderTextureDesc& Desc() const { return desc_; }
  bool IsSRGB() const { return desc_.sRGB; }
  bool IsTemporary() const { return temporary_; }
  // Whether the device clears the texture when it creates it.
  bool ClearedOnCreation() const { return initialContents_ == InitialContents::Cleared; }
  bool IsRenderTexture() const override { return true; }

 private:
  RenderTextureDesc desc_;
  InitialContents initialContents_;
  bool temporary_ = false;
  bool idle_ = false;  // a temporary back in the pool
};

}  // namespace engine
