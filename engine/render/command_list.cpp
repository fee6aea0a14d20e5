/*
 * Records drawing as a vector of variants and replays it in order. The recording methods only
 * append; Execute walks the list once and keeps target, view and projection as running state, so a
 * matrix affects just the draws recorded after it. Replaying does not empty the list, so it can
 * run again until Clear().
 */
#include "engine/render/command_list.h"

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/shader.h"

namespace engine {

void CommandList::SetRenderTarget(Handle<RenderTexture> target) {
  commands_.push_back(SetTarget{target, target.Id().IsNull()});
}

void CommandList::SetRenderTarget(RenderTexture* target) {
  if (target == nullptr) {
    commands_.push_back(SetTarget{{}, true});
  } else {
    // Keeping a handle instead of the pointer lets Execute notice that the texture was destroyed
    // in between.
    commands_.push_back(SetTarget{target->GetRenderHandle(), false});
  }
}

void CommandList::SetViewMatrix(const Matrix4x4& view) {
  commands_.push_back(SetView{view});
}

void CommandList::SetProjectionMatrix(const Matrix4x4& projection) {
  commands_.push_back(SetProjection{projection});
}

void CommandList::SetOrtho(float left, float right, float bottom, float top, float nearZ,
                           float farZ) {
  SetProjectionMatrix(Matrix4x4::Ortho(left, right, bottom, top, nearZ, farZ));
}

void CommandList::ClearColor(const Color& color) {
  commands_.push_back(ClearCmd{color});
}

void CommandList::DrawMesh(const Mesh& mesh, const Matrix4x4& model, const Material& material) {
  commands_.push_back(Draw{&mesh, model, material});
}

void CommandList::Execute() const {
  RenderDevice& device = Device();
  RenderTexture* target = RenderTexture::Active();
  bool targetLost = false;
  Matrix4x4 view;
  Matrix4x4 projection;
  for (const auto& command : commands_) {
    if (const auto* c = std::get_if<SetTarget>(&command)) {
      target = c->target.Get();
      // Get() gives null both for the back buffer and for a destroyed texture; the recorded flag
      // tells them apart. While the target is lost, clears and draws are skipped until the next
      // SetTarget, or they would land on the back buffer.
      targetLost = !c->backBuffer && target == nullptr;
      if (targetLost) Log::Error("CommandList: the render target is gone");
      RenderTexture::SetActive(target);
    } else if (const auto* c = std::get_if<SetView>(&command)) {
      view = c->m;
    } else if (const auto* c = std::get_if<SetProjection>(&command)) {
      projection = c->m;
    } else if (const auto* c = std::get_if<ClearCmd>(&command)) {
      if (!targetLost) device.Clear(target, c->color);
    } else if (const auto* c = std::get_if<Draw>(&command)) {
      if (targetLost) continue;
      // The mesh is checked here and not when recorded, because it is held by pointer and may have
      // changed since.
      const std::string problem = c->mesh->Problem();
      if (!problem.empty()) {
        Log::Error("CommandList: mesh not drawn: {0}", problem);
        continue;
      }
      if (Shader::Find(c->material.ShaderName()) == nullptr) continue;
      device.DrawMesh(target, *c->mesh, projection * view * c->model, c->material);
    }
  }
}

}  // namespace engine
