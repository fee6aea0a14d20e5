/*
 * Publishes the canvas's object name, then measures its world rectangle and hands it on.
 */
#include "ui/gameplay_menu_controller.h"

#include "engine/ui/rect_transform.h"
#include "ui/internal_app_settings.h"

namespace Tesselon::Scripts::Menu::MenuControllers {

void GameMenuController::OnCreated() {
  MenuController::OnCreated();
  Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings::GameplayMenuControllerName =
      Name();
  auto* rect = GetRectTransform();
  if (rect == nullptr) return;
  const auto corners = rect->GetWorldCorners();  // bottom left, top left, top right, bottom right
  // Opposite corners give the size: (-4, -3) and (4, 5) make 8 x 8.
  lastPuzzlePanelRect = engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                                     corners[2].y - corners[0].y);
  // Without a sink the stored copy still serves LastPuzzlePanelRect.
  if (puzzlePanelRectSink) puzzlePanelRectSink(lastPuzzlePanelRect);
}

}  // namespace Tesselon::Scripts::Menu::MenuControllers
