#pragma once
// SaveAndShareUtil: an empty marker component; saving and sharing a finished picture live with
// the end-of-puzzle screens, not here.

#include <memory>

#include "engine/core/component.h"

class SaveAndShareUtil : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
};
