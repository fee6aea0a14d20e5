#pragma once
// The collections and My Puzzles tab pages, the sub-view screens (collection detail, settings)
// and the rating popup.

namespace engine {
class GameObject;
}  // namespace engine

namespace TesselonApp::CollectionTemplates {

// Tab 2 under the main menu canvas's content root.
engine::GameObject* BuildCollectionsPanel(engine::GameObject* parent);
// Tab 3 under the main menu canvas's content root.
engine::GameObject* BuildMyPuzzlesPanel(engine::GameObject* parent);
// "CollectionDetailPanel" and "SettingsPanel" under the sub-view canvas's content root.
void BuildSubViewScreens(engine::GameObject* subViewContent);
// Popup 6 (FavorablePopup) under the popup canvas's content root.
engine::GameObject* BuildFavorablePopup(engine::GameObject* popupContent);

}  // namespace TesselonApp::CollectionTemplates
