#pragma once
// What the UI component tests share: a clean scene, frame loop, clock, screen and layout queue
// around each test; a root canvas (with a raycaster and an event system where the test sends
// pointers); rects placed by anchors; and pointer samples sent straight to the event system.

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"

namespace engine::testing_ui {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    SceneManager::Reset();
    FrameLoop::Reset();
    Time::Reset();
    Screen::Reset();
    LayoutRebuilder::Reset();
  }

  // The root canvas (canvas_); a raycaster on it lets the event system find its graphics.
  GameObject* MakeCanvas(bool raycaster) {
    canvas_ = GameObject::CreateWith<RectTransform>("canvas");
    canvas_->AddComponent<Canvas>();
    if (raycaster) canvas_->AddComponent<GraphicRaycaster>();
    return canvas_;
  }
  EventSystem* MakeEventSystem() {
    system_ = GameObject::Create("events")->AddComponent<EventSystem>();
    return system_;
  }

  static GameObject* Rect(const char* name, GameObject* parent, Vector2 amin, Vector2 amax,
                          Vector2 pivot, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    RectOf(go)->SetPlacement(amin, amax, pivot, pos, size);
    return go;
  }
  static RectTransform* RectOf(GameObject* go) { return go->GetRectTransform(); }
  // A rect of `size` centred 300 right and 300 up from its parent's lower-left corner.
  static GameObject* MakeRect(const char* name, GameObject* parent, Vector2 size) {
    return Rect(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 300}, size);
  }

  // Pointer `id` at `p`, moved by as much as since its last sample.
  void Send(PointerPhase phase, Vector2 p, int id = 0) {
    PointerEventData* live = system_->GetPointerEventData(id);
    Vector2 last = live != nullptr ? live->position : p;
    system_->Process({PointerSample{id, p, p - last, phase}});
  }
  // A press and release at `p` without moving.
  void Tap(Vector2 p) {
    system_->Process({PointerSample{0, p, {0, 0}, PointerPhase::Down}});
    system_->Process({PointerSample{0, p, {0, 0}, PointerPhase::Up}});
  }

  GameObject* canvas_ = nullptr;
  EventSystem* system_ = nullptr;
};

}  // namespace engine::testing_ui
