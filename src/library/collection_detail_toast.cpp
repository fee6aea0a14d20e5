/*
 * Looks up the popup canvas by its controller name, picks the toast overlay by its popup number
 * and opens it with the text. If the canvas or its toast is absent, it logs an error and shows
 * nothing.
 */
#include "library/collection_detail_toast.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"
#include "ui/popup_type.h"
#include "ui/toast_popup.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

void ShowToastKeepingPopups(const std::string& text) {
  using Veltrane::TesselonEngine::Menu::MenuController;
  using Veltrane::TesselonEngine::Menu::MenuOverlay;
  auto* popups = MenuController::GetMenuController(
      Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings::PopupMenuControllerName);
  if (popups == nullptr) {
    engine::Log::Error("Toast: no popup canvas");
    return;
  }
  const std::vector<MenuOverlay*> overlays = popups->Overlays();
  const auto index = static_cast<size_t>(Veltrane::TesselonEngine::Menu::PopupType::ToastPopup);
  if (index >= overlays.size() || overlays[index] == nullptr) {
    engine::Log::Error("Toast: the popup canvas has no toast");
    return;
  }
  // Set on the overlay itself and not put back here, so it still holds after this toast has gone.
  overlays[index]->closePreviousWhenOpened = false;
  popups->OpenOverlay(overlays[index], std::make_shared<ToastPopupOpenData>(text));
}

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
