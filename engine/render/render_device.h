#pragma once
// The render device: where textures keep their pixels and where draws, clears and blits happen.
// One device is current at a time (Device()); the default is a NullDevice, so logic code and its
// tests never need a GPU. A device keeps its own resources per texture and per mesh, keyed by
// their ids, and creates them lazily; a device that is replaced takes its resources with it, so
// set the device before creating textures.
//
// A null target means the window's back buffer.

#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/cpu_image.h"

namespace engine {

class Texture;
class RenderTexture;
class Mesh;
class Material;

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;
  virtual std::string_view Name() const = 0;

  // Storage for a new texture, zeroed.
  virtual void CreateTexture(const Texture& texture) = 0;
  virtual void DestroyTexture(const Texture& texture) = 0;
  // image has the texture's size and channel count (the caller converts).
  virtual void SetPixels(const Texture& texture, const CpuImage& image) = 0;
  // Top row first, the texture's channel count.
  virtual CpuImage GetPixels(const Texture& texture) = 0;
  virtual void DestroyMesh(uint64_t meshId) = 0;

  virtual Vector2Int BackBufferSize() const = 0;
  // RGBA, top row first.
  virtual CpuImage ReadBackBuffer() = 0;

  virtual void Clear(RenderTexture* target, const Color& color) = 0;
  // The mesh is valid (Mesh::Problem() is empty) and the shader exists; callers check.
  virtual void DrawMesh(RenderTexture* target, const Mesh& mesh, const Matrix4x4& mvp,
                        const Material& material) = 0;
  // Source stretched over the whole target, through the material when there is one (the source
  // bound as "_MainTex"), else copied with the source's filter. Source is never the target.
  virtual void Blit(const Texture& source, RenderTexture* target, const Material* material) = 0;

  // A copy of the back buffer for a frame that comes out as the last one did: KeepBackBuffer
  // saves what the back buffer holds now; RestoreBackBuffer writes it back over the whole back
  // buffer. False when the device keeps no copies (the default) or none of the back buffer's
  // present size is kept.
  virtual bool KeepBackBuffer() { return false; }
  virtual bool RestoreBackBuffer() { return false; }
  // Before the back buffer is shown: false when it holds just what the frame shown last held, so
  // the window can go on showing that one (a restored idle frame costs no copy then). The device
  // assumes the window shows what was last presented until ForgetPresented (exposed, resized).
  virtual bool PrepareToPresent() { return true; }
  virtual void ForgetPresented() {}

  // What has been written, for callers that reuse a frame: every write into a texture (pixels,
  // clears, draws, blits, creation and destruction) bumps TextureWrites; the back buffer's last
  // clear colour and the draws and restores into it since that clear are kept.
  uint64_t TextureWrites() const { return textureWrites_; }
  const Color& BackBufferClearColor() const { return backBufferClear_; }
  uint64_t BackBufferWritesSinceClear() const { return backBufferWrites_; }

 protected:
  void NoteTextureWrite() { ++textureWrites_; }
  void NoteClear(const RenderTexture* target, const Color& color) {
    if (target != nullptr) {
      ++textureWrites_;
    } else {
      backBufferClear_ = color;
      backBufferWrites_ = 0;
    }
  }
  void NoteWrite(const RenderTexture* target) {
    if (target != nullptr) {
      ++textureWrites_;
    } else {
      ++backBufferWrites_;
    }
  }

 private:
  uint64_t textureWrites_ = 0;
  Color backBufferClear_;
  uint64_t backBufferWrites_ = 1;  // nothing known of a fresh back buffer
};

RenderDevice& Device();
// Makes device current and destroys the previous one; null restores a fresh NullDevice.
void SetDevice(std::unique_ptr<RenderDevice> device);

}  // namespace engine
