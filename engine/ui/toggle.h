#pragma once
// Toggle: an on/off Selectable. A click flips it (while interactable); onValueChanged hears every
// real change of isOn made with notification, never a set that leaves it as it was. `graphic`
// (the check mark) is enabled exactly while the toggle is on.
//
// In a ToggleGroup, at most one member is on; switching one on switches the others off (each
// notifying), and when the group does not allow switching off, the last one on stays on.

#include <memory>

#include "engine/ui/button_selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Toggle() = default;
  // A clone keeps the persistent listeners only.
  Toggle(const Toggle& other);
  ~Toggle() override;

  UiEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  Graphic* GetGraphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);

  ToggleGroup* Group() const;
  // Leaves the old group, joins the new one (null: none). Joining while on switches off the
  // group's other toggles.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }
  void RemapReferences(const HandleRemap& remap) override;

 protected:
  void OnActivated() override;

 private:
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool isOn_ = false;
  Handle<Graphic> graphic_;
  Handle<Component> group_;  // a ToggleGroup
};

}  // namespace engine
