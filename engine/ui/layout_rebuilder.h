#pragma once
// Layout: controllers (layout groups, fitters) size and place rects from the sizes their layout
// elements ask for. Changes only mark a rect dirty; LayoutRebuilder runs each dirty layout root
// once per frame (UiModule hooks it before Render) or at once on ForceRebuildLayoutImmediate, so
// setting ten properties runs one layout.
//
// A rebuild of a root walks its subtree: first every element's CalculateLayoutInputHorizontal
// (children before parents, so a parent can sum its children), then every controller's
// SetLayoutHorizontal (parents before children, so a child sees its final parent size), then the
// same for the vertical axis.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class RectTransform;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return 0.0f; }
  virtual float PreferredWidth() const { return 0.0f; }
  virtual float FlexibleWidth() const { return -1.0f; }  // < 0: no flexible share
  virtual float MinHeight() const { return 0.0f; }
  virtual float PreferredHeight() const { return 0.0f; }
  virtual float FlexibleHeight() const { return -1.0f; }
  // Among several elements on one object, the highest priority answers.
  virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Marks a controller's rect as the start of a layout: MarkLayoutForRebuild climbs from a changed
// rect to the top-most ancestor in an unbroken chain of objects with a controller.
class ILayoutGroup : public ILayoutController {};

class LayoutRebuilder {
 public:
  // Queues the layout root of `rect` (nothing when no controller is involved).
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Runs every queued root once (roots under another queued root run with it).
  static void RebuildDirty();
  // Runs the layout of `rect`'s subtree now (and drops it from the queue).
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  static bool HasPending();
  // Rebuild passes run since start (tests).
  static int RebuildCount();
  static void Reset();

  // The preferred/min/flexible size of `rect` on an axis (0 horizontal, 1 vertical): the answer of
  // its enabled layout element with the highest priority, or 0 (-1 for flexible).
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
};

}  // namespace engine
