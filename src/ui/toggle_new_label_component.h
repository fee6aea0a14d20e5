#pragma once
// NewLabelToggleComponent: styles a toggle's label by its state with editor sizes: bold,
// `selectSize` and white when on; normal, `normalSize` and brown when off. It listens from
// creation until it is disposed.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event.h"

class NewLabelToggleComponent : public engine::Component {
 public:
  static constexpr engine::Color kSelectColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kNormalColor{0.62f, 0.259f, 0.043f, 1.0f};

  // Editor values.
  engine::Handle<engine::Text> objNormalLable;
  engine::Handle<engine::Toggle> button;
  int normalSize = 0;
  int selectSize = 0;

  // Applies the style of `isOn` to the label; nothing without one.
  void OnToggleChanged(bool isOn);

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
  void RemapReferences(const engine::HandleRemap& remap) override;

 protected:
  void OnCreated() override;
};
