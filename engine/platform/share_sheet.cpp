/*
 * Holds the one share sheet of the process in a static that is built on first use.
 */
#include "engine/platform/share_sheet.h"

#include "engine/platform/share_sheet_desktop.h"

namespace engine {

namespace {

std::unique_ptr<ShareSheetService>& Slot() {
  static std::unique_ptr<ShareSheetService> sheet;
  return sheet;
}

}  // namespace

ShareSheetService& ShareSheet() {
  auto& sheet = Slot();
  if (!sheet) sheet = std::make_unique<DesktopShareSheet>();
  return *sheet;
}

std::unique_ptr<ShareSheetService> SetShareSheet(std::unique_ptr<ShareSheetService> sheet) {
  // The old sheet is moved out before the slot is overwritten, or the assignment would destroy it.
  // After installing null, the next ShareSheet() builds the desktop one.
  std::unique_ptr<ShareSheetService> previous = std::move(Slot());
  Slot() = std::move(sheet);
  return previous;
}

}  // namespace engine
