#pragma once
// SetUpCell: the cell component on a view a recycling list hands out, its Init run the first time
// the view is handed out; null (the view left as it is) when the template has no such component.

#include "engine/ui/item_view.h"

namespace Tesselon::Scripts::Menu::Component {

template <class Cell>
Cell* SetUpCell(engine::ListItemView& view) {
  auto* cell = view.GetComponent<Cell>();
  if (cell != nullptr && !view.isSetUp) {
    cell->Init();
    view.isSetUp = true;
  }
  return cell;
}

}  // namespace Tesselon::Scripts::Menu::Component
