/*
 * Keeps the overlay found at creation as a component handle; GetMenuOverlay casts it back
 * unchecked because OnCreated stores nothing but a MenuOverlay.
 */
#include "ui/menu_widget.h"

#include "ui/menu_overlay.h"

namespace Veltrane::TesselonEngine::Menu {

MenuOverlay* MenuWidget::GetMenuOverlay() const {
  return static_cast<MenuOverlay*>(menuOverlay.Get());
}

void MenuWidget::OnCreated() {
  MenuOverlay* overlay = GetComponentInParent<MenuOverlay>(true);
  menuOverlay = overlay != nullptr ? overlay->GetHandle() : engine::Handle<engine::Component>();
}

}  // namespace Veltrane::TesselonEngine::Menu
