/*
 * Stores mesh data and tracks its changes for the device. Edits to the arrays end in Touch, so a
 * device can compare versions to spot a stale copy, while the id says which mesh the copy belongs
 * to. Arrays may be set in any order and length; only Problem checks that they agree.
 * Recalculating the bounds leaves the version alone.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/format.h"
#include "engine/render/render_device.h"

namespace engine {

namespace {
// Atomic, so meshes built on different threads still get distinct ids; the first is 1.
uint64_t NextMeshId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}
// An out-of-range channel goes to the nearest one: -1 becomes 0 and 5 becomes 2. The upper limit
// must stay kUvChannels - 1.
int ClampChannel(int channel) {
  return channel < 0 ? 0 : (channel > 2 ? 2 : channel);
}
}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

Mesh::~Mesh() {
  Device().DestroyMesh(id_);
}

Mesh::Mesh(const Mesh& other)
    : id_(NextMeshId()),
      positions_(other.positions_),
      indices_(other.indices_),
      colors_(other.colors_),
      bounds_(other.bounds_) {
  for (int c = 0; c < kUvChannels; ++c)
    uvs_[c] = other.uvs_[c];
}

// The id is kept, so the version has to rise for the new data to replace the uploaded copy.
// Assigning a mesh to itself changes nothing.
Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  positions_ = other.positions_;
  indices_ = other.indices_;
  colors_ = other.colors_;
  for (int c = 0; c < kUvChannels; ++c)
    uvs_[c] = other.uvs_[c];
  bounds_ = other.bounds_;
  Touch();
  return *this;
}

void Mesh::SetVertices(std::vector<Vector3> positions) {
  positions_ = std::move(positions);
  Touch();
}

void Mesh::SetIndices(std::vector<uint32_t> indices) {
  indices_ = std::move(indices);
  Touch();
}

void Mesh::SetUVs(int channel, const std::vector<Vector2>& uvs) {
  std::vector<Vector4> wide;
  wide.reserve(uvs.size());
  for (const Vector2& uv : uvs)
    wide.push_back({uv.x, uv.y, 0.0f, 0.0f});
  // The Vector4 argument selects the other overload, which clamps the channel and raises the
  // version.
  SetUVs(channel, std::move(wide));
}

void Mesh::SetUVs(int channel, std::vector<Vector4> uvs) {
  uvs_[ClampChannel(channel)] = std::move(uvs);
  Touch();
}

void Mesh::SetColors(std::vector<Color32> colors) {
  colors_ = std::move(colors);
  Touch();
}

void Mesh::Clear() {
  positions_.clear();
  indices_.clear();
  colors_.clear();
  for (auto& uv : uvs_)
    uv.clear();
  bounds_ = {};
  Touch();
}

void Mesh::RecalculateBounds() {
  bool any = false;
  Vector3 min;
  Vector3 max;
  for (const Vector3& p : positions_) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
    // The first finite vertex seeds both corners; starting from zero would pull the origin into
    // the box. Vertices (2, 3, 0) and (5, 1, 0) give min (2, 1, 0) and max (5, 3, 0).
    if (!any) {
      min = max = p;
      any = true;
      continue;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  bounds_ = any ? Bounds{min, max} : Bounds{};
}

std::vector<Vector2> Mesh::GetUVs(int channel) const {
  std::vector<Vector2> out;
  for (const Vector4& uv : uvs_[ClampChannel(channel)])
    out.push_back({uv.x, uv.y});
  return out;
}

const std::vector<Vector4>& Mesh::GetUVs4(int channel) const {
  return uvs_[ClampChannel(channel)];
}

std::string Mesh::Problem() const {
  const size_t n = positions_.size();
  // An empty attribute array counts as not supplied and passes.
  if (!colors_.empty() && colors_.size() != n)
    return Format("{0} colours for {1} vertices", colors_.size(), n);
  for (int c = 0; c < kUvChannels; ++c)
    if (!uvs_[c].empty() && uvs_[c].size() != n)
      return Format("{0} uv{1} values for {2} vertices", uvs_[c].size(), c, n);
  if (indices_.empty()) {
    if (n % 3 != 0) return Format("{0} vertices without indices", n);
    return "";
  }
  if (indices_.size() % 3 != 0) return Format("{0} indices", indices_.size());
  // Indices count from zero, so with 4 vertices the largest allowed is 3.
  for (uint32_t i : indices_)
    if (i >= n) return Format("index {0} past {1} vertices", i, n);
  return "";
}

}  // namespace engine
