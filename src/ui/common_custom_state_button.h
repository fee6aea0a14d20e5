#pragma once
// CustomStateButton: a two-state tool button whose selected state is its background's visibility.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/ui/image.h"

class CustomStateButton : public engine::Component {
 public:
  // Editor values.
  engine::Handle<engine::Image> imgSelectedBg;
  bool isStartSelected = false;

  void SetState(bool isSelected);
  bool IsSelected() const;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
  void RemapReferences(const engine::HandleRemap& remap) override {
    imgSelectedBg = remap.Remap(imgSelectedBg);
  }

 protected:
  void OnCreated() override { SetState(isStartSelected); }
};
