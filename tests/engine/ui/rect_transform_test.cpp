/*
 * Checks how anchors, pivot, anchored position and size delta combine into a rect and a place in
 * the parent, and that the derived values follow when any input or the parent changes. Most tests
 * hang children on one shared 400 x 200 parent, set a few properties and compare with spans worked
 * out by hand. The last one goes the other way, from screen points back into a rect's own space.
 * Rects are measured from their pivot, so a span in the parent is found by adding the local
 * position to the rect.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

constexpr float kEps = 1e-3f;

// The do-while makes the two checks a single statement, so the macro can be the body of a loop
// without braces. The first argument is evaluated twice, so it should have no side effects.
#define EXPECT_V2(a, bx, by)        \
  do {                              \
    EXPECT_NEAR((a).x, (bx), kEps); \
    EXPECT_NEAR((a).y, (by), kEps); \
  } while (0)

// A failure here is reported at these lines rather than at the caller, so table tests add a scoped
// trace to name the case.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, kEps);
  EXPECT_NEAR(r.y, y, kEps);
  EXPECT_NEAR(r.width, w, kEps);
  EXPECT_NEAR(r.height, h, kEps);
}

class RectTransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    // A 400 x 200 parent centred on the origin: its rect is (-200, -100, 400, 200).
    parent_ = Make("parent", nullptr);
    parent_->SetSizeDelta({400, 200});
  }
  void TearDown() override { SceneManager::Reset(); }

  // A null parent makes a root object, whose local space is then the world.
  static RectTransform* Make(const char* name, RectTransform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(
        name, parent != nullptr ? parent->GetGameObject() : nullptr);
    return go->GetRectTransform();
  }

  RectTransform* parent_ = nullptr;
};

struct PlacementCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // The rect is relative to the pivot, and the local position below is where that pivot lies in
  // the parent's space.
  Rect rect;
  Vector2 localPosition;
};

TEST_F(RectTransformTest, PlacementTable) {
  // Size is the anchor span times the parent's size, plus the size delta. The rect starts at minus
  // pivot times size, and the pivot sits at the same fraction of the anchor span, moved by the
  // anchored position. For the top strip the width is 400 - 40 = 360, the rect's x is -0.25 x 360
  // = -90, and the local x is -200 + 0.25 x 400 + 10 = -90.
  const PlacementCase cases[] = {
      {"centred",
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {100, 50},
       {-50, -25, 100, 50},
       {0, 0}},
      {"stretched with inset",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-20, -10},
       {-190, -95, 380, 190},
       {0, 0}},
      {"bottom-left corner",
       {0, 0},
       {0, 0},
       {0, 0},
       {10, 20},
       {30, 40},
       {0, 0, 30, 40},
       {-190, -80}},
      {"top-right corner",
       {1, 1},
       {1, 1},
       {1, 1},
       {-5, -5},
       {50, 50},
       {-50, -50, 50, 50},
       {195, 95}},
      {"top strip, odd pivot",
       {0, 1},
       {1, 1},
       {.25f, 1},
       {10, 0},
       {-40, 30},
       {-90, -30, 360, 30},
       {-90, 100}},
      {"split anchors",
       {.25f, 0},
       {.75f, .5f},
       {0, 0},
       {0, 0},
       {0, 0},
       {0, 0, 200, 100},
       {-100, -100}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = Make("child", parent_);
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetAnchoredPosition(c.anchoredPosition);
    rt->SetSizeDelta(c.sizeDelta);
    ExpectRect(rt->GetRect(), c.rect.x, c.rect.y, c.rect.width, c.rect.height);
    EXPECT_V2(rt->LocalPosition(), c.localPosition.x, c.localPosition.y);
    // Setting everything at once lands in the same place.
    RectTransform* once = Make("once", parent_);
    once->SetPlacement(c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
    // Exact equality, with no tolerance: both routes must produce the very same floats, whatever
    // the order of the setters.
    EXPECT_EQ(once->GetRect(), rt->GetRect());
    EXPECT_EQ(once->LocalPosition(), rt->LocalPosition());
  }
}

TEST_F(RectTransformTest, WorldCornersFollowParentPlaceScaleAndRotation) {
  parent_->SetAnchoredPosition({1000, 500});
  parent_->SetLocalScale({2, 2, 1});
  RectTransform* rt = Make("child", parent_);
  // The child's lower-left is the parent's corner (-200, -100) plus (10, 20), which is (-190,
  // -80). In the world that is 1000 - 2 x 190 = 620 and 500 - 2 x 80 = 340.
  rt->SetPlacement({0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40});
  // Local (-190, -80) .. (-160, -40), doubled and moved by (1000, 500).
  std::array<Vector3, 4> c = rt->GetWorldCorners();
  EXPECT_V2(c[0], 620, 340);  // bottom-left
  EXPECT_V2(c[1], 620, 420);  // top-left
  EXPECT_V2(c[2], 680, 420);  // top-right
  EXPECT_V2(c[3], 680, 340);  // bottom-right
  // Local corners leave out the parent's scale and position, so the size is still 30 x 40.
  std::array<Vector3, 4> local = rt->GetLocalCorners();
  EXPECT_V2(local[0], 0, 0);
  EXPECT_V2(local[2], 30, 40);

  // A quarter turn of the child about its pivot: bottom-left stays, top-left goes left.
  rt->SetLocalZAngle(90);
  c = rt->GetWorldCorners();
  EXPECT_V2(c[0], 620, 340);
  EXPECT_V2(c[1], 540, 340);
  EXPECT_V2(c[3], 620, 400);
}

TEST_F(RectTransformTest, OffsetsRoundTripAndPlaceTheRect) {
  for (Vector2 pivot : {Vector2{.5f, .5f}, Vector2{0, 0}, Vector2{1, .25f}}) {
    // Packs the pivot into one number for the trace: (1, 0.25) shows as 100.25.
    SCOPED_TRACE(pivot.x * 100 + pivot.y);
    RectTransform* rt = Make("child", parent_);
    rt->SetPivot(pivot);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_V2(rt->OffsetMin(), 10, 20);
    EXPECT_V2(rt->OffsetMax(), -30, -40);
    // The size delta is the upper offset minus the lower one: -30 - 10 = -40 and -40 - 20 = -60.
    EXPECT_V2(rt->SizeDelta(), -40, -60);
    // In the parent's space the rect spans (-190, -80) .. (170, 60) whatever the pivot.
    Rect r = rt->GetRect();
    Vector3 p = rt->LocalPosition();
    // Adding the local position to the rect is enough here because the child has no scale or
    // rotation of its own.
    EXPECT_NEAR(p.x + r.xMin(), -190, kEps);
    EXPECT_NEAR(p.y + r.yMin(), -80, kEps);
    EXPECT_NEAR(p.x + r.xMax(), 170, kEps);
    EXPECT_NEAR(p.y + r.yMax(), 60, kEps);
  }
}

TEST_F(RectTransformTest, SizeWithAnchorsAndInsetFromEdges) {
  RectTransform* rt = Make("child", parent_);
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 80);
  EXPECT_NEAR(rt->GetRect().width, 100, kEps);
  EXPECT_NEAR(rt->GetRect().height, 80, kEps);
  // The anchors span the whole parent, so the delta is the wanted size less the parent's: 100 -
  // 400 = -300 and 80 - 200 = -120.
  EXPECT_V2(rt->SizeDelta(), -300, -120);

  struct EdgeCase {
    RectTransform::Edge edge;
    float min, max;  // expected span in the parent, on the edge's axis
  };
  // Each span lies 10 inside its edge and is 50 long. For the right edge that is 200 - 10 = 190
  // down to 140.
  const EdgeCase cases[] = {
      {RectTransform::Edge::Left, -190, -140},
      {RectTransform::Edge::Right, 140, 190},
      {RectTransform::Edge::Bottom, -90, -40},
      {RectTransform::Edge::Top, 40, 90},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.edge));
    RectTransform* e = Make("edge", parent_);
    // An uneven pivot makes a mistake in the pivot term show up, which a centred one could hide by
    // symmetry.
    e->SetPivot({.3f, .7f});
    e->SetInsetAndSizeFromParentEdge(c.edge, 10, 50);
    bool vertical = c.edge == RectTransform::Edge::Top || c.edge == RectTransform::Edge::Bottom;
    Rect r = e->GetRect();
    Vector3 p = e->LocalPosition();
    float lo = vertical ? p.y + r.yMin() : p.x + r.xMin();
    float hi = vertical ? p.y + r.yMax() : p.x + r.xMax();
    EXPECT_NEAR(lo, c.min, kEps);
    EXPECT_NEAR(hi, c.max, kEps);
  }
}

TEST_F(RectTransformTest, ParentResizeReachesNestedRects) {
  RectTransform* stretched = Make("stretched", parent_);
  stretched->SetAnchors({0, 0}, {1, 1});
  stretched->SetSizeDelta({-20, -20});
  RectTransform* grandchild = Make("grandchild", stretched);
  grandchild->SetAnchors({0, 0}, {1, 1});
  grandchild->SetSizeDelta({0, 0});
  RectTransform* pinned = Make("pinned", stretched);
  pinned->SetPlacement({1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10});

  // Only the top rect is resized, and nothing is called on the rects below. They must be up to
  // date when read: 1000 - 20 = 980 wide, and the pinned corner at half of 980 x 580, which is
  // (490, 290).
  parent_->SetSizeDelta({1000, 600});
  ExpectRect(stretched->GetRect(), -490, -290, 980, 580);
  ExpectRect(grandchild->GetRect(), -490, -290, 980, 580);
  ExpectRect(pinned->GetRect(), -10, -10, 10, 10);
  EXPECT_V2(pinned->LocalPosition(), 490, 290);
}

TEST_F(RectTransformTest, DirectPositionWritesAndReparentingKeepAnchoredPositionInStep) {
  RectTransform* rt = Make("child", parent_);
  rt->SetPlacement({0, 0}, {0, 0}, {.5f, .5f}, {50, 50}, {20, 20});
  rt->SetLocalPosition({0, 0, 0});
  // The anchor is the parent's lower-left at (-200, -100), so a pivot at the parent's centre is
  // (200, 100) away from it.
  EXPECT_V2(rt->AnchoredPosition(), 200, 100);

  // Moving under a parent placed elsewhere, keeping the world place.
  RectTransform* other = Make("other", nullptr);
  other->SetPlacement({.5f, .5f}, {.5f, .5f}, {0, 0}, {300, 0}, {100, 100});
  std::array<Vector3, 4> before = rt->GetWorldCorners();
  rt->SetParent(other, true);
  std::array<Vector3, 4> after = rt->GetWorldCorners();
  for (int i = 0; i < 4; ++i)
    EXPECT_V2(after[i], before[i].x, before[i].y);
  // The other rect is (0, 0, 100, 100) around its pivot at (300, 0); anchors at its lower-left.
  EXPECT_V2(rt->AnchoredPosition(), -300, 0);
}

TEST_F(RectTransformTest, ScreenPointToLocalPoint) {
  // A root rect stands in for a canvas: its world space is screen pixels.
  parent_->SetAnchoredPosition({540, 960});
  parent_->SetLocalScale({2, 2, 1});
  Vector2 local;
  // ASSERT stops the test when the call fails, so the output point is read only after a success.
  // The offset from the pivot is (100, 50) pixels, which the scale of 2 turns into (50, 25).
  ASSERT_TRUE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(parent_, {640, 1010}, local));
  EXPECT_V2(local, 50, 25);
  // Half the width is 200 x 2 = 400 pixels, and a point exactly on that edge counts as inside.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(parent_, {540 + 400, 960}));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(parent_, {540 + 401, 960}));

  parent_->SetLocalZAngle(90);  // local +x now points up the screen
  ASSERT_TRUE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(parent_, {540, 1060}, local));
  EXPECT_V2(local, 50, 0);

  // Turned edge-on to the screen: no point of the screen lands on it.
  parent_->SetLocalEulerAngles({0, 90, 0});
  EXPECT_FALSE(
      RectTransformUtility::ScreenPointToLocalPointInRectangle(parent_, {540, 960}, local));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(parent_, {540, 960}));
}

}  // namespace
}  // namespace engine
