// Paints the eight built-in pictures and writes each as a 1024 x 1024 full picture
// ("<code>_big.jpg") and a 512 x 512 thumbnail ("<code>.jpg").
//
// Every picture has its own style and a fixed seed, and uses only our own generator and plain
// double arithmetic, so a run on the same machine writes the same bytes. The styles keep colour
// and detail everywhere (hue drifts across the picture as well as local pattern), so that every
// piece of a 400-piece cut can be told from its neighbours.
//
// Usage: picture_generator OUT_DIR   (the shipped ones: picture_generator assets/PrePic)

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kPaintSize = 2048;  // painted at twice the full size, then averaged down
constexpr int kJpegQuality = 90;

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
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  int Int(int lo, int hiExclusive) {
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hiExclusive - lo));
  }

 private:
  uint64_t state_;
};

double Fract(double x) {
  return x - std::floor(x);
}
double Clamp01(double x) {
  return std::clamp(x, 0.0, 1.0);
}
double Smooth(double e0, double e1, double x) {
  const double t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

double Hash(int64_t x, int64_t y, uint64_t seed) {
  uint64_t h = seed ^ (static_cast<uint64_t>(x) * 0x8DA6B343ull) ^
               (static_cast<uint64_t>(y) * 0xD8163841ull);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  h *= 0xC4CEB9FE1A85EC53ull;
  h ^= h >> 33;
  return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

double ValueNoise(double x, double y, uint64_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  const auto ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
  const double tx = x - fx, ty = y - fy;
  const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
  const double c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

double Fbm(double x, double y, uint64_t seed, int octaves = 5) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * ValueNoise(x, y, seed + static_cast<uint64_t>(i) * 1013);
    norm += amp;
    amp *= 0.5;
    x = x * 2.03 + 17.1;
    y = y * 2.03 + 5.3;
  }
  return sum / norm;
}

// ---- colour ----

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scale(const Rgb& c, double k) {
  return {c.r * k, c.g * k, c.b * k};
}

Rgb Hsv(double h, double s, double v) {
  h = Fract(h) * 6;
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
Rgb Palette(double t, const Rgb& d) {
  return {0.55 + 0.45 * std::cos(2 * kPi * (t + d.r)), 0.55 + 0.45 * std::cos(2 * kPi * (t + d.g)),
          0.55 + 0.45 * std::cos(2 * kPi * (t + d.b))};
}

// ---- canvas ----

// Coordinates are in [0, 1] across the picture, v downwards.
class Canvas {
 public:
  explicit Canvas(int size) : size_(size), pixels_(static_cast<size_t>(size) * size) {}

  void Shade(const std::function<Rgb(double, double)>& shader) {
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        At(x, y) = shader((x + 0.5) / size_, (y + 0.5) / size_);
      }
    }
  }

  // Calls `paint` for every pixel centre in the box; it returns the coverage (0 = untouched) and
  // may set the colour, which is blended over the pixel by that coverage.
  void Paint(double u0, double v0, double u1, double v1,
             const std::function<double(double, double, Rgb&)>& paint) {
    const int x0 = std::max(0, static_cast<int>(std::floor(u0 * size_)));
    const int y0 = std::max(0, static_cast<int>(std::floor(v0 * size_)));
    const int x1 = std::min(size_ - 1, static_cast<int>(std::ceil(u1 * size_)));
    const int y1 = std::min(size_ - 1, static_cast<int>(std::ceil(v1 * size_)));
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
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
    double u0 = 1, v0 = 1, u1 = 0, v1 = 0;
    for (const auto& [u, v] : points) {
      u0 = std::min(u0, u), v0 = std::min(v0, v), u1 = std::max(u1, u), v1 = std::max(v1, v);
    }
    Paint(u0, v0, u1, v1, [&](double u, double v, Rgb& out) {
      bool inside = false;
      for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto [ui, vi] = points[i];
        const auto [uj, vj] = points[j];
        if ((vi > v) != (vj > v) && u < (uj - ui) * (v - vi) / (vj - vi) + ui) inside = !inside;
      }
      if (!inside) return 0.0;
      out = color;
      return alpha;
    });
  }

  // Averages `factor` x `factor` blocks into 8-bit RGB.
  std::vector<uint8_t> Reduced(int factor) const {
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
        p[0] = static_cast<uint8_t>(std::lround(Clamp01(sum.r * norm) * 255));
        p[1] = static_cast<uint8_t>(std::lround(Clamp01(sum.g * norm) * 255));
        p[2] = static_cast<uint8_t>(std::lround(Clamp01(sum.b * norm) * 255));
      }
    }
    return bytes;
  }

  int Size() const { return size_; }

 private:
  Rgb& At(int x, int y) { return pixels_[static_cast<size_t>(y) * size_ + x]; }

  int size_;
  std::vector<Rgb> pixels_;
};

// ---- the eight styles ----

// Concentric rings of petals around the centre, small rosettes in the corners; hue follows the
// angle so that every sector differs.
void PaintMandala(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  const double hue0 = rng.Uniform();
  const int bands = 10;
  std::vector<int> folds(bands);
  for (int b = 0; b < bands; ++b)
    folds[b] = 6 + 2 * rng.Int(1, 6);
  canvas.Shade([&](double u, double v) {
    const double dx = u - 0.5, dy = v - 0.5;
    const double r = std::sqrt(dx * dx + dy * dy) * 2;
    const double a = std::atan2(dy, dx);
    const double grain = 0.9 + 0.1 * Fbm(u * 90, v * 90, seed + 7, 3);
    if (r > 0.97) {
      // Corner lattice of six-fold rosettes.
      const double cu = u * 9, cv = v * 9;
      const double lx = Fract(cu) - 0.5, ly = Fract(cv) - 0.5;
      const double lr = std::sqrt(lx * lx + ly * ly), la = std::atan2(ly, lx);
      const double petal = 0.32 * (0.55 + 0.45 * std::fabs(std::cos(3 * la)));
      const double hue = hue0 + 0.5 + 0.08 * std::floor(cu) + 0.05 * std::floor(cv);
      const double lace = std::fabs(std::sin(cu * 6 * kPi) * std::sin(cv * 6 * kPi));
      Rgb c = Hsv(hue + 0.1 * lace, 0.5, 0.3 + 0.3 * lace + 0.15 * Fbm(u * 30, v * 30, seed));
      if (lr < petal) c = Hsv(hue + 0.15 * lr, 0.8, 0.95 - lr);
      if (lr < 0.08) c = Hsv(hue + 0.5, 0.9, 1.0);
      return Scale(c, grain);
    }
    const double t = r * bands;
    const int band = std::min(bands - 1, static_cast<int>(t));
    const double f = t - band;
    const int k = folds[band];
    const double petal = 0.25 + 0.65 * std::fabs(std::cos(k * a * 0.5));
    const double hue = hue0 + band * 0.11 + a / (2 * kPi);  // one whole turn: no seam
    Rgb c;
    if (band % 2 == 0) {
      c = f < petal ? Hsv(hue, 0.85, 0.55 + 0.45 * (1 - f)) : Hsv(hue + 0.45, 0.6, 0.25);
    } else {
      const double dots = std::cos(k * 2 * a) * std::cos(f * 2 * kPi * 2);
      c = dots > 0.2 ? Hsv(hue + 0.2, 0.9, 0.95) : Hsv(hue - 0.1, 0.75, 0.45 + 0.2 * f);
    }
    if (f < 0.06 || f > 0.94) c = Hsv(hue0 + 0.1, 0.4, 0.98);  // ring lines
    return Scale(c, grain);
  });
}

// Sky with clouds and balloons, layered ridges, a meadow with trees, houses and flowers.
void PaintLandscape(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  const double sunU = rng.Range(0.2, 0.8), sunV = rng.Range(0.15, 0.3);
  constexpr int kLayers = 5;
  auto ridge = [&](int layer, double u) {
    return 0.42 + 0.1 * layer +
           0.16 * (Fbm(u * (2.5 + layer), layer * 3.7, seed + 31 + layer, 4) - 0.5) * 2 /
               (1 + 0.3 * layer);
  };
  canvas.Shade([&](double u, double v) {
    for (int layer = kLayers - 1; layer >= 0; --layer) {
      if (v < ridge(layer, u)) continue;
      // Nearest layer in front of the pixel: hue drifts from violet (far) to green (near).
      bool front = true;
      for (int l = layer + 1; l < kLayers; ++l)
        front = front && v < ridge(l, u);
      if (!front) continue;
      const double depth = layer / double(kLayers - 1);
      const double strata = std::sin((v * 60 + 8 * Fbm(u * 6, v * 6, seed + layer)) * kPi);
      const double tex = Fbm(u * 40, v * 40, seed + 50 + layer, 4);
      Rgb base = Hsv(0.75 - 0.45 * depth + 0.25 * (u - 0.5) + 0.1 * tex, 0.45 + 0.4 * depth,
                     0.45 + 0.35 * depth);
      const double below = v - ridge(layer, u);
      if (layer < 2 && below < 0.025 * (0.5 + tex)) base = Mix(base, Rgb{0.95, 0.95, 1.0}, 0.8);
      return Scale(base, 0.6 + 0.45 * tex + 0.12 * strata);
    }
    // Sky.
    const double h = Clamp01(v / 0.6);
    const double tint = 0.12 * (Fbm(u * 4, v * 4, seed + 11, 3) - 0.5);
    Rgb sky =
        Mix(Hsv(0.55 + 0.2 * u + tint, 0.75, 0.85), Hsv(0.02 + 0.08 * u + tint, 0.7, 1.0), h * h);
    const double sd = std::hypot(u - sunU, v - sunV);
    sky = Mix(sky, Rgb{1.0, 0.95, 0.6}, Clamp01(0.06 / (sd + 0.02)) * 0.6);
    if (sd < 0.05) sky = Rgb{1.0, 0.93, 0.55};
    const double cloud = Smooth(0.5, 0.7, Fbm(u * 5 + 3, v * 9, seed + 3, 6));
    sky = Mix(sky, Hsv(0.95 + 0.1 * u, 0.15, 1.0), cloud * 0.85);
    return Scale(sky, 0.78 + 0.22 * Fbm(u * 120, v * 120, seed + 9, 2));
  });
  // Hot-air balloons in the sky, striped.
  for (int i = 0; i < 34; ++i) {
    const double cu = rng.Range(0.03, 0.97), cv = rng.Range(0.04, 0.36), r = rng.Range(0.012, 0.04);
    const double hue = rng.Uniform();
    const int stripes = rng.Int(4, 9);
    canvas.Paint(cu - r, cv - r, cu + r, cv + r * 1.6, [&](double u, double v, Rgb& out) {
      const double dx = (u - cu) / r, dy = (v - cv) / r;
      if (dx * dx + dy * dy < 1) {
        out = Hsv(hue + 0.1 * (static_cast<int>((dx + 1) * stripes) % 2), 0.85,
                  0.8 + 0.2 * (1 - dy) * 0.5);
        return 1.0;
      }
      if (dy > 1.25 && dy < 1.55 && std::fabs(dx) < 0.25) {
        out = Rgb{0.45, 0.28, 0.12};
        return 1.0;
      }
      return 0.0;
    });
  }
  // Trees and houses along the two nearest ridges, flowers in the foreground.
  for (int i = 0; i < 90; ++i) {
    const double u = rng.Uniform();
    const int layer = rng.Int(2, kLayers);
    const double base = ridge(layer, u) + rng.Range(0.005, 0.06);
    const double s = 0.012 + 0.01 * layer * rng.Range(0.6, 1.2);
    if (rng.Uniform() < 0.25) {
      const Rgb wall = Hsv(rng.Uniform(), 0.35, 0.9), roof = Hsv(rng.Uniform(), 0.8, 0.6);
      canvas.Polygon(
          {{u - s, base}, {u + s, base}, {u + s, base - s * 1.2}, {u - s, base - s * 1.2}}, wall,
          1);
      canvas.Polygon(
          {{u - s * 1.3, base - s * 1.2}, {u + s * 1.3, base - s * 1.2}, {u, base - s * 2.2}}, roof,
          1);
      canvas.Polygon({{u - s * 0.3, base},
                      {u + s * 0.3, base},
                      {u + s * 0.3, base - s * 0.6},
                      {u - s * 0.3, base - s * 0.6}},
                     Rgb{0.3, 0.18, 0.1}, 1);
    } else {
      const Rgb leaf = Hsv(0.25 + rng.Range(-0.08, 0.12), 0.7, rng.Range(0.3, 0.6));
      canvas.Polygon({{u - s * 0.15, base},
                      {u + s * 0.15, base},
                      {u + s * 0.15, base - s},
                      {u - s * 0.15, base - s}},
                     Rgb{0.35, 0.22, 0.1}, 1);
      for (int tier = 0; tier < 3; ++tier) {
        const double w = s * (1.0 - 0.25 * tier), top = base - s * (1.6 + 0.8 * tier);
        canvas.Polygon({{u - w, base - s * (0.6 + 0.8 * tier)},
                        {u + w, base - s * (0.6 + 0.8 * tier)},
                        {u, top}},
                       Scale(leaf, 1 + 0.15 * tier), 1);
      }
    }
  }
  for (int i = 0; i < 700; ++i) {
    const double u = rng.Uniform(), v = rng.Range(0.86, 1.0);
    canvas.Circle(u, v, rng.Range(0.003, 0.007), Hsv(rng.Uniform(), 0.8, 1.0), 1);
  }
}

// Voronoi cells of coloured glass with dark leading.
void PaintStainedGlass(Canvas& canvas, uint64_t seed) {
  constexpr int kGrid = 17;
  Rng rng(seed);
  struct Site {
    double u, v;
    Rgb color;
  };
  std::vector<Site> sites(kGrid * kGrid);
  const double hue0 = rng.Uniform();
  for (int gy = 0; gy < kGrid; ++gy) {
    for (int gx = 0; gx < kGrid; ++gx) {
      Site& s = sites[gy * kGrid + gx];
      s.u = (gx + rng.Range(0.15, 0.85)) / kGrid;
      s.v = (gy + rng.Range(0.15, 0.85)) / kGrid;
      const double hue = hue0 + 0.6 * s.u + 0.25 * s.v + rng.Range(-0.12, 0.12);
      s.color = Hsv(hue, rng.Range(0.6, 1.0), rng.Range(0.7, 1.0));
    }
  }
  canvas.Shade([&](double u, double v) {
    const int gx = static_cast<int>(u * kGrid), gy = static_cast<int>(v * kGrid);
    double d1 = 9, d2 = 9;
    const Site* nearest = &sites[0];
    for (int oy = -2; oy <= 2; ++oy) {
      for (int ox = -2; ox <= 2; ++ox) {
        const int x = gx + ox, y = gy + oy;
        if (x < 0 || y < 0 || x >= kGrid || y >= kGrid) continue;
        const Site& s = sites[y * kGrid + x];
        const double d = std::hypot(u - s.u, v - s.v);
        if (d < d1) {
          d2 = d1, d1 = d, nearest = &s;
        } else if (d < d2) {
          d2 = d;
        }
      }
    }
    const double edge = d2 - d1;
    if (edge < 0.0035) return Rgb{0.12, 0.1, 0.1};
    const double glow = 1.1 - 9 * d1;
    const double ripple = 0.9 + 0.1 * std::sin(d1 * 420 + Fbm(u * 20, v * 20, seed, 3) * 6);
    const double grain = 0.85 + 0.15 * Fbm(u * 150, v * 150, seed + 1, 3);
    return Scale(nearest->color, std::clamp(glow, 0.55, 1.1) * ripple * grain);
  });
}

// Wavy bands, each with its own pattern: dots, zigzags, checks or hatching.
void PaintWaves(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  constexpr int kBands = 22;
  std::vector<double> hues(kBands);
  std::vector<int> kinds(kBands);
  double hue = rng.Uniform();
  for (int b = 0; b < kBands; ++b) {
    hue += rng.Range(0.07, 0.2);
    hues[b] = hue;
    kinds[b] = rng.Int(0, 4);
  }
  const double p1 = rng.Range(0, 6.28), p2 = rng.Range(0, 6.28);
  canvas.Shade([&](double u, double v) {
    const double t = v + 0.06 * std::sin(2 * kPi * 1.3 * u + p1) +
                     0.025 * std::sin(2 * kPi * 4.1 * u + p2 + 3 * v);
    const double bt = (t + 0.1) / 1.2 * kBands;
    const int band = std::clamp(static_cast<int>(std::floor(bt)), 0, kBands - 1);
    const double f = bt - std::floor(bt);
    const double h = hues[band] + 0.2 * u;
    const Rgb main = Hsv(h, 0.8, 0.9), accent = Hsv(h + 0.5, 0.7, 1.0);
    double mark = 0;
    switch (kinds[band]) {
      case 0: {  // dots
        const double x = Fract(u * 48) - 0.5, y = f - 0.5;
        mark = x * x + y * y < 0.09 ? 1 : 0;
        break;
      }
      case 1:  // zigzag
        mark =
            std::fabs(f - 0.5 - 0.35 * (2 * std::fabs(Fract(u * 30) - 0.5) - 0.5)) < 0.12 ? 1 : 0;
        break;
      case 2:  // checks
        mark = (static_cast<int>(u * 64) + static_cast<int>(f * 2)) % 2;
        break;
      default:  // hatching
        mark = Fract(u * 90 + f * 2) < 0.35 ? 0.6 : 0;
        break;
    }
    Rgb c = Mix(main, accent, mark);
    if (f < 0.07 || f > 0.93) c = Scale(main, 0.35);
    return Scale(c, 0.85 + 0.15 * Fbm(u * 60, v * 60, seed, 3));
  });
}

// Overlapping translucent bubbles with rims and highlights over a textured gradient.
void PaintBubbles(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  const double h0 = rng.Uniform();
  canvas.Shade([&](double u, double v) {
    const Rgb a = Hsv(h0, 0.7, 0.45), b = Hsv(h0 + 0.35, 0.7, 0.7);
    const double n = Fbm(u * 8, v * 8, seed, 5);
    return Scale(Mix(a, b, Clamp01(0.5 * (u + v) + 0.3 * (n - 0.5))),
                 0.6 + 0.6 * Fbm(u * 70, v * 70, seed + 2, 3));
  });
  struct Bubble {
    double u, v, r, hue;
  };
  std::vector<Bubble> bubbles;
  for (int i = 0; i < 1100; ++i) {
    const double r = 0.006 + 0.075 * std::pow(rng.Uniform(), 3.0);
    bubbles.push_back({rng.Uniform(), rng.Uniform(), r, h0 + rng.Range(0, 1)});
  }
  std::stable_sort(bubbles.begin(), bubbles.end(),
                   [](const Bubble& a, const Bubble& b) { return a.r > b.r; });
  for (const Bubble& b : bubbles) {
    const Rgb body = Hsv(b.hue, 0.75, 0.95), rim = Hsv(b.hue + 0.08, 0.9, 0.35);
    canvas.Paint(b.u - b.r, b.v - b.r, b.u + b.r, b.v + b.r, [&](double u, double v, Rgb& out) {
      const double d = std::hypot(u - b.u, v - b.v) / b.r;
      if (d > 1) return 0.0;
      if (d > 0.88) {
        out = rim;
        return 0.9;
      }
      const double hl = std::hypot(u - (b.u - 0.35 * b.r), v - (b.v - 0.35 * b.r)) / b.r;
      out = hl < 0.18 ? Rgb{1, 1, 1} : Scale(body, 0.7 + 0.35 * d + 0.1 * std::sin(d * 40));
      return hl < 0.18 ? 0.9 : 0.7;
    });
  }
}

// Domain-warped noise through a rainbow palette, with veins.
void PaintMarble(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  const double shift = rng.Uniform();
  const Rgb phase{shift, shift + 0.33, shift + 0.67};  // all hues appear
  canvas.Shade([&](double u, double v) {
    const double x = u * 4, y = v * 4;
    const double qx = Fbm(x, y, seed), qy = Fbm(x + 5.2, y + 1.3, seed + 1);
    const double rx = Fbm(x + 4 * qx + 1.7, y + 4 * qy + 9.2, seed + 2);
    const double ry = Fbm(x + 4 * qx + 8.3, y + 4 * qy + 2.8, seed + 3);
    const double f = Fbm(x + 4 * rx, y + 4 * ry, seed + 4);
    Rgb c = Palette(f * 1.8 + 0.25 * qx + 0.3 * u - 0.2 * v, phase);
    const double vein = std::fabs(std::sin((f + ry) * 40));
    if (vein < 0.08) c = Mix(c, Rgb{0.98, 0.9, 0.6}, 0.8);
    if (vein > 0.992) c = Scale(c, 0.35);
    return Scale(c, 0.8 + 0.25 * Fbm(u * 140, v * 140, seed + 5, 2));
  });
}

// A quilt of 16 x 16 patterned tiles with stitched seams.
void PaintQuilt(Canvas& canvas, uint64_t seed) {
  constexpr int kTiles = 16;
  Rng rng(seed);
  struct Tile {
    int kind, turn;
    Rgb a, b;
  };
  std::vector<Tile> tiles(kTiles * kTiles);
  const double h0 = rng.Uniform();
  for (int ty = 0; ty < kTiles; ++ty) {
    for (int tx = 0; tx < kTiles; ++tx) {
      const double hue = h0 + 0.55 * tx / kTiles + 0.3 * ty / kTiles + rng.Range(-0.06, 0.06);
      tiles[ty * kTiles + tx] = {rng.Int(0, 6), rng.Int(0, 4), Hsv(hue, 0.8, rng.Range(0.75, 1)),
                                 Hsv(hue + rng.Range(0.3, 0.6), rng.Range(0.4, 0.9), 0.9)};
    }
  }
  canvas.Shade([&](double u, double v) {
    const int tx = std::min(kTiles - 1, static_cast<int>(u * kTiles));
    const int ty = std::min(kTiles - 1, static_cast<int>(v * kTiles));
    const Tile& tile = tiles[ty * kTiles + tx];
    double x = u * kTiles - tx, y = v * kTiles - ty;
    for (int i = 0; i < tile.turn; ++i)
      std::swap(x, y), x = 1 - x;
    bool alt = false;
    switch (tile.kind) {
      case 0: {  // quarter-circle arcs
        const double d1 = std::hypot(x, y), d2 = std::hypot(1 - x, 1 - y);
        alt = std::fabs(d1 - 0.5) < 0.14 || std::fabs(d2 - 0.5) < 0.14;
        break;
      }
      case 1:  // half triangles with a smaller one inside
        alt = (x + y < 1) != (std::fabs(x - 0.5) + std::fabs(y - 0.5) < 0.25);
        break;
      case 2:  // concentric squares
        alt = static_cast<int>(std::max(std::fabs(x - 0.5), std::fabs(y - 0.5)) * 8) % 2 == 0;
        break;
      case 3:  // checks
        alt = (static_cast<int>(x * 4) + static_cast<int>(y * 4)) % 2 == 0;
        break;
      case 4:  // circle in a square with a dot
        alt = std::hypot(x - 0.5, y - 0.5) < 0.38 && std::hypot(x - 0.5, y - 0.5) > 0.12;
        break;
      default:  // diagonal stripes
        alt = Fract((x + y) * 3) < 0.5;
        break;
    }
    Rgb c = alt ? tile.b : tile.a;
    const double lx = u * kTiles - tx, ly = v * kTiles - ty;
    const bool seam = lx < 0.035 || ly < 0.035 || lx > 0.965 || ly > 0.965;
    if (seam) c = Scale(c, 0.4);
    const bool stitch = (lx > 0.07 && lx < 0.09) || (ly > 0.07 && ly < 0.09);
    if (stitch && Fract((lx + ly) * 10) < 0.5) c = Rgb{0.97, 0.95, 0.88};
    return Scale(c, 0.85 + 0.15 * Fbm(u * 200, v * 200, seed + 1, 2));
  });
}

// Leaves and many flowers over a grassy field.
void PaintGarden(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  canvas.Shade([&](double u, double v) {
    const double blades = ValueNoise(u * 350, v * 25, seed);
    const double patches = Fbm(u * 6, v * 6, seed + 1);
    const Rgb g = Hsv(0.22 + 0.12 * patches + 0.05 * u, 0.7, 0.3 + 0.4 * blades);
    return Mix(g, Hsv(0.5 + 0.1 * u, 0.5, 0.5), 0.25 * (1 - v));
  });
  for (int i = 0; i < 650; ++i) {
    const double cu = rng.Uniform(), cv = rng.Uniform();
    const double a = rng.Range(0.012, 0.03), b = a * rng.Range(0.3, 0.45);
    const double ang = rng.Range(0, kPi), c = std::cos(ang), s = std::sin(ang);
    const Rgb leaf = Hsv(rng.Range(0.2, 0.4), 0.75, rng.Range(0.35, 0.75));
    canvas.Paint(cu - a, cv - a, cu + a, cv + a, [&](double u, double v, Rgb& out) {
      const double x = ((u - cu) * c + (v - cv) * s) / a, y = (-(u - cu) * s + (v - cv) * c) / b;
      if (x * x + y * y > 1) return 0.0;
      out = std::fabs(y) < 0.08 ? Scale(leaf, 1.4) : Scale(leaf, 0.85 + 0.2 * x);
      return 1.0;
    });
  }
  for (int i = 0; i < 420; ++i) {
    const double cu = rng.Uniform(), cv = rng.Uniform(), r = rng.Range(0.012, 0.045);
    const int petals = rng.Int(5, 9);
    const double spin = rng.Range(0, kPi), hue = rng.Uniform();
    const Rgb petal = Hsv(hue, rng.Range(0.55, 0.95), 1.0), heart = Hsv(hue + 0.5, 0.85, 0.7);
    canvas.Paint(cu - r, cv - r, cu + r, cv + r, [&](double u, double v, Rgb& out) {
      const double d = std::hypot(u - cu, v - cv) / r, ang = std::atan2(v - cv, u - cu) + spin;
      if (d < 0.25) {
        out = Fract(std::atan2(v - cv, u - cu) * 3 + d * 12) < 0.5 ? heart : Scale(heart, 1.3);
        return 1.0;
      }
      const double edge = 0.35 + 0.65 * std::fabs(std::cos(petals * ang * 0.5));
      if (d > edge) return 0.0;
      out = Scale(petal, 0.7 + 0.3 * d / edge);
      return 1.0;
    });
  }
}

struct Picture {
  const char* code;
  uint64_t seed;
  void (*paint)(Canvas&, uint64_t);
};

const Picture kPictures[] = {
    {"I20250908134015A138", 0x5EED0001, PaintMandala},
    {"I20250908114718A482", 0x5EED0002, PaintLandscape},
    {"I20250908115009A662", 0x5EED0003, PaintStainedGlass},
    {"I20250908115136A879", 0x5EED0004, PaintWaves},
    {"I20250908115222A979", 0x5EED0005, PaintBubbles},
    {"I20250908115041A756", 0x5EED0006, PaintMarble},
    {"I20250908115222A983", 0x5EED0007, PaintQuilt},
    {"I20250908134037A172", 0x5EED0008, PaintGarden},
};

bool WriteJpeg(const std::filesystem::path& path, const std::vector<uint8_t>& rgb, int size) {
  if (stbi_write_jpg(path.string().c_str(), size, size, 3, rgb.data(), kJpegQuality) == 0) {
    std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
    return false;
  }
  std::printf("%s %dx%d\n", path.string().c_str(), size, size);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out(argv[1]);
  std::filesystem::create_directories(out);
  for (const Picture& picture : kPictures) {
    Canvas canvas(kPaintSize);
    picture.paint(canvas, picture.seed);
    const std::string code = picture.code;
    if (!WriteJpeg(out / (code + "_big.jpg"), canvas.Reduced(2), kPaintSize / 2) ||
        !WriteJpeg(out / (code + ".jpg"), canvas.Reduced(4), kPaintSize / 4)) {
      return 1;
    }
  }
  return 0;
}
