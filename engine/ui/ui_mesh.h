#pragma once
// UiMeshBuilder: the vertices and triangles one Graphic contributes to its canvas. Positions are in
// the graphic's RectTransform local space; the canvas renderer moves them into canvas space.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/cpu_image.h"  // ToColor32

namespace engine {

struct UiVertex {
  Vector3 position;
  Color32 color;
  Vector2 uv0;
  Vector4 uv1;  // four channels, so a modifier can carry a colour (x, y, z, w)
  Vector4 uv2;
};

class UiMeshBuilder {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  int IndexCount() const { return static_cast<int>(indices_.size()); }
  bool Empty() const { return vertices_.empty(); }

  // Returns the new vertex's index.
  uint32_t AddVert(const UiVertex& v) {
    vertices_.push_back(v);
    return static_cast<uint32_t>(vertices_.size() - 1);
  }
  uint32_t AddVert(Vector3 position, Color32 color, Vector2 uv0, Vector4 uv1 = {},
                   Vector4 uv2 = {}) {
    return AddVert(UiVertex{position, color, uv0, uv1, uv2});
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
  }
  // Four corners in order (e.g. bottom-left, top-left, top-right, bottom-right) as two triangles.
  void AddQuad(const UiVertex& v0, const UiVertex& v1, const UiVertex& v2, const UiVertex& v3) {
    uint32_t first = AddVert(v0);
    AddVert(v1);
    AddVert(v2);
    AddVert(v3);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
  }

  const UiVertex& GetVertex(int i) const { return vertices_[static_cast<size_t>(i)]; }
  void SetVertex(int i, const UiVertex& v) { vertices_[static_cast<size_t>(i)] = v; }

  // Direct access for modifiers that copy or rewrite the whole mesh.
  std::vector<UiVertex>& Vertices() { return vertices_; }
  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  std::vector<uint32_t>& Indices() { return indices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
