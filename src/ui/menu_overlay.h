#pragma once
// MenuOverlay: the base of every screen, tab page and popup of a canvas.
//
// An overlay is open (IsOpened, its object active, its canvas group interactable) or closed (its
// object inactive, or still active at its tween's start after a close without animation). Open
// always keeps the data it is given; it shows the overlay only when it is not open yet. Close with
// animation plays the overlay's tween backward and deactivates the object when that play reaches
// its start. Navigation (stacking, making current, going back) belongs to the owning
// MenuController; the overlay only shows and hides itself.
//
// An overlay marked isDefault becomes its controller's current overlay when it starts, without
// Open: the scene shows it already. An overlay whose object starts inactive is created on its
// first activation, which happens inside its first Open.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "ui/menu_overlay_open_data.h"

#include "engine/ui/canvas_group.h"
#include "ui/menu_widget.h"
#include "ui/tween_base.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Veltrane::TesselonEngine::Menu {

class MenuController;

class MenuOverlay : public engine::Component {
 public:
  MenuOverlay() = default;

  // Editor values.
  bool closePreviousWhenOpened = true;  // opening this closes the open current overlay
  std::string onBackSfx = "menu-back";  // played by OnBack
  bool isDefault = false;               // current when its canvas starts

  // Plays a sound by name at a volume, with a clip index (-1: any); the audio service installs it.
  // Without one, OnBack goes back silently.
  static inline std::function<void(const std::string& sfx, float volume, int clipIndex)> playSfx;

  MenuController* GetMenuController() const;
  bool IsOpened() const { return isOpened; }
  // The overlay's own rectangle; null when its object has a plain transform.
  engine::RectTransform* GetRect() const;
  const MenuOverlayOpenDataPtr& OpenData() const { return mOpenData; }
  bool ClosePreviousWhenOpened() const { return closePreviousWhenOpened; }
  // The canvas group's flag; without a group, whether the object is active in the hierarchy.
  bool Interactable() const;
  // Its controller exists and names it as the current overlay (also after the stack emptied).
  virtual bool IsCurrent() const;

  virtual void Open(MenuOverlayOpenDataPtr openData);
  virtual void Close(bool animate);
  // Not interactable but still blocking raycasts, so nothing behind it takes the input either.
  virtual void BlockInput();
  // The back sound, then back on the controller. Scenes bind it to back buttons.
  virtual void OnBack();

  // Closes this overlay. As the current overlay with goBack: the controller goes back (the overlay
  // below re-opens). Otherwise it closes and leaves the stack, and nothing else changes.
  void CloseSelf(bool goBack, bool animate);
  void SetInteractable(bool interactable);
  void SetBlockRaycasts(bool blockRaycasts);
  void UpdateWidgets() {}

  const std::vector<engine::Handle<MenuWidget>>& Widgets() const { return widgets; }
  engine::CanvasGroup* GetCanvasGroup() const;
  Tween::TweenBase* GetTween() const;

 protected:
  void OnCreated() override;
  void OnStarted() override;
  // The tween's code-side progress listener: a backward play that reaches its start hides the
  // object.
  void OnTweenProgress(float progress);

  // A component handle: the controller type includes this header, not the other way round.
  engine::Handle<engine::Component> menuController;
  std::vector<engine::Handle<MenuWidget>> widgets;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<Tween::TweenBase> tween;
  MenuOverlayOpenDataPtr mOpenData;
  bool isOpened = false;

 private:
  MenuController* FindController();
};

}  // namespace Veltrane::TesselonEngine::Menu
