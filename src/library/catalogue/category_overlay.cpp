/*
 * Fills a category's page and then asks the menu controller to open it. OpenCategory stores the
 * category, LoadCategory rebuilds the name and the puzzle widgets from it, and the overlay is
 * opened last, so it already holds the new content.
 */
#include "library/catalogue/category_overlay.h"

#include "library/catalogue/puzzle_item_widget.h"
#include "ui/menu_controller.h"

namespace Veltrane::TesselonEngine::Menu {

void CategoryOverlay::OpenCategory(std::shared_ptr<ScriptableObjects::CategoryObject> category) {
  categoryObject = std::move(category);
  LoadCategory();
  // A page that has never been shown has not been created yet, so it does not know its canvas.
  MenuController* controller = GetMenuController();
  if (controller == nullptr) controller = GetComponentInParent<MenuController>(true);
  if (controller != nullptr) controller->OpenOverlay(this);
}

void CategoryOverlay::LoadCategory() {
  // Without a category the page keeps its present name and widgets.
  if (categoryObject == nullptr) return;
  if (engine::Text* text = categoryName.Get()) text->SetText(categoryObject->Name);
  for (const auto& widget : puzzleWidgets) {
    if (PuzzleItemWidget* w = widget.Get()) engine::Destroy(w->GetGameObject());
  }
  // The handles of the destroyed widgets are dropped, so the list holds just those of the category
  // being loaded.
  puzzleWidgets.clear();
  engine::RectTransform* parent = puzzlesParent.Get();
  // The old widgets are gone by now; without a parent or a prefab the page has a name but no
  // puzzles.
  if (parent == nullptr || !puzzleWidgetPrefab.IsValid()) return;
  for (const auto& puzzle : categoryObject->Category.Puzzles) {
    engine::GameObject* copy = engine::Instantiate(puzzleWidgetPrefab, parent->GetGameObject());
    auto* widget = copy != nullptr ? copy->GetComponent<PuzzleItemWidget>() : nullptr;
    if (widget == nullptr) continue;
    widget->SetPuzzleInfo(puzzle);
    puzzleWidgets.push_back(widget->HandleOf<PuzzleItemWidget>());
  }
}

}  // namespace Veltrane::TesselonEngine::Menu
