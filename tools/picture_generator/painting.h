/*
 * Provides what a theme painter needs: repeatable random numbers, smooth noise, colour mixing and
 * a square canvas to draw on. A painter typically fills the canvas with Shade and lays shapes over
 * it with Paint, on which Circle and Polygon are built; Reduced then turns the result into bytes.
 * Colours are doubles that may go beyond 0 to 1 until Reduced clamps them. Draws from an Rng
 * depend on their order, whereas the noise functions depend on their arguments alone.
 */
#pragma once
// The painting kit shared by the picture tools: a seeded generator, value noise, colour helpers
// and a floating-point canvas. Only our own generator and plain double arithmetic, so a picture
// painted twice from one seed on one machine has the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace TesselonTools::Pictures {

constexpr double kPi = 3.14159265358979323846;

// ---- numbers ----

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next() {  // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
  // is at least 0 and below 1.
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  int Int(int lo, int hiExclusive) {
    // hiExclusive must be greater than lo, or the modulus is zero or wraps. Int(3, 7) takes a
    // remainder of 0 to 3 and returns 3 to 6.
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hiExclusive - lo));
  }

 private:
  uint64_t state_;
};

inline double Fract(double x) {
  // Rounding down keeps negative input in range: -0.25 gives 0.75, not -0.25.
  return x - std::floor(x);
}
inline double Clamp01(double x) {
  return std::clamp(x, 0.0, 1.0);
}
// Eases from 0 at e0 to 1 at e1. The edges must differ but may be reversed for a falling ramp:
// Smooth(1, 0, 0.25) has t = 0.75 and returns 0.84375.
inline double Smooth(double e0, double e1, double x) {
  const double t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// A value in [0, 1) that depends only on the grid point and seed, so neighbouring noise cells
// agree on their shared corners. The casts to unsigned make negative coordinates wrap in a defined
// way.
inline double Hash(int64_t x, int64_t y, uint64_t seed) {
  uint64_t h = seed ^ (static_cast<uint64_t>(x) * 0x8DA6B343ull) ^
               (static_cast<uint64_t>(y) * 0xD8163841ull);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

inline double ValueNoise(double x, double y, uint64_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const auto ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
  const double tx = x - fx, ty = y - fy;
  // These weights are flat at 0 and 1, so the blend of the four corners shows no creases at cell
  // borders. At whole coordinates the result is exactly the corner's hash.
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
  const double c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Adds layers of noise, each about twice as fine and half as strong. Dividing by norm, 0.96875 for
// five octaves, brings the sum back to the range of a single layer; octaves must be at least 1, or
// this is 0 / 0.
inline double Fbm(double x, double y, uint64_t seed, int octaves = 5) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * ValueNoise(x, y, seed + static_cast<uint64_t>(i) * 1013);
    norm += amp;
    amp *= 0.5;
    // The uneven factor and the offsets keep the grids of successive octaves from lining up.
    x = x * 2.03 + 17.1;
    y = y * 2.03 + 5.3;
  }
  return sum / norm;
}

// ---- colour ----

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
inline Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb Scale(const Rgb& c, double k) {
  return {c.r * k, c.g * k, c.b * k};
}

// The hue is in turns and wraps: -0.25 becomes 0.75, then 4.5, so sector 4 with f = 0.5.
inline Rgb Hsv(double h, double s, double v) {
  h = Fract(h) * 6;
  // The remainder matters when a tiny negative hue rounds up to a full turn: h is then 6 and must
  // fall in sector 0.
  const int i = static_cast<int>(h) % 6;
  const double f = h - std::floor(h);
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0:
      return {v, t, p};
    case 1:
      return {q, v, p};
    case 2:
      return {p, v, t};
    case 3:
      return {p, q, v};
    case 4:
      return {t, p, v};
    default:
      return {v, p, q};
  }
}

// A smooth rainbow-like palette: a + b cos(2 pi (c t + d)).
inline Rgb Palette(double t, const Rgb& d) {
  // Each channel stays within 0.1 to 1, and the palette repeats whenever t grows by 1.
  return {0.55 + 0.45 * std::cos(2 * kPi * (t + d.r)), 0.55 + 0.45 * std::cos(2 * kPi * (t + d.g)),
          0.55 + 0.45 * std::cos(2 * kPi * (t + d.b))};
}

// ---- canvas ----

// Coordinates are in [0, 1] across the picture, v downwards.
class Canvas {
 public:
  // Every pixel starts black. The cast makes the product a size_t, so it does not overflow int.
  explicit Canvas(int size) : size_(size), pixels_(static_cast<size_t>(size) * size) {}

  void Shade(const std::function<Rgb(double, double)>& shader) {
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        // Sampling at pixel centres means a shader never sees exactly 0 or 1.
        At(x, y) = shader((x + 0.5) / size_, (y + 0.5) / size_);
      }
    }
  }

  // Calls `paint` for every pixel centre in the box; it returns the coverage (0 = untouched) and
  // may set the colour, which is blended over the pixel by that coverage.
  void Paint(double u0, double v0, double u1, double v1,
             const std::function<double(double, double, Rgb&)>& paint) {
    // The box is rounded outwards and then clipped to the canvas; one that lies wholly outside
    // leaves an empty loop. Because it may take in extra pixels, the callback must decide the
    // coverage itself.
    const int x0 = std::max(0, static_cast<int>(std::floor(u0 * size_)));
    const int y0 = std::max(0, static_cast<int>(std::floor(v0 * size_)));
    const int x1 = std::min(size_ - 1, static_cast<int>(std::ceil(u1 * size_)));
    const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(v1 * size_)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        // Starting from the present colour lets a callback tint what is there instead of replacing
        // it.
        Rgb color = At(x, y);
        const double alpha = paint((x + 0.5) / size_, (y + 0.5) / size_, color);
        if (alpha > 0) At(x, y) = Mix(At(x, y), color, Clamp01(alpha));
      }
    }
  }

  void Circle(double cu, double cv, double r, const Rgb& color, double alpha) {
    Paint(cu - r, cv - r, cu + r, cv + r, [&](double u, double v, Rgb& out) {
      if ((u - cu) * (u - cu) + (v - cv) * (v - cv) > r * r) return 0.0;
      out = color;
      return alpha;
    });
  }

  void Polygon(const std::vector<std::pair<double, double>>& points, const Rgb& color,
               double alpha) {
    // The box starts inside out so that the first point sets it. With no points it stays that way,
    // no pixel is visited, and points.size() - 1 is never evaluated.
    double u0 = 1, v0 = 1, u1 = 0, v1 = 0;
    for (const auto& [u, v] : points) {
      u0 = std::min(u0, u), v0 = std::min(v0, v), u1 = std::max(u1, u), v1 = std::max(v1, v);
    }
    Paint(u0, v0, u1, v1, [&](double u, double v, Rgb& out) {
      bool inside = false;
      for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto [ui, vi] = points[i];
        const auto [uj, vj] = points[j];
        // Even-odd rule: each edge crossed to the right of the point flips inside, so doubly
        // covered areas count as outside. The first test rules out level edges, so vj - vi is
        // never zero in the division.
        if ((vi > v) != (vj > v) && u < (uj - ui) * (v - vi) / (vj - vi) + ui) inside = !inside;
      }
      if (!inside) return 0.0;
      out = color;
      return alpha;
    });
  }

  // Averages `factor` x `factor` blocks into 8-bit RGB.
  std::vector<uint8_t> Reduced(int factor) const {
    // Rows and columns left over when factor does not divide the size are dropped.
    const int out = size_ / factor;
    std::vector<uint8_t> bytes(static_cast<size_t>(out) * out * 3);
    const double norm = 1.0 / (factor * factor);
    for (int y = 0; y < out; ++y) {
      for (int x = 0; x < out; ++x) {
        Rgb sum;
        for (int dy = 0; dy < factor; ++dy) {
          for (int dx = 0; dx < factor; ++dx) {
            const Rgb& c = pixels_[static_cast<size_t>(y * factor + dy) * size_ + x * factor + dx];
            sum.r += c.r, sum.g += c.g, sum.b += c.b;
          }
        }
        uint8_t* p = &bytes[(static_cast<size_t>(y) * out + x) * 3];
        // Clamping comes after averaging, so samples of 1.4 and 0.6 average to 1 and give 255. An
        // average of 0.5 rounds to 128.
        p[0] = static_cast<uint8_t>(std::lround(Clamp01(sum.r * norm) * 255));
        p[1] = static_cast<uint8_t>(std::lround(Clamp01(sum.g * norm) * 255));
        p[2] = static_cast<uint8_t>(std::lround(Clamp01(sum.b * norm) * 255));
      }
    }
    return bytes;
  }

  int Size() const { return size_; }
  // The pixel under (u, v).
  Rgb Sample(double u, double v) const {
    // The clamp maps u = 1, which would fall one past the end, to the last column.
    const int x = std::clamp(static_cast<int>(u * size_), 0, size_ - 1);
    const int y = std::clamp(static_cast<int>(v * size_), 0, size_ - 1);
    return pixels_[static_cast<size_t>(y) * size_ + x];
  }

 private:
  // Has no bounds check, so callers must clip first, as Paint does.
  Rgb& At(int x, int y) { return pixels_[static_cast<size_t>(y) * size_ + x]; }

  int size_;
  std::vector<Rgb> pixels_;
};

}  // namespace TesselonTools::Pictures
