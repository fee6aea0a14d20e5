#pragma once
// FitToParentHeight: shrinks its object, never grows it, so that its height with a margin above
// and below fits its parent's height: a popup card built for a tall screen stays whole in a low,
// wide window.

#include <memory>

#include "engine/core/component.h"

namespace TesselonApp::GameRoad {

class FitToParentHeight : public engine::Component {
 public:
  float margin = 40.0f;  // canvas units, above and below

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

  // The scale that fits `height` with its margins into `parentHeight`, at most 1.
  static float FitScale(float height, float parentHeight, float margin);

 protected:
  void OnStarted() override { Fit(); }
  void OnFrame() override { Fit(); }

 private:
  void Fit();
  float scale_ = 1.0f;
};

}  // namespace TesselonApp::GameRoad
