#pragma once
// Canvas: the root of a tree of interface elements drawn in screen space. A root canvas (one with
// no canvas above it) drives its own RectTransform: its rect is the screen divided by the scale
// factor and its local scale is the scale factor, so its world space is screen pixels (origin
// bottom-left). A nested canvas is placed like any other rect; it draws and sorts with its parent
// unless it overrides sorting.
//
// Camera mode is drawn like an overlay; the plane distance and the world camera are kept for
// callers and change nothing visible.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  Canvas() = default;

  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }
  // The camera of a camera-mode canvas; null when none is set or it is gone.
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera);

  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }

  // Pixels per canvas unit: the root canvas's, set by a CanvasScaler or SetScaleFactor.
  float ScaleFactor() const;
  void SetScaleFactor(float factor);

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // The canvas whose sort order this one draws and raycasts with: itself when it is a root or
  // overrides sorting, else its parent's.
  Canvas* SortingCanvas();
  int EffectiveSortOrder() { return SortingCanvas()->sortOrder_; }

  // Active, enabled graphics that belong to this canvas (not to a nested one), in hierarchy
  // order; sets each one's Depth to its index.
  std::vector<Graphic*> CollectGraphics();

  // Re-fits a root canvas to the screen and scale factor (automatic on screen and scaler changes).
  void RefreshRoot();
  static void RefreshRootCanvases();
  // Active, enabled canvases (any order).
  static std::vector<Canvas*> ActiveCanvases();

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  Canvas* ParentCanvas() const;

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  float planeDistance_ = 100.0f;
  Handle<Component> worldCamera_;
  int sortOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1.0f;
};

}  // namespace engine
