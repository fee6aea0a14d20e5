#pragma once
// LabelToggleComponent: styles a toggle's label by its state: bold at size 18 when on, normal at
// size 16 when off. It listens from creation until it is disposed.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event.h"

class LabelToggleComponent : public engine::Component {
 public:
  static constexpr int kOnFontSize = 18;
  static constexpr int kOffFontSize = 16;

  // Editor values.
  engine::Handle<engine::Text> objNormalLable;
  engine::Handle<engine::Toggle> button;

  // Applies the style of `isOn` to the label; nothing without one.
  void OnToggleChanged(bool isOn);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
  void RemapReferences(const engine::HandleRemap& remap) override;

 protected:
  void OnCreated() override;
};
