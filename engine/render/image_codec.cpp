/*
 * Turns encoded bytes into a CpuImage, a CpuImage into a texture, and a CpuImage back into PNG or
 * JPEG bytes. The stb code is compiled into this unit through the implementation macros, which
 * must stay ahead of the includes. Failures come back as nullopt, a null handle or an empty
 * vector.
 */
#include "engine/render/image_codec.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/core/log.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_FAILURE_USERMSG
#include "stb_image.h"
#include "stb_image_write.h"
#pragma GCC diagnostic pop

namespace engine {

std::optional<CpuImage> DecodeImage(std::span<const uint8_t> bytes) {
  // stb takes the length as an int, so a longer span would not survive the casts below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  int w = 0, h = 0, channels = 0;
  // The header is read first because the channel count to ask for depends on the one in the file.
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels))
    return std::nullopt;
  // Grey with alpha has no texture format of its own; it widens to RGBA.
  const int wanted = channels == 2 ? 4 : channels;
  // This sets channels to the file's own count, not the count delivered, so the image is sized by
  // wanted: a 10x10 grey file with alpha reports 2 but yields 10 * 10 * 4 = 400 bytes.
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h,
                                          &channels, wanted);
  if (pixels == nullptr) return std::nullopt;
  CpuImage image(w, h, wanted);
  std::memcpy(image.bytes.data(), pixels, image.bytes.size());
  stbi_image_free(pixels);
  return image;
}

Handle<Texture> CreateTextureFromImage(const CpuImage& image, std::string name, bool mipmaps) {
  if (!image.IsValid()) {
    Log::Error("CreateTextureFromImage \"{0}\": invalid image", name);
    return {};
  }
  const TextureFormat format = image.channels == 1   ? TextureFormat::R8
                               : image.channels == 3 ? TextureFormat::RGB8
                                                     : TextureFormat::RGBA8;
  Handle<Texture> texture =
      Texture::Create(image.width, image.height, format, std::move(name), mipmaps);
  // The handle is checked before the upload, and a null one is returned as it is.
  if (Texture* t = texture.Get()) t->SetPixels(image);
  return texture;
}

namespace {
// stb may deliver the output in several pieces, so each is added at the end.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* p = static_cast<const uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}
}  // namespace

std::vector<uint8_t> EncodePng(const CpuImage& image) {
  std::vector<uint8_t> out;
  if (!image.IsValid()) return out;
  // The last argument is the row stride in bytes, with no padding: 100 RGB pixels take 300. A
  // failed write drops whatever was already appended.
  if (!stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, image.channels,
                              image.bytes.data(), image.width * image.channels))
    out.clear();
  return out;
}

std::vector<uint8_t> EncodeJpeg(const CpuImage& image, int quality) {
  std::vector<uint8_t> out;
  if (!image.IsValid()) return out;
  if (!stbi_write_jpg_to_func(AppendBytes, &out, image.width, image.height, image.channels,
                              image.bytes.data(), std::clamp(quality, 1, 100)))
    out.clear();
  return out;
}

}  // namespace engine
