#pragma once
// Triangle mesh: positions, 32-bit indices, three UV channels and vertex colours. The device
// uploads it lazily, on the first draw after a change. Without indices, every three vertices are
// a triangle. Culling is always off, so winding does not matter.
//
// UV channels hold four components each; the Vector2 setters fill z and w with 0. Channels 1 and
// 2 carry per-vertex effect data (mask coordinates, a colour multiplier) as well as coordinates.
//
// The bounds are a box kept with the mesh, not derived on every edit: RecalculateBounds fits them
// to the vertices, and they stay as they are through later edits until the next recalculation
// (Clear empties them). Copies keep them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// An axis-aligned box by its corners.
struct Bounds {
  Vector3 min;
  Vector3 max;

  Vector3 Center() const { return (min + max) * 0.5f; }
  Vector3 Extents() const { return (max - min) * 0.5f; }
  Vector3 Size() const { return max - min; }
  bool operator==(const Bounds&) const = default;
};

class Mesh {
 public:
  static constexpr int kUvChannels = 3;

  Mesh();
  ~Mesh();  // frees the device's copy
  // A copy is a new mesh with the same data (and its own device copy).
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);

  void SetVertices(std::vector<Vector3> positions);
  void SetIndices(std::vector<uint32_t> indices);
  void SetUVs(int channel, const std::vector<Vector2>& uvs);
  void SetUVs(int channel, std::vector<Vector4> uvs);
  void SetColors(std::vector<Color32> colors);
  void Clear();
  // Fits the bounds to every vertex, referenced by an index or not; vertices with a coordinate
  // that is not finite are left out. No usable vertex gives an empty box at the origin.
  void RecalculateBounds();
  const Bounds& GetBounds() const { return bounds_; }

  const std::vector<Vector3>& Vertices() const { return positions_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  std::vector<Vector2> GetUVs(int channel) const;
  const std::vector<Vector4>& GetUVs4(int channel) const;
  const std::vector<Color32>& Colors() const { return colors_; }
  int VertexCount() const { return static_cast<int>(positions_.size()); }
  int IndexCount() const { return static_cast<int>(indices_.size()); }

  // Why a mesh cannot be drawn as it is ("" when it can): attribute arrays whose length is not
  // the vertex count, an index past the last vertex, or a count that is not a multiple of three.
  std::string Problem() const;

  // For devices: an id unique in the process and a version that changes with every edit.
  uint64_t Id() const { return id_; }
  uint64_t Version() const { return version_; }

 private:
  void Touch() { ++version_; }
  uint64_t id_;
  uint64_t version_ = 1;
  std::vector<Vector3> positions_;
  std::vector<uint32_t> indices_;
  std::vector<Vector4> uvs_[kUvChannels];
  std::vector<Color32> colors_;
  Bounds bounds_;
};

}  // namespace engine
