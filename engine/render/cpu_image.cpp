/*
 * Stores and converts pixels in plain memory and scales one image onto another. Every pixel access
 * goes through the same offset, (y * width + x) * channels, without a bounds check, so callers
 * keep x and y inside the image. StretchBlit does that by wrapping or clamping its source indices
 * first.
 */
#include "engine/render/cpu_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// Negative sizes count as 0 for the allocation, since -1 cast to size_t would be enormous. The
// fields keep the values given, so IsValid() still rejects such an image.
CpuImage::CpuImage(int w, int h, int c)
    : width(w),
      height(h),
      channels(c),
      bytes(static_cast<size_t>(std::max(w, 0)) * std::max(h, 0) * std::max(c, 0)) {}

Color32 CpuImage::GetPixel(int x, int y) const {
  const uint8_t* p = &bytes[(static_cast<size_t>(y) * width + x) * channels];
  switch (channels) {
    case 1:
      return {p[0], 0, 0, 255};
    case 3:
      return {p[0], p[1], p[2], 255};
    default:
      return {p[0], p[1], p[2], p[3]};
  }
}

void CpuImage::SetPixel(int x, int y, Color32 c) {
  uint8_t* p = &bytes[(static_cast<size_t>(y) * width + x) * channels];
  p[0] = c.r;
  if (channels >= 3) {
    p[1] = c.g;
    p[2] = c.b;
  }
  if (channels == 4) p[3] = c.a;
}

void CpuImage::Fill(Color32 c) {
  if (bytes.empty()) return;
  // One pixel, then the filled prefix doubled: a clear of the back buffer runs every frame.
  const uint8_t pixel[4] = {c.r, c.g, c.b, c.a};
  // The filled part is always whole pixels, so copying it keeps the channels aligned. Five RGBA
  // pixels are 20 bytes, filled up to 4, 8, 16 and then 20, where min() cuts the last copy to 4.
  const size_t size = bytes.size();
  size_t filled = std::min(static_cast<size_t>(channels), size);
  std::memcpy(bytes.data(), pixel, filled);
  while (filled < size) {
    const size_t n = std::min(filled, size - filled);
    std::memcpy(bytes.data() + filled, bytes.data(), n);
    filled += n;
  }
}

CpuImage CpuImage::Converted(int newChannels) const {
  if (newChannels == channels) return *this;
  CpuImage out(width, height, newChannels);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      out.SetPixel(x, y, GetPixel(x, y));
  return out;
}

// With an odd height the middle row stays where it is.
void CpuImage::FlipRows() {
  const size_t row = static_cast<size_t>(width) * channels;
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(bytes.begin() + y * row, bytes.begin() + (y + 1) * row,
                     bytes.begin() + (height - 1 - y) * row);
}

namespace {

// The % of C++ keeps the sign: for i = -1 and n = 4 it gives -1, and adding n before the second %
// makes that 3. Clamping gives 0 instead. n must be above 0.
int WrapIndex(int i, int n, bool repeat) {
  if (repeat) return ((i % n) + n) % n;
  return std::clamp(i, 0, n - 1);
}

uint8_t LerpByte(float a, float b, float t) {
  return static_cast<uint8_t>(std::clamp(std::lround(a + (b - a) * t), 0L, 255L));
}

}  // namespace

void StretchBlit(const CpuImage& src, CpuImage& dst, bool bilinear, bool repeat) {
  if (!src.IsValid() || !dst.IsValid()) return;
  for (int y = 0; y < dst.height; ++y) {
    const float v = (y + 0.5f) / dst.height;
    for (int x = 0; x < dst.width; ++x) {
      const float u = (x + 0.5f) / dst.width;
      if (!bilinear) {
        const int sx = WrapIndex(static_cast<int>(std::floor(u * src.width)), src.width, repeat);
        const int sy = WrapIndex(static_cast<int>(std::floor(v * src.height)), src.height, repeat);
        dst.SetPixel(x, y, src.GetPixel(sx, sy));
        continue;
      }
      // The half texel moves from edge to centre coordinates. Going from 2 texels to 4 pixels, x =
      // 1 gives u = 0.375 and fx = 0.25, so texel 0 weighs 0.75 and texel 1 weighs 0.25. At x = 0,
      // fx is -0.25 and x0 is -1, which WrapIndex brings back into range.
      const float fx = u * src.width - 0.5f;
      const float fy = v * src.height - 0.5f;
      const int x0 = static_cast<int>(std::floor(fx));
      const int y0 = static_cast<int>(std::floor(fy));
      const float tx = fx - x0;
      const float ty = fy - y0;
      const int xa = WrapIndex(x0, src.width, repeat), xb = WrapIndex(x0 + 1, src.width, repeat);
      const int ya = WrapIndex(y0, src.height, repeat), yb = WrapIndex(y0 + 1, src.height, repeat);
      // Blend in float per row, then between rows, to avoid double rounding.
      auto row = [&](int sy, int c) {
        auto ch = [&](Color32 p) { return c == 0 ? p.r : c == 1 ? p.g : c == 2 ? p.b : p.a; };
        const float a = ch(src.GetPixel(xa, sy));
        const float b = ch(src.GetPixel(xb, sy));
        return a + (b - a) * tx;
      };
      uint8_t out[4];
      for (int c = 0; c < 4; ++c)
        out[c] = LerpByte(row(ya, c), row(yb, c), ty);
      dst.SetPixel(x, y, {out[0], out[1], out[2], out[3]});
    }
  }
}

// Clamping comes before scaling, so the result fits a byte: 0.5 becomes 127.5 and rounds to 128,
// and 2.0 becomes 255.
Color32 ToColor32(const Color& c) {
  auto b = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace engine
