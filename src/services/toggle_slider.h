#pragma once
// ToggleSlider: a sliding on/off switch of the toolbox. Its handle rests at the left end of its
// slide area when off and at the right end when on; a click flips it, a drag carries the handle
// with the pointer and the release settles it at the nearer end. The background shows offColor
// to onColor along the way, and the on and off labels show with their state. OnValueChanged
// hears every change of IsOn, whichever way it came.
//
// The handle is a child of the slide area, anchored at its centre; its travel is the area's width
// less its own.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Qalt {

class ToggleSlider : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  ToggleSlider() = default;
  ToggleSlider(const ToggleSlider& other);

  // Editor values.
  engine::Handle<engine::RectTransform> handle;
  engine::Handle<engine::RectTransform> slideArea;
  engine::Handle<engine::Graphic> background;
  engine::Color onColor{0.30f, 0.78f, 0.42f, 1.0f};
  engine::Color offColor{0.62f, 0.62f, 0.66f, 1.0f};
  engine::Handle<engine::GameObject> onLabel;
  engine::Handle<engine::GameObject> offLabel;
  float animationTime = 0.15f;

  engine::Event<bool> OnValueChanged;

  bool IsOn() const { return isOn_; }
  // The handle's place between the ends, 0 (off) to 1 (on).
  float HandlePosition() const { return position_; }
  void SetToggle(bool on, bool animate);
  void Toggle() { SetToggle(!isOn_, true); }

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  std::unique_ptr<engine::Component> Clone() const override { return engine::CloneOf(*this); }
  void RemapReferences(const engine::HandleRemap& remap) override;

 protected:
  void OnCreated() override { Show(isOn_ ? 1.0f : 0.0f); }

 private:
  void Show(float position);
  float Travel() const;

  bool isOn_ = false;
  bool dragging_ = false;
  float position_ = 0.0f;
  engine::tween::Tween slide_;
};

}  // namespace Qalt
