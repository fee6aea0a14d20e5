/*
 * Measures and positions children in a grid of equal cells. The input methods turn the child count
 * and the constraint into a width and height request, and SetCellsAlongAxis then applies sizes on
 * the horizontal pass and positions on the vertical one. The passes depend on their order: a
 * flexible grid derives its row count from the rect's current width, so that width must be set
 * before the vertical input is calculated.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Rounds up, so 7 children in lines of 3 need 3 lines. A divisor of zero or less returns a
// unchanged instead of dividing.
int CeilDiv(int a, int b) {
  return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : a;
}

}  // namespace

int GridLayoutGroup::FittingCells(int axis) const {
  RectTransform* rect = GetRectTransform();
  float size =
      rect == nullptr ? 0.0f : (axis == 0 ? rect->GetRect().width : rect->GetRect().height);
  float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
  float cell = axis == 0 ? cellSize_.x : cellSize_.y;
  float spacing = axis == 0 ? spacing_.x : spacing_.y;
  // Cells that take no room fit without limit, and this also keeps the division below from
  // dividing by zero. Callers clamp the huge count or divide by it.
  if (cell + spacing <= 0.0f) return INT_MAX;
  // n cells have n - 1 gaps, so one spacing is added to the room before dividing: 320 wide without
  // padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding error from
  // losing a cell that fits exactly.
  float fit = std::floor((size - padding + spacing + 0.001f) / (cell + spacing));
  // Written as a negation so that NaN also yields 1.
  if (!(fit >= 1.0f)) return 1;
  return fit >= static_cast<float>(INT_MAX) ? INT_MAX : static_cast<int>(fit);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(RectChildren().size());
  int minColumns = 1;
  int preferredColumns = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      minColumns = preferredColumns = constraintCount_;
      break;
    case Constraint::FixedRowCount:
      minColumns = preferredColumns = CeilDiv(count, constraintCount_);
      break;
    case Constraint::Flexible:
      // The preferred shape is roughly square, so 10 children ask for 4 columns, while the minimum
      // stays at 1.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
      break;
  }
  float pad = static_cast<float>(Padding().Horizontal());
  auto width = [&](int columns) {
    return pad + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
  };
  SetLayoutInputForAxis(width(minColumns), width(std::max(minColumns, preferredColumns)), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  LayoutGroup::CalculateLayoutInputVertical();
  const int count = static_cast<int>(RectChildren().size());
  int rows = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      rows = CeilDiv(count, constraintCount_);
      break;
    case Constraint::FixedRowCount:
      rows = constraintCount_;
      break;
    case Constraint::Flexible:
      rows = CeilDiv(count, FittingCells(0));
      break;
  }
  float height = static_cast<float>(Padding().Vertical()) +
                 (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  CollectChildren();
  const auto& children = RectChildren();
  const int count = static_cast<int>(children.size());
  // Sizes first (both axes on the horizontal pass), positions once the height is final.
  if (axis == 0) {
    for (RectTransform* child : children) {
      SetChildAlongAxis(child, 0, 0, cellSize_.x);
      SetChildAlongAxis(child, 1, 0, cellSize_.y);
    }
    return;
  }
  if (count == 0) return;

  int cellsX = 1;
  int cellsY = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      cellsX = constraintCount_;
      cellsY = CeilDiv(count, cellsX);
      break;
    case Constraint::FixedRowCount:
      cellsY = constraintCount_;
      cellsX = CeilDiv(count, cellsY);
      break;
    case Constraint::Flexible:
      cellsX = FittingCells(0);
      cellsY = FittingCells(1);
      break;
  }

  int perMainAxis, actualX, actualY;
  if (startAxis_ == Axis::Horizontal) {
    perMainAxis = cellsX;
    // The block is no wider than the children need, so 2 children under a fixed count of 5 columns
    // are aligned as a block 2 wide. perMainAxis stays 5 for the index arithmetic.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
  } else {
    perMainAxis = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
  }
  // With a fixed count along the main axis the other axis must hold the rest.
  if (startAxis_ == Axis::Horizontal)
    actualY = std::max(actualY, CeilDiv(count, perMainAxis));
  else
    actualX = std::max(actualX, CeilDiv(count, perMainAxis));

  Vector2 required{
      static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
      static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
  Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  // The Corner values act as two bits: the low one means right, the high one means lower.
  // UpperRight (1) gives 1 and 0, LowerLeft (2) gives 0 and 1, so the enum's numbering must not
  // change.
  const int cornerX = static_cast<int>(startCorner_) % 2;
  const int cornerY = static_cast<int>(startCorner_) / 2;
  for (int i = 0; i < count; ++i) {
    int x, y;
    if (startAxis_ == Axis::Horizontal) {
      x = i % perMainAxis;
      y = i / perMainAxis;
    } else {
      x = i / perMainAxis;
      y = i % perMainAxis;
    }
    // Mirrors the cell inside the used block: with 3 columns, column 0 becomes 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                      cellSize_.x);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                      cellSize_.y);
  }
}

}  // namespace engine
