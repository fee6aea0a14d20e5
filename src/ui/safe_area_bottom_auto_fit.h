#pragma once
// SaveButtomAreaAutoFit: Lower anchor = (0, safe-area bottom) when started; the upper anchor is
// kept.

#include <memory>

#include "engine/core/component.h"

class SaveButtomAreaAutoFit : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }

 protected:
  void OnStarted() override;
};
