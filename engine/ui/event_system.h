#pragma once
// EventSystem: turns the input system's pointer samples into pointer events on interface objects.
// One is current (the last one activated that is still active and enabled); UiModule calls
// ProcessFrame in the Input phase, after the input system has published the frame's samples.
//
// Per pointer: Down raycasts, sends enter, pointer-down (or remembers the click handler), and
// initialize-potential-drag to the drag target. Move sends enter/exit, starts a drag once the
// pointer has moved more than the drag threshold from its press (begin drag; from then on no
// click, and a press target that is not the drag target gets its up at once), then drag. Up sends
// pointer-up to the press target, click when it is still eligible and the release is over the
// same click handler, end drag, then exits. Cancel is an up without the click.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/touch.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class EventSystem : public Component {
 public:
  EventSystem() = default;
  ~EventSystem() override;

  static EventSystem* Current();

  // Pixels a press must travel before it becomes a drag.
  int PixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
  // Presses of one pointer on one object closer than this count up clickCount.
  float MultiClickTime() const { return multiClickTime_; }
  void SetMultiClickTime(float seconds) { multiClickTime_ = seconds; }

  // Handles this frame's samples in order (does nothing while disabled).
  void Process(const std::vector<PointerSample>& samples);
  // Process(Input::PointerSamples()) on the current event system, if any.
  static void ProcessFrame();
  // Ends every live pointer as cancelled (focus loss, screen change).
  void CancelAll();

  // Every active raycaster's hits at `screenPoint`, top-most first.
  static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);

  // The live pointer data of `pointerId`, or null.
  PointerEventData* GetPointerEventData(int pointerId) const;
  // Whether the pointer (any live one for -1) is over an interface object.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  // Null clears the selection.
  void SetSelectedGameObject(GameObject* object);

  EventSystem(const EventSystem&) = delete;

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  void PointerDown(const PointerSample& sample);
  void PointerMove(const PointerSample& sample);
  void PointerRelease(const PointerSample& sample, bool cancelled);
  void Release(PointerEventData& data, bool cancelled);
  void UpdateRaycast(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void ProcessDrag(PointerEventData& data);

  struct LastPress {
    Handle<GameObject> object;
    float time = 0.0f;
    int count = 0;
  };

  int dragThreshold_ = 10;
  float multiClickTime_ = 0.3f;
  std::map<int, std::shared_ptr<PointerEventData>> pointers_;
  std::map<int, LastPress> lastPress_;
  Handle<GameObject> selected_;
};

}  // namespace engine
