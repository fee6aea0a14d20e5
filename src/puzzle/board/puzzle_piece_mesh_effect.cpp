/*
 * Stores the mask corners and colour multiplier, and writes them into the image's vertices when
 * its mesh is built. The setters only store values and mark the graphic dirty; ModifyMesh does the
 * writing.
 */
#include "puzzle/board/puzzle_piece_mesh_effect.h"

namespace Veltrane::TesselonEngine::Gameplay {

namespace {

// See kFullColorMultiplierChannel.
template <class Uv>
Uv MultiplierAsUv(engine::Color c) {
  // The branch is chosen at compile time and the other is discarded, so each may use a constructor
  // that the other vertex layout lacks.
  if constexpr (std::is_same_v<Uv, engine::Vector4>) {
    return Uv{c.r, c.g, c.b, c.a};
  } else {
    return Uv{c.r, c.a};
  }
}

}  // namespace

void PuzzlePieceMeshEffect::SetMaskRect(engine::Rect rect) {
  MaskRect = rect;
  // ModifyMesh gives corner i to vertex i, so this order must match the quad's. A rect at (0.25,
  // 0.5) sized 0.25 x 0.25 starts (0.25, 0.5), (0.25, 0.75).
  rectPoints = {{rect.x, rect.y},
                {rect.x, rect.y + rect.height},
                {rect.x + rect.width, rect.y + rect.height},
                {rect.x + rect.width, rect.y}};
  MarkVerticesDirty();
}

void PuzzlePieceMeshEffect::SetColorIntensity(float value) {
  colorMultiplier = {value, value, value, value};
  MarkVerticesDirty();
}

void PuzzlePieceMeshEffect::ModifyMesh(engine::UiMeshBuilder& mesh) {
  if (rectPoints.size() < 4 || mesh.VertexCount() < 4) return;
  const engine::Color c = colorMultiplier;
  for (int i = 0; i < 4; ++i) {
    engine::UiVertex v = mesh.GetVertex(i);
    const engine::Vector2 corner = rectPoints[static_cast<size_t>(i)];
    v.uv1 = {corner.x, corner.y};
    v.uv2 = MultiplierAsUv<decltype(v.uv2)>(c);
    mesh.SetVertex(i, v);
  }
}

void PuzzlePieceMeshEffect::MarkVerticesDirty() const {
  if (engine::Graphic* graphic = GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace Veltrane::TesselonEngine::Gameplay
