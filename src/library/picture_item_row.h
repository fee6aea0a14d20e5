#pragma once
// PictureItemRow: what every row of picture cells shares. On a phone (FitUtils::picCount 2) the
// template's last cell is hidden and dropped, so it is never filled; the rest are laid out as n
// equal squares across the row's width, paddingLeft from each side and spacing apart, and the
// row takes the cells' height. Main thread only.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Tesselon::Scripts::Menu::Component {

class PictureItemRowLayout {
 public:
  // The side of one cell: (width - 2 × paddingLeft - spacing × (n - 1)) / n, never below 0 (a row
  // too narrow for its margins gets empty cells rather than mirrored ones).
  static float CellSize(float rowWidth, int count, int paddingLeft, int spacing);
};

template <class Cell>
class PictureItemRow : public engine::Component {
 public:
  // Editor values.
  std::vector<engine::Handle<Cell>> mItemList;  // left to right
  int paddingLeft = 47;
  int spacing = 40;

  // Once, when the row view is first created.
  void Init();
  void LayoutItems();

 protected:
  // Hooks one cell; the collection detail row overrides nothing else.
  virtual void InitCell(Cell& cell) { cell.Init(); }
};

}  // namespace Tesselon::Scripts::Menu::Component
