/*
 * Checks a slider from its value arithmetic to its screen behaviour. The fixture builds a canvas,
 * an event system and a slider with a fill and a handle, then records each value the slider
 * announces. Some tests call the setters and read back values and anchors. Others send pointer
 * phases at pixel positions, which go through the event system and come back as a new value, a
 * moved handle and recorded calls. Expected numbers depend on the fixture's geometry: 400 pixels
 * of travel starting at x = 100.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/slider.h"
#include "ui_test_fixture.h"

namespace engine {
namespace {

class SliderTest : public testing_ui::UiTest {
 protected:
  // A 400 x 40 slider at (100, 100) screen pixels: fill and handle in stretched areas.
  void SetUp() override {
    UiTest::SetUp();
    GameObject* canvas = MakeCanvas(true);
    MakeEventSystem();

    GameObject* root = Rect("slider", canvas, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 40});
    root->AddComponent<Image>();
    GameObject* fillArea = Rect("fill area", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill_ = Rect("fill", fillArea, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill_->AddComponent<Image>()->SetRaycastTarget(false);
    GameObject* handleArea =
        Rect("handle area", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    handle_ = Rect("handle", handleArea, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
    handle_->AddComponent<Image>();
    slider_ = root->AddComponent<Slider>();
    slider_->SetFillRect(RectOf(fill_));
    slider_->SetHandleRect(RectOf(handle_));
    // Connected last, so calls_ starts without anything the setup above might cause. Tests clear
    // it again before the part they measure.
    slider_->onValueChanged.AddListener([this](float v) { calls_.push_back(v); });
  }
  // Hides the base overload, hence the qualified call. The fixed y of 120 is the middle of the
  // slider, which spans 100 to 140.
  void Send(PointerPhase phase, float x) { UiTest::Send(phase, {x, 120}); }
  // The handle's centre in screen pixels.
  float HandleX() const { return RectOf(handle_)->GetWorldCorners()[0].x + 10; }

  Slider* slider_ = nullptr;
  GameObject* fill_ = nullptr;
  GameObject* handle_ = nullptr;
  std::vector<float> calls_;
};

TEST_F(SliderTest, ValueRangeAndWholeNumbers) {
  struct Case {
    float min, max;
    bool whole;
    float set;
    float value, normalized;
  };
  // Whole numbers round halves away from zero: -2.5 gives -3, which is (-3 + 5) / 10 = 0.2 of the
  // range. A reversed range counts from its min: 7.5 in 10..0 is (7.5 - 10) / (0 - 10) = 0.25. An
  // empty range reports 0 instead of dividing by zero, and NAN leaves the old value in place.
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f, 0.25f},
      {0, 1, false, 2, 1, 1},
      {0, 1, false, -3, 0, 0},
      {0, 10, true, 3.4f, 3, 0.3f},
      {0, 10, true, 3.6f, 4, 0.4f},
      {-5, 5, true, -2.5f, -3, 0.2f},
      {10, 0, false, 7.5f, 7.5f, 0.25f},
      {10, 0, false, 12, 10, 0},
      {5, 5, false, 7, 5, 0},
      {0, 1, false, NAN, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " set " << c.set);
    // Rounding goes off and the range is widened first, so the starting value is neither rounded
    // nor clamped by the previous row. The NAN row starts at 0.5 to show that this value survives.
    slider_->SetWholeNumbers(false);
    slider_->SetMinValue(-100);
    slider_->SetMaxValue(100);
    slider_->SetValueWithoutNotify(std::isnan(c.set) ? 0.5f : 0);
    slider_->SetMinValue(c.min);
    slider_->SetMaxValue(c.max);
    slider_->SetWholeNumbers(c.whole);
    slider_->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider_->Value(), c.value);
    EXPECT_FLOAT_EQ(slider_->NormalizedValue(), c.normalized);
  }

  // Only real changes are heard, including a clamp by a new range.
  slider_->SetMinValue(0);
  slider_->SetMaxValue(10);
  slider_->SetWholeNumbers(false);
  slider_->SetValueWithoutNotify(8);
  calls_.clear();
  // Setting 8 again is silent, the new maximum clamps 8 to 6, and half of 0..6 is 3.
  slider_->SetValue(8);
  slider_->SetMaxValue(6);
  slider_->SetNormalizedValue(0.5f);
  EXPECT_EQ(calls_, (std::vector<float>{6, 3}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  struct Case {
    Slider::Direction direction;
    float value;
    Vector2 fillMin, fillMax, handleMin;
  };
  const Case cases[] = {
      {Slider::Direction::LeftToRight, 0.25f, {0, 0}, {0.25f, 1}, {0.25f, 0}},
      {Slider::Direction::RightToLeft, 0.25f, {0.75f, 0}, {1, 1}, {0.75f, 0}},
      {Slider::Direction::BottomToTop, 0.25f, {0, 0}, {1, 0.25f}, {0, 0.25f}},
      {Slider::Direction::TopToBottom, 0.25f, {0, 0.75f}, {1, 1}, {0, 0.75f}},
  };
  // From the second row on the value is already 0.25, so only the direction changes. Reversed
  // directions measure from the far end: the fill runs from 1 - 0.25 = 0.75 to 1.
  for (const Case& c : cases) {
    slider_->SetDirection(c.direction);
    slider_->SetValue(c.value);
    EXPECT_EQ(RectOf(fill_)->AnchorMin(), c.fillMin);
    EXPECT_EQ(RectOf(fill_)->AnchorMax(), c.fillMax);
    EXPECT_EQ(RectOf(handle_)->AnchorMin(), c.handleMin);
  }
  // A filled image takes the amount and keeps its whole rect.
  auto* image = fill_->GetComponent<Image>();
  image->SetType(ImageType::Filled);
  slider_->SetDirection(Slider::Direction::LeftToRight);
  slider_->SetValue(0.75f);
  EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
  EXPECT_EQ(RectOf(fill_)->AnchorMax(), (Vector2{1, 1}));
}

TEST_F(SliderTest, PressAndDragSetTheValue) {
  // A press beside the handle jumps there; dragging follows from the first pixel and clamps.
  Send(PointerPhase::Down, 200);
  EXPECT_FLOAT_EQ(slider_->Value(), 0.25f);
  Send(PointerPhase::Move, 204);
  EXPECT_FLOAT_EQ(slider_->Value(), 0.26f);
  Send(PointerPhase::Move, 400);
  EXPECT_FLOAT_EQ(slider_->Value(), 0.75f);
  Send(PointerPhase::Move, 900);
  EXPECT_FLOAT_EQ(slider_->Value(), 1.0f);
  Send(PointerPhase::Up, 900);
  EXPECT_FLOAT_EQ(HandleX(), 500);

  // Grabbing the handle off-centre does not move it; the drag keeps the offset.
  slider_->SetValue(0.5f);
  calls_.clear();
  // The centre is at 300 and the press at 306. The move goes to 406; less the kept offset of 6
  // that is 400, or 0.75.
  Send(PointerPhase::Down, HandleX() + 6);
  EXPECT_FLOAT_EQ(slider_->Value(), 0.5f);
  Send(PointerPhase::Move, HandleX() + 6 + 100);
  EXPECT_FLOAT_EQ(slider_->Value(), 0.75f);
  // The release is far from the last move, yet the single recorded call shows that its position
  // sets no value.
  Send(PointerPhase::Up, 0);
  EXPECT_EQ(calls_, (std::vector<float>{0.75f}));

  // Right to left with whole numbers.
  slider_->SetDirection(Slider::Direction::RightToLeft);
  slider_->SetMaxValue(4);
  slider_->SetWholeNumbers(true);
  // 230 is 130 pixels from the left, so 270 / 400 = 0.675 from the right; times 4 that is 2.7,
  // which rounds to 3.
  Send(PointerPhase::Down, 230);  // 0.675 of the range from the right
  EXPECT_FLOAT_EQ(slider_->Value(), 3);
  Send(PointerPhase::Up, 230);

  // Not interactable: presses and drags change nothing.
  slider_->SetInteractable(false);
  calls_.clear();
  // An active slider would leave 3 here: 450 is 0.125 from the right, or 0.5 of 4 before rounding.
  Send(PointerPhase::Down, 450);
  Send(PointerPhase::Move, 120);
  Send(PointerPhase::Up, 120);
  EXPECT_TRUE(calls_.empty());
}

}  // namespace
}  // namespace engine
