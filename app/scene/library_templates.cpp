#include "app/scene/library_templates.h"

#include "app/scene/ui_build.h"
#include "ui/popup_menu.h"

namespace TesselonApp::LibraryTemplates {

void BuildMainMenu(engine::GameObject* /*content*/) {}

engine::GameObject* BuildCategoryGridPopup(engine::GameObject* popupContent) {
  engine::GameObject* popup = Ui::Child("LibraryCategoryGridPopup", popupContent);
  popup->AddComponent<Tesselon::Scripts::Menu::Panel::Popup::PopupMenu>();
  popup->SetActive(false);
  return popup;
}

}  // namespace TesselonApp::LibraryTemplates
