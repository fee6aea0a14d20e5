#pragma once
// 8-bit RGB pictures as the tools write them: made from a canvas, averaged down, encoded as JPEG.

#include <cstdint>
#include <vector>

#include "tools/picture_generator/painting.h"

namespace TesselonTools::Pictures {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // rows top first, 3 bytes a pixel
};

// The canvas averaged over factor x factor blocks.
RgbImage FromCanvas(const Canvas& canvas, int factor = 1);
// Averages factor x factor blocks; the size must divide.
RgbImage Downscale(const RgbImage& image, int factor);
// Empty when the image cannot be encoded.
std::vector<uint8_t> EncodeJpeg(const RgbImage& image, int quality);

}  // namespace TesselonTools::Pictures
