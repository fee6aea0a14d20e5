#pragma once
// Slider: a value between minValue and maxValue, set by code or by pressing and dragging along the
// slider. The fill rect's anchors cover the part from the start to the value and the handle rect's
// anchors sit at the value (a filled Image as the fill takes the amount instead), so both follow
// the slider's own size without layout. onValueChanged hears every real change made with
// notification.
//
// Pointer positions are read in the handle's parent rect (else the fill's parent rect): a press
// on the handle keeps the offset from its centre, so the handle does not jump; a press elsewhere
// moves the value there at once.

#include <memory>

#include "engine/ui/button_selectable.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  // A clone keeps the persistent listeners only.
  Slider(const Slider& other) = default;

  UiEvent<float> onValueChanged;

  float MinValue() const { return minValue_; }
  void SetMinValue(float v);
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction d);

  // Clamped to the range (either order of min and max) and rounded with wholeNumbers. A NaN is
  // ignored.
  float Value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 across the range; 0 when the range is empty.
  float NormalizedValue() const;
  void SetNormalizedValue(float n);

  RectTransform* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* rect);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }
  void RemapReferences(const HandleRemap& remap) override;

 protected:
  void OnActivated() override;

 private:
  int Axis() const;
  bool Reversed() const;
  float ClampValue(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  // The rect pointer positions are measured in.
  RectTransform* ClickRect() const;
  void UpdateDrag(const PointerEventData& eventData);
  bool MayDrag(const PointerEventData& eventData) const;

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  Direction direction_ = Direction::LeftToRight;
  Handle<RectTransform> fillRect_;
  Handle<RectTransform> handleRect_;
  Vector2 offset_;
};

}  // namespace engine
