/*
 * Puts a shifted, recoloured copy of a graphic's mesh in front of the original vertices, and marks
 * the graphic's vertices dirty when a setting really changes or the component is switched on or
 * off.
 */
#include "engine/ui/shadow.h"

#include <vector>

namespace engine {

void Shadow::Changed() {
  if (Graphic* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

void Shadow::SetEffectColor(Color c) {
  if (c == effectColor_) return;
  effectColor_ = c;
  Changed();
}

void Shadow::SetEffectDistance(Vector2 d) {
  if (d == effectDistance_) return;
  effectDistance_ = d;
  Changed();
}

void Shadow::SetUseGraphicAlpha(bool on) {
  if (on == useGraphicAlpha_) return;
  useGraphicAlpha_ = on;
  Changed();
}

void Shadow::ModifyMesh(UiMeshBuilder& mesh) {
  if (mesh.Empty()) return;
  std::vector<UiVertex>& vertices = mesh.Vertices();
  std::vector<uint32_t>& indices = mesh.Indices();
  const size_t count = vertices.size();
  const size_t indexCount = indices.size();
  Color32 tint = ToColor32(effectColor_);

  std::vector<UiVertex> out;
  out.reserve(count * 2);
  for (const UiVertex& v : vertices) {
    UiVertex s = v;
    s.position.x += effectDistance_.x;
    s.position.y += effectDistance_.y;
    s.color = tint;
    // Adding 127 rounds to nearest: alphas 128 and 127 give 16383 / 255 = 64, where plain division
    // gives 63.
    if (useGraphicAlpha_)
      s.color.a = static_cast<uint8_t>((static_cast<int>(tint.a) * v.color.a + 127) / 255);
    out.push_back(s);
  }
  out.insert(out.end(), vertices.begin(), vertices.end());
  vertices = std::move(out);

  indices.resize(indexCount * 2);
  // The existing indices now address the copies; the second half reaches the originals, so with 4
  // vertices index 2 is repeated as 6.
  for (size_t i = 0; i < indexCount; ++i) {
    indices[indexCount + i] = indices[i] + static_cast<uint32_t>(count);
  }
}

}  // namespace engine
