/*
 * Scores a picture by its weakest cell and its most similar pair of cells. One pass over the
 * pixels gathers each cell's luminance spread and a small averaged thumbnail; a second pass
 * compares the thumbnails of every pair. Both minima must reach their limits for the picture to
 * count as solvable.
 */
#include "tools/picture_generator/picture_quality.h"

#include <cmath>
#include <limits>
#include <vector>

namespace TesselonTools::Pictures {

SolvabilityReport MeasureSolvability(const RgbImage& image, const SolvabilityLimits& limits) {
  SolvabilityReport report;
  const int grid = limits.grid, thumb = limits.thumb;
  // This size guarantees every thumbnail slot at least one pixel, so the division by counts below
  // never meets zero.
  if (grid <= 0 || thumb <= 0 || image.width < grid * thumb || image.height < grid * thumb)
    return report;
  const int cells = grid * grid, dims = thumb * thumb * 3;
  std::vector<double> thumbs(static_cast<size_t>(cells) * dims, 0.0);
  report.minSpread = std::numeric_limits<double>::max();
  for (int cy = 0; cy < grid; ++cy) {
    for (int cx = 0; cx < grid; ++cx) {
      // Neighbours share an edge value, so no pixel is lost: 1024 / 20 gives 0..51, 51..102, with
      // some cells 52 wide.
      const int x0 = cx * image.width / grid, x1 = (cx + 1) * image.width / grid;
      const int y0 = cy * image.height / grid, y1 = (cy + 1) * image.height / grid;
      const int cell = cy * grid + cx;
      double* t = &thumbs[static_cast<size_t>(cell) * dims];
      std::vector<int> counts(static_cast<size_t>(thumb) * thumb, 0);
      double sum = 0, sumSq = 0;
      for (int y = y0; y < y1; ++y) {
        const int ty = (y - y0) * thumb / (y1 - y0);
        for (int x = x0; x < x1; ++x) {
          const int tx = (x - x0) * thumb / (x1 - x0);
          const uint8_t* p = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
          const double r = p[0] / 255.0, g = p[1] / 255.0, b = p[2] / 255.0;
          const double luma = 0.299 * r + 0.587 * g + 0.114 * b;
          sum += luma;
          sumSq += luma * luma;
          double* slot = &t[(ty * thumb + tx) * 3];
          slot[0] += r, slot[1] += g, slot[2] += b;
          ++counts[ty * thumb + tx];
        }
      }
      const double n = static_cast<double>((x1 - x0) * (y1 - y0));
      // Rounding can push the variance of a flat cell just below zero, which would make the root
      // NaN.
      const double spread = std::sqrt(std::max(0.0, sumSq / n - (sum / n) * (sum / n)));
      if (spread < report.minSpread) report.minSpread = spread, report.flattestCell = cell;
      for (int k = 0; k < thumb * thumb; ++k) {
        for (int c = 0; c < 3; ++c)
          t[k * 3 + c] /= counts[k];
      }
    }
  }
  report.minDistance = std::numeric_limits<double>::max();
  for (int a = 0; a < cells; ++a) {
    const double* ta = &thumbs[static_cast<size_t>(a) * dims];
    for (int b = a + 1; b < cells; ++b) {
      const double* tb = &thumbs[static_cast<size_t>(b) * dims];
      double d = 0;
      for (int k = 0; k < dims; ++k)
        d += (ta[k] - tb[k]) * (ta[k] - tb[k]);
      // Dividing by dims keeps the limit independent of the thumbnail size.
      d = std::sqrt(d / dims);
      if (d < report.minDistance) report.minDistance = d, report.closestPair = {a, b};
    }
  }
  report.solvable =
      report.minSpread >= limits.minSpread && report.minDistance >= limits.minDistance;
  return report;
}

}  // namespace TesselonTools::Pictures
