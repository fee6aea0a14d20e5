/*
 * Turns a drop position into a sibling index and a slot by scanning the row's children in order.
 */
#include "game/tray_row_layout.h"

namespace Veltrane::TesselonEngine::Gameplay {

TrayInsertion TrayInsertionPoint(std::span<const TrayRowChild> children, float dropX) {
  int placeholdersBefore = 0;
  int index = static_cast<int>(children.size());
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    const TrayRowChild& child = children[static_cast<size_t>(i)];
    if (child.kind == TrayRowChild::Kind::OwnPlaceholder) {
      placeholdersBefore = 1;
      continue;
    }
    if (child.kind == TrayRowChild::Kind::Dropped) continue;
    if (child.x > dropX) {
      index = i;
      break;
    }
  }
  // With children at 50, 150 (own placeholder) and 250, a drop at 200 gives index 2 and slot 1.
  return {index, index - placeholdersBefore};
}

}  // namespace Veltrane::TesselonEngine::Gameplay
