/*
 * Turns a theme and a seed into a finished painting. PaintTheme picks one painter, which draws its
 * layout from an Rng started with the seed, fills the surface with a colour function of u and v,
 * and in many themes then lays shapes over it, later ones covering earlier ones. Noise calls take
 * the seed plus a small offset, so layers of one picture differ yet repeat from run to run. The
 * order of the rng draws is part of each picture: adding, removing or moving one changes what
 * follows it.
 */
#include "tools/picture_generator/picture_styles.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace TesselonTools::Pictures {
namespace {

// Concentric rings of petals around the centre, small rosettes in the corners; hue follows the
// angle so that every sector differs.
void PaintMandala(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  const double hue0 = rng.Uniform();
  const int bands = 10;
  std::vector<int> folds(bands);
  // Fold counts are even and differ from band to band by chance; they are drawn before shading so
  // that every pixel sees the same set.
  for (int b = 0; b < bands; ++b)
    folds[b] = 6 + 2 * rng.Int(1, 6);
  canvas.Shade([&](double u, double v) {
    const double dx = u - 0.5, dy = v - 0.5;
    // Doubled, so r is 1 at the middle of each side and about 1.41 in the corners.
    const double r = std::sqrt(dx * dx + dy * dy) * 2;
    const double a = std::atan2(dy, dx);
    const double grain = 0.9 + 0.1 * Fbm(u * 90, v * 90, seed + 7, 3);
    if (r > 0.97) {
      // Corner lattice of six-fold rosettes.
      const double cu = u * 9, cv = v * 9;
      // Position inside the lattice cell, measured from its centre, so each cell repeats the same
      // rosette.
      const double lx = Fract(cu) - 0.5, ly = Fract(cv) - 0.5;
      const double lr = std::sqrt(lx * lx + ly * ly), la = std::atan2(ly, lx);
      // The absolute cosine of three times the angle peaks six times a turn. The reach runs from
      // 0.176 to 0.32, below the 0.5 at which a petal would be cut off by the cell border.
      const double petal = 0.32 * (0.55 + 0.45 * std::fabs(std::cos(3 * la)));
      const double hue = hue0 + 0.5 + 0.08 * std::floor(cu) + 0.05 * std::floor(cv);
      // Both sines are zero on the cell borders, so the lace joins up from one cell to the next.
      const double lace = std::fabs(std::sin(cu * 6 * kPi) * std::sin(cv * 6 * kPi));
      Rgb c = Hsv(hue + 0.1 * lace, 0.5, 0.3 + 0.3 * lace + 0.15 * Fbm(u * 30, v * 30, seed));
      if (lr < petal) c = Hsv(hue + 0.15 * lr, 0.8, 0.95 - lr);
      if (lr < 0.08) c = Hsv(hue + 0.5, 0.9, 1.0);
      return Scale(c, grain);
    }
    // At r = 0.34, t is 3.4: band 3, with f = 0.4 of the way across it.
    const double t = r * bands;
    const int band = std::min(bands - 1, static_cast<int>(t));
    const double f = t - band;
    const int k = folds[band];
    // Gives k petals a turn, each reaching between 0.25 and 0.9 of the band. With a whole k the
    // value is equal at both ends of the angle range, so no seam shows.
    const double petal = 0.25 + 0.65 * std::fabs(std::cos(k * a * 0.5));
    const double hue = hue0 + band * 0.11 + a / (2 * kPi);  // one whole turn: no seam
    Rgb c;
    if (band % 2 == 0) {
      c = f < petal ? Hsv(hue, 0.85, 0.55 + 0.45 * (1 - f)) : Hsv(hue + 0.45, 0.6, 0.25);
    } else {
      // The product is positive where both waves have the same sign, which sets alternate rows of
      // dots half a step apart.
      const double dots = std::cos(k * 2 * a) * std::cos(f * 2 * kPi * 2);
      c = dots > 0.2 ? Hsv(hue + 0.2, 0.9, 0.95) : Hsv(hue - 0.1, 0.75, 0.45 + 0.2 * f);
    }
    if (f < 0.06 || f > 0.94) c = Hsv(hue0 + 0.1, 0.4, 0.98);  // ring lines
    return Scale(c, grain);
  });
}

// Sky with clouds and balloons, layered ridges, a meadow with trees, houses and flowers.
void PaintLandscape(Canvas& canvas, uint64_t seed, bool livelySky = false) {
  Rng rng(seed);
  const double sunU = rng.Range(0.2, 0.8), sunV = rng.Range(0.15, 0.3);
  constexpr int kLayers = 5;
  // Height of a layer's crest at u; a larger v is lower in the picture. Noise of 0.6 lowers layer
  // 0 by 0.032 but layer 4 by only about 0.015, so near ridges are flatter. The shading and the
  // trees both call this, which keeps the trees on the ground that was painted.
  auto ridge = [&](int layer, double u) {
    return 0.42 + 0.1 * layer +
           0.16 * (Fbm(u * (2.5 + layer), layer * 3.7, seed + 31 + layer, 4) - 0.5) * 2 /
               (1 + 0.3 * layer);
  };
  canvas.Shade([&](double u, double v) {
    // Scans from the nearest layer to the farthest, so the first crest at or above the pixel is
    // the one that hides the rest.
    for (int layer = kLayers - 1; layer >= 0; --layer) {
      if (v < ridge(layer, u)) continue;
      // Nearest layer in front of the pixel: hue drifts from violet (far) to green (near).
      bool front = true;
      for (int l = layer + 1; l < kLayers; ++l)
        front = front && v < ridge(l, u);
      if (!front) continue;
      const double depth = layer / double(kLayers - 1);
      // Rock bands: about 30 light and dark cycles down the picture, bent by the noise so that
      // they don't run straight.
      const double strata = std::sin((v * 60 + 8 * Fbm(u * 6, v * 6, seed + layer)) * kPi);
      const double tex = Fbm(u * 40, v * 40, seed + 50 + layer, 4);
      Rgb base = Hsv(0.75 - 0.45 * depth + 0.25 * (u - 0.5) + 0.1 * tex, 0.45 + 0.4 * depth,
                     0.45 + 0.35 * depth);
      const double below = v - ridge(layer, u);
      // Snow on the two farthest layers only. The noise in the limit gives the snow line a ragged
      // lower edge, 0.025 below the crest where tex is 0.5.
      if (layer < 2 && below < 0.025 * (0.5 + tex)) base = Mix(base, Rgb{0.95, 0.95, 1.0}, 0.8);
      return Scale(base, 0.6 + 0.45 * tex + 0.12 * strata);
    }
    // Sky.
    const double h = Clamp01(v / 0.6);
    const double tint = 0.12 * (Fbm(u * 4, v * 4, seed + 11, 3) - 0.5);
    Rgb sky =
        Mix(Hsv(0.55 + 0.2 * u + tint, 0.75, 0.85), Hsv(0.02 + 0.08 * u + tint, 0.7, 1.0), h * h);
    const double sd = std::hypot(u - sunU, v - sunV);
    // The added 0.02 avoids dividing by zero at the sun's centre. The glow has its full 0.6 weight
    // up to 0.04 away and 0.3 at 0.1.
    sky = Mix(sky, Rgb{1.0, 0.95, 0.6}, Clamp01(0.06 / (sd + 0.02)) * 0.6);
    if (sd < 0.05) sky = Rgb{1.0, 0.93, 0.55};
    // Clouds are mixed in after the sun, so they can veil it.
    const double cloud = Smooth(0.5, 0.7, Fbm(u * 5 + 3, v * 9, seed + 3, 6));
    sky = Mix(sky, Hsv(0.95 + 0.1 * u, 0.15, 1.0), cloud * 0.85);
    if (livelySky) {
      const double wisps = std::sin((u * 30 + 6 * Fbm(u * 3, v * 7, seed + 13, 4)) * kPi);
      // The lively sky has coarser and stronger grain than the plain one, plus wavy wisps, which
      // gives open sky more contrast.
      return Scale(sky, 0.62 + 0.38 * Fbm(u * 60, v * 60, seed + 9, 3) + 0.08 * wisps);
    }
    return Scale(sky, 0.78 + 0.22 * Fbm(u * 120, v * 120, seed + 9, 2));
  });
  // Hot-air balloons in the sky, striped.
  const int balloons = livelySky ? 70 : 34;
  for (int i = 0; i < balloons; ++i) {
    const double cu = rng.Range(0.03, 0.97), cv = rng.Range(0.04, 0.36), r = rng.Range(0.012, 0.04);
    const double hue = rng.Uniform();
    const int stripes = rng.Int(4, 9);
    // The box reaches 1.6 radii down to make room for the basket, which ends at 1.55. The callback
    // returns the opacity of the colour it sets, and 0 leaves the pixel as it was.
    canvas.Paint(cu - r, cv - r, cu + r, cv + r * 1.6, [&](double u, double v, Rgb& out) {
      const double dx = (u - cu) / r, dy = (v - cv) / r;
      if (dx * dx + dy * dy < 1) {
        // Runs from 0 to 2 * stripes across the balloon, so stripes = 5 gives ten, every second
        // one shifted in hue. Brightness falls from 1.0 at the top to 0.8 at the bottom.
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
    // The foot is set a little below the crest so that nothing floats above the slope.
    const double base = ridge(layer, u) + rng.Range(0.005, 0.06);
    // Nearer layers get larger objects: 0.024 to 0.036 on layer 2, 0.036 to 0.06 on layer 4.
    const double s = 0.012 + 0.01 * layer * rng.Range(0.6, 1.2);
    if (rng.Uniform() < 0.25) {
      const Rgb wall = Hsv(rng.Uniform(), 0.35, 0.9), roof = Hsv(rng.Uniform(), 0.8, 0.6);
      canvas.Polygon(
          {{u - s, base}, {u + s, base}, {u + s, base - s * 1.2}, {u - s, base - s * 1.2}}, wall,
          1);
      // The eaves overhang the wall by 0.3 s on each side and start exactly at its top edge.
      canvas.Polygon(
          {{u - s * 1.3, base - s * 1.2}, {u + s * 1.3, base - s * 1.2}, {u, base - s * 2.2}}, roof,
          1);
      // Painted after the wall, which would otherwise cover the door.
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
      // The tiers span 0.6 to 1.6, 1.4 to 2.4 and 2.2 to 3.2 times s above the foot. Each overlaps
      // the one before by 0.2 s, and the lowest hides the top of the trunk, so no gap opens.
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
      // Each site stays in the middle 70 percent of its grid cell, which keeps neighbours at least
      // 0.3 cells apart and lets the shader search only nearby cells.
      s.u = (gx + rng.Range(0.15, 0.85)) / kGrid;
      s.v = (gy + rng.Range(0.15, 0.85)) / kGrid;
      const double hue = hue0 + 0.6 * s.u + 0.25 * s.v + rng.Range(-0.12, 0.12);
      s.color = Hsv(hue, rng.Range(0.6, 1.0), rng.Range(0.7, 1.0));
    }
  }
  canvas.Shade([&](double u, double v) {
    const int gx = static_cast<int>(u * kGrid), gy = static_cast<int>(v * kGrid);
    // Larger than any distance in the unit square, so the first two sites tested always replace
    // them.
    double d1 = 9, d2 = 9;
    const Site* nearest = &sites[0];
    // Two cells each way are enough. The nearest site is at most 1.21 cells away and the second at
    // most 2.04, while a site three cells off is at least 2.15 away. More jitter in the sites
    // would need a wider search.
    for (int oy = -2; oy <= 2; ++oy) {
      for (int ox = -2; ox <= 2; ++ox) {
        const int x = gx + ox, y = gy + oy;
        if (x < 0 || y < 0 || x >= kGrid || y >= kGrid) continue;
        const Site& s = sites[y * kGrid + x];
        const double d = std::hypot(u - s.u, v - s.v);
        // Keeps the two smallest distances: 0.05, 0.02, 0.03 in turn leave d1 = 0.02 and d2 =
        // 0.03. The old nearest must move to d2 before it is overwritten.
        if (d < d1) {
          d2 = d1, d1 = d, nearest = &s;
        } else if (d < d2) {
          d2 = d;
        }
      }
    }
    // Zero exactly on the border between two cells and growing away from it, which gives the
    // leading an even width without computing any polygon.
    const double edge = d2 - d1;
    if (edge < 0.0035) return Rgb{0.12, 0.1, 0.1};
    // The pane is brightest at its site and dims outwards, reaching the floor of 0.55 at a
    // distance of about 0.061, roughly one grid cell.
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
    // The hue only moves forward, by at least 0.07, so touching bands are told apart. It may pass
    // 1, since hues count in whole turns.
    hue += rng.Range(0.07, 0.2);
    hues[b] = hue;
    kinds[b] = rng.Int(0, 4);
  }
  const double p1 = rng.Range(0, 6.28), p2 = rng.Range(0, 6.28);
  canvas.Shade([&](double u, double v) {
    // Two sine waves bend the bands. The second also depends on v, so the curves change on the way
    // down; its slope there is at most 0.075, too little to fold a band over itself.
    const double t = v + 0.06 * std::sin(2 * kPi * 1.3 * u + p1) +
                     0.025 * std::sin(2 * kPi * 4.1 * u + p2 + 3 * v);
    // The waves shift t by at most 0.085, so the margin of 0.1 on both sides keeps bt between
    // about 0.27 and 21.73. An undisturbed v = 0.5 gives 0.6 / 1.2 * 22 = 11, the start of band
    // 11.
    const double bt = (t + 0.1) / 1.2 * kBands;
    const int band = std::clamp(static_cast<int>(std::floor(bt)), 0, kBands - 1);
    const double f = bt - std::floor(bt);
    const double h = hues[band] + 0.2 * u;
    const Rgb main = Hsv(h, 0.8, 0.9), accent = Hsv(h + 0.5, 0.7, 1.0);
    double mark = 0;
    switch (kinds[band]) {
      case 0: {  // dots
        // A circle of radius 0.3 in cell units; as a band is taller than 1/48, it shows as an
        // upright oval.
        const double x = Fract(u * 48) - 0.5, y = f - 0.5;
        mark = x * x + y * y < 0.09 ? 1 : 0;
        break;
      }
      case 1:  // zigzag
        // The triangle wave moves the line's centre between f = 0.325 and 0.675. With 0.12 on
        // either side it stays clear of the dark band edges.
        mark =
            std::fabs(f - 0.5 - 0.35 * (2 * std::fabs(Fract(u * 30) - 0.5) - 0.5)) < 0.12 ? 1 : 0;
        break;
      case 2:  // checks
        mark = (static_cast<int>(u * 64) + static_cast<int>(f * 2)) % 2;
        break;
      default:  // hatching
        // Adding f * 2 slants the lines: each shifts by two periods from the top of the band to
        // its bottom.
        mark = Fract(u * 90 + f * 2) < 0.35 ? 0.6 : 0;
        break;
    }
    Rgb c = Mix(main, accent, mark);
    // Comes after the pattern so that the dark outline is unbroken.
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
    // The cube favours small bubbles: a draw of 0.5 gives a radius of about 0.015, while the
    // largest come close to 0.081.
    const double r = 0.006 + 0.075 * std::pow(rng.Uniform(), 3.0);
    bubbles.push_back({rng.Uniform(), rng.Uniform(), r, h0 + rng.Range(0, 1)});
  }
  // Largest first, so that small bubbles land on top instead of being buried. The stable sort
  // keeps equal radii in the order drawn, so ties can't change the picture.
  std::stable_sort(bubbles.begin(), bubbles.end(),
                   [](const Bubble& a, const Bubble& b) { return a.r > b.r; });
  for (const Bubble& b : bubbles) {
    const Rgb body = Hsv(b.hue, 0.75, 0.95), rim = Hsv(b.hue + 0.08, 0.9, 0.35);
    canvas.Paint(b.u - b.r, b.v - b.r, b.u + b.r, b.v + b.r, [&](double u, double v, Rgb& out) {
      // Distance in radii: 0 at the centre, 1 on the outline. The corners of the box lie beyond 1
      // and stay untouched.
      const double d = std::hypot(u - b.u, v - b.v) / b.r;
      if (d > 1) return 0.0;
      if (d > 0.88) {
        out = rim;
        return 0.9;
      }
      // The highlight sits up and to the left of the centre. The body is only 0.7 opaque, so
      // bubbles beneath show through.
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
    // Noise bends the coordinates of more noise, twice over: q shifts the lookup of r, and r
    // shifts that of f. The differing offsets and seeds make the two axes bend independently;
    // equal ones would push everything along the diagonal.
    const double qx = Fbm(x, y, seed), qy = Fbm(x + 5.2, y + 1.3, seed + 1);
    const double rx = Fbm(x + 4 * qx + 1.7, y + 4 * qy + 9.2, seed + 2);
    const double ry = Fbm(x + 4 * qx + 8.3, y + 4 * qy + 2.8, seed + 3);
    const double f = Fbm(x + 4 * rx, y + 4 * ry, seed + 4);
    // The u and v terms make the palette drift across the picture, so similar swirls in different
    // places get different colours.
    Rgb c = Palette(f * 1.8 + 0.25 * qx + 0.3 * u - 0.2 * v, phase);
    // Folded waves over the warped noise, so veins follow the swirls. Values near 0 become pale
    // lines and values near 1 thin dark ones; no pixel can be both.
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
      // The hue drifts by 0.55 across and 0.3 down, with a little jitter, so tiles far apart
      // differ even when their pattern is the same.
      const double hue = h0 + 0.55 * tx / kTiles + 0.3 * ty / kTiles + rng.Range(-0.06, 0.06);
      tiles[ty * kTiles + tx] = {rng.Int(0, 6), rng.Int(0, 4), Hsv(hue, 0.8, rng.Range(0.75, 1)),
                                 Hsv(hue + rng.Range(0.3, 0.6), rng.Range(0.4, 0.9), 0.9)};
    }
  }
  canvas.Shade([&](double u, double v) {
    // The limit keeps an edge coordinate of 1 in the last tile rather than one past it.
    const int tx = std::min(kTiles - 1, static_cast<int>(u * kTiles));
    const int ty = std::min(kTiles - 1, static_cast<int>(v * kTiles));
    const Tile& tile = tiles[ty * kTiles + tx];
    double x = u * kTiles - tx, y = v * kTiles - ty;
    // One quarter turn a step, mapping (x, y) to (1 - y, x): (0.2, 0.3) becomes (0.7, 0.2). Only
    // the pattern's coordinates turn, so one kind yields several looks.
    for (int i = 0; i < tile.turn; ++i)
      std::swap(x, y), x = 1 - x;
    bool alt = false;
    switch (tile.kind) {
      case 0: {  // quarter-circle arcs
        // Bands around two opposite corners. With radius 0.5 they meet the middle of all four
        // sides, so arcs in neighbouring tiles can join, whatever their turn.
        const double d1 = std::hypot(x, y), d2 = std::hypot(1 - x, 1 - y);
        alt = std::fabs(d1 - 0.5) < 0.14 || std::fabs(d2 - 0.5) < 0.14;
        break;
      }
      case 1:  // half triangles with a smaller one inside
        // The inequality acts as an exclusive or: inside the small diamond the two colours trade
        // places on both sides of the diagonal.
        alt = (x + y < 1) != (std::fabs(x - 0.5) + std::fabs(y - 0.5) < 0.25);
        break;
      case 2:  // concentric squares
        // The larger of the two offsets is constant along a square, so each ring is 0.125 wide and
        // the middle one takes colour b.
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
    // Measured afresh because x and y may have been turned; seams and stitches must keep to the
    // real tile borders.
    const double lx = u * kTiles - tx, ly = v * kTiles - ty;
    const bool seam = lx < 0.035 || ly < 0.035 || lx > 0.965 || ly > 0.965;
    if (seam) c = Scale(c, 0.4);
    const bool stitch = (lx > 0.07 && lx < 0.09) || (ly > 0.07 && ly < 0.09);
    // Fourteen-fold detail is not needed here: along a line one coordinate is nearly fixed, so the
    // sum makes dashes 0.05 long with gaps of the same length.
    if (stitch && Fract((lx + ly) * 10) < 0.5) c = Rgb{0.97, 0.95, 0.88};
    return Scale(c, 0.85 + 0.15 * Fbm(u * 200, v * 200, seed + 1, 2));
  });
}

// Leaves and many flowers over a grassy field.
void PaintGarden(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  canvas.Shade([&](double u, double v) {
    // The noise is 14 times finer across than down, which draws it out into upright blades.
    const double blades = ValueNoise(u * 350, v * 25, seed);
    const double patches = Fbm(u * 6, v * 6, seed + 1);
    const Rgb g = Hsv(0.22 + 0.12 * patches + 0.05 * u, 0.7, 0.3 + 0.4 * blades);
    return Mix(g, Hsv(0.5 + 0.1 * u, 0.5, 0.5), 0.25 * (1 - v));
  });
  for (int i = 0; i < 650; ++i) {
    const double cu = rng.Uniform(), cv = rng.Uniform();
    const double a = rng.Range(0.012, 0.03), b = a * rng.Range(0.3, 0.45);
    // Half a turn covers all directions, as an ellipse looks the same when turned by 180 degrees.
    const double ang = rng.Range(0, kPi), c = std::cos(ang), s = std::sin(ang);
    const Rgb leaf = Hsv(rng.Range(0.2, 0.4), 0.75, rng.Range(0.35, 0.75));
    // b is less than a, so a square of half-size a holds the leaf at any angle.
    canvas.Paint(cu - a, cv - a, cu + a, cv + a, [&](double u, double v, Rgb& out) {
      // Turns the offset into the leaf's own axes and scales it, so the outline is the unit
      // circle. y near 0 is then the midrib, painted brighter.
      const double x = ((u - cu) * c + (v - cv) * s) / a, y = (-(u - cu) * s + (v - cv) * c) / b;
      if (x * x + y * y > 1) return 0.0;
      out = std::fabs(y) < 0.08 ? Scale(leaf, 1.4) : Scale(leaf, 0.85 + 0.2 * x);
      return 1.0;
    });
  }
  // Flowers follow the leaves so that they lie on top of them.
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
      // The petal outline varies between 0.35 and 1 radius. Its lowest point is outside the
      // heart's 0.25, so the petals always surround the heart. The absolute value also hides the
      // jump in the angle for odd petal counts.
      const double edge = 0.35 + 0.65 * std::fabs(std::cos(petals * ang * 0.5));
      if (d > edge) return 0.0;
      out = Scale(petal, 0.7 + 0.3 * d / edge);
      return 1.0;
    });
  }
}

// A city at dusk: a graded sky with stars, three rows of towers with lit windows, and their
// rippled reflection in the water below.
void PaintSkyline(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  const double hue0 = rng.Uniform();
  constexpr double kWater = 0.72;
  canvas.Shade([&](double u, double v) {
    const double h = Clamp01(v / kWater);
    Rgb sky =
        Mix(Hsv(hue0 + 0.62 + 0.35 * u, 0.7, 0.55), Hsv(hue0 + 0.05 + 0.3 * u, 0.75, 0.95), h * h);
    const double haze = Fbm(u * 6, v * 10, seed + 3, 5);
    sky = Mix(sky, Hsv(hue0 + 0.85 + 0.4 * u - 0.3 * v, 0.45, 0.9), Smooth(0.45, 0.8, haze) * 0.6);
    // Truncating to a 700 x 700 grid gives all pixels of a small square the same hash, so a star
    // is a solid dot and not single-pixel noise.
    if (Hash(static_cast<int64_t>(u * 700), static_cast<int64_t>(v * 700), seed) > 0.99 && v < 0.5)
      sky = Rgb{1, 1, 0.9};
    const double aurora = std::sin((v * 34 + 5 * Fbm(u * 4, v * 3, seed + 5, 4)) * kPi);
    // The weight falls to nothing at the waterline, so the aurora stays high in the sky.
    sky = Mix(sky, Hsv(hue0 + 0.3 + 0.5 * u, 0.6, 0.8), 0.25 * (1 - h) * (0.5 + 0.5 * aurora));
    return Scale(sky, 0.6 + 0.5 * Fbm(u * 90, v * 90, seed + 4, 3));
  });
  // Towers, far rows first; each has its own colour and window grid.
  for (int row = 0; row < 3; ++row) {
    // Starts off the left edge so that the row doesn't begin with a gap.
    double u = -0.02;
    while (u < 1.0) {
      // Nearer rows have narrower towers, but the next line makes them taller: 0.066 to 0.275 in
      // row 0, 0.114 to 0.475 in row 2. The width is never zero, so the loop ends.
      const double w = rng.Range(0.03, 0.09) * (1 - 0.2 * row);
      const double top = kWater - rng.Range(0.12, 0.5) * (0.55 + 0.2 * row);
      const Rgb wall = Hsv(hue0 + 0.55 + 0.35 * u + rng.Range(-0.08, 0.08), 0.45,
                           0.2 + 0.12 * row + rng.Range(0, 0.1));
      const Rgb lit = Hsv(hue0 + 0.1 + rng.Range(-0.05, 0.1), 0.6, 1.0);
      const int cols = rng.Int(3, 7);
      const double u0 = u;
      // A separate hash seed gives each tower its own pattern of lit windows.
      const uint64_t tower = rng.Next();
      canvas.Paint(u0, top, u0 + w, kWater, [&](double x, double y, Rgb& out) {
        if (x < u0 || x > u0 + w || y < top) return 0.0;
        // Columns divide the tower's width, but storeys are always 1/90 of the picture high, so
        // taller towers get more floors, not bigger windows.
        const double cx = (x - u0) / w * cols, cy = (y - top) * 90;
        const bool window = Fract(cx) > 0.25 && Fract(cx) < 0.75 && Fract(cy) > 0.3;
        // Hashing the whole-number cell makes one decision per window. The glow below uses another
        // seed, so brightness doesn't depend on how narrowly a window passed this test.
        const bool on = Hash(static_cast<int64_t>(cx), static_cast<int64_t>(cy), tower) > 0.45;
        const double glow = Hash(int64_t(cx), int64_t(cy), tower + 1);
        out = window && on
                  ? Mix(Scale(lit, 0.7 + 0.3 * glow), Hsv(glow + u0, 0.7, 1.0), 0.35)
                  : Scale(wall, 0.75 + 0.3 * Fract(cx) + 0.25 * (y - top) / (kWater - top));
        return 1.0;
      });
      u += w + rng.Range(0.0, 0.02);
    }
  }
  // The water mirrors the scene above it, broken by ripples.
  canvas.Paint(0, kWater, 1, 1, [&](double u, double v, Rgb& out) {
    const double depth = v - kWater;
    const double ripple = 0.012 * std::sin(v * 260 + 5 * Fbm(u * 8, v * 30, seed + 9, 3));
    // The source row is at least 0.002 above the waterline, so the water never samples itself.
    // Depth counts 1.4 times, which squeezes the reflection: the bottom row at v = 1 reads v =
    // 0.326.
    const double mu = Clamp01(u + ripple), mv = Clamp01(kWater - depth * 1.4 - 0.002);
    out = Scale(canvas.Sample(mu, mv), 0.55 + 0.25 * Fbm(u * 40, v * 120, seed + 11, 3));
    // The water's own colour gains weight with depth, from 0.35 to 0.49, so the mirror image fades
    // downwards.
    out = Mix(out,
              Hsv(hue0 + 0.6 + 0.4 * u + 1.5 * (v - kWater), 0.7,
                  0.2 + 0.6 * Fbm(u * 20, v * 50, seed + 12, 3)),
              0.35 + 0.5 * depth);
    return 1.0;
  });
}

// Deep space: coloured nebulae over a star field, with banded, ringed planets and moons.
void PaintSpace(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  const double hue0 = rng.Uniform();
  canvas.Shade([&](double u, double v) {
    const double n1 = Fbm(u * 3 + 1.3, v * 3, seed, 6), n2 = Fbm(u * 5, v * 5 + 7.1, seed + 1, 6);
    const double n3 = Fbm(u * 14, v * 14, seed + 3, 4);
    Rgb c = Hsv(hue0 + 0.65 + 0.5 * u + 0.4 * v + 0.3 * n3, 0.8, 0.15 + 0.1 * v + 0.45 * n3);
    // The nebulae are laid over the base colour one after the other, each showing only where its
    // own noise is high.
    c = Mix(c, Hsv(hue0 + 0.9 * n1, 0.75, 0.85), Smooth(0.42, 0.75, n1) * 0.8);
    c = Mix(c, Hsv(hue0 + 0.4 + 0.3 * n2, 0.7, 0.9), Smooth(0.5, 0.8, n2) * 0.6);
    const double star = Hash(static_cast<int64_t>(u * 500), static_cast<int64_t>(v * 500), seed);
    // Only hashes above 0.985 get here, so the factor 50 stretches that narrow range over three
    // quarters of the hue circle.
    if (star > 0.985) c = Mix(c, Hsv(star * 50, 0.2, 1.0), 0.9);
    return Scale(c, 0.65 + 0.5 * Fbm(u * 110, v * 110, seed + 2, 3));
  });
  for (int i = 0; i < 9; ++i) {
    const double cu = rng.Range(0.08, 0.92), cv = rng.Range(0.08, 0.92);
    // The first planet is the large one; later, smaller ones may pass in front of it.
    const double r = i == 0 ? rng.Range(0.14, 0.2) : rng.Range(0.03, 0.09);
    const double hue = hue0 + rng.Uniform(), tilt = rng.Range(-0.5, 0.5);
    const int bands = rng.Int(5, 14);
    const bool ringed = rng.Uniform() < 0.4;
    const uint64_t own = rng.Next();
    // The ring extends to 2.05 radii, so a box of 2.2 holds it at any tilt.
    canvas.Paint(cu - r * 2.2, cv - r * 2.2, cu + r * 2.2, cv + r * 2.2,
                 [&](double u, double v, Rgb& out) {
                   const double dx = (u - cu) / r, dy = (v - cv) / r;
                   const double d = std::sqrt(dx * dx + dy * dy);
                   // Shears the vertical offset by the tilt. The cloud bands and the ring both use
                   // it, so they lean the same way.
                   const double ry = dy - tilt * dx;
                   // Stretching the vertical part by 3.2 turns a circle into a flat ellipse, as if
                   // the ring were seen almost edge on.
                   const double ring = std::hypot(dx, ry * 3.2);
                   const bool inRing = ringed && ring > 1.35 && ring < 2.05 && (ry > 0 || d > 1);
                   // The disc is tested first, so the ring shows only outside it.
                   if (d <= 1) {
                     const double band = std::sin((ry * bands + 2 * Fbm(dx * 3, ry * 6, own, 4)));
                     // Brightest up and to the left of the centre. On the opposite rim the
                     // distance is about 1.57, which clamps to 0 and leaves just the 0.15 of
                     // ambient light.
                     const double light = Clamp01(1.1 - 0.8 * std::hypot(dx + 0.4, dy + 0.4));
                     out = Scale(Hsv(hue + 0.08 * band, 0.6 + 0.3 * band, 0.95), 0.15 + light);
                     return 1.0;
                   }
                   if (inRing) {
                     out = Hsv(hue + 0.1 + 0.2 * Fract(ring * 4), 0.4, 0.85);
                     return 0.75;
                   }
                   return 0.0;
                 });
  }
}

// Under the sea: light shafts through blue-green water, seaweed and coral on the floor, and
// shoals of striped fish.
void PaintOcean(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  const double hue0 = 0.45 + rng.Range(0, 0.15);
  const double shaft = rng.Range(0, 6.28);
  canvas.Shade([&](double u, double v) {
    Rgb c = Mix(Hsv(hue0 + 0.02, 0.6, 0.9), Hsv(hue0 + 0.12, 0.9, 0.25), v);
    // The sixth power thins the waves into narrow shafts, and the last factor fades them out
    // towards the floor.
    const double rays = std::pow(std::fabs(std::sin(u * 9 + v * 2.5 + shaft)), 6) * (1 - v);
    c = Mix(c, Rgb{0.9, 1.0, 0.95}, 0.35 * rays);
    // Caustic ripples of light, so that open water has detail too.
    const double warp = 6 * Fbm(u * 5, v * 5, seed + 4, 3);
    // The product of two crossed waves makes a net of bright patches; the shared warp bends it,
    // and the square root below widens the patches.
    const double caustic = std::fabs(std::sin(u * 45 + warp) * std::sin(v * 38 - warp));
    c = Mix(c, Hsv(hue0 - 0.05 + 0.2 * u, 0.3, 1.0), 0.25 * std::sqrt(caustic) * (1 - 0.5 * v));
    const double sand = 0.82 + 0.05 * std::sin(u * 11 + shaft);
    // Replaces the colour outright, so shafts and caustics don't show on the sand. Its edge waves
    // between v = 0.77 and 0.87.
    if (v > sand) {
      c = Hsv(0.1 + 0.05 * u, 0.45, 0.6 + 0.3 * Fbm(u * 60, v * 60, seed + 1, 4));
    }
    return Scale(c, 0.65 + 0.5 * Fbm(u * 70, v * 70, seed + 2, 3));
  });
  for (int i = 0; i < 60; ++i) {  // seaweed and coral
    const double base = rng.Uniform(), height = rng.Range(0.1, 0.35), width = rng.Range(0.01, 0.03);
    const Rgb color = Hsv(rng.Uniform() < 0.5 ? 0.3 + rng.Range(0, 0.1) : rng.Range(0.9, 1.1), 0.75,
                          rng.Range(0.5, 0.95));
    const double phase = rng.Range(0, 6.28);
    // Sway and half-width together reach at most 0.042 from the base, so the box of 0.06 never
    // clips a plant.
    canvas.Paint(base - 0.06, 1 - height - 0.1, base + 0.06, 1, [&](double u, double v, Rgb& out) {
      // 0 at the bottom edge of the picture, 1 at the tip.
      const double t = (1 - v) / height;
      if (t < 0 || t > 1) return 0.0;
      // Multiplying by t keeps the root in place while the tip sways most; the width shrinks to 40
      // percent on the way up.
      const double center = base + 0.03 * std::sin(t * 6 + phase) * t;
      if (std::fabs(u - center) > width * (1 - 0.6 * t)) return 0.0;
      out = Scale(color, 0.7 + 0.4 * Fract(t * 8));
      return 1.0;
    });
  }
  for (int i = 0; i < 140; ++i) {  // fish
    const double cu = rng.Uniform(), cv = rng.Range(0.05, 0.85), len = rng.Range(0.02, 0.06);
    const bool left = rng.Uniform() < 0.5;
    const Rgb body = Hsv(rng.Uniform(), 0.85, 1.0), stripe = Hsv(rng.Uniform(), 0.6, 0.3);
    const int stripes = rng.Int(2, 6);
    canvas.Paint(cu - len * 1.6, cv - len, cu + len * 1.6, cv + len,
                 [&](double u, double v, Rgb& out) {
                   double x = (u - cu) / len, y = (v - cv) / len;
                   // Mirrors the fish, so all the shapes below can assume that it faces right.
                   if (left) x = -x;
                   if (x * x + (y * 2.2) * (y * 2.2) < 1) {
                     if (std::hypot(x - 0.55, y + 0.1) < 0.12) {
                       out = Rgb{0.05, 0.05, 0.05};
                     } else {
                       // The argument runs from 0 to stripes along the body, so that is how many
                       // there are: with 4, each period is 0.5 long and its first 0.125 is dark.
                       out = Fract((x + 1) * stripes * 0.5) < 0.25 ? stripe : body;
                     }
                     return 1.0;
                   }
                   // A triangle that widens from a point at x = -0.85 to a half-height of 0.585 at
                   // -1.5. Its point lies inside the body, which is tested first, so the two join
                   // without a gap.
                   if (x < -0.85 && x > -1.5 && std::fabs(y) < (-0.85 - x) * 0.9) {
                     out = Scale(body, 0.8);
                     return 1.0;
                   }
                   return 0.0;
                 });
  }
  for (int i = 0; i < 120; ++i) {  // bubbles
    const double cu = rng.Uniform(), cv = rng.Uniform() * 0.8, r = rng.Range(0.003, 0.01);
    canvas.Circle(cu, cv, r, Rgb{0.85, 0.97, 1.0}, 0.6);
  }
}

// Triangles of glazed tile, set in grout, shading from one colour to another across the wall,
// with a few larger motifs laid over them.
void PaintMosaic(Canvas& canvas, uint64_t seed) {
  Rng rng(seed);
  const double hue0 = rng.Uniform(), spread = rng.Range(0.4, 0.8);
  constexpr int kRows = 26;
  const double tilt = rng.Range(-0.3, 0.3);
  canvas.Shade([&](double u, double v) {
    // The tilt shears the columns so that they lean across the wall.
    const double x = (u + tilt * v) * kRows, y = v * kRows * 1.15;
    const int row = static_cast<int>(std::floor(y));
    const double fy = y - row;
    // Odd rows move by half a cell, like bricks, so the upright joints don't line up.
    const double sx = x + (row % 2) * 0.5;
    const int col = static_cast<int>(std::floor(sx));
    const double fx = sx - col;
    const bool upper = fx + fy < 1;
    // Two numbers per cell, one for each side of the diagonal: column 3 holds tiles 6 and 7. With
    // the row this names one triangle, so all its pixels share the same jitter.
    const int tile = col * 2 + (upper ? 0 : 1);
    const double jitter = Hash(tile, row, seed);
    Rgb c = Hsv(hue0 + spread * (u * 0.7 + v * 0.4) + 0.12 * (jitter - 0.5), 0.55 + 0.4 * jitter,
                0.6 + 0.4 * Hash(tile, row, seed + 1));
    // Distance to the nearest joint in cell units; dividing by 1.414 turns the diagonal's sum into
    // a true perpendicular distance. Cell borders get their grout from the side where fx or fy is
    // near 0.
    const double edge = std::min({fx, fy, std::fabs(1 - fx - fy) / 1.414});
    if (edge < 0.06) c = Hsv(hue0 + 0.1, 0.1, 0.85);
    const double glaze = 0.85 + 0.2 * std::sin((fx - fy) * 9 + jitter * 6);
    return Scale(c, glaze * (0.88 + 0.15 * Fbm(u * 160, v * 160, seed + 2, 2)));
  });
  for (int i = 0; i < 14; ++i) {  // rosettes of larger tiles
    const double cu = rng.Uniform(), cv = rng.Uniform(), r = rng.Range(0.04, 0.1);
    const double hue = hue0 + 0.5 + rng.Range(-0.15, 0.15);
    const int petals = rng.Int(5, 10);
    canvas.Paint(cu - r, cv - r, cu + r, cv + r, [&](double u, double v, Rgb& out) {
      const double d = std::hypot(u - cu, v - cv) / r, a = std::atan2(v - cv, u - cu);
      // Without an absolute value the outline dips to 0.1 between petals, which cuts them almost
      // to the centre. A whole petal count makes it close without a seam.
      const double shape = 0.55 + 0.45 * std::cos(petals * a);
      if (d > shape) return 0.0;
      out = Hsv(hue + 0.15 * d, 0.8, 0.95 - 0.4 * d);
      // Outlines the rosette in a grout colour and adds one spoke for each petal, starting at the
      // angle where the petal is longest.
      if (std::fabs(d - shape) < 0.06 || Fract(a * petals / 6.283) < 0.04)
        out = Rgb{0.9, 0.88, 0.8};
      return 1.0;
    });
  }
}
}  // namespace

// Returns string literals, which the caller must not free. A value outside the enumeration falls
// through to the question mark.
const char* ThemeName(Theme theme) {
  switch (theme) {
    case Theme::Mandala:
      return "mandala";
    case Theme::Landscape:
      return "landscape";
    case Theme::StainedGlass:
      return "stained glass";
    case Theme::Waves:
      return "waves";
    case Theme::Bubbles:
      return "bubbles";
    case Theme::Marble:
      return "marble";
    case Theme::Quilt:
      return "quilt";
    case Theme::Garden:
      return "garden";
    case Theme::Countryside:
      return "countryside";
    case Theme::Skyline:
      return "skyline";
    case Theme::Space:
      return "space";
    case Theme::Ocean:
      return "ocean";
    case Theme::Mosaic:
      return "mosaic";
  }
  return "?";
}

// There is no default case, so compilers that check enum switches can point out a new theme
// without a painter. A value outside the enumeration leaves the canvas as it is.
void PaintTheme(Theme theme, Canvas& canvas, uint64_t seed) {
  switch (theme) {
    case Theme::Mandala:
      return PaintMandala(canvas, seed);
    case Theme::Landscape:
      return PaintLandscape(canvas, seed);
    case Theme::StainedGlass:
      return PaintStainedGlass(canvas, seed);
    case Theme::Waves:
      return PaintWaves(canvas, seed);
    case Theme::Bubbles:
      return PaintBubbles(canvas, seed);
    case Theme::Marble:
      return PaintMarble(canvas, seed);
    case Theme::Quilt:
      return PaintQuilt(canvas, seed);
    case Theme::Garden:
      return PaintGarden(canvas, seed);
    case Theme::Countryside:
      // Shares the landscape painter and only switches on the busier sky and the extra balloons.
      return PaintLandscape(canvas, seed, true);
    case Theme::Skyline:
      return PaintSkyline(canvas, seed);
    case Theme::Space:
      return PaintSpace(canvas, seed);
    case Theme::Ocean:
      return PaintOcean(canvas, seed);
    case Theme::Mosaic:
      return PaintMosaic(canvas, seed);
  }
}

}  // namespace TesselonTools::Pictures
