/*
 * Draws world-space components from a single Render-phase hook. RenderAll gathers the eligible
 * renderers, sorts them and lets each record into one command list, which it then executes. Record
 * rebuilds a renderer's mesh only when it is dirty.
 */
#include "engine/ui/world_renderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/command_list.h"
#include "engine/ui/camera.h"

namespace engine {

Matrix4x4 WorldRenderer::ModelMatrix() const {
  return GetTransform()->LocalToWorldMatrix();
}

void WorldRenderer::Record(CommandList& list) {
  // drawable_ remembers BuildMesh's answer, so a renderer with nothing to show is not rebuilt
  // until it is marked dirty again.
  if (dirty_) {
    mesh_.Clear();
    drawable_ = BuildMesh(mesh_);
    dirty_ = false;
  }
  if (!drawable_) return;
  Material material("UI/Default");
  SetUpMaterial(material);
  list.DrawMesh(mesh_, ModelMatrix(), material);
}

namespace {

FrameHookId& HookId() {
  static FrameHookId id = 0;
  return id;
}

}  // namespace

FrameHookId WorldRender::Install() {
  Uninstall();
  HookId() = FrameLoop::AddHook(FramePhase::Render, [] { RenderAll(); });
  return HookId();
}

void WorldRender::Uninstall() {
  if (HookId() != 0) FrameLoop::RemoveHook(HookId());
  HookId() = 0;
}

int WorldRender::RenderAll() {
  std::vector<WorldRenderer*> renderers;
  for (WorldRenderer* r : SceneManager::FindObjectsOfType<WorldRenderer>()) {
    if (r->IsActiveAndEnabled() && Camera::MainDrawsLayer(r->GetGameObject()->Layer()))
      renderers.push_back(r);
  }
  if (renderers.empty()) return 0;
  // Stability keeps the found order among equals: orders 1, 0, 1 become 0, first 1, second 1.
  std::stable_sort(renderers.begin(), renderers.end(),
                   [](const WorldRenderer* a, const WorldRenderer* b) {
                     return a->sortingOrder < b->sortingOrder;
                   });
  CommandList list;
  // The view is identity because the matrix set as projection already includes it.
  list.SetViewMatrix(Matrix4x4::Identity());
  list.SetProjectionMatrix(Camera::MainViewProjection());
  const size_t before = list.Size();
  for (WorldRenderer* r : renderers)
    r->Record(list);
  const int draws = static_cast<int>(list.Size() - before);
  list.Execute();
  return draws;
}

}  // namespace engine
