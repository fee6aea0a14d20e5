/*
 * Paints small RGBA images on the CPU and wraps them as sprites, without loading any picture file.
 * The shape functions first clamp their sizes, then build a text key and hand it to Cached
 * together with a painting lambda; the lambda runs only when no live texture is stored under that
 * key. Most shapes are signed distances in pixels turned into alpha by Coverage, while the glow,
 * the star burst and the gradient compute their values directly. The texture cache is the only
 * mutable state they share, and a new Sprite is built around the texture on each call. ThemeFrame
 * sits on top and maps theme paths to a gradient or a coloured rectangle.
 */
#include "app/scene/generated_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/render/cpu_image.h"
#include "engine/render/texture.h"

namespace TesselonApp::Sprites {
namespace {

using engine::Color32;
using engine::CpuImage;

// Clamping comes first because a value outside 0 to 1 would wrap in the cast. Rounds to nearest:
// 0.5 gives 127.5, hence 128.
uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Coverage of a pixel by a shape whose signed distance (negative inside) is `d` pixels.
float Coverage(float d) {
  // The edge is a ramp one pixel wide: d = -0.5 or less is opaque, 0 is half covered, 0.5 or more
  // is clear.
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

// Signed distance from (x, y) to a rounded box centred at the origin with half size (hx, hy).
float RoundedBoxDistance(float x, float y, float hx, float hy, float r) {
  // qx and qy are measured from the inner box left after taking r off each side. Outside it the
  // corner distance counts, inside it the larger, negative one; subtracting r then rounds the
  // corners. With hx = hy = 10 and r = 4, the point (10, 0) gives qx = 4, qy = -6 and a distance
  // of 4 + 0 - 4 = 0, exactly on the edge.
  const float qx = std::abs(x) - (hx - r);
  const float qy = std::abs(y) - (hy - r);
  const float ox = std::max(qx, 0.0f);
  const float oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// The texture of `key`, drawn by `paint` the first time and again whenever it has gone.
engine::Handle<engine::Texture> Cached(const std::string& key, int width, int height,
                                       const std::function<void(CpuImage&)>& paint) {
  // A hit skips the painting, so the key must name everything that changes the pixels, size
  // included. The map has no lock, so calls must not overlap between threads.
  static std::map<std::string, engine::Handle<engine::Texture>> cache;
  engine::Handle<engine::Texture>& slot = cache[key];
  // A new key starts with an empty handle and a destroyed texture leaves a dead one; both read as
  // null here and fall through to the painting.
  if (slot.Get() != nullptr) return slot;
  CpuImage image(width, height, 4);
  paint(image);
  slot = engine::Texture::Create(width, height, engine::TextureFormat::RGBA8, "App/" + key);
  // If creation yields no texture, the null handle is returned and the next request tries again.
  if (engine::Texture* texture = slot.Get()) texture->SetPixels(image);
  return slot;
}

// Every pixel white with the alpha `alpha(x, y)` gives, x and y measured from the centre.
void PaintWhite(CpuImage& image, const std::function<float(float, float)>& alpha) {
  const float cx = image.width * 0.5f;
  const float cy = image.height * 0.5f;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Adding 0.5 samples at pixel centres, which keeps the shape symmetrical in the image.
      const float a = alpha(x + 0.5f - cx, y + 0.5f - cy);
      image.SetPixel(x, y, Color32{255, 255, 255, Byte(a)});
    }
  }
}

engine::Rect Whole(int width, int height) {
  return engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

}  // namespace

engine::Sprite RoundedRect(int radius) {
  radius = std::max(radius, 1);
  // Two pixels remain between the borders as the stretchable middle: radius 48 gives 98 pixels, 48
  // + 2 + 48.
  const int size = radius * 2 + 2;
  // Capturing by reference is fine because Cached runs the painter before it returns and doesn't
  // keep it.
  auto texture = Cached(engine::Format("RoundedRect{0}", radius), size, size, [&](CpuImage& img) {
    const float h = size * 0.5f;
    PaintWhite(img, [&](float x, float y) {
      return Coverage(RoundedBoxDistance(x, y, h, h, static_cast<float>(radius)));
    });
  });
  const float b = static_cast<float>(radius);
  return engine::Sprite::Create(texture, Whole(size, size), {0.5f, 0.5f},
                                engine::Sprite::kReferencePixelsPerUnit, {b, b, b, b});
}

engine::Sprite Frame(int radius, int thickness) {
  radius = std::max(radius, 2);
  // Needs the radius already clamped, so that the upper limit is not below 1. It also keeps the
  // inner corner radius r - t from going negative.
  thickness = std::clamp(thickness, 1, radius);
  const int size = radius * 2 + 2;
  auto texture =
      Cached(engine::Format("Frame{0}x{1}", radius, thickness), size, size, [&](CpuImage& img) {
        const float h = size * 0.5f;
        const float r = static_cast<float>(radius);
        const float t = static_cast<float>(thickness);
        PaintWhite(img, [&](float x, float y) {
          const float outer = RoundedBoxDistance(x, y, h, h, r);
          const float inner = RoundedBoxDistance(x, y, h - t, h - t, r - t);
          // The larger of outer and negated inner distance cuts the inner box out of the outer
          // one. For radius 10 and thickness 3, the pixel at (9.5, 0.5) gets -1.5 and is opaque;
          // at (5.5, 0.5) it gets 2.5 and is clear.
          return Coverage(std::max(outer, -inner));
        });
      });
  const float b = static_cast<float>(radius);
  return engine::Sprite::Create(texture, Whole(size, size), {0.5f, 0.5f},
                                engine::Sprite::kReferencePixelsPerUnit, {b, b, b, b});
}

engine::Sprite Disc(int diameter) {
  diameter = std::max(diameter, 2);
  auto texture =
      Cached(engine::Format("Disc{0}", diameter), diameter, diameter, [&](CpuImage& img) {
        const float r = diameter * 0.5f;
        PaintWhite(img, [&](float x, float y) { return Coverage(std::hypot(x, y) - r); });
      });
  return engine::Sprite::Create(texture, Whole(diameter, diameter));
}

engine::Sprite Glow(int diameter) {
  diameter = std::max(diameter, 2);
  auto texture =
      Cached(engine::Format("Glow{0}", diameter), diameter, diameter, [&](CpuImage& img) {
        const float r = diameter * 0.5f;
        PaintWhite(img, [&](float x, float y) {
          const float t = std::clamp(1.0f - std::hypot(x, y) / r, 0.0f, 1.0f);
          // Smoothstep flattens the fall-off at both ends, so neither the centre nor the rim shows
          // an edge. Halfway out the alpha is 0.5.
          return t * t * (3.0f - 2.0f * t);
        });
      });
  return engine::Sprite::Create(texture, Whole(diameter, diameter));
}

engine::Sprite StarBurst(int size) {
  size = std::max(size, 8);
  auto texture = Cached(engine::Format("StarBurst{0}", size), size, size, [&](CpuImage& img) {
    const float half = size * 0.5f;
    const float c = half;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const float dx = x + 0.5f - c;
        const float dy = y + 0.5f - c;
        const float r = std::hypot(dx, dy) / half;  // 0 at the centre, 1 at the rim
        const float angle = std::atan2(dy, dx);
        // Eight long rays and, between them, eight short ones.
        const float longRay = std::pow(std::abs(std::cos(4.0f * angle)), 24.0f);
        // Both waves peak eight times per turn, the sine midway between the cosine's peaks. The
        // high powers narrow the peaks into rays.
        const float shortRay = std::pow(std::abs(std::sin(4.0f * angle)), 40.0f) * 0.55f;
        const float reach = std::max(longRay, shortRay);
        // reach is both the ray's strength at the centre and the radius where it ends. At r = 0.5
        // a long ray still has 0.5, a short one 0.55 * (1 - 0.5 / 0.55) = 0.05. The floor of 0.05
        // prevents a division by zero between rays.
        const float ray = reach * std::clamp(1.0f - r / std::max(reach, 0.05f), 0.0f, 1.0f);
        const float core = std::exp(-(r * r) / 0.02f);
        const float halo = 0.35f * std::exp(-(r * r) / 0.12f);
        // Near the centre the sum exceeds 1, as core and halo alone reach 1.35 there.
        const float a = std::clamp(core + halo + ray, 0.0f, 1.0f);
        // White at the heart, warming to gold along the rays.
        const float warm = std::clamp(r * 1.6f, 0.0f, 1.0f);
        // The tint is complete at r = 0.625, with green at 224 and blue at 115; alpha alone draws
        // the star.
        img.SetPixel(x, y,
                     Color32{255, Byte(1.0f - 0.12f * warm), Byte(1.0f - 0.55f * warm), Byte(a)});
      }
    }
  });
  return engine::Sprite::Create(texture, Whole(size, size));
}

engine::Sprite VerticalGradient(engine::Color top, engine::Color bottom) {
  constexpr int kWidth = 4;
  constexpr int kHeight = 256;
  const Color32 t = engine::ToColor32(top);
  const Color32 b = engine::ToColor32(bottom);
  auto hex = [](Color32 c) {
    return (uint32_t{c.r} << 24) | (uint32_t{c.g} << 16) | (uint32_t{c.b} << 8) | c.a;
  };
  // The key uses the 8-bit colours, so float colours that round to the same bytes share one
  // texture.
  const std::string key = engine::Format("Gradient{0}-{1}", hex(t), hex(b));
  auto texture = Cached(key, kWidth, kHeight, [&](CpuImage& img) {
    for (int y = 0; y < kHeight; ++y) {
      // Rows run top first; a gentle ease keeps the middle from banding into a flat band.
      const float s = static_cast<float>(y) / (kHeight - 1);
      // Half smoothstep, half linear: s = 0.25 gives about 0.203, while 0 and 1 stay exact so the
      // end rows keep the given colours.
      const float e = s * s * (3.0f - 2.0f * s) * 0.5f + s * 0.5f;
      const engine::Color c = engine::Color::Lerp(top, bottom, e);
      for (int x = 0; x < kWidth; ++x)
        img.SetPixel(x, y, engine::ToColor32(c));
    }
  });
  return engine::Sprite::Create(texture, Whole(kWidth, kHeight));
}

engine::Sprite ColoredRoundedRect(int radius, engine::Color color) {
  radius = std::max(radius, 1);
  const int size = radius * 2 + 2;
  const Color32 c = engine::ToColor32(color);
  // The colour is baked into the pixels, so unlike in RoundedRect it must be part of the key,
  // alpha included.
  const std::string key =
      engine::Format("ColoredRoundedRect{0}-{1}-{2}-{3}-{4}", radius, c.r, c.g, c.b, c.a);
  auto texture = Cached(key, size, size, [&](CpuImage& img) {
    const float h = size * 0.5f;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const float d =
            RoundedBoxDistance(x + 0.5f - h, y + 0.5f - h, h, h, static_cast<float>(radius));
        // The colour's alpha scales the coverage, so 0.92 gives 235 in the interior and
        // proportionally less along the corners.
        img.SetPixel(x, y, Color32{c.r, c.g, c.b, Byte(Coverage(d) * color.a)});
      }
    }
  });
  const float b = static_cast<float>(radius);
  return engine::Sprite::Create(texture, Whole(size, size), {0.5f, 0.5f},
                                engine::Sprite::kReferencePixelsPerUnit, {b, b, b, b});
}

engine::Sprite Digit(int digit) {
  digit = std::clamp(digit, 0, 10);
  constexpr int kW = 48;
  constexpr int kH = 80;
  // Segments a (top), b (top right), c (bottom right), d (bottom), e (bottom left), f (top left),
  // g (middle); bit i is segment i.
  static constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                            0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  auto texture = Cached(engine::Format("Digit{0}", digit), kW, kH, [&](CpuImage& img) {
    struct Bar {
      float x0, y0, x1, y1;  // end points, pixels, y down
    };
    // The insets leave room for the stroke, which reaches 8 pixels from its centre line: 5.5 of
    // half width plus 2.5 of rim and soft edge.
    const float l = 10.0f, r = kW - 10.0f, t = 9.0f, m = kH * 0.5f, b = kH - 9.0f;
    const Bar bars[7] = {{l, t, r, t}, {r, t, r, m}, {r, m, r, b}, {l, b, r, b},
                         {l, m, l, b}, {l, t, l, m}, {l, m, r, m}};
    std::vector<Bar> shown;
    // The plus must be handled apart, since kSegments has entries only for 0 to 9.
    if (digit == 10) {
      shown = {{l, m, r, m}, {kW * 0.5f, m - 16.0f, kW * 0.5f, m + 16.0f}};
    } else {
      for (int i = 0; i < 7; ++i) {
        // For 4 the mask 0x66 has bits 1, 2, 5 and 6 set, which lights b, c, f and g.
        if (kSegments[digit] & (1 << i)) shown.push_back(bars[i]);
      }
    }
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        float d = 1e9f;
        for (const Bar& bar : shown) {
          const float px = x + 0.5f - bar.x0, py = y + 0.5f - bar.y0;
          const float vx = bar.x1 - bar.x0, vy = bar.y1 - bar.y0;
          const float len2 = std::max(vx * vx + vy * vy, 1e-6f);
          // Projects the pixel onto the bar and clamps to its ends, which gives round caps.
          // Keeping the smallest distance over the shown bars merges them into one outline without
          // seams at the joints.
          const float s = std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f);
          d = std::min(d, std::hypot(px - vx * s, py - vy * s) - 5.5f);
        }
        // Gold with a darker rim, so the number reads on light and dark panels alike.
        const float a = Coverage(d - 2.0f);
        // The shape is widened by 2 pixels for the rim: d = -2 is gold, d = 0 is opaque brown, and
        // from d = 2.5 on nothing shows.
        const bool rim = d > -1.5f;
        img.SetPixel(x, y, rim ? Color32{150, 90, 20, Byte(a)} : Color32{255, 214, 90, Byte(a)});
      }
    }
  });
  return engine::Sprite::Create(texture, Whole(kW, kH));
}

std::optional<engine::Sprite> ThemeFrame(const std::string& path) {
  struct Theme {
    engine::Color top, bottom, bar;
  };
  static const Theme kThemes[9] = {
      {{0.42f, 0.62f, 0.70f, 1.0f}, {0.16f, 0.29f, 0.38f, 1.0f}, {0.10f, 0.19f, 0.25f, 0.92f}},
      {{0.55f, 0.72f, 0.58f, 1.0f}, {0.20f, 0.36f, 0.27f, 1.0f}, {0.12f, 0.25f, 0.18f, 0.92f}},
      {{0.66f, 0.58f, 0.78f, 1.0f}, {0.28f, 0.22f, 0.40f, 1.0f}, {0.19f, 0.14f, 0.29f, 0.92f}},
      {{0.86f, 0.70f, 0.50f, 1.0f}, {0.45f, 0.30f, 0.18f, 1.0f}, {0.32f, 0.20f, 0.11f, 0.92f}},
      {{0.70f, 0.52f, 0.40f, 1.0f}, {0.33f, 0.20f, 0.13f, 1.0f}, {0.24f, 0.14f, 0.08f, 0.92f}},
      {{0.74f, 0.88f, 0.80f, 1.0f}, {0.36f, 0.56f, 0.47f, 1.0f}, {0.22f, 0.38f, 0.31f, 0.92f}},
      {{0.52f, 0.64f, 0.82f, 1.0f}, {0.20f, 0.28f, 0.45f, 1.0f}, {0.13f, 0.19f, 0.33f, 0.92f}},
      {{0.68f, 0.76f, 0.50f, 1.0f}, {0.32f, 0.40f, 0.20f, 1.0f}, {0.21f, 0.28f, 0.12f, 0.92f}},
      {{0.30f, 0.30f, 0.32f, 1.0f}, {0.08f, 0.08f, 0.09f, 1.0f}, {0.05f, 0.05f, 0.06f, 0.95f}},
  };
  for (int n = 1; n <= 9; ++n) {
    const Theme& theme = kThemes[n - 1];
    // Compares the whole path, so "UI/bg/Frame10" matches no theme, and only the sprite asked for
    // gets painted.
    if (path == engine::Format("UI/bg/Frame{0}", n))
      return VerticalGradient(theme.top, theme.bottom);
    if (path == engine::Format("UI/barbg/Frame{0}", n)) return ColoredRoundedRect(48, theme.bar);
  }
  return std::nullopt;
}

}  // namespace TesselonApp::Sprites
