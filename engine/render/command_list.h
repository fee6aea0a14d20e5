#pragma once
// A recorded list of render commands, run at once on the current device by Execute(). Draws use
// projection * view * model as "u_MVP". SetRenderTarget also makes the target active, and the
// last one stays active after Execute (callers that care save and restore RenderTexture::Active).
// Before any SetRenderTarget, commands go to the target active when Execute starts.
//
// A mesh is referred to, not copied: it must outlive Execute. Materials are copied when recorded.

#include <variant>
#include <vector>

#include <cstddef>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace engine {

class Mesh;

class CommandList {
 public:
  void SetRenderTarget(Handle<RenderTexture> target);  // a null handle is the back buffer
  void SetRenderTarget(RenderTexture* target);
  void SetViewMatrix(const Matrix4x4& view);
  void SetProjectionMatrix(const Matrix4x4& projection);
  void SetOrtho(float left, float right, float bottom, float top, float nearZ, float farZ);
  void ClearColor(const Color& color);
  void DrawMesh(const Mesh& mesh, const Matrix4x4& model, const Material& material);
  void Clear() { commands_.clear(); }
  size_t Size() const { return commands_.size(); }

  // Runs every command in order. A draw whose target was destroyed since recording, whose mesh is
  // malformed or whose shader is unknown is skipped with an error line.
  void Execute() const;

 private:
  struct SetTarget {
    Handle<RenderTexture> target;
    bool backBuffer;
  };
  struct SetView {
    Matrix4x4 m;
  };
  struct SetProjection {
    Matrix4x4 m;
  };
  struct ClearCmd {
    Color color;
  };
  struct Draw {
    const Mesh* mesh;
    Matrix4x4 model;
    Material material;
  };
  std::vector<std::variant<SetTarget, SetView, SetProjection, ClearCmd, Draw>> commands_;
};

}  // namespace engine
