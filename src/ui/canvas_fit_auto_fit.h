#pragma once
// CanvasAutoFit: at creation, makes its canvas scaler match the width on screens narrower than
// the reference aspect and the height otherwise, rebuilds the layout at once, and two frames later
// has the canvas controller on the same object refresh the shared canvas size.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"

class CanvasAutoFit : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnCreated() override;

 private:
  engine::Routine RefreshCanvasSize();
};
