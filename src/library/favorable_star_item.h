#pragma once
// FavorableStarItem: one star of the rating popup. Its button reports the star's index to the
// popup; the selected look is its starSelect object.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_event.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

class FavorableStarItem : public engine::Component {
 public:
  // Editor values.
  engine::Handle<engine::Button> btn;
  engine::Handle<engine::GameObject> starSelect;
  int starIndex = 0;

  // Once: the button calls action(index) from now on.
  void Init(std::function<void(int)> action, int index);
  void SetSelect(bool selected);
  bool GetIsSelect() const;

 private:
  engine::UiListenerId clickListener_ = 0;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
