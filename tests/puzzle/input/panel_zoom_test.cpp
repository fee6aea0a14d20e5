#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input_test_fixture.h"

namespace Veltrane::TesselonEngine::Gameplay::testing {
namespace {

class FakeTray : public engine::Component, public IPuzzlePiecesPanel {
 public:
  bool moving = false;
  bool HasMoveingPiece() const override { return moving; }
};

class PanelZoomTest : public BoardInputFixture {
 protected:
  void SetUp() override {
    BoardInputFixture::SetUp();
    panel->SetState(true);
    panel->ResetPuzzleSize();
  }
  void SetScale(float s) { zoom->SetLocalScale({s, s, 1.0f}); }
  float Scale() const { return zoom->LocalScale().x; }
  engine::Vector2 At() const { return zoom->AnchoredPosition(); }

  // Two fingers about `centre`, `from` apart horizontally, spread (or closed) to `to` apart.
  void Pinch(engine::Vector2 centre, float from, float to) {
    inject->Press(10, {centre.x - from / 2, centre.y});
    inject->Press(11, {centre.x + from / 2, centre.y});
    Frame();
    inject->Move(10, {centre.x - to / 2, centre.y});
    inject->Move(11, {centre.x + to / 2, centre.y});
    Frame();
    inject->Release(10);
    inject->Release(11);
    Frame();
  }
  void Pan(engine::Vector2 by) {
    Press(10, kCentre);
    MoveTo(10, kCentre + by);
    Release(10);
  }
};

TEST_F(PanelZoomTest, PinchStaysBetweenTheFittedScaleAndThreeTimesIt) {
  struct Case {
    float start, from, to, scale;
  };
  const Case cases[] = {
      {1.0f, 100.0f, 200.0f, 2.0f}, {1.0f, 100.0f, 150.0f, 1.5f},
      {1.0f, 100.0f, 400.0f, 3.0f},  // capped
      {1.0f, 200.0f, 100.0f, 1.0f},  // never below the fitted scale
      {2.0f, 200.0f, 100.0f, 1.0f}, {2.0f, 100.0f, 120.0f, 2.4f},
      {3.0f, 100.0f, 300.0f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + ": " + std::to_string(c.from) + " -> " +
                 std::to_string(c.to));
    SetScale(c.start);
    zoom->SetAnchoredPosition({0.0f, 0.0f});
    Pinch(kCentre, c.from, c.to);
    EXPECT_FLOAT_EQ(Scale(), c.scale);
    EXPECT_FLOAT_EQ(zoom->LocalScale().y, c.scale);
    EXPECT_EQ(At(), (engine::Vector2{0.0f, 0.0f}));  // about the centre: no shift
    EXPECT_FALSE(panel->isPinching);
  }
  // The guide hears every pinch start: both presses of a two-finger press start one.
  EXPECT_EQ(guide.size(), 4u * std::size(cases));
}

TEST_F(PanelZoomTest, PinchScalesAboutTheFingersAndKeepsTheFootprintCovered) {
  // 100 right of the centre, doubled: the point under the fingers stays put.
  Pinch(kCentre + engine::Vector2{100.0f, 0.0f}, 100.0f, 200.0f);
  EXPECT_FLOAT_EQ(Scale(), 2.0f);
  EXPECT_EQ(At(), (engine::Vector2{-100.0f, 0.0f}));

  // Zoomed in fully and pushed to a corner, halved about the centre: the position halves too,
  // then is clamped to what the smaller scale allows.
  SetScale(3.0f);
  zoom->SetAnchoredPosition({480.0f, 480.0f});
  Pinch(kCentre, 200.0f, 100.0f);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  EXPECT_EQ(At(), (engine::Vector2{120.0f, 120.0f}));
}

TEST_F(PanelZoomTest, PanIsClampedToHalfTheExtraSize) {
  struct Case {
    float scale;
    engine::Vector2 by, at;
  };
  const Case cases[] = {
      {1.0f, {100.0f, 100.0f}, {0.0f, 0.0f}},  // at the fitted scale it cannot move
      {2.0f, {100.0f, -50.0f}, {100.0f, -50.0f}},   {2.0f, {300.0f, -400.0f}, {240.0f, -240.0f}},
      {3.0f, {-600.0f, 500.0f}, {-480.0f, 480.0f}}, {1.5f, {-200.0f, 200.0f}, {-120.0f, 120.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scale) + " by " + std::to_string(c.by.x) + "," +
                 std::to_string(c.by.y));
    SetScale(c.scale);
    zoom->SetAnchoredPosition({0.0f, 0.0f});
    Pan(c.by);
    EXPECT_EQ(At(), c.at);
  }
}

TEST_F(PanelZoomTest, StateViewerAndTrayGateTheGestures) {
  engine::GameObject* canvas = viewport->GetGameObject()->Parent();
  engine::RectTransform* viewer = MakeRect("Viewer", canvas, {270.0f, 960.0f});
  viewer->SetPosition({405.0f, 480.0f, 0.0f});  // the right half of the screen
  panel->imageDisplayerRectTrans = viewer->HandleOf<engine::RectTransform>();
  auto* tray = engine::GameObject::Create("Tray")->AddComponent<FakeTray>();
  panel->puzzlePiecesPanel = tray->HandleOf<engine::Component>();

  struct Case {
    const char* name;
    bool state, viewerShown, trayMoving;
    bool moves;
  };
  const Case cases[] = {
      {"free", true, false, false, true},
      {"state off", false, false, false, false},
      {"over the viewer", true, true, false, false},
      {"tray moving a piece", true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel->SetState(c.state);
    viewer->GetGameObject()->SetActive(c.viewerShown);
    tray->moving = c.trayMoving;
    SetScale(1.0f);
    zoom->SetAnchoredPosition({0.0f, 0.0f});
    Pinch(kCentre, 100.0f, 200.0f);
    EXPECT_FLOAT_EQ(Scale(), c.moves ? 2.0f : 1.0f);

    // A pan at twice the fitted scale; the tray gates pinch steps only.
    SetScale(2.0f);
    zoom->SetAnchoredPosition({0.0f, 0.0f});
    Pan({-100.0f, 0.0f});
    const bool pans = c.state && !c.viewerShown;
    EXPECT_EQ(At(), (engine::Vector2{pans ? -100.0f : 0.0f, 0.0f}));
  }

  // A disabled component ignores SetState.
  panel->SetState(false);
  panel->SetEnabled(false);
  panel->SetState(true);
  EXPECT_FALSE(panel->State);
}

TEST_F(PanelZoomTest, TouchesThatMeetAreSkippedAndTheScaleStaysFinite) {
  // Both fingers pressed on one point: the pinch starts with distance 0.
  inject->Press(10, kCentre);
  inject->Press(11, kCentre);
  Frame();
  EXPECT_TRUE(panel->isPinching);
  inject->Move(10, kCentre - engine::Vector2{50.0f, 0.0f});
  inject->Move(11, kCentre + engine::Vector2{50.0f, 0.0f});
  Frame();  // measured from here on
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  inject->Move(10, kCentre - engine::Vector2{100.0f, 0.0f});
  inject->Move(11, kCentre + engine::Vector2{100.0f, 0.0f});
  Frame();
  EXPECT_FLOAT_EQ(Scale(), 2.0f);

  // The fingers close onto one point and part again.
  inject->Move(10, kCentre);
  inject->Move(11, kCentre);
  Frame();
  inject->Move(10, kCentre - engine::Vector2{75.0f, 0.0f});
  inject->Move(11, kCentre + engine::Vector2{75.0f, 0.0f});
  Frame();
  const engine::Vector3 s = zoom->LocalScale();
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z));
  EXPECT_FLOAT_EQ(s.x, 1.5f);  // 150 apart against the last measured 200, from twice the scale
  EXPECT_FLOAT_EQ(s.z, 1.5f);  // z follows the ratio unclamped
  EXPECT_TRUE(std::isfinite(At().x) && std::isfinite(At().y));
  inject->Release(10);
  inject->Release(11);
  Frame();
}

TEST_F(PanelZoomTest, ReleasingOneFingerEndsThePinchAndANewPressPans) {
  inject->Press(10, kCentre - engine::Vector2{50.0f, 0.0f});
  inject->Press(11, kCentre + engine::Vector2{50.0f, 0.0f});
  Frame();
  inject->Move(10, kCentre - engine::Vector2{100.0f, 0.0f});
  inject->Move(11, kCentre + engine::Vector2{100.0f, 0.0f});
  Frame();
  ASSERT_FLOAT_EQ(Scale(), 2.0f);

  // The lifted finger is still listed in its last frame; the pinch ends all the same.
  Release(11);
  EXPECT_FALSE(panel->isPinching);
  // The remaining finger does not pan: panning resumes only with a new press.
  MoveTo(10, kCentre + engine::Vector2{0.0f, 100.0f});
  EXPECT_EQ(At(), (engine::Vector2{0.0f, 0.0f}));
  Release(10);

  Pan({60.0f, 0.0f});
  EXPECT_EQ(At(), (engine::Vector2{60.0f, 0.0f}));
}

}  // namespace
}  // namespace Veltrane::TesselonEngine::Gameplay::testing
