#pragma once
// The main menu canvas as an editor would have authored it: the four tab pages (0 home, 1 daily,
// 2 collections, 3 my puzzles) and the tab bar with the star counter; and the category grid popup.

namespace engine {
class GameObject;
}  // namespace engine

namespace TesselonApp::LibraryTemplates {

// Builds the tab pages and the tab bar under the main menu canvas's content root.
void BuildMainMenu(engine::GameObject* content);
// Popup 0 (LibraryCategoryGridPopup) under the popup canvas's content root.
engine::GameObject* BuildCategoryGridPopup(engine::GameObject* popupContent);

}  // namespace TesselonApp::LibraryTemplates
