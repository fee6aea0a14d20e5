/*
 * Turns UI meshes into a short list of draws, one frame at a time. Begin empties the batches, Add
 * appends moved, faded and clipped geometry, Prepare copies it into meshes and builds the
 * materials, and Record emits the draws. Batches, meshes, materials and last frame's records share
 * one index, and count_ says how many batches are live. Record reads what Prepare stored, so
 * Prepare must follow the last Add.
 */
#include "engine/ui/ui_batcher.h"

#include <algorithm>

#include "engine/render/command_list.h"

namespace engine {

namespace {

// UiVertex channels may be two or four wide; meshes take four.
Vector4 Uv4(Vector2 v) {
  return {v.x, v.y, 0, 0};
}
[[maybe_unused]] Vector4 Uv4(Vector4 v) {
  return v;
}

// Maps every dead texture to the same empty handle, so graphics whose textures were destroyed can
// still share a batch.
Handle<Texture> Live(Handle<Texture> texture) {
  return texture.IsAlive() ? texture : Handle<Texture>{};
}

template <class T, class F>
bool SameAs(const std::vector<T>& current, const std::vector<UiBatchVertex>& v, F field) {
  // Comes first because the loop indexes current by v's length; a new mesh has fewer entries.
  if (current.size() != v.size()) return false;
  for (size_t i = 0; i < v.size(); ++i)
    if (!(current[i] == field(v[i]))) return false;
  return true;
}

template <class T, class F>
std::vector<T> Gather(const std::vector<UiBatchVertex>& v, F field) {
  std::vector<T> out;
  out.reserve(v.size());
  for (const UiBatchVertex& x : v)
    out.push_back(field(x));
  return out;
}

}  // namespace

UiBatcher::UiBatcher() = default;
UiBatcher::~UiBatcher() = default;

void UiBatcher::Begin() {
  // Slots past count_ were emptied by an earlier Begin. Clearing keeps the vectors' capacity for
  // the next frame.
  for (size_t i = 0; i < count_; ++i) {
    batches_[i].material.reset();
    batches_[i].texture = {};
    batches_[i].vertices.clear();
    batches_[i].indices.clear();
  }
  count_ = 0;
}

// Looks only at the last batch, so materials A, B, A give three batches. Materials match by
// pointer, not by content. The reference holds until the next call, which may grow batches_.
UiBatcher::Batch& UiBatcher::Current(const std::shared_ptr<Material>& material,
                                     Handle<Texture> texture) {
  if (count_ > 0) {
    Batch& last = batches_[count_ - 1];
    if (last.material == material && last.texture == texture) return last;
  }
  if (count_ == batches_.size()) batches_.emplace_back();
  Batch& next = batches_[count_++];
  next.material = material;
  next.texture = texture;
  return next;
}

void UiBatcher::Add(const UiMeshBuilder& mesh, const Matrix4x4& localToWorld, float alpha,
                    const std::optional<Rect>& clip, const std::shared_ptr<Material>& material,
                    Handle<Texture> texture) {
  // Leaves before Current is called, so a mesh that draws nothing cannot split a run of matching
  // ones.
  if (mesh.Empty() || mesh.IndexCount() == 0) return;
  const bool fade = alpha < 1.0f;
  const float a = mathf::Clamp01(alpha);
  // Rounds to nearest: 255 at alpha 0.5 gives 128. At alpha 1 or more the byte passes through
  // unchanged.
  auto faded = [fade, a](uint8_t alpha8) {
    return fade ? static_cast<uint8_t>(static_cast<float>(alpha8) * a + 0.5f) : alpha8;
  };
  // The default shader multiplies by the vertex colour and blends by alpha, so nothing of an
  // all-transparent mesh reaches the target.
  if (material == nullptr) {
    bool visible = false;
    for (const UiVertex& v : mesh.Vertices())
      visible = visible || faded(v.color.a) != 0;
    if (!visible) return;
  }
  Batch& batch = Current(material, Live(texture));
  const size_t first = batch.vertices.size();
  const size_t firstIndex = batch.indices.size();
  batch.vertices.reserve(first + mesh.Vertices().size());
  for (const UiVertex& v : mesh.Vertices()) {
    UiBatchVertex out{localToWorld.MultiplyPoint(v.position), v.color, Uv4(v.uv0), Uv4(v.uv1),
                      Uv4(v.uv2)};
    out.color.a = faded(v.color.a);
    batch.vertices.push_back(out);
  }
  // Indices are rebased onto the batch: with 8 vertices already there, index 2 becomes 10.
  const auto base = static_cast<uint32_t>(first);
  const auto count = static_cast<uint32_t>(mesh.VertexCount());
  for (uint32_t index : mesh.Indices()) {
    // A modifier that wrote a bad index would make the whole batch undrawable;
    // drop the rest.
    if (index >= count) {
      // Both arrays return to their lengths before this mesh, so none of it remains and earlier
      // meshes stay.
      batch.vertices.resize(first);
      batch.indices.resize(firstIndex);
      return;
    }
    batch.indices.push_back(base + index);
  }
  if (clip) ClipToRect(batch.vertices, batch.indices, first, firstIndex, *clip);
}

// Works on a copy, so setting the texture does not alter the shared material or default_.
Material UiBatcher::DrawMaterial(const Batch& batch) const {
  Material m = batch.material != nullptr ? *batch.material : default_;
  if (batch.texture.IsAlive()) m.SetMainTexture(batch.texture);
  return m;
}

bool UiBatcher::Upload(const Batch& batch, Mesh& mesh) {
  const auto& v = batch.vertices;
  auto pos = [](const UiBatchVertex& x) { return x.position; };
  auto col = [](const UiBatchVertex& x) { return x.color; };
  auto uv0 = [](const UiBatchVertex& x) { return x.uv0; };
  auto uv1 = [](const UiBatchVertex& x) { return x.uv1; };
  auto uv2 = [](const UiBatchVertex& x) { return x.uv2; };
  // Unchanged data keeps the device's copy; a static canvas uploads nothing
  // after its first frame.
  const uint64_t before = mesh.Version();
  // Each channel is compared by itself, so a colour fade rewrites the colours and leaves the rest
  // alone.
  if (!SameAs<Vector3>(mesh.Vertices(), v, pos)) mesh.SetVertices(Gather<Vector3>(v, pos));
  if (!SameAs<Color32>(mesh.Colors(), v, col)) mesh.SetColors(Gather<Color32>(v, col));
  if (!SameAs<Vector4>(mesh.GetUVs4(0), v, uv0)) mesh.SetUVs(0, Gather<Vector4>(v, uv0));
  if (!SameAs<Vector4>(mesh.GetUVs4(1), v, uv1)) mesh.SetUVs(1, Gather<Vector4>(v, uv1));
  if (!SameAs<Vector4>(mesh.GetUVs4(2), v, uv2)) mesh.SetUVs(2, Gather<Vector4>(v, uv2));
  if (mesh.Indices() != batch.indices) mesh.SetIndices(batch.indices);
  return mesh.Version() != before;
}

void UiBatcher::Prepare() {
  while (meshes_.size() < count_)
    meshes_.push_back(std::make_unique<Mesh>());
  if (recorded_.size() < count_) recorded_.resize(count_);
  materials_.resize(count_);
  // Saved before recordedCount_ is overwritten below. Changed needs both: going from three batches
  // to the same first two leaves the prefix full, and only the counts differ.
  previousCount_ = recordedCount_;
  stablePrefix_ = count_;
  for (size_t i = 0; i < count_; ++i) {
    const Batch& batch = batches_[i];
    Recorded& last = recorded_[i];
    // A batch past the last frame's count has nothing to match.
    bool same = i < previousCount_;
    if (batch.indices.empty()) {
      same = same && !last.drawn;
      last.drawn = false;
    } else {
      // Upload stands left of && so that it runs even when same is already false; otherwise a new
      // batch would keep an old mesh.
      same = !Upload(batch, *meshes_[i]) && same;
      Material material = DrawMaterial(batch);
      // Sampling state lives on the texture, not the material.
      std::vector<int> sampling;
      for (const auto& [name, handle] : material.Textures()) {
        const Texture* t = handle.Get();
        // One number per texture: filter 1 with wrap 0 gives 2, and a missing texture gives -1.
        sampling.push_back(
            t == nullptr ? -1 : static_cast<int>(t->Filter()) * 2 + static_cast<int>(t->Wrap()));
      }
      if (!last.drawn || !(last.material == material) || last.sampling != sampling) {
        same = false;
        last.material = material;
        last.sampling = std::move(sampling);
      }
      last.drawn = true;
      materials_[i] = std::move(material);
    }
    // Only the first difference is kept: if batches 1 and 3 of 4 changed, the prefix is 1.
    if (!same && stablePrefix_ == count_) stablePrefix_ = i;
  }
  recordedCount_ = count_;
}

void UiBatcher::Record(CommandList& list, size_t from, size_t to) {
  for (size_t i = from; i < std::min(to, count_); ++i) {
    if (batches_[i].indices.empty()) continue;
    list.DrawMesh(*meshes_[i], Matrix4x4::Identity(), materials_[i]);
  }
}

}  // namespace engine
