/*
 * Checks which cells a GridView shows, where it places them and how it reuses them while
 * scrolling. The fixture builds a ScrollRect with a GridView on one object and registers a "Cell"
 * template; each test then calls InitGridView with a factory that takes items from the grid. The
 * factory stamps index, row and column on a Cell, and ExpectConsistent compares these stamps with
 * what the grid says about the same item.
 */
#include "engine/ui/grid_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/fixed_step_runner.h"
#include "engine/core/frame_loop.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
namespace {

// Holds what the factory was told about an item; -1 marks one that was not stamped yet.
class Cell : public Component {
 public:
  int index = -1, row = -1, column = -1;
};

// A 330 x 400 viewport; 100 x 100 cells with 10 between them.
class GridViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    Time::Reset();
    Screen::SetSize(400, 800);
    GameObject* canvas = GameObject::CreateWith<RectTransform>("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* view = GameObject::CreateWith<RectTransform>("grid", canvas);
    view->GetRectTransform()->SetPlacement({0, 0}, {0, 0}, {0, 0}, {0, 0}, {330, 400});
    GameObject* content = GameObject::CreateWith<RectTransform>("content", view);
    scroll_ = view->AddComponent<ScrollRect>();
    scroll_->SetContent(content->GetRectTransform());
    grid_ = view->AddComponent<GridView>();
    // The name registered here is the key NewListViewItem looks up in the factory, so the two must
    // match.
    grid_->AddItemTemplate(Template("Cell", [] {
      auto go = std::make_unique<GameObject>("Cell", std::make_unique<RectTransform>());
      go->AddComponent<Cell>();
      return go;
    }));
    params_.itemSize = {100, 100};
    params_.spacing = {10, 10};
    // Three columns need 3 x 100 + 2 x 10 = 320 of the 330 units. The parameters take effect in
    // InitGridView, so a test can change them before that call.
    params_.fixedCount = 3;
  }
  void TearDown() override {
    SceneManager::Reset();
    FrameLoop::Reset();
    Screen::Reset();
  }

  // An item may come back from the pool with old values, so all three fields are written each
  // time.
  GridView::ItemFactory Factory() {
    return [](GridView& grid, int index, int row, int column) {
      ListItemView* view = grid.NewListViewItem("Cell");
      auto* cell = view->GetComponent<Cell>();
      cell->index = index;
      cell->row = row;
      cell->column = column;
      return view;
    };
  }
  // A mismatch here means that an item was reused for another place without going through the
  // factory.
  void ExpectConsistent() {
    for (int k = 0; k < grid_->ShownItemCount(); ++k) {
      ListItemView* view = grid_->GetShownItemByIndex(k);
      auto* cell = view->GetComponent<Cell>();
      EXPECT_EQ(cell->index, view->ItemIndex());
      EXPECT_EQ(cell->row, view->Row());
      EXPECT_EQ(cell->column, view->Column());
    }
  }

  ScrollRect* scroll_ = nullptr;
  GridView* grid_ = nullptr;
  GridViewParams params_;
};

TEST_F(GridViewTest, VerticalGridFillsRowsAndRecycles) {
  grid_->InitGridView(100, Factory(), params_);
  // 100 items in rows of 3 fill 33 rows and leave one item for a 34th.
  EXPECT_EQ(grid_->RowCount(), 34);
  EXPECT_EQ(grid_->ColumnCount(), 3);
  // Rows 0..3 touch the 400-unit viewport (row 3 starts at 330).
  EXPECT_EQ(grid_->ShownItemCount(), 12);
  ListItemView* seven = grid_->GetShownItemByItemIndex(7);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->Row(), 2);
  EXPECT_EQ(seven->Column(), 1);
  // Cells are 110 apart and y runs downwards as negative: column 1 gives x 110, row 2 gives y
  // -220.
  Vector2 corner = grid_->GetItemCornerPosInViewport(seven);
  EXPECT_NEAR(corner.x, 110, 1e-3);
  EXPECT_NEAR(corner.y, -220, 1e-3);
  EXPECT_FLOAT_EQ(scroll_->Content()->GetRect().height, 34 * 100 + 33 * 10);

  FixedStepRunner runner;
  runner.RunFrames(1);
  scroll_->SetVelocity({0, 4000});
  for (int i = 0; i < 60; ++i) {
    runner.RunFrames(1);
    // At most five rows can touch the viewport: three whole rows and the gaps around them take 340
    // of the 400 units, with a part of a row at either end. Five rows of 3 make 15.
    EXPECT_LE(grid_->ShownItemCount(), 15);
    ExpectConsistent();
  }
  grid_->MovePanelToItemIndex(50, 0);  // row 16
  // Item 50 is the last of row 16, and that row starts at 16 x 3 = 48. Moving to an item brings
  // its whole row to the top.
  EXPECT_EQ(grid_->GetShownItemByIndex(0)->ItemIndex(), 48);
  EXPECT_NEAR(grid_->GetItemCornerPosInViewport(grid_->GetShownItemByItemIndex(50)).y, 0, 1e-3);
  // Scrolling and the jump have passed many rows, so staying within 15 objects shows that items
  // are reused.
  EXPECT_LE(grid_->Pool().CreatedCount(), 15);
  ExpectConsistent();

  // A count that ends mid-row; kept position past the end springs back; reset goes to the top.
  grid_->SetListItemCount(52, false);
  // 17 full rows hold 51 items and the 18th holds just item 51, so index 52 is already past the
  // end.
  EXPECT_EQ(grid_->RowCount(), 18);
  EXPECT_EQ(grid_->GetShownItemByItemIndex(52), nullptr);
  grid_->SetListItemCount(52, true);
  EXPECT_EQ(grid_->GetShownItemByIndex(0)->ItemIndex(), 0);
}

TEST_F(GridViewTest, HorizontalGridFillsColumns) {
  grid_->orientation = GridView::Orientation::Horizontal;
  // In a horizontal grid the fixed count is the number of rows, and items fill each column from
  // top to bottom.
  params_.fixedCount = 2;
  grid_->InitGridView(9, Factory(), params_);
  EXPECT_EQ(grid_->RowCount(), 2);
  EXPECT_EQ(grid_->ColumnCount(), 5);
  // Columns 0..2 touch the 330-unit viewport.
  EXPECT_EQ(grid_->ShownItemCount(), 6);
  ListItemView* five = grid_->GetShownItemByItemIndex(5);
  ASSERT_NE(five, nullptr);
  // Item 5 is in row 5 % 2 = 1 and column 5 / 2 = 2, which puts its corner at (220, -110).
  EXPECT_EQ(five->Row(), 1);
  EXPECT_EQ(five->Column(), 2);
  Vector2 corner = grid_->GetItemCornerPosInViewport(five);
  EXPECT_NEAR(corner.x, 220, 1e-3);
  EXPECT_NEAR(corner.y, -110, 1e-3);
  ExpectConsistent();
}

}  // namespace
}  // namespace engine
