#pragma once
// Sprites drawn in code: white shapes that images tint with their colour, and a few coloured
// ones. Each is made once and shared; one whose texture has gone (a test tore the textures down)
// is drawn again on the next request.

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

}  // namespace TesselonApp::Sprites
