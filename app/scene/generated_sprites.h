#pragma once
// Sprites drawn in code: white shapes that images tint with their colour, and a few coloured
// ones. Each is made once and shared; one whose texture has gone (a test tore the textures down)
// is drawn again on the next request.

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/sprite.h"

namespace TesselonApp::Sprites {

// A white rounded rectangle, nine-sliced with borders of `radius`, anti-aliased edges.
engine::Sprite RoundedRect(int radius);
// A white disc of `diameter` pixels with an anti-aliased rim.
engine::Sprite Disc(int diameter);
// A white radial glow: opaque in the middle, fading to nothing at the rim.
engine::Sprite Glow(int diameter);
// A white ring of `thickness` pixels, nine-sliced so that it frames any rectangle.
engine::Sprite Frame(int radius, int thickness);
// A warm star burst: a bright core with eight long and eight short rays.
engine::Sprite StarBurst(int size);
// A vertical gradient, `top` to `bottom`, meant to be stretched over a whole canvas.
engine::Sprite VerticalGradient(engine::Color top, engine::Color bottom);

// A rounded rectangle that carries its own colour (a white tint shows it as it is), nine-sliced.
engine::Sprite ColoredRoundedRect(int radius, engine::Color color);
// A digit 0-9 (or '+' for 10) drawn as warm gold segments, for the digit-image numbers.
engine::Sprite Digit(int digit);
// The game screen's theme frames, "UI/bg/FrameN" and "UI/barbg/FrameN" for N = 1 to 9: coloured
// backdrops and bar backgrounds; none for any other path.
std::optional<engine::Sprite> ThemeFrame(const std::string& path);

}  // namespace TesselonApp::Sprites
