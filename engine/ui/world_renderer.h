#pragma once
// WorldRenderer: the base of components drawn in world space through the main camera (sprites and
// lines), and WorldRender, the Render-phase hook that draws them. Each frame it draws every
// active, enabled renderer whose object's layer the main camera draws, by sortingOrder and then in
// hierarchy order, into the active render target (the back buffer), before the canvases (install it
// before UiRender).
//
// A renderer keeps its own mesh and rebuilds it when marked dirty, so an unchanged sprite costs
// one draw and no vertex work.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/frame_loop.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class CommandList;

class WorldRenderer : public Component {
 public:
  int sortingOrder = 0;

  // Records this renderer's draw; nothing when it has nothing to show.
  void Record(CommandList& list);

 protected:
  WorldRenderer() = default;
  WorldRenderer(const WorldRenderer& other) : Component(other), sortingOrder(other.sortingOrder) {}

  void MarkDirty() { dirty_ = true; }
  // Fills the mesh (vertices in the space ModelMatrix maps to the world); false: nothing to draw.
  virtual bool BuildMesh(Mesh& mesh) = 0;
  virtual Matrix4x4 ModelMatrix() const;
  virtual void SetUpMaterial(Material& material) const = 0;

 private:
  Mesh mesh_;
  bool dirty_ = true;
  bool drawable_ = false;
};

class WorldRender {
 public:
  // Adds the Render-phase hook (once: a second call replaces the first).
  static FrameHookId Install();
  static void Uninstall();
  // Draws every world renderer now; answers how many draws were issued.
  static int RenderAll();
};

}  // namespace engine
