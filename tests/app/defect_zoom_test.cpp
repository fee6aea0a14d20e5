// The board's zoom driven by the desktop mouse as a player uses it: single wheel notches, each its
// own short pinch, and right-drags, one after another.

#include "defect_test_support.h"
#include "game/puzzle_panel.h"

namespace TesselonApp::testing {
namespace {

class DefectZoomTest : public GameScreenTest {
 protected:
  Gameplay::PuzzlePanel* Viewport() const { return panel->puzzlePanel.Get(); }
  float Zoom() const { return Viewport()->RectTransform()->LocalScale().x; }
  engine::Vector2 BoardCentre() const { return Screen2(Viewport()->RectTransform()->Position()); }
  // Notches one at a time, each left to end its pinch before the next.
  void Notches(float notch, int times) {
    for (int i = 0; i < times; ++i) {
      inject->Wheel(notch, BoardCentre());
      Frame(20);
    }
  }
  void RightDrag(engine::Vector2 from, engine::Vector2 by) {
    inject->RightPress(from);
    Frame();
    for (int i = 1; i <= 10; ++i) {
      inject->RightMove(from + by * (static_cast<float>(i) / 10.0f));
      Frame();
    }
    inject->RightRelease();
    Frame(4);
  }
};

TEST_F(DefectZoomTest, SingleNotchesAndRightDragsZoomBothWays) {
  Open();
  const float fitted = Viewport()->MiniZoom();
  ASSERT_NEAR(Zoom(), fitted, 1e-4f);
  const engine::Vector2 centre = BoardCentre();

  RightDrag(centre, {0, 200});  // up: in, to the cap
  EXPECT_NEAR(Zoom(), 3 * fitted, 1e-3f);
  Notches(-1, 1);  // one notch towards the user: out by one step
  EXPECT_NEAR(Zoom(), 3 * fitted / engine::DesktopPointerMapper::kWheelStep, 1e-3f);
  Notches(-1, 12);
  EXPECT_NEAR(Zoom(), fitted, 1e-4f);
  Notches(1, 1);
  EXPECT_NEAR(Zoom(), fitted * engine::DesktopPointerMapper::kWheelStep, 1e-3f);

  RightDrag(centre, {0, -100});  // down: back out to the whole board
  EXPECT_NEAR(Zoom(), fitted, 1e-4f);
  RightDrag(centre, {0, 54});  // two steps up, less the few pixels before the fingers go down
  EXPECT_GT(Zoom(), fitted * 1.25f);
  EXPECT_LT(Zoom(), fitted * 1.44f);
}

}  // namespace
}  // namespace TesselonApp::testing
