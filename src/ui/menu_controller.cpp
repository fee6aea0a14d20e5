/*
 * Runs one canvas: it registers the controller by name, keeps its overlays and their back stack,
 * and slides the canvas in or out. Initialize fills the overlay list, from which the name, index
 * and pointer forms of OpenOverlay all end in the pointer form, which stacks the overlay, makes it
 * current and opens it. GoBack undoes one such step. The registry, the active controller and
 * canvasSizeDelta are shared by all controllers, and the two canvas switches rely on them.
 * Overlays and tweens are kept as handles, so stack operations prune dead entries before they use
 * the top.
 */
#include "ui/menu_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "ui/tween_base.h"
#include "ui/tween_position.h"

namespace Veltrane::TesselonEngine::Menu {

using Tween::PlaybackDirection;

// --- Registry ---

MenuController::Registry& MenuController::MutableControllers() {
  // Built on first use, so a controller may register regardless of the order in which other
  // statics are initialized.
  static Registry controllers;
  return controllers;
}

const MenuController::Registry& MenuController::Controllers() {
  return MutableControllers();
}

MenuController* MenuController::ActiveMenuController() {
  return activeMenuController.Get();
}

MenuController* MenuController::Find(std::string_view name) {
  const Registry& controllers = Controllers();
  // The registry's std::less<> comparator lets find take the string_view without building a
  // std::string. A registered controller that has since died comes out as null, like an unknown
  // name.
  auto it = controllers.find(name);
  return it != controllers.end() ? it->second.Get() : nullptr;
}

MenuController* MenuController::Require(std::string_view name) {
  MenuController* controller = Find(name);
  if (controller == nullptr) engine::Log::Error("Menu controller not found: " + std::string(name));
  return controller;
}

// --- Creation ---

void MenuController::OnCreated() {
  // Initialize may already have run through GetOverlay, GetOverlays or AddOverlay, in which case
  // it returns at once; the size is still taken here.
  SetSize();
  Initialize();
}

void MenuController::SetSize() {
  if (engine::RectTransform* rect = RectOf(GetGameObject()))
    canvasSizeDelta = rect->GetRect().size();
}

// Compares with the shared size, not with a per-canvas copy. The content root is resized only
// while both its anchors sit at the centre, the layout SetContentMiddleCenter gives it; content
// anchored otherwise keeps its own size delta.
void MenuController::OnFrame() {
  engine::RectTransform* own = RectOf(GetGameObject());
  if (own == nullptr) return;
  if (own->GetRect().size() != canvasSizeDelta) SetSize();
  const Tween::PositionTween* slide = GetTween();
  engine::RectTransform* content = slide != nullptr ? RectOf(slide->GetGameObject()) : nullptr;
  const engine::Vector2 centre{0.5f, 0.5f};
  if (content != nullptr && content->AnchorMin() == centre && content->AnchorMax() == centre &&
      content->SizeDelta() != canvasSizeDelta)
    content->SetSizeDelta(canvasSizeDelta);
}

void MenuController::Initialize() {
  if (initialized) return;
  // Set before the work, so a later call can neither connect the progress listener twice nor find
  // this controller's own name taken.
  initialized = true;
  overlays.clear();
  for (MenuOverlay* overlay : GetComponentsInChildren<MenuOverlay>(true)) {
    overlays.push_back(overlay->HandleOf<MenuOverlay>());
  }
  overlaysStack.clear();
  engine::GraphicRaycaster* ownRaycaster = GetComponent<engine::GraphicRaycaster>();
  raycaster = ownRaycaster != nullptr ? ownRaycaster->HandleOf<engine::GraphicRaycaster>()
                                      : engine::Handle<engine::GraphicRaycaster>();
  // The content root is by convention the first child, and the slide is looked up there alone.
  // Putting another child in front of it leaves the canvas without its slide, and SetActive then
  // switches the object on or off with a warning.
  engine::GameObject* content =
      GetGameObject()->ChildCount() > 0 ? GetGameObject()->GetChild(0) : nullptr;
  Tween::PositionTween* slide =
      content != nullptr ? content->GetComponent<Tween::PositionTween>() : nullptr;
  tween = slide != nullptr ? slide->HandleOf<Tween::PositionTween>()
                           : engine::Handle<Tween::PositionTween>();
  if (slide != nullptr) {
    Subscriptions() +=
        slide->_onProgress.Connect([this](float progress) { OnTweenProgress(progress); });
  }

  Registry& controllers = MutableControllers();
  auto it = controllers.find(Name());
  // An entry whose handle is dead does not count as taken; it is overwritten below.
  if (it != controllers.end() && it->second.IsAlive()) {
    // A second canvas under a taken name stays unregistered and must not take any input.
    engine::Log::Error("Menu controller name already registered: " + Name());
    if (ownRaycaster != nullptr) ownRaycaster->SetEnabled(false);
    return;
  }
  controllers[Name()] = HandleOf<MenuController>();
  // The canvas marked active becomes the active controller without any slide. The others lose only
  // their raycaster here; their objects are not deactivated.
  if (active) {
    activeMenuController = HandleOf<MenuController>();
  } else if (ownRaycaster != nullptr) {
    ownRaycaster->SetEnabled(false);
  }
}

// --- Overlay list and stack ---

std::vector<MenuOverlay*> MenuController::Overlays() const {
  std::vector<MenuOverlay*> out;
  for (const auto& entry : overlays) {
    if (MenuOverlay* overlay = entry.Get()) out.push_back(overlay);
  }
  return out;
}

// Skips dead entries without removing them, since a const query must not change the stack;
// PruneStack does the removal.
std::vector<MenuOverlay*> MenuController::OverlaysStack() const {
  std::vector<MenuOverlay*> out;
  for (const auto& entry : overlaysStack) {
    if (MenuOverlay* overlay = entry.Get()) out.push_back(overlay);
  }
  return out;
}

Tween::PositionTween* MenuController::GetTween() const {
  return tween.Get();
}

engine::GraphicRaycaster* MenuController::GetRaycaster() const {
  return raycaster.Get();
}

void MenuController::AppendOverlay(MenuOverlay* overlay) {
  if (overlay != nullptr) overlays.push_back(overlay->HandleOf<MenuOverlay>());
}

// The index counts dead entries too, the numbering SetCurrentOverlay(int) and OpenOverlay(int)
// use: in [A, dead, C], C has index 2, although Overlays() lists it at 1.
int MenuController::IndexOf(const MenuOverlay* overlay) const {
  for (size_t i = 0; i < overlays.size(); ++i) {
    // Without the null test, a null argument would match the first dead entry, whose Get() is null
    // as well.
    if (overlay != nullptr && overlays[i].Get() == overlay) return static_cast<int>(i);
  }
  return -1;
}

int MenuController::StackIndexOf(const MenuOverlay* overlay) const {
  for (size_t i = 0; i < overlaysStack.size(); ++i) {
    if (overlay != nullptr && overlaysStack[i].Get() == overlay) return static_cast<int>(i);
  }
  return -1;
}

void MenuController::RemoveFromStack(const MenuOverlay* overlay) {
  int index = StackIndexOf(overlay);
  if (index >= 0) overlaysStack.erase(overlaysStack.begin() + index);
}

void MenuController::PruneStack() {
  std::erase_if(overlaysStack, [](const engine::Handle<MenuOverlay>& h) { return !h.IsAlive(); });
}

// Overlays added by AddOverlay go to the end of the list, so such a copy is preferred over an
// earlier overlay of the same name.
MenuOverlay* MenuController::FindByName(std::string_view overlayName) const {
  MenuOverlay* found = nullptr;
  for (const auto& entry : overlays) {
    MenuOverlay* overlay = entry.Get();
    if (overlay != nullptr && !overlay->IsDestroyed() && overlay->Name() == overlayName) {
      found = overlay;  // the last match wins
    }
  }
  return found;
}

// --- Opening and closing ---

void MenuController::OpenOverlay(std::string_view overlayName, MenuOverlayOpenDataPtr data) {
  MenuOverlay* overlay = FindByName(overlayName);
  if (overlay == nullptr) {
    engine::Log::Error("Overlay not found.: " + std::string(overlayName));
    return;
  }
  OpenOverlay(overlay, std::move(data));
}

void MenuController::OpenOverlay(int index, MenuOverlayOpenDataPtr data) {
  MenuOverlay* overlay =
      index >= 0 && index < static_cast<int>(overlays.size()) ? overlays[index].Get() : nullptr;
  // A valid index whose overlay has died ends here too and logs the same message.
  if (overlay == nullptr) {
    engine::Log::Error(engine::Format("Overlay index {0} is out of range.", index));
    return;
  }
  OpenOverlay(overlay, std::move(data));
}

// The form the other two end in. With A open and current on stack [A], opening B closes A, gives
// [A, B] and makes B current; opening B again adds no entry and only hands it the new data.
void MenuController::OpenOverlay(MenuOverlay* overlay, MenuOverlayOpenDataPtr data) {
  if (overlay == nullptr) {
    engine::Log::Error("Overlay to open is null.");
    return;
  }
  if (IndexOf(overlay) < 0) {
    // Stacking a stranger would leave the two controllers' stacks inconsistent.
    engine::Log::Error("Overlay is not on this canvas: " + overlay->Name());
    return;
  }
  PruneStack();
  MenuOverlay* current = currentOverlay.Get();
  if (current != nullptr && current != overlay && current->IsOpened() &&
      overlay->ClosePreviousWhenOpened()) {
    current->Close(true);
  }
  // After GoBack has emptied the stack, the closed overlay is still current, so reopening it skips
  // this push. SetCurrentOverlay below then finds the stack empty and adds it, so it is stacked
  // once either way.
  if (current == nullptr || current != overlay)
    overlaysStack.push_back(overlay->HandleOf<MenuOverlay>());
  SetCurrentOverlay(overlay);
  if (MenuOverlay* now = currentOverlay.Get()) now->Open(std::move(data));
}

void MenuController::SetCurrentOverlay(MenuOverlay* screen) {
  int index = IndexOf(screen);
  if (index < 0) {
    engine::Log::Error("Overlay is not on this canvas: " +
                       (screen != nullptr ? screen->Name() : std::string("null")));
    return;
  }
  SetCurrentOverlay(index);
}

// Changes only which overlay is current; it opens and closes nothing. The overlay is stacked only
// when the stack is empty, which is how a default overlay gets its first entry when it starts.
void MenuController::SetCurrentOverlay(int index) {
  MenuOverlay* overlay =
      index >= 0 && index < static_cast<int>(overlays.size()) ? overlays[index].Get() : nullptr;
  if (overlay == nullptr) {
    engine::Log::Error(engine::Format("Overlay index {0} is out of range.", index));
    return;
  }
  currentOverlay = overlay->HandleOf<MenuOverlay>();
  PruneStack();
  if (overlaysStack.empty()) overlaysStack.push_back(currentOverlay);
}

void MenuController::CloseOverlay(std::string_view overlayName, bool animate) {
  MenuOverlay* overlay = FindByName(overlayName);
  if (overlay == nullptr) {
    engine::Log::Error("Overlay not found.: " + std::string(overlayName));
    return;
  }
  CloseOverlay(overlay, animate);
}

// With [A, B, C] and C current, closing B leaves [A, C] and C untouched, while closing C goes
// through GoBack and re-opens B. A null overlay has no stack index, so it returns quietly.
void MenuController::CloseOverlay(MenuOverlay* overlay, bool animate) {
  PruneStack();
  if (StackIndexOf(overlay) < 0) return;
  if (overlay == currentOverlay.Get()) {
    GoBack(animate);
    return;
  }
  RemoveFromStack(overlay);
  overlay->Close(animate);
}

void MenuController::CloseCurrent(bool animate) {
  PruneStack();
  if (overlaysStack.empty()) return;
  // Used without a null check, which holds only because PruneStack has just removed the dead
  // entries.
  MenuOverlay* top = overlaysStack.back().Get();
  top->Close(animate);
  RemoveFromStack(top);
}

// With [A, B], B closes, A becomes current and is opened again. With [A] alone, A closes and the
// second emptiness check returns, leaving currentOverlay as it was.
void MenuController::GoBack(bool animate) {
  PruneStack();
  if (overlaysStack.empty()) return;
  CloseCurrent(animate);
  PruneStack();
  if (overlaysStack.empty()) return;
  MenuOverlay* below = overlaysStack.back().Get();
  SetCurrentOverlay(below);
  // The base Open stores this null even if the overlay was never closed, so data from its earlier
  // opening is gone after a step back.
  below->Open(nullptr);
}

// --- Canvas switching ---

void MenuController::OnTweenProgress(float progress) {
  Tween::PositionTween* slide = tween.Get();
  // Reacts only to a report of exactly 0 in the backward direction; a 0 reported in the other
  // direction must not hide a canvas that is being shown.
  if (slide == nullptr || progress != 0.0f) return;
  if (slide->playbackDirection == PlaybackDirection::BACKWARD) GetGameObject()->SetActive(false);
}

void MenuController::SetActive(bool state) {
  if (state == active) return;
  Tween::PositionTween* slide = tween.Get();
  if (state) {
    MenuController* previous = activeMenuController.Get();
    // The previous canvas goes off first, so two raycasters are not left enabled. Its own
    // switch-off does not touch activeMenuController, which is replaced on the next line.
    if (previous != nullptr && previous != this) previous->SetActive(false);
    activeMenuController = HandleOf<MenuController>();
    GetGameObject()->SetActive(true);
    if (slide != nullptr) {
      slide->PlayForward(false);
    } else {
      engine::Log::Warning("Menu controller has no slide tween: " + Name());
    }
  } else if (slide != nullptr) {
    slide->PlayBackward(false);
  } else {
    // Nothing would report the end of a slide, so switch off at once.
    engine::Log::Warning("Menu controller has no slide tween: " + Name());
    GetGameObject()->SetActive(false);
  }
  active = state;
  // The raycaster follows the new state at once, so a leaving canvas takes no more input while its
  // slide is still running.
  if (engine::GraphicRaycaster* ownRaycaster = raycaster.Get()) ownRaycaster->SetEnabled(state);
}

void MenuController::SetActive(std::string_view name, bool state) {
  if (MenuController* controller = Find(name)) controller->SetActive(state);
}

void MenuController::SetContentMiddleCenter(engine::GameObject* content) {
  engine::RectTransform* rect = RectOf(content);
  if (rect == nullptr) return;
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  rect->SetSizeDelta(canvasSizeDelta);
}

namespace {

// The content root and its slide, prepared to run from `from` to the centre.
void PrepareSlide(MenuController* controller, float fromX) {
  // Only sets the end points; SetActive starts the play. A forward play runs from fromX to the
  // centre, a backward one from the centre to fromX. A canvas without a slide is left as it is.
  Tween::PositionTween* slide = controller->GetTween();
  if (slide == nullptr) return;
  MenuController::SetContentMiddleCenter(slide->GetGameObject());
  slide->from = engine::Vector3(fromX, 0.0f, 0.0f);
  slide->to = engine::Vector3(0.0f, 0.0f, 0.0f);
}

}  // namespace

void MenuController::SwitchFromToCanvas(std::string_view fromCanvasName,
                                        std::string_view toCanvasName, std::string_view overlayName,
                                        MenuOverlayOpenDataPtr data) {
  MenuController* from = Require(fromCanvasName);
  MenuController* to = Require(toCanvasName);
  // Both names are checked before anything moves, so an unknown name leaves both canvases
  // unchanged.
  if (from == nullptr || to == nullptr) return;
  const float width = canvasSizeDelta.x;
  // The end points must be set before SetActive starts the slides. With a width of 1000, the
  // target runs from 1000 to 0 while the leaving canvas runs from 0 to -500.
  PrepareSlide(to, width);
  PrepareSlide(from, -0.5f * width);
  SetActive(toCanvasName, true);
  // Does nothing when the line above has already switched this canvas off as the active one; it
  // matters when another canvas was active.
  SetActive(fromCanvasName, false);
  to->OpenOverlay(overlayName, std::move(data));
}

void MenuController::SwitchBackToCanvas(std::string_view fromCanvasName,
                                        std::string_view toCanvasName, std::string_view overlayName,
                                        MenuOverlayOpenDataPtr data) {
  MenuController* from = Require(fromCanvasName);
  MenuController* to = Require(toCanvasName);
  if (from == nullptr || to == nullptr) return;
  const float width = canvasSizeDelta.x;
  // Mirrored end points: with a width of 1000, the leaving canvas runs from 0 to 1000 and the
  // target from -500 to 0.
  PrepareSlide(from, width);
  PrepareSlide(to, -0.5f * width);
  SetActive(fromCanvasName, false);
  SetActive(toCanvasName, true);
  if (!overlayName.empty()) to->OpenOverlay(overlayName, std::move(data));
}

}  // namespace Veltrane::TesselonEngine::Menu
