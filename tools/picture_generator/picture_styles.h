#pragma once
// The visual themes the picture tools paint. Each theme takes a seed that shapes its layout and
// colours, keeps colour and detail everywhere (hue drifts across the picture as well as local
// pattern), so that every piece of a 400-piece cut can be told from its neighbours.

#include <cstdint>

#include "tools/picture_generator/painting.h"

namespace TesselonTools::Pictures {

enum class Theme {
  Mandala,
  Landscape,
  StainedGlass,
  Waves,
  Bubbles,
  Marble,
  Quilt,
  Garden,
  Countryside,  // the landscape with a livelier sky
  Skyline,
  Space,
  Ocean,
  Mosaic,
};
inline constexpr int kThemeCount = 13;

const char* ThemeName(Theme theme);
// Paints the whole canvas, at whatever size it has.
void PaintTheme(Theme theme, Canvas& canvas, uint64_t seed);

}  // namespace TesselonTools::Pictures
