#pragma once
// A texture: size, format, sampling state and a name, with its pixels held by the current render
// device. Textures are owned by the texture registry from Create until Destroy; everything else
// keeps a Handle<Texture>, which resolves to null once the texture is destroyed.

#include <memory>
#include <string>
#include <vector>

#include <cstddef>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/render/cpu_image.h"

namespace engine {

enum class TextureFormat { RGBA8, RGB8, R8 };
enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Point, Bilinear };

int ChannelCount(TextureFormat format);

class RenderTexture;

class Texture {
 public:
  using HandleBase = Texture;

  // Only Create makes textures; the key keeps the constructors out of other hands.
  class Key {
    friend class Texture;
    friend class RenderTexture;
    Key() = default;
  };
  Texture(Key, int width, int height, TextureFormat format, std::string name, bool mipmaps);

  // A new texture of zeroed pixels; a null handle (and an error line) for a size below 1 x 1.
  static Handle<Texture> Create(int width, int height, TextureFormat format, std::string name,
                                bool mipmaps = false);
  // Destroys the texture now; handles to it go null. A null handle is ignored.
  static void Destroy(Handle<Texture> texture);
  // Destroys every live texture and render texture (tests and shutdown).
  static void DestroyAll();
  static size_t LiveCount();

  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  Handle<Texture> GetHandle() const { return Handle<Texture>(id_); }
  HandleId Id() const { return id_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureFormat Format() const { return format_; }
  int Channels() const { return ChannelCount(format_); }
  bool Mipmaps() const { return mipmaps_; }
  TextureWrap Wrap() const { return wrap_; }
  void SetWrap(TextureWrap wrap) { wrap_ = wrap; }
  TextureFilter Filter() const { return filter_; }
  void SetFilter(TextureFilter filter) { filter_ = filter; }
  virtual bool IsRenderTexture() const { return false; }

  // Replaces every pixel. The image must have the texture's size; another channel count is
  // converted. False (with an error line) on a size mismatch.
  bool SetPixels(const CpuImage& image);
  // The pixels, top row first, with the texture's channel count.
  CpuImage GetPixels() const;

 protected:
  // Hands a new texture to the registry and gives it device storage.
  static void Adopt(std::unique_ptr<Texture> texture);

 private:
  HandleId id_;
  std::string name_;
  int width_;
  int height_;
  TextureFormat format_;
  bool mipmaps_;
  TextureWrap wrap_ = TextureWrap::Clamp;
  TextureFilter filter_ = TextureFilter::Bilinear;
};

// A key that names one texture or mesh for a device's own resource tables: unique for as long as
// the process runs, since a handle's generation changes whenever its slot is reused.
inline uint64_t ResourceKey(HandleId id) {
  return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

}  // namespace engine
