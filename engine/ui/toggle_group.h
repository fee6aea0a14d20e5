#pragma once
// ToggleGroup: keeps at most one of its toggles on. Only members that are active and enabled
// count. Without allowSwitchOff the group also keeps one on once it has started: if none is on
// then, the first member is switched on (without notification, as an authored start state).

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& other);

  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool on);

  // Switches every other member off (notifying them when sendCallback).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  // Active, enabled members that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Active, enabled members, in the order they joined.
  std::vector<Toggle*> Toggles() const;

  // Toggle::SetGroup calls these.
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);

  // Switches the first member on when none is and switching off is not allowed, and switches off
  // all but the first of several that are on.
  void EnsureValidState();

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 protected:
  void OnStarted() override { EnsureValidState(); }

 private:
  bool allowSwitchOff_ = false;
  std::vector<Handle<Component>> toggles_;
};

}  // namespace engine
