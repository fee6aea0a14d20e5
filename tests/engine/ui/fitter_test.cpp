/*
 * Checks that ContentSizeFitter and AspectRatioFitter size a rect from its content or its parent.
 * The tests set up a small hierarchy and change properties; sizes are read after
 * LayoutRebuilder::RebuildDirty() has run the pending layout. Later steps change a size or a ratio
 * and rebuild again, to show that the fitters follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_test_fixture.h"

namespace engine {
namespace {

class FitterTest : public testing_ui::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeCanvas(false);
  }
  static Vector2 SizeOf(GameObject* go) { return RectOf(go)->GetRect().size(); }
};

TEST_F(FitterTest, ContentSizeFitterTakesMinOrPreferred) {
  GameObject* go = MakeRect("label", canvas_, {10, 10});
  auto* e = go->AddComponent<LayoutElement>();
  e->SetMinWidth(30);
  e->SetPreferredWidth(80);
  e->SetMinHeight(12);
  e->SetPreferredHeight(20);
  auto* fitter = go->AddComponent<ContentSizeFitter>();
  using F = ContentSizeFitter::FitMode;
  struct Case {
    F h, v;
    Vector2 size;
  };
  // One object goes through all the rows, and an unconstrained axis keeps its current size. So the
  // first row keeps the starting height of 10, and the last keeps the width of 30 left by the row
  // before it: the order matters.
  const Case cases[] = {
      {F::PreferredSize, F::Unconstrained, {80, 10}},
      {F::MinSize, F::PreferredSize, {30, 20}},
      {F::Unconstrained, F::MinSize, {30, 12}},
  };
  for (const Case& c : cases) {
    fitter->SetHorizontalFit(c.h);
    fitter->SetVerticalFit(c.v);
    LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(SizeOf(go), c.size);
  }
  // A changed element size is picked up by the next pass.
  e->SetMinHeight(40);
  // The vertical fit is still MinSize from the last row, so the height follows the minimum from 12
  // to 40.
  LayoutRebuilder::RebuildDirty();
  EXPECT_EQ(SizeOf(go), (Vector2{30, 40}));
}

TEST_F(FitterTest, ContentSizeFitterAroundALayoutGroup) {
  // The group comes first on the object, so it lays out before the fitter resizes the rect;
  // centred children must still end up inside the fitted rect.
  GameObject* go = MakeRect("row", canvas_, {400, 100});
  auto* group = go->AddComponent<HorizontalLayoutGroup>();
  group->SetChildAlignment(TextAnchor::MiddleCenter);
  // Space left over in the 400 wide rect is not shared out among the children, so they keep their
  // preferred widths.
  group->SetChildForceExpandWidth(false);
  group->SetPadding({5, 5, 5, 5});
  group->SetSpacing(10);
  auto* fitter = go->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (float w : {50.0f, 70.0f}) {
    GameObject* child = MakeRect("child", go, {1, 1});
    auto* e = child->AddComponent<LayoutElement>();
    e->SetPreferredWidth(w);
    e->SetPreferredHeight(30);
  }
  LayoutRebuilder::RebuildDirty();
  // The height is the padding around the tallest child: 5 + 30 + 5 = 40.
  EXPECT_EQ(SizeOf(go), (Vector2{5 + 50 + 10 + 70 + 5, 40}));
  RectTransform* first = RectOf(go->GetChild(0));
  // Centred in the old width of 400, the 140 wide row would put this child at (400 - 140) / 2 + 5
  // = 135. Getting 5 means the children were placed again after the fit.
  EXPECT_FLOAT_EQ(first->OffsetMin().x, 5);
  // The left padding, the first child and the spacing: 5 + 50 + 10 = 65.
  EXPECT_FLOAT_EQ(RectOf(go->GetChild(1))->OffsetMin().x, 65);
  EXPECT_FLOAT_EQ(first->OffsetMax().y, -5);

  // A column of fitted rows: nested groups report their totals upwards.
  GameObject* column = MakeRect("column", canvas_, {300, 10});
  auto* vertical = column->AddComponent<VerticalLayoutGroup>();
  vertical->SetChildForceExpandHeight(false);
  column->AddComponent<ContentSizeFitter>()->SetVerticalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  go->SetParent(column, false);
  LayoutRebuilder::RebuildDirty();
  // The row is the column's one child and there is no padding, so the column takes the row's own
  // 40 as its height.
  EXPECT_FLOAT_EQ(SizeOf(column).y, 40);
}

TEST_F(FitterTest, AspectRatioModes) {
  using M = AspectRatioFitter::AspectMode;
  struct Case {
    M mode;
    float ratio;
    Vector2 start;
    Vector2 size;
  };
  // The parent is 400 x 200.
  const Case cases[] = {
      {M::None, 2, {300, 10}, {300, 10}},
      {M::WidthControlsHeight, 2, {300, 10}, {300, 150}},
      {M::HeightControlsWidth, 0.5f, {10, 100}, {50, 100}},
      {M::FitInParent, 1, {10, 10}, {200, 200}},
      {M::FitInParent, 4, {10, 10}, {400, 100}},
      {M::EnvelopeParent, 1, {10, 10}, {400, 400}},
      {M::EnvelopeParent, 4, {10, 10}, {800, 200}},
  };
  // The ratio is width over height. With WidthControlsHeight, 300 / 2 gives a height of 150.
  // FitInParent takes the largest size that stays inside 400 x 200, so ratio 4 gives 400 x 100;
  // EnvelopeParent takes the smallest that covers it, so ratio 4 gives 800 x 200.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.mode) << " ratio " << c.ratio);
    // Runs the fixture's set-up again, so each case gets a new canvas and a fitter with no earlier
    // mode or ratio.
    SetUp();
    GameObject* parent = MakeRect("parent", canvas_, {400, 200});
    GameObject* go = MakeRect("picture", parent, c.start);
    auto* fitter = go->AddComponent<AspectRatioFitter>();
    fitter->SetAspectMode(c.mode);
    fitter->SetAspectRatio(c.ratio);
    LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(SizeOf(go), c.size);
    // The other modes set a size and leave the position alone, so the centring is checked for
    // these two.
    if (c.mode == M::FitInParent || c.mode == M::EnvelopeParent) {
      // Centred on the parent.
      EXPECT_EQ(RectOf(go)->LocalPosition().x, RectOf(parent)->GetRect().center().x);
    }
  }
}

TEST_F(FitterTest, AspectRatioFollowsChangesAndRefusesBadRatios) {
  GameObject* parent = MakeRect("parent", canvas_, {400, 200});
  GameObject* go = MakeRect("picture", parent, {10, 10});
  auto* fitter = go->AddComponent<AspectRatioFitter>();
  fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
  fitter->SetAspectRatio(2);
  LayoutRebuilder::RebuildDirty();
  EXPECT_EQ(SizeOf(go), (Vector2{400, 200}));

  // The parent changes size: the next pass fits again.
  RectOf(parent)->SetSizeDelta({100, 300});
  LayoutRebuilder::RebuildDirty();
  // The width now limits the fit: 100 / 2 = 50, well inside the height of 300.
  EXPECT_EQ(SizeOf(go), (Vector2{100, 50}));

  // Values that aren't finite are ignored and the ratio stays 2, whereas zero and negative ones
  // are raised to 0.001.
  fitter->SetAspectRatio(NAN);
  fitter->SetAspectRatio(INFINITY);
  EXPECT_EQ(fitter->AspectRatio(), 2);
  fitter->SetAspectRatio(0);
  EXPECT_FLOAT_EQ(fitter->AspectRatio(), 0.001f);
  fitter->SetAspectRatio(-5);
  EXPECT_FLOAT_EQ(fitter->AspectRatio(), 0.001f);
  LayoutRebuilder::RebuildDirty();
  // With a ratio of 0.001 the height limits the fit: 300 high and 0.3 wide. A ratio of zero would
  // have led to a division by zero when the height is worked out from the width.
  Vector2 size = SizeOf(go);
  EXPECT_TRUE(std::isfinite(size.x) && std::isfinite(size.y));
  EXPECT_NEAR(size.y, 300, 1e-3f);
}

}  // namespace
}  // namespace engine
