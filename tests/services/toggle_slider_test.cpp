// The sliding switch: its ends, its colours and labels, clicks, drags and the change event.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "services/toggle_slider.h"

namespace Qalt {
namespace {

class ToggleSliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Reset();
    engine::tween::Tweens::Main().Clear();
    engine::GameObject* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // Built inactive and then shown, as a template is: the switch first shows its state with
    // every reference set.
    engine::GameObject* areaObject =
        engine::GameObject::CreateWith<engine::RectTransform>("Switch", canvas);
    areaObject->SetActive(false);
    area = static_cast<engine::RectTransform*>(areaObject->GetTransform());
    area->SetSizeDelta({200, 60});
    auto* bg = areaObject->AddComponent<engine::Image>();
    engine::GameObject* knob =
        engine::GameObject::CreateWith<engine::RectTransform>("Knob", areaObject);
    static_cast<engine::RectTransform*>(knob->GetTransform())->SetSizeDelta({80, 60});
    on = engine::GameObject::Create("On", areaObject);
    off = engine::GameObject::Create("Off", areaObject);

    slider = areaObject->AddComponent<ToggleSlider>();
    slider->handle = knob->GetComponent<engine::RectTransform>()->HandleOf<engine::RectTransform>();
    slider->slideArea = area->HandleOf<engine::RectTransform>();
    slider->background = bg->HandleOf<engine::Graphic>();
    slider->onColor = {0, 1, 0, 1};
    slider->offColor = {1, 0, 0, 1};
    slider->onLabel = on->GetHandle();
    slider->offLabel = off->GetHandle();
    slider->OnValueChanged.AddListener([this](bool v) { heard.push_back(v); });
    areaObject->SetActive(true);
  }
  void TearDown() override {
    engine::tween::Tweens::Main().Clear();
    engine::SceneManager::Reset();
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 64.0f)
      engine::tween::Tweens::Main().Step(1.0f / 64.0f, 1.0f / 64.0f);
  }
  float KnobX() const { return slider->handle->AnchoredPosition().x; }
  // The screen point of a spot along the area's width (0 left edge, 1 right edge).
  engine::Vector2 Along(float f) const {
    const engine::Rect r = area->GetRect();
    const engine::Vector3 world = area->TransformPoint({r.x + r.width * f, r.center().y, 0.0f});
    return {world.x, world.y};
  }

  engine::RectTransform* area = nullptr;
  engine::GameObject* on = nullptr;
  engine::GameObject* off = nullptr;
  ToggleSlider* slider = nullptr;
  std::vector<bool> heard;
};

TEST_F(ToggleSliderTest, EndsColoursAndLabelsFollowTheState) {
  EXPECT_FALSE(slider->IsOn());
  EXPECT_FLOAT_EQ(KnobX(), -60.0f);  // (200 - 80) / 2 to the left
  EXPECT_FALSE(on->ActiveSelf());
  EXPECT_TRUE(off->ActiveSelf());

  slider->SetToggle(true, false);
  EXPECT_TRUE(slider->IsOn());
  EXPECT_FLOAT_EQ(KnobX(), 60.0f);
  EXPECT_EQ(slider->background->GetColor(), (engine::Color{0, 1, 0, 1}));
  EXPECT_TRUE(on->ActiveSelf());
  EXPECT_FALSE(off->ActiveSelf());
  slider->SetToggle(true, true);  // no change, no event
  EXPECT_EQ(heard, std::vector<bool>{true});

  slider->Toggle();  // animated: the state at once, the handle on its way
  EXPECT_FALSE(slider->IsOn());
  EXPECT_FLOAT_EQ(KnobX(), 60.0f);
  Run(0.05f);
  EXPECT_LT(KnobX(), 60.0f);
  EXPECT_GT(KnobX(), -60.0f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(KnobX(), -60.0f);
  EXPECT_EQ(slider->background->GetColor(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(ToggleSliderTest, ClickFlipsDragFollowsAndSettlesAtTheNearerEnd) {
  engine::PointerEventData data;
  slider->OnPointerClick(data);
  EXPECT_TRUE(slider->IsOn());
  Run(0.2f);

  slider->OnBeginDrag(data);
  data.position = Along(0.5f);  // the middle of the area: the middle of the travel
  slider->OnDrag(data);
  EXPECT_NEAR(KnobX(), 0.0f, 1e-3f);
  data.position = Along(0.3f);  // 20 px left of the middle: still on, shown past halfway
  slider->OnDrag(data);
  EXPECT_NEAR(slider->HandlePosition(), 0.5f - 40.0f / 120.0f, 1e-4f);
  slider->OnPointerClick(data);  // a click within a drag does not flip it
  EXPECT_TRUE(slider->IsOn());
  slider->OnEndDrag(data);
  EXPECT_FALSE(slider->IsOn());
  Run(0.2f);
  EXPECT_FLOAT_EQ(KnobX(), -60.0f);

  slider->OnBeginDrag(data);
  data.position = Along(2.0f);  // far past the right end: held at it
  slider->OnDrag(data);
  EXPECT_FLOAT_EQ(KnobX(), 60.0f);
  slider->OnEndDrag(data);
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace Qalt
