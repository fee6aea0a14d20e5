#pragma once
// A CPU-side image: 8 bits per channel, 1, 3 or 4 channels, rows stored top row first (the order
// image files use). Every readback and upload in the engine speaks this one orientation; the GL
// device flips rows at the boundary so that texture coordinate (0, 0) is the image's bottom-left.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct CpuImage {
  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<uint8_t> bytes;  // width * height * channels

  CpuImage() = default;
  CpuImage(int w, int h, int c);  // zero-filled

  bool IsValid() const {
    return width > 0 && height > 0 && (channels == 1 || channels == 3 || channels == 4) &&
           bytes.size() == static_cast<size_t>(width) * height * channels;
  }
  // Reads a pixel the way a shader samples it: one channel gives (r, 0, 0, 255), three give
  // (r, g, b, 255). (x, y) with y = 0 the top row.
  Color32 GetPixel(int x, int y) const;
  // Writes the channels this image has (red only for one channel).
  void SetPixel(int x, int y, Color32 c);
  void Fill(Color32 c);
  // The same pixels with another channel count, by the GetPixel/SetPixel rules.
  CpuImage Converted(int newChannels) const;
  // Rows in the other order (bottom row first and back).
  void FlipRows();
  bool operator==(const CpuImage&) const = default;
};

// Stretches src over the whole of dst. Pixel centres map to pixel centres; bilinear blends the
// four nearest texels, clamping or wrapping at the edges as asked.
void StretchBlit(const CpuImage& src, CpuImage& dst, bool bilinear, bool repeat);

// A colour of floats to bytes, rounded and clamped, as GL converts clear colours.
Color32 ToColor32(const Color& c);

}  // namespace engine
