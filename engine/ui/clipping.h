#pragma once
// CPU clipping of UI triangles to an axis-aligned rect (a RectMask's rect in
// screen pixels). Triangles inside are kept as they are, triangles outside
// dropped, and the ones crossing an edge cut there with every vertex attribute
// interpolated, so no shader needs to know about masks.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A UI vertex in canvas (screen) space, as the batcher gathers them. UV
// channels have four components, as meshes have them.
struct UiBatchVertex {
  Vector3 position;
  Color32 color;
  Vector4 uv0;
  Vector4 uv1;
  Vector4 uv2;
};

// Rewrites vertices[first..] and indices[firstIndex..] (indices relative to the
// whole list) to the part that lies in clip. Vertices before `first` are
// untouched.
void ClipToRect(std::vector<UiBatchVertex>& vertices, std::vector<uint32_t>& indices, size_t first,
                size_t firstIndex, const Rect& clip);

// The overlap of two rects; empty (zero size) when they do not overlap.
Rect IntersectRects(const Rect& a, const Rect& b);

}  // namespace engine
