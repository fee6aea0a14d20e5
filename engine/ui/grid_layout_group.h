#pragma once
// GridLayoutGroup: children in cells of one size, filled along startAxis from startCorner, rows
// and columns `spacing` apart inside the padding. The cell count per row comes from the
// constraint: a fixed column count, a fixed row count, or (flexible) as many as fit the width.
// The filled block of cells is placed in the rect by childAlignment.

#include <memory>

#include "engine/ui/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  GridLayoutGroup() = default;

  Corner StartCorner() const { return startCorner_; }
  void SetStartCorner(Corner c) { SetProperty(startCorner_, c); }
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis a) { SetProperty(startAxis_, a); }
  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { SetProperty(cellSize_, size); }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 s) { SetProperty(spacing_, s); }
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint c) { SetProperty(constraint_, c); }
  // At least 1.
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n) { SetProperty(constraintCount_, n < 1 ? 1 : n); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

  std::unique_ptr<Component> Clone() const override { return CloneOf(*this); }

 private:
  void SetCellsAlongAxis(int axis);
  // Cells that fit along an axis in the current rect (at least 1).
  int FittingCells(int axis) const;

  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
