#pragma once
// TopSafeAreaAdapter: At creation, moves its anchored position down by the screen pixels above the
// safe area.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

class TopSafeAreaAdapter : public engine::Component {
 public:
  engine::Vector2 originalAnchoredPosition;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnCreated() override;
};
