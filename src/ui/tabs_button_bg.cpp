#include "ui/tabs_button_bg.h"

#include <algorithm>
#include <limits>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace Veltrane::TesselonEngine::Menu {


void TabButtonBg::OnCreated() {
  openTabButtons.clear();
  if (engine::GameObject* parent = GetGameObject()->Parent()) {
    for (OpenTabButton* b : parent->GetComponentsInChildren<OpenTabButton>(false)) {
      openTabButtons.push_back(b->HandleOf<OpenTabButton>());
      b->OnStateChanged.AddListener(
          [self = HandleOf<TabButtonBg>()](OpenTabButton* changed, bool state) {
            if (TabButtonBg* bg = self.Get()) bg->OnButtonStateChanged(changed, state);
          });
    }
  }
  auto route = [self = HandleOf<TabButtonBg>()](bool leftEdge) {
    return [self, leftEdge](float x) {
      TabButtonBg* bg = self.Get();
      engine::RectTransform* rect = bg != nullptr ? RectOf(bg->GetGameObject()) : nullptr;
      if (rect == nullptr) return;
      if (leftEdge) {
        rect->SetOffsetMin({x, rect->OffsetMin().y});
      } else {
        rect->SetOffsetMax({x, rect->OffsetMax().y});
      }
    };
  };
  if (Tween::ValueTween* left = leftValueTween.Get()) left->_onValue.AddListener(route(true));
  if (Tween::ValueTween* right = rightValueTween.Get()) right->_onValue.AddListener(route(false));
}

void TabButtonBg::OnButtonStateChanged(OpenTabButton* changed, bool state) {
  if (!state || changed == nullptr) return;
  currentButton = changed->HandleOf<OpenTabButton>();
  int index = -1;
  for (size_t i = 0; i < openTabButtons.size(); ++i) {
    if (openTabButtons[i].Get() == changed) index = static_cast<int>(i);
  }
  if (index < 0) return;  // not one of this row's buttons
  Tween::ValueTween* left = leftValueTween.Get();
  Tween::ValueTween* right = rightValueTween.Get();
  if (lastButtonIndex >= 0 && left != nullptr && right != nullptr) {
    const float time = changed->TweenDuration();
    if (index - lastButtonIndex > 0) {
      left->playbackTime = time + trailingSideSlowerBy;
      right->playbackTime = time;
    } else {
      right->playbackTime = time + trailingSideSlowerBy;
      left->playbackTime = time;
    }
  }
  lastButtonIndex = index;
  StopAllRoutines();
  animating = false;
  if (GetGameObject()->ActiveInHierarchy()) StartRoutine(Animate());
}

void TabButtonBg::UpdateTweenValues() {
  OpenTabButton* button = currentButton.Get();
  engine::RectTransform* buttonRect = button != nullptr ? RectOf(button->GetGameObject()) : nullptr;
  engine::GameObject* parent = GetGameObject()->Parent();
  if (buttonRect == nullptr || parent == nullptr) return;
  // The button's bounds in the parent's frame: the x extent of its corners.
  float minX = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
  for (const engine::Vector3& corner : buttonRect->GetWorldCorners()) {
    const float x = parent->GetTransform()->InverseTransformPoint(corner).x;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
  }
  const float centre = 0.5f * (minX + maxX);
  const float halfWidth = 0.5f * (maxX - minX);
  if (Tween::ValueTween* left = leftValueTween.Get()) left->to = centre - halfWidth;
  if (Tween::ValueTween* right = rightValueTween.Get()) right->to = centre + halfWidth;
}

engine::Routine TabButtonBg::Animate() {
  animating = true;
  Tween::ValueTween* left = leftValueTween.Get();
  Tween::ValueTween* right = rightValueTween.Get();
  if (left != nullptr) {
    left->from = left->to;
    left->PlayForward(false);
  }
  if (right != nullptr) {
    right->from = right->to;
    right->PlayForward(false);
  }
  for (;;) {
    co_await engine::NextFrame();
    UpdateTweenValues();
    left = leftValueTween.Get();
    right = rightValueTween.Get();
    const bool playing =
        (left != nullptr && left->isPlaying()) || (right != nullptr && right->isPlaying());
    if (!playing) break;
  }
  animating = false;
}

}  // namespace Veltrane::TesselonEngine::Menu
