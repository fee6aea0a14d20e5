#pragma once
// PopupMenu: the base of every popup of the popup canvas. The popups under one parent share one
// close button, on that parent's first child together with its tween. The popup opened last owns
// the button: it alone hears its clicks and its tween, and it shows or hides it with
// mEnableCloseButton. The button's tween plays forward on every open (also when the button is
// hidden) and backward on every close.
//
// A popup subclass may replace the creation step without running this one; the first Open then
// completes the wiring.

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "ui/menu_overlay.h"
#include "ui/tween_base.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

class PopupMenu : public Veltrane::TesselonEngine::Menu::MenuOverlay {
 public:
  PopupMenu() = default;

  // Editor value: whether this popup shows the shared close button.
  bool mEnableCloseButton = false;

  engine::Handle<engine::Button> closeButton;
  engine::Handle<Veltrane::TesselonEngine::Tween::TweenBase> closeTween;

  void Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr data) override;
  void Close(bool animate) override;

  // The close tween's progress: the end of a backward close of this popup hides the button.
  void OnProgress(float value);
  // Closes this popup on the popup canvas (found by name).
  void OnClickCloseButton();

 protected:
  void OnCreated() override;

 private:
  // Switches the popup canvas's input on while any of its popups is open.
  void UpdateCanvasInput();
  // Finds the shared button and its tween on the parent's first child.
  void FindCloseButton();

  bool baseCreated = false;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
