#include "app/scene/popup_templates.h"

#include "app/scene/collection_templates.h"
#include "app/scene/library_templates.h"

namespace TesselonApp::PopupTemplates {

void BuildPopups(engine::GameObject* popupContent) {
  if (popupContent == nullptr) return;
  LibraryTemplates::BuildCategoryGridPopup(popupContent);
  CollectionTemplates::BuildFavorablePopup(popupContent);
}

}  // namespace TesselonApp::PopupTemplates
