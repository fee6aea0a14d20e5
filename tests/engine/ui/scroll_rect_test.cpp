#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "ui_test_fixture.h"

namespace engine {
namespace {

class HitArea : public Graphic {};

// A 200 x 400 viewport at the screen's lower-left with a 1000-unit tall content pinned to its top
// (anchored y 0 shows the top; 600 shows the bottom).
class ScrollRectTest : public testing_ui::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Screen::SetSize(400, 800);
    GameObject* canvas = MakeCanvas(true);
    GameObject* view = GameObject::CreateWith<RectTransform>("view", canvas);
    view_ = view->GetRectTransform();
    view_->SetPlacement({0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 400});
    view->AddComponent<HitArea>();
    GameObject* content = GameObject::CreateWith<RectTransform>("content", view);
    content_ = content->GetRectTransform();
    content_->SetPlacement({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll_ = view->AddComponent<ScrollRect>();
    scroll_->SetContent(content_);
    scroll_->horizontal = false;
    scroll_->onValueChanged.AddListener([this](Vector2 p) { changes_.push_back(p); });
    MakeEventSystem();
  }

  float Y() const { return content_->AnchoredPosition().y; }

  RectTransform* view_ = nullptr;
  RectTransform* content_ = nullptr;
  ScrollRect* scroll_ = nullptr;
  std::vector<Vector2> changes_;
};

TEST_F(ScrollRectTest, InertiaDeceleratesAndStops) {
  FixedStepRunner runner;
  runner.RunFrames(1);  // started
  changes_.clear();
  scroll_->SetVelocity({0, 200});
  const double dt = 1.0 / 64.0;
  const double perFrame = std::pow(0.135, dt);
  double v = 200, y = 0;
  for (int i = 0; i < 32; ++i) {
    v *= perFrame;
    y += v * dt;
  }
  runner.RunFrames(32);
  EXPECT_NEAR(scroll_->Velocity().y, v, 1e-3);
  EXPECT_NEAR(Y(), y, 1e-3);
  EXPECT_EQ(changes_.size(), 32u);
  EXPECT_NEAR(changes_.back().y, 1.0 - y / 600.0, 1e-5);

  // Below 1 unit/s it stops dead; no further change notifications.
  runner.RunSeconds(4);
  EXPECT_EQ(scroll_->Velocity(), Vector2::Zero());
  float rest = Y();
  size_t notified = changes_.size();
  runner.RunFrames(10);
  EXPECT_EQ(Y(), rest);
  EXPECT_EQ(changes_.size(), notified);
  EXPECT_NEAR(rest, 200 * dt * perFrame / (1 - perFrame), 1.0);  // the whole geometric series

  // StopMovement ends a fling at once; without inertia a velocity does nothing.
  scroll_->SetVelocity({0, 300});
  runner.RunFrames(1);
  scroll_->StopMovement();
  float stopped = Y();
  runner.RunFrames(5);
  EXPECT_EQ(Y(), stopped);
  scroll_->inertia = false;
  scroll_->SetVelocity({0, 300});
  runner.RunFrames(5);
  EXPECT_EQ(Y(), stopped);
  EXPECT_EQ(scroll_->Velocity(), Vector2::Zero());
}

TEST_F(ScrollRectTest, ElasticSpringsBackExactlyOntoTheEdge) {
  struct Case {
    const char* name;
    float start;
    float velocity;
    float edge;
  };
  const Case cases[] = {
      {"pulled down past the top", -120, 0, 0},
      {"pulled up past the bottom", 700, 0, 600},
      {"flung through the bottom", 500, 3000, 600},
      {"flung through the top", 100, -3000, 0},
  };
  FixedStepRunner runner;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    content_->SetAnchoredPosition({0, c.start});
    scroll_->SetVelocity({0, c.velocity});
    float furthest = c.start;
    for (int i = 0; i < 64; ++i) {
      runner.RunFrames(1);
      furthest = c.edge == 0 ? std::fmin(furthest, Y()) : std::fmax(furthest, Y());
    }
    // On the edge (to float precision) and at rest: no more movement or notifications.
    EXPECT_NEAR(Y(), c.edge, 1e-3);
    EXPECT_EQ(scroll_->Velocity(), Vector2::Zero());
    float landed = Y();
    size_t notified = changes_.size();
    runner.RunFrames(5);
    EXPECT_EQ(Y(), landed);
    EXPECT_EQ(changes_.size(), notified);
    if (c.velocity != 0) {
      EXPECT_GT(std::fabs(furthest - c.edge), 10.0f);  // it went past the edge
    }
  }

  // The spring never overshoots back into the content from outside.
  content_->SetAnchoredPosition({0, -200});
  for (int i = 0; i < 30; ++i) {
    runner.RunFrames(1);
    EXPECT_LE(Y(), 0.0f);
  }
}

TEST_F(ScrollRectTest, ClampedNeverLeavesTheBounds) {
  scroll_->movementType = ScrollRect::MovementType::Clamped;
  FixedStepRunner runner;
  content_->SetAnchoredPosition({0, 500});
  scroll_->SetVelocity({0, 5000});
  for (int i = 0; i < 20; ++i) {
    runner.RunFrames(1);
    EXPECT_LE(Y(), 600.0f);
  }
  EXPECT_NEAR(Y(), 600.0f, 1e-3);
  EXPECT_EQ(scroll_->Velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionRoundTrip) {
  struct Case {
    float value;
    float anchoredY;
  };
  const Case cases[] = {{1, 0}, {0, 600}, {0.5f, 300}, {0.25f, 450}, {1.2f, -120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    scroll_->SetVelocity({0, 50});
    content_->SetAnchoredPosition({0, 77});
    scroll_->SetVerticalNormalizedPosition(c.value);
    EXPECT_NEAR(Y(), c.anchoredY, 1e-3);
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), c.value, 1e-5);
    EXPECT_EQ(scroll_->Velocity().y, 0.0f);  // setting the position ends a fling on that axis
  }

  // Horizontal: 0 shows the left end.
  scroll_->horizontal = true;
  content_->SetPlacement({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {800, 0});
  scroll_->SetNormalizedPosition({0.5f, 0.5f});
  EXPECT_NEAR(content_->AnchoredPosition().x, -300, 1e-3);
  EXPECT_NEAR(scroll_->HorizontalNormalizedPosition(), 0.5f, 1e-5);

  // Content no larger than the view: nothing to scroll, no NaN either way.
  content_->SetSizeDelta({200, 0});
  scroll_->SetHorizontalNormalizedPosition(0.7f);
  EXPECT_EQ(scroll_->HorizontalNormalizedPosition(), 0.0f);
  EXPECT_FALSE(std::isnan(content_->AnchoredPosition().x));
}

TEST_F(ScrollRectTest, DragsThroughTheEventSystem) {
  std::vector<std::string> hooks;
  scroll_->onBeginDrag.AddListener([&](PointerEventData&) { hooks.push_back("begin"); });
  scroll_->onEndDrag.AddListener([&](PointerEventData&) { hooks.push_back("end"); });
  FixedStepRunner runner;
  runner.RunFrames(1);

  // The drag starts where the threshold was passed; the content follows from there.
  Send(PointerPhase::Down, {100, 100});
  Send(PointerPhase::Move, {100, 120});
  EXPECT_TRUE(scroll_->IsDragging());
  for (int i = 1; i <= 8; ++i) {
    Send(PointerPhase::Move, {100, 120.0f + 10 * i});
    runner.RunFrames(1);
  }
  EXPECT_EQ(Y(), 80.0f);
  Send(PointerPhase::Up, {100, 200});
  EXPECT_FALSE(scroll_->IsDragging());
  EXPECT_EQ(hooks, (std::vector<std::string>{"begin", "end"}));
  // 10 units a frame at 64 frames/s: the release carries on with most of that speed.
  EXPECT_GT(scroll_->Velocity().y, 300.0f);
  runner.RunFrames(8);
  EXPECT_GT(Y(), 100.0f);

  // Past the top the content lags behind the finger (rubber band) and springs back after.
  scroll_->StopMovement();
  content_->SetAnchoredPosition({0, 0});
  runner.RunFrames(1);
  Send(PointerPhase::Down, {100, 300});
  Send(PointerPhase::Move, {100, 280});
  Send(PointerPhase::Move, {100, 80});
  EXPECT_LT(Y(), 0.0f);
  EXPECT_GT(Y(), -200.0f);
  Send(PointerPhase::Up, {100, 80});
  runner.RunSeconds(1);
  EXPECT_NEAR(Y(), 0.0f, 1e-3);
}

}  // namespace
}  // namespace engine
