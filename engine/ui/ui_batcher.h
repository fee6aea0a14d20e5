#pragma once
// UiBatcher: merges consecutive UI meshes that share a material and a texture
// into one mesh, so a canvas of a thousand images on one atlas is one draw
// call. Graphics are added in draw order, in canvas (screen) space; a change of
// material or texture starts a new batch, since reordering would change what is
// drawn on top.
//
// The batcher owns its meshes and reuses them frame to frame, re-uploading a
// batch only when its data changed. Draws recorded from it refer to those
// meshes, so run the command list before the next Begin.
//
// A mesh on the default material whose every vertex is fully transparent is
// left out: it would change no pixel (invisible raycast targets cover much of
// a screen).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <cstddef>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/clipping.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class CommandList;

class UiBatcher {
 public:
  static constexpr const char* kDefaultShader = "UI/Default";

  struct Batch {
    std::shared_ptr<Material> material;  // null: the default UI material
    Handle<Texture> texture;             // null: white
    std::vector<UiBatchVertex> vertices;
    std::vector<uint32_t> indices;
  };

  UiBatcher();
  ~UiBatcher();
  UiBatcher(const UiBatcher&) = delete;
  UiBatcher& operator=(const UiBatcher&) = delete;

  // Starts a new set of batches.
  void Begin();
  // Appends a mesh in its graphic's local space: moved by localToWorld, its
  // vertex alpha times alpha, clipped to clip when given. A destroyed texture
  // counts as none.
  void Add(const UiMeshBuilder& mesh, const Matrix4x4& localToWorld, float alpha,
           const std::optional<Rect>& clip, const std::shared_ptr<Material>& material,
           Handle<Texture> texture);
  // Uploads this frame's batches into meshes and compares each with the same
  // batch of the frame before (vertices, indices, material, texture and the
  // texture's sampling).
  void Prepare();
  // Records one draw per non-empty batch in [from, to) (identity model; the
  // caller sets view and projection). Prepare first.
  void Record(CommandList& list, size_t from = 0, size_t to = SIZE_MAX);
  // From the last Prepare: how many leading batches draw exactly what they drew
  // the frame before, and whether anything at all differs.
  size_t StablePrefix() const { return stablePrefix_; }
  bool Changed() const { return stablePrefix_ != count_ || recordedCount_ != previousCount_; }

  int BatchCount() const { return static_cast<int>(count_); }
  const Batch& GetBatch(int i) const { return batches_[static_cast<size_t>(i)]; }
  // The draw material of a batch: the batch's material (or the default) with
  // "_MainTex" set to its texture when there is one.
  Material DrawMaterial(const Batch& batch) const;

 private:
  // What a recorded draw was made of, to tell whether the next one differs.
  struct Recorded {
    bool drawn = false;
    Material material;
    std::vector<int> sampling;  // filter and wrap of each bound texture, in parameter order
  };

  Batch& Current(const std::shared_ptr<Material>& material, Handle<Texture> texture);
  // True when the mesh's data changed.
  bool Upload(const Batch& batch, Mesh& mesh);

  std::vector<Batch> batches_;  // the first count_ are this frame's; the rest keep capacity
  size_t count_ = 0;
  std::vector<std::unique_ptr<Mesh>> meshes_;
  std::vector<Recorded> recorded_;
  std::vector<Material> materials_;  // this frame's draw materials, by batch
  size_t recordedCount_ = 0;
  size_t previousCount_ = 0;
  size_t stablePrefix_ = 0;
  Material default_{kDefaultShader};
};

}  // namespace engine
