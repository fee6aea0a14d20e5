/*
 * Checks the positions, sizes and reported sizes that the horizontal, vertical and grid layout
 * groups give their children. The tests build a group under a canvas, add children, change
 * settings and then call LayoutRebuilder::RebuildDirty, because setters alone do not run a layout.
 * ExpectBox then compares each child with a hand-worked box measured from the parent's top-left
 * corner. The geometry tests for the horizontal and grid groups are driven by tables of cases, and
 * one test counts rebuilds instead of measuring boxes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_test_fixture.h"

namespace engine {
namespace {

// A child's place in its parent, from the parent's top-left corner, y down.
struct Box {
  float x, y, w, h;
};

// The child must have a RectTransform parent, since the pointer is used unchecked. The checks are
// EXPECTs, so one call can report all four wrong values, each labelled with `what`.
void ExpectBox(const RectTransform* child, Box want, const std::string& what) {
  const RectTransform* parent = child->ParentRectTransform();
  Rect pr = parent->GetRect();
  Rect r = child->GetRect();
  Vector3 p = child->LocalPosition();
  // LocalPosition places the child's pivot relative to the parent's, and each rect is relative to
  // its own pivot. Adding r.x and taking away pr.x therefore gives the distance between the two
  // left edges, whatever the pivots are.
  float x = p.x + r.x - pr.x;
  // Rects have y pointing up while Box has it pointing down, so the top edges are subtracted in
  // reverse. With a parent top at 50, a child pivot at 10 and a child yMax of 20, the result is 50
  // - 30 = 20.
  float top = pr.yMax() - (p.y + r.yMax());
  EXPECT_NEAR(x, want.x, 1e-3f) << what << " x";
  EXPECT_NEAR(top, want.y, 1e-3f) << what << " y";
  EXPECT_NEAR(r.width, want.w, 1e-3f) << what << " w";
  EXPECT_NEAR(r.height, want.h, 1e-3f) << what << " h";
}

class LayoutGroupTest : public testing_ui::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeCanvas(false);
  }
  // A child with a layout element: min and preferred width / height.
  RectTransform* AddChild(GameObject* group, const char* name, Vector2 min, Vector2 preferred) {
    // The 30 x 30 starting size differs from the min and preferred sizes the tests pass in, so a
    // width of 30 in a result shows that the group left the child's own width alone.
    GameObject* go = MakeRect(name, group, {30, 30});
    auto* e = go->AddComponent<LayoutElement>();
    e->SetMinWidth(min.x);
    e->SetMinHeight(min.y);
    e->SetPreferredWidth(preferred.x);
    e->SetPreferredHeight(preferred.y);
    return RectOf(go);
  }
};

TEST_F(LayoutGroupTest, HorizontalGeometry) {
  struct Case {
    const char* what;
    float width;
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    // With controlWidth false, children keep their own 30 width but still get their preferred
    // height of 40, as the "own widths" cases expect.
    bool controlWidth, expandWidth, expandHeight;
    Box a, b, c;
  };
  // The preferred widths 50 + 100 + 50 leave 200 of the 400 spare, and forced expansion shares
  // that equally among the three children, not in proportion to their size.
  const float third = 200.0f / 3;
  // RectOffset is given as left, right, top, bottom. Alignment moves the whole row: "centred"
  // starts at (400 - 200) / 2 = 100 across and (100 - 40) / 2 = 30 down. In the 150-wide case the
  // minimums sum to 100 and the preferred widths to 200, so each child gets halfway between its
  // two: 25 to 50 gives 37.5, and 50 to 100 gives 75.
  const Case cases[] = {
      {"packed",
       400,
       {},
       0,
       TextAnchor::UpperLeft,
       true,
       false,
       false,
       {0, 0, 50, 40},
       {50, 0, 100, 40},
       {150, 0, 50, 40}},
      {"padding and spacing",
       400,
       {10, 20, 5, 15},
       10,
       TextAnchor::UpperLeft,
       true,
       false,
       false,
       {10, 5, 50, 40},
       {70, 5, 100, 40},
       {180, 5, 50, 40}},
      {"centred",
       400,
       {},
       0,
       TextAnchor::MiddleCenter,
       true,
       false,
       false,
       {100, 30, 50, 40},
       {150, 30, 100, 40},
       {250, 30, 50, 40}},
      {"lower right",
       400,
       {},
       0,
       TextAnchor::LowerRight,
       true,
       false,
       false,
       {200, 60, 50, 40},
       {250, 60, 100, 40},
       {350, 60, 50, 40}},
      {"expand both",
       400,
       {},
       0,
       TextAnchor::UpperLeft,
       true,
       true,
       true,
       {0, 0, 50 + third, 100},
       {50 + third, 0, 100 + third, 100},
       {150 + 2 * third, 0, 50 + third, 100}},
      {"too narrow: between min and preferred",
       150,
       {},
       0,
       TextAnchor::UpperLeft,
       true,
       false,
       false,
       {0, 0, 37.5f, 40},
       {37.5f, 0, 75, 40},
       {112.5f, 0, 37.5f, 40}},
      {"own widths",
       400,
       {},
       5,
       TextAnchor::UpperLeft,
       false,
       false,
       false,
       {0, 0, 30, 40},
       {35, 0, 30, 40},
       {70, 0, 30, 40}},
      {"own widths, centred",
       400,
       {},
       0,
       TextAnchor::UpperCenter,
       false,
       false,
       false,
       {155, 0, 30, 40},
       {185, 0, 30, 40},
       {215, 0, 30, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Runs the fixture's setup again so that each case builds its group on a newly made canvas.
    SetUp();
    GameObject* go = MakeRect("group", canvas_, {c.width, 100});
    auto* group = go->AddComponent<HorizontalLayoutGroup>();
    RectTransform* a = AddChild(go, "a", {25, 20}, {50, 40});
    RectTransform* b = AddChild(go, "b", {50, 20}, {100, 40});
    // Named d because c is already the current case; it is compared with the box c.c.
    RectTransform* d = AddChild(go, "c", {25, 20}, {50, 40});
    group->SetPadding(c.padding);
    group->SetSpacing(c.spacing);
    group->SetChildAlignment(c.alignment);
    group->SetChildControlWidth(c.controlWidth);
    group->SetChildForceExpandWidth(c.expandWidth);
    group->SetChildForceExpandHeight(c.expandHeight);
    LayoutRebuilder::RebuildDirty();
    ExpectBox(a, c.a, "a");
    ExpectBox(b, c.b, "b");
    ExpectBox(d, c.c, "c");
  }
}

TEST_F(LayoutGroupTest, GroupReportsItsSizeAndSkipsIgnoredAndInactiveChildren) {
  GameObject* go = MakeRect("group", canvas_, {400, 100});
  auto* group = go->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  group->SetChildForceExpandHeight(false);
  group->SetPadding({10, 10, 0, 0});
  group->SetSpacing(5);
  RectTransform* a = AddChild(go, "a", {25, 20}, {50, 40});
  RectTransform* b = AddChild(go, "b", {50, 20}, {100, 40});
  RectTransform* c = AddChild(go, "c", {25, 20}, {50, 40});
  LayoutRebuilder::RebuildDirty();
  // Widths add up along the row together with the padding and two gaps, while the height below is
  // that of the tallest child, as top and bottom padding are 0.
  EXPECT_FLOAT_EQ(group->MinWidth(), 10 + 25 + 5 + 50 + 5 + 25 + 10);
  EXPECT_FLOAT_EQ(group->PreferredWidth(), 10 + 50 + 5 + 100 + 5 + 50 + 10);
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 40);

  b->GetGameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  LayoutRebuilder::RebuildDirty();
  // An ignored child gives up its spacing as well as its width, so c starts at 10 + 50 + 5 = 65.
  ExpectBox(c, {65, 0, 50, 40}, "c after b ignored");
  EXPECT_FLOAT_EQ(group->PreferredWidth(), 10 + 50 + 5 + 50 + 10);

  // A child deactivated with no layout element of its own is noticed at the end of the frame.
  GameObject* plain = MakeRect("plain", go, {30, 30});
  plain->SetSiblingIndex(0);
  FrameLoop::RunFrame(1.0f / 64);
  LayoutRebuilder::RebuildDirty();
  // The plain child counts as 0 wide despite its 30-wide rect, since it has no layout element to
  // state a preferred width, yet it still takes one spacing of 5. That is why a moves from 10 to
  // 15.
  ExpectBox(a, {10 + 0 + 5, 0, 50, 40}, "a after a plain child");
  plain->SetActive(false);
  FrameLoop::RunFrame(1.0f / 64);
  LayoutRebuilder::RebuildDirty();
  ExpectBox(a, {10, 0, 50, 40}, "a after the plain child left");
}

TEST_F(LayoutGroupTest, VerticalGeometry) {
  GameObject* go = MakeRect("column", canvas_, {100, 400});
  auto* group = go->AddComponent<VerticalLayoutGroup>();
  group->SetChildForceExpandHeight(false);
  group->SetChildForceExpandWidth(false);
  group->SetSpacing(10);
  group->SetPadding({5, 5, 20, 0});
  RectTransform* a = AddChild(go, "a", {0, 0}, {40, 50});
  RectTransform* b = AddChild(go, "b", {0, 0}, {60, 100});
  LayoutRebuilder::RebuildDirty();
  ExpectBox(a, {5, 20, 40, 50}, "a");
  // The top is 20 padding + 50 for a + 10 spacing = 80.
  ExpectBox(b, {5, 80, 60, 100}, "b");
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 20 + 50 + 10 + 100);

  // Width expands to the inner width; the spare height goes to the flexible child only.
  group->SetChildForceExpandWidth(true);
  // The preferred total is 180 of 400, so b takes the spare 220 and grows from 100 to 320, while a
  // stays 50 tall. Both widths become 100 - 5 - 5 = 90.
  b->GetGameObject()->GetComponent<LayoutElement>()->SetFlexibleHeight(1);
  LayoutRebuilder::RebuildDirty();
  ExpectBox(a, {5, 20, 90, 50}, "a expanded");
  ExpectBox(b, {5, 80, 90, 320}, "b expanded");
}

TEST_F(LayoutGroupTest, ManyChangesRunOneLayoutPerFrame) {
  GameObject* go = MakeRect("group", canvas_, {400, 100});
  auto* group = go->AddComponent<HorizontalLayoutGroup>();
  for (int i = 0; i < 5; ++i)
    AddChild(go, "child", {10, 10}, {20, 20});
  LayoutRebuilder::RebuildDirty();
  // Read after a first rebuild, so the work of building the group is not counted and only the
  // difference matters.
  int before = LayoutRebuilder::RebuildCount();
  group->SetSpacing(1);
  group->SetSpacing(2);
  group->SetPadding({1, 1, 1, 1});
  group->SetChildAlignment(TextAnchor::MiddleCenter);
  RectOf(go)->SetSizeDelta({500, 120});
  go->GetChild(2)->GetComponent<LayoutElement>()->SetPreferredWidth(40);
  // None of the six changes above, whether to the group, its rect or a child's element, may
  // trigger a layout by itself.
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), before);
  LayoutRebuilder::RebuildDirty();
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1);
  // Nothing has changed since the last call, so this one must not add to the count.
  LayoutRebuilder::RebuildDirty();
  EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1);
}

TEST_F(LayoutGroupTest, GridGeometry) {
  using C = GridLayoutGroup::Corner;
  using A = GridLayoutGroup::Axis;
  using K = GridLayoutGroup::Constraint;
  struct Case {
    const char* what;
    K constraint;
    int count;
    C corner;
    A axis;
    TextAnchor alignment;
    std::vector<Vector2> at;  // each child's top-left
  };
  // Cells are 100 x 50 with gaps of 10 in a 330 x 400 grid. Three columns need 320 and four would
  // need 430, so the flexible grid makes three and the count of 2 has no effect there. Two fixed
  // rows for five cells also give three columns. The centred block is 210 x 170, so it starts at
  // (330 - 210) / 2 = 60 and (400 - 170) / 2 = 115.
  const Case cases[] = {
      {"flexible: three fit",
       K::Flexible,
       2,
       C::UpperLeft,
       A::Horizontal,
       TextAnchor::UpperLeft,
       {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
      {"two columns",
       K::FixedColumnCount,
       2,
       C::UpperLeft,
       A::Horizontal,
       TextAnchor::UpperLeft,
       {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}}},
      {"two rows",
       K::FixedRowCount,
       2,
       C::UpperLeft,
       A::Horizontal,
       TextAnchor::UpperLeft,
       {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}}},
      {"two rows, filled by column",
       K::FixedRowCount,
       2,
       C::UpperLeft,
       A::Vertical,
       TextAnchor::UpperLeft,
       {{0, 0}, {0, 60}, {110, 0}, {110, 60}, {220, 0}}},
      {"from the lower right",
       K::Flexible,
       2,
       C::LowerRight,
       A::Horizontal,
       TextAnchor::UpperLeft,
       {{220, 60}, {110, 60}, {0, 60}, {220, 0}, {110, 0}}},
      {"two columns centred",
       K::FixedColumnCount,
       2,
       C::UpperLeft,
       A::Horizontal,
       TextAnchor::MiddleCenter,
       {{60, 115}, {170, 115}, {60, 175}, {170, 175}, {60, 235}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    GameObject* go = MakeRect("grid", canvas_, {330, 400});
    auto* grid = go->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 10});
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.count);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    grid->SetChildAlignment(c.alignment);
    std::vector<RectTransform*> children;
    // The cells start at 7 x 7, so finding them at 100 x 50 proves that the grid sets their size.
    for (int i = 0; i < 5; ++i)
      children.push_back(RectOf(MakeRect("cell", go, {7, 7})));
    LayoutRebuilder::RebuildDirty();
    for (int i = 0; i < 5; ++i)
      ExpectBox(children[i], {c.at[i].x, c.at[i].y, 100, 50}, "cell " + std::to_string(i));
  }
}

TEST_F(LayoutGroupTest, GridReportsTheSizeOfItsBlock) {
  GameObject* go = MakeRect("grid", canvas_, {330, 400});
  auto* grid = go->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 10});
  grid->SetPadding({5, 5, 5, 5});
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  for (int i = 0; i < 5; ++i)
    MakeRect("cell", go, {7, 7});
  LayoutRebuilder::RebuildDirty();
  // Two columns take 100 + 10 + 100 = 210, and five cells need three rows, 3 * 50 + 2 * 10 = 170.
  // The padding adds 10 each way.
  EXPECT_FLOAT_EQ(grid->PreferredWidth(), 10 + 210);
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 10 + 170);
  grid->SetConstraintCount(0);  // at least one column
  EXPECT_EQ(grid->ConstraintCount(), 1);
}

}  // namespace
}  // namespace engine
