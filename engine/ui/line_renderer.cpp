/*
 * Turns a list of points into a flat band of quads, one for each segment that has length. The
 * setters store the shape and mark it dirty, and BuildMesh makes two passes over the points: one
 * for the total length, one to emit quads whose colour and width depend on the distance covered so
 * far.
 */
#include "engine/ui/line_renderer.h"

#include <cmath>
#include <utility>

#include "engine/core/transform.h"
#include "engine/render/cpu_image.h"

namespace engine {

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
  positions_ = std::move(positions);
  MarkDirty();
}

void LineRenderer::SetStartColor(Color color) {
  if (color == startColor_) return;
  startColor_ = color;
  MarkDirty();
}

void LineRenderer::SetEndColor(Color color) {
  if (color == endColor_) return;
  endColor_ = color;
  MarkDirty();
}

void LineRenderer::SetWidth(float start, float end) {
  startWidth_ = start;
  endWidth_ = end;
  MarkDirty();
}

void LineRenderer::SetUseWorldSpace(bool world) {
  useWorldSpace_ = world;
  MarkDirty();
}

Matrix4x4 LineRenderer::ModelMatrix() const {
  // World-space points are used as they stand, so the object's own transform must not be applied
  // to them.
  return useWorldSpace_ ? Matrix4x4::Identity() : GetTransform()->LocalToWorldMatrix();
}

bool LineRenderer::BuildMesh(Mesh& mesh) {
  if (positions_.size() < 2) return false;
  float total = 0.0f;
  for (size_t i = 1; i < positions_.size(); ++i)
    total += (positions_[i] - positions_[i - 1]).Magnitude();
  // When all points coincide there is no direction to widen, and the fractions below would divide
  // by zero.
  if (total <= 0.0f) return false;

  std::vector<Vector3> vertices;
  std::vector<Color32> colors;
  std::vector<uint32_t> indices;
  float along = 0.0f;
  auto at = [&](float t) {
    const Color c{startColor_.r + (endColor_.r - startColor_.r) * t,
                  startColor_.g + (endColor_.g - startColor_.g) * t,
                  startColor_.b + (endColor_.b - startColor_.b) * t,
                  startColor_.a + (endColor_.a - startColor_.a) * t};
    return std::pair{ToColor32(c), startWidth_ + (endWidth_ - startWidth_) * t};
  };
  for (size_t i = 1; i < positions_.size(); ++i) {
    const Vector3 a = positions_[i - 1], b = positions_[i];
    const float length = (b - a).Magnitude();
    if (length <= 0.0f) continue;
    // The direction turned a quarter turn in the XY plane: from (0,0) to (3,4) the length is 5 and
    // the normal is (-0.8, 0.6).
    const Vector3 normal{-(b.y - a.y) / length, (b.x - a.x) / length, 0.0f};
    // Blending follows distance, not point count: segments of length 3 and 1 are sampled at 0,
    // 0.75 and 1.
    const auto [ca, wa] = at(along / total);
    along += length;
    const auto [cb, wb] = at(along / total);
    const auto base = static_cast<uint32_t>(vertices.size());
    // Half the width goes to either side, keeping the points on the band's centre line.
    vertices.push_back(a + normal * (wa * 0.5f));
    vertices.push_back(a - normal * (wa * 0.5f));
    vertices.push_back(b - normal * (wb * 0.5f));
    vertices.push_back(b + normal * (wb * 0.5f));
    colors.insert(colors.end(), {ca, ca, cb, cb});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
  const size_t count = vertices.size();
  mesh.SetVertices(std::move(vertices));
  mesh.SetColors(std::move(colors));
  mesh.SetUVs(0, std::vector<Vector2>(count, Vector2{0.5f, 0.5f}));
  mesh.SetIndices(std::move(indices));
  return true;
}

}  // namespace engine
