#pragma once
// Selectable: what every pressable widget (Button, Toggle, Slider, Dropdown) shares: the
// interactable switch, the pointer state (inside, pressed) and an optional colour tint of a
// target graphic by state.
//
// A widget reacts to input only while IsInteractable(): its own switch is on, it is active and
// enabled, and every canvas group above it lets input through (CanvasGroup::EffectiveInteractable).
// Groups can change without telling us, so the tint is re-checked once a frame.
//
// The tint writes the state's colour to the target graphic (there is no separate tint channel),
// so it is off by default: a widget whose graphic colour is set by code keeps that colour.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace engine {

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1.0f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  Selectable() = default;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // The switch, active and enabled, and every canvas group above letting input through.
  bool IsInteractable() const;

  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition t);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);

  SelectionState CurrentSelectionState() const;
  bool IsPointerInside() const { return pointerInside_; }
  bool IsPointerDown() const { return pointerDown_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

  void RemapReferences(const HandleRemap& remap) override;

 protected:
  Selectable(const Selectable& other);

  void OnActivated() override;
  void OnDeactivated() override;
  void OnFrame() override { UpdateTransition(); }

  // Applies the tint for the current state when it differs from the last one applied.
  void UpdateTransition(bool force = false);

 private:
  bool interactable_ = true;
  Handle<Graphic> targetGraphic_;
  Transition transition_ = Transition::None;
  ColorBlock colors_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  int appliedState_ = -1;
};

}  // namespace engine
