/*
 * Builds 8-bit pictures and packs them as JPEG bytes in memory. Pixels pass from a canvas into an
 * RgbImage, can be averaged down again, and reach the encoder as tightly packed rows. The encoder
 * hands its output back piece by piece through a callback that grows one vector.
 */
#include "tools/picture_generator/picture_image.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace TesselonTools::Pictures {

RgbImage FromCanvas(const Canvas& canvas, int factor) {
  RgbImage image;
  image.width = image.height = canvas.Size() / factor;
  image.rgb = canvas.Reduced(factor);
  return image;
}

RgbImage Downscale(const RgbImage& image, int factor) {
  RgbImage out;
  out.width = image.width / factor;
  out.height = image.height / factor;
  out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
  const int area = factor * factor;
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < factor; ++dy) {
        const uint8_t* row =
            &image.rgb[(static_cast<size_t>(y * factor + dy) * image.width + x * factor) * 3];
        // Three bytes a pixel, so dx % 3 is the channel.
        for (int dx = 0; dx < factor * 3; ++dx)
          sum[dx % 3] += row[dx];
      }
      uint8_t* p = &out.rgb[(static_cast<size_t>(y) * out.width + x) * 3];
      // Half the block is added so that division rounds to nearest: a sum of 10 over 4 pixels
      // gives (10 + 2) / 4 = 3, not 2.
      for (int c = 0; c < 3; ++c)
        p[c] = static_cast<uint8_t>((sum[c] + area / 2) / area);
    }
  }
  return out;
}

namespace {
void Append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<uint8_t> EncodeJpeg(const RgbImage& image, int quality) {
  std::vector<uint8_t> out;
  if (image.width <= 0 || image.height <= 0) return out;
  // A failed encode may leave partial bytes, so they are dropped to keep empty meaning failure.
  if (stbi_write_jpg_to_func(Append, &out, image.width, image.height, 3, image.rgb.data(),
                             quality) == 0)
    out.clear();
  return out;
}

}  // namespace TesselonTools::Pictures
