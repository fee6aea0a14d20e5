#pragma once
// Whether a picture makes a solvable puzzle: cut into grid x grid cells (20 x 20 is a 400-piece
// game), no cell may be flat and no two cells may look alike. A cell is flat when the standard
// deviation of its luminance is small; two cells look alike when the distance between their
// small thumbnails (thumb x thumb averaged colours) is small.

#include <utility>

#include "tools/picture_generator/picture_image.h"

namespace TesselonTools::Pictures {

struct SolvabilityLimits {
  int grid = 20;
  int thumb = 4;
  double minSpread = 0.018;   // luminance standard deviation, 0..1
  double minDistance = 0.02;  // root mean square over the thumbnails' channels, 0..1
};

struct SolvabilityReport {
  double minSpread = 0;    // of the flattest cell
  int flattestCell = -1;   // row * grid + column
  double minDistance = 0;  // of the closest pair
  std::pair<int, int> closestPair{-1, -1};
  bool solvable = false;
};

// The image must be at least grid * thumb pixels on each side.
SolvabilityReport MeasureSolvability(const RgbImage& image, const SolvabilityLimits& limits = {});

}  // namespace TesselonTools::Pictures
