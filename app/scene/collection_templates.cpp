#include "app/scene/collection_templates.h"

#include "app/scene/ui_build.h"
#include "ui/popup_menu.h"

namespace TesselonApp::CollectionTemplates {

engine::GameObject* BuildCollectionsPanel(engine::GameObject* parent) {
  return Ui::Child("CollectionsPanel", parent);
}

engine::GameObject* BuildMyPuzzlesPanel(engine::GameObject* parent) {
  return Ui::Child("MyPuzzlesPanel", parent);
}

void BuildSubViewScreens(engine::GameObject* /*subViewContent*/) {}

engine::GameObject* BuildFavorablePopup(engine::GameObject* popupContent) {
  engine::GameObject* popup = Ui::Child("FavorablePopup", popupContent);
  popup->AddComponent<Tesselon::Scripts::Menu::Panel::Popup::PopupMenu>();
  popup->SetActive(false);
  return popup;
}

}  // namespace TesselonApp::CollectionTemplates
