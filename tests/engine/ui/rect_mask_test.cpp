/*
 * Checks that a rect mask cuts the graphics below it, both in the vertices that reach the batch
 * and in the points that raycasts accept. The first test renders whole frames and picks each
 * graphic's vertices out of the shared batch by draw order, so the order in which objects are
 * created matters. The second feeds single triangles to the clipping function and compares areas,
 * and the last asks the mask about points directly. The fixture installs a recording device and
 * resets the global scene, renderer and screen around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/null_device.h"
#include "engine/render/render_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/clipping.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_batcher.h"

namespace engine {
namespace {

class RectMaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDevice(std::make_unique<NullDevice>());
    SceneManager::Reset();
    UiRender::Reset();
    Screen::SetSize(400, 300);
    canvas_ = GameObject::CreateWith<RectTransform>("canvas");
    canvas_->AddComponent<Canvas>();
  }
  void TearDown() override {
    SceneManager::Reset();
    UiRender::Reset();
    Screen::Reset();
    SetDevice(nullptr);
  }

  // A rect whose lower-left is (x, y) from its parent's lower-left.
  static GameObject* Place(GameObject* parent, float x, float y, float w, float h) {
    GameObject* go = GameObject::CreateWith<RectTransform>("r", parent);
    auto* rt = go->GetRectTransform();
    // With both anchors and the pivot at the lower-left, the anchored position is the offset
    // between the two lower-left corners and the size delta is the size itself.
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    return go;
  }

  GameObject* canvas_ = nullptr;
};

struct Box {
  // Starts inside out, so the first vertex replaces both corners; with no vertices the box stays
  // inverted and cannot match a real one.
  Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
};

Box PositionBounds(const std::vector<UiBatchVertex>& v) {
  Box b;
  for (const UiBatchVertex& x : v) {
    b.min = Vector2::Min(b.min, x.position.XY());
    b.max = Vector2::Max(b.max, x.position.XY());
  }
  return b;
}

// Sums half the absolute cross product of each index triple, so winding does not matter and
// overlapping triangles count twice. For (0,0), (10,0), (0,10) that is |10 x 10 - 0 x 0| / 2 = 50.
float Area(const std::vector<UiBatchVertex>& v, const std::vector<uint32_t>& idx) {
  float area = 0;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

TEST_F(RectMaskTest, ChildrenAreCutToTheMaskWithInterpolatedUvs) {
  GameObject* maskObject = Place(canvas_, 100, 100, 100, 100);
  RectMask* mask = maskObject->AddComponent<RectMask>();
  maskObject->AddComponent<Image>();                           // the mask's own graphic
  Place(maskObject, 50, 50, 100, 100)->AddComponent<Image>();  // half out on both axes
  Place(maskObject, 300, 0, 10, 10)->AddComponent<Image>();    // wholly out

  // Padding is given as left, bottom, right, top. The left edge moves from 100 to 110 and the top
  // from 200 down to 180.
  mask->SetPadding({10, 0, 0, 20});  // clip: x 110..200, y 100..180
  UiRender::RenderAll();
  const UiBatcher::Batch& batch = UiRender::LastBatches()->GetBatch(0);
  ASSERT_EQ(UiRender::LastBatches()->BatchCount(), 1);
  // The mask's own quad (4 vertices, unclipped), then the cut child; the third is gone.
  ASSERT_GE(batch.vertices.size(), 8u);
  std::vector<UiBatchVertex> own(batch.vertices.begin(), batch.vertices.begin() + 4);
  std::vector<UiBatchVertex> child(batch.vertices.begin() + 4, batch.vertices.end());
  Box ownBox = PositionBounds(own);
  EXPECT_EQ(ownBox.min, (Vector2{100, 100}));
  EXPECT_EQ(ownBox.max, (Vector2{200, 200}));
  Box childBox = PositionBounds(child);
  EXPECT_NEAR(childBox.min.x, 150, 1e-3f);
  EXPECT_NEAR(childBox.min.y, 150, 1e-3f);
  EXPECT_NEAR(childBox.max.x, 200, 1e-3f);
  EXPECT_NEAR(childBox.max.y, 180, 1e-3f);
  // The total leaves no room for the third image: 10000 for the mask's quad plus 1500 for the
  // child, cut to 150..200 by 150..180.
  EXPECT_NEAR(Area(batch.vertices, batch.indices), 100 * 100 + 50 * 30, 0.01f);
  // uv0 follows the cut: the child's 0..1 covers 150..250, so 200 is 0.5 and 180 is 0.3.
  for (const UiBatchVertex& v : child) {
    EXPECT_NEAR(v.uv0.x, (v.position.x - 150) / 100, 1e-5f);
    EXPECT_NEAR(v.uv0.y, (v.position.y - 150) / 100, 1e-5f);
  }

  // Nested masks clip to their overlap: (160..260, 140..240) within (110..200, 100..180).
  const size_t before = own.size() + child.size();
  // Created last, so it draws last and its vertices start at index "before". The inner object has
  // a mask but no image, so only its child adds vertices.
  GameObject* inner = Place(maskObject, 60, 40, 100, 100);
  inner->AddComponent<RectMask>();
  Place(inner, 0, 0, 100, 100)->AddComponent<Image>();
  UiRender::RenderAll();
  const auto& again = UiRender::LastBatches()->GetBatch(0).vertices;
  ASSERT_GT(again.size(), before);
  Box lastBox = PositionBounds(std::vector<UiBatchVertex>(again.begin() + before, again.end()));
  EXPECT_NEAR(lastBox.min.x, 160, 1e-3f);
  EXPECT_NEAR(lastBox.min.y, 140, 1e-3f);
  EXPECT_NEAR(lastBox.max.x, 200, 1e-3f);
  EXPECT_NEAR(lastBox.max.y, 180, 1e-3f);

  // A disabled mask clips nothing.
  mask->SetEnabled(false);
  // Both masks go off, since either one alone would still cut the innermost image.
  inner->GetComponent<RectMask>()->SetEnabled(false);
  UiRender::RenderAll();
  // Four images at four vertices each, including the one that was clipped away entirely before.
  EXPECT_EQ(UiRender::LastBatches()->GetBatch(0).vertices.size(), 16u);
}

TEST_F(RectMaskTest, ClipToRectTable) {
  // One triangle (0,0) (10,0) (0,10): area 50.
  struct Case {
    const char* name;
    Rect clip;
    float area;
  };
  // Clips are x, y, width, height. The left half loses the tip beyond x = 5, a triangle with legs
  // of 5 and area 12.5. The last clip leaves the triangle (4,4), (6,4), (4,6), whose area is 2 x 2
  // / 2 = 2.
  const Case cases[] = {
      {"inside", {-5, -5, 20, 20}, 50},
      {"outside", {20, 20, 5, 5}, 0},
      {"left half", {0, 0, 5, 10}, 50 - 12.5f},
      {"corner square", {0, 0, 2, 2}, 4},
      {"through the hypotenuse", {4, 4, 10, 10}, 2},  // the triangle x+y<=10 over x,y>=4
  };
  for (const Case& c : cases) {
    std::vector<UiBatchVertex> v(3);
    v[0].position = {0, 0, 0};
    v[1].position = {10, 0, 0};
    v[2].position = {0, 10, 0};
    // The corners are given uv0 equal to position / 10, so a vertex made anywhere along a cut can
    // be checked by the same formula.
    v[1].uv0 = {1, 0, 0, 0};
    v[2].uv0 = {0, 1, 0, 0};
    for (auto& x : v)
      x.color = {200, 100, 50, 255};
    std::vector<uint32_t> idx{0, 1, 2};
    // The vectors are both input and output: the triangle goes in and the clipped vertices and
    // indices are read back from them.
    ClipToRect(v, idx, 0, 0, c.clip);
    EXPECT_NEAR(Area(v, idx), c.area, 1e-3f) << c.name;
    for (const UiBatchVertex& x : v) {
      EXPECT_NEAR(x.uv0.x, x.position.x / 10, 1e-5f) << c.name;
      EXPECT_EQ(x.color, (Color32{200, 100, 50, 255})) << c.name;
    }
  }
}

TEST_F(RectMaskTest, RaycastsOutsideThePaddedRectAreInvalid) {
  RectMask* mask = Place(canvas_, 100, 100, 100, 100)->AddComponent<RectMask>();
  mask->SetPadding({10, 20, 30, 40});  // x 110..170, y 120..160
  struct Case {
    Vector2 point;
    bool valid;
  };
  // The point on the lower-left corner counts as inside. Each rejected point crosses just one
  // edge: left, right, top and bottom in turn.
  const Case cases[] = {{{150, 150}, true},  {{110, 120}, true},  {{105, 150}, false},
                        {{175, 150}, false}, {{150, 165}, false}, {{150, 115}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(mask->IsRaycastLocationValid(c.point), c.valid) << c.point.x << "," << c.point.y;
  mask->SetEnabled(false);
  // The origin lies outside even the unpadded rect, so it is accepted only because a disabled mask
  // rejects nothing.
  EXPECT_TRUE(mask->IsRaycastLocationValid({0, 0}));
}

}  // namespace
}  // namespace engine
