#pragma once
// UiRender: draws every canvas in the frame loop's Render phase. Canvases that
// sort on their own (roots, and nested ones that override sorting) are drawn in
// sort order, ties in hierarchy order; each walks its objects depth first, so
// later siblings draw on top. Per graphic: the mesh is taken from a cache until
// the graphic's vertices are dirty, moved to screen space, faded by its canvas
// groups, clipped by the rect masks above it, and handed to a UiBatcher, which
// merges runs that share material and texture into one draw call.
//
// Drawing goes into the active render target (the back buffer unless one is
// set) with an orthographic projection of the screen in pixels (Screen::Width x
// Screen::Height).
//
// What did not change is not drawn again. When a frame goes straight onto a
// freshly cleared back buffer and the screen, the clear colour, every
// texture's contents and the shaders are as they were the frame before, its
// leading batches that also match the frame before (vertices, materials,
// textures and their sampling) are kept: the device copies the back buffer
// after them (on devices that can), and later frames restore that copy and
// draw only the batches after it. An idle screen is one copy a frame; a small
// animation on top redraws only what lies above its first changed batch.

#include <cstddef>
#include <type_traits>

#include "engine/core/frame_loop.h"

namespace engine {

class UiBatcher;

class UiRender {
 public:
  // Adds the Render-phase hook (once: a second call replaces the first).
  static FrameHookId Install();
  static void Uninstall();

  // Draws every canvas now, into the active render target.
  static void RenderAll();
  // Draw calls the last RenderAll's frame is made of (also when it was restored).
  static int LastDrawCallCount();
  // Whether the last RenderAll restored the kept copy of an identical frame.
  static bool LastFrameReused();
  // How many leading batches the last RenderAll restored instead of drawing.
  static int LastRestoredBatchCount();
  // The batches of the last RenderAll, in screen space (null before the first); for tests.
  static const UiBatcher* LastBatches();

  // Drops the mesh caches and batches (tests; after the scene is torn down).
  static void Reset();
};

}  // namespace engine
