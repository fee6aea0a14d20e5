#pragma once
// MenuController: the controller of one canvas. It registers under its object name, owns the
// overlays on its object and below it (screens, tab pages, popups), keeps their back stack and the
// current overlay, and slides its content root in and out when the canvas is switched on or off.
//
// Navigation rules
//  - Opening an overlay closes the open current one (unless the new one's closePreviousWhenOpened
//    is off) but leaves it on the stack; the new overlay is stacked unless it is already current,
//    becomes current and is opened with the data.
//  - GoBack closes the top of the stack, drops its first entry, and re-opens the new top with no
//    data. When the stack empties, the closed overlay stays current.
//  - Exactly one canvas is switched on (ActiveMenuController); only its raycaster is enabled.
//    Switching on slides the content root forward, switching off slides it backward and
//    deactivates the canvas object when that slide reaches its start.
//  - The slides treat every canvas as being of one size, canvasSizeDelta: the last controller to
//    be created or to call SetSize sets it.
//
// The registry holds handles: a controller that has been destroyed no longer counts as
// registered, so its name can be taken again by a new one.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/template.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui/menu_overlay.h"
#include "ui/menu_overlay_open_data.h"
#include "ui/tween_position.h"
#include "ui/ui_repository.h"

namespace Veltrane::TesselonEngine::Menu {

class MenuController : public engine::Component {
 public:
  using Registry = std::map<std::string, engine::Handle<MenuController>, std::less<>>;

  MenuController() = default;

  // Editor value: the canvas switched on at start (the main menu, and only it).
  bool active = false;

  // Where AddOverlay finds its templates; the data hub installs it.
  static inline std::function<const Repositories::UIRepository*()> uiRepositoryLookup;

  // --- Registry and canvas switching ---
  static const Registry& Controllers();
  static MenuController* ActiveMenuController();
  static engine::Vector2 CanvasSizeDelta() { return canvasSizeDelta; }

  // The controller registered under `name` when it is a T; null otherwise.
  template <class T = MenuController>
  static T* GetMenuController(std::string_view name) {
    return dynamic_cast<T*>(Find(name));
  }
  // SetActive(state) on the controller registered under `name`; nothing when there is none.
  static void SetActive(std::string_view name, bool state);
  // The target enters from the right, the leaving canvas moves half a width to the left; then
  // `overlayName` is opened on the target.
  static void SwitchFromToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName,
                                 std::string_view overlayName, MenuOverlayOpenDataPtr data);
  // The mirror: the leaving canvas moves out to the right, the target comes back from the left;
  // `overlayName` is opened only when it is not empty.
  static void SwitchBackToCanvas(std::string_view fromCanvasName, std::string_view toCanvasName,
                                 std::string_view overlayName, MenuOverlayOpenDataPtr data);
  // Centres `content` in its parent with the shared canvas size.
  static void SetContentMiddleCenter(engine::GameObject* content);

  // --- Instance operations ---
  // Collects the overlays, takes the raycaster and the slide tween, registers. Once.
  void Initialize();
  // canvasSizeDelta = this controller's rectangle size.
  void SetSize();
  virtual void SetActive(bool state);
  virtual void GoBack(bool animate);
  // Closes the top of the stack and drops its first entry.
  void CloseCurrent(bool animate);

  // By object name (the last match in hierarchy order), by index in Overlays(), or directly.
  void OpenOverlay(std::string_view overlayName, MenuOverlayOpenDataPtr data = nullptr);
  void OpenOverlay(int index, MenuOverlayOpenDataPtr data = nullptr);
  void OpenOverlay(MenuOverlay* overlay, MenuOverlayOpenDataPtr data = nullptr);
  void CloseOverlay(std::string_view overlayName, bool animate);
  // Nothing when the overlay is not stacked; the current one goes back; another one is unstacked
  // and closed.
  void CloseOverlay(MenuOverlay* overlay, bool animate);
  void SetCurrentOverlay(int index);
  void SetCurrentOverlay(MenuOverlay* screen);
  // Drops the first stack entry of `overlay`, if any; nothing else changes.
  void RemoveFromStack(const MenuOverlay* overlay);

  // The first overlay that is a T, else one made from the UI repository's template for T.
  template <class T>
  T* GetOverlay();
  template <class T>
  std::vector<T*> GetOverlays();
  // A copy of the repository's template for T, made a child of this controller and appended to
  // Overlays() (neither stacked nor opened); null when there is no template.
  template <class T>
  T* AddOverlay();
  template <class T>
  T* AddOverlay(const engine::Template* overlayTemplate);

  // --- State, for callers and tests ---
  bool IsInitialized() const { return initialized; }
  MenuOverlay* CurrentOverlay() const { return currentOverlay.Get(); }
  // Live entries, in list order.
  std::vector<MenuOverlay*> Overlays() const;
  // Live entries, bottom first.
  std::vector<MenuOverlay*> OverlaysStack() const;
  Tween::PositionTween* GetTween() const;
  engine::GraphicRaycaster* GetRaycaster() const;

 protected:
  void OnCreated() override;
  // A window resized under the shown canvas: canvasSizeDelta and a centred content root follow.
  void OnFrame() override;
  void OnActivated() override {}

 private:
  static MenuController* Find(std::string_view name);
  static Registry& MutableControllers();
  // A canvas name that is not registered is a broken scene: say which one.
  static MenuController* Require(std::string_view name);

  void OnTweenProgress(float progress);
  void AppendOverlay(MenuOverlay* overlay);
  int IndexOf(const MenuOverlay* overlay) const;
  int StackIndexOf(const MenuOverlay* overlay) const;
  void PruneStack();
  MenuOverlay* FindByName(std::string_view overlayName) const;

  static inline engine::Handle<MenuController> activeMenuController;
  static inline engine::Vector2 canvasSizeDelta;

  engine::Handle<Tween::PositionTween> tween;
  engine::Handle<engine::GraphicRaycaster> raycaster;
  std::vector<engine::Handle<MenuOverlay>> overlays;
  std::vector<engine::Handle<MenuOverlay>> overlaysStack;
  engine::Handle<MenuOverlay> currentOverlay;
  bool initialized = false;
};

template <class T>
T* MenuController::GetOverlay() {
  Initialize();
  for (const engine::Handle<MenuOverlay>& entry : overlays) {
    MenuOverlay* overlay = entry.Get();
    if (overlay == nullptr || overlay->IsDestroyed()) continue;
    if (T* typed = dynamic_cast<T*>(overlay)) return typed;
  }
  return AddOverlay<T>();
}

template <class T>
std::vector<T*> MenuController::GetOverlays() {
  Initialize();
  std::vector<T*> out;
  for (const engine::Handle<MenuOverlay>& entry : overlays) {
    MenuOverlay* overlay = entry.Get();
    if (overlay == nullptr || overlay->IsDestroyed()) continue;
    if (T* typed = dynamic_cast<T*>(overlay)) out.push_back(typed);
  }
  return out;
}

template <class T>
T* MenuController::AddOverlay() {
  const Repositories::UIRepository* repository =
      uiRepositoryLookup ? uiRepositoryLookup() : nullptr;
  return AddOverlay<T>(repository != nullptr ? repository->GetOverlay<T>() : nullptr);
}

template <class T>
T* MenuController::AddOverlay(const engine::Template* overlayTemplate) {
  if (overlayTemplate == nullptr) return nullptr;
  Initialize();
  engine::GameObject* copy = engine::Instantiate(*overlayTemplate, GetGameObject());
  if (copy == nullptr) return nullptr;
  copy->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  T* typed = copy->GetComponent<T>();
  AppendOverlay(typed != nullptr ? typed : copy->GetComponent<MenuOverlay>());
  return typed;
}

}  // namespace Veltrane::TesselonEngine::Menu
