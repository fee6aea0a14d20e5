/*
 * Replaces the widgets placed in the scene with ones built from the catalogue. The work is split
 * over two calls: creation records the widgets already there, and the start destroys them before
 * it adds its own. That order keeps the new copies out of the list of widgets to destroy.
 */
#include "library/catalogue/categories_tab.h"

#include "library/catalogue/category_widget.h"
#include "services/categories_repository.h"
#include "services/data_handler.h"

namespace Veltrane::TesselonEngine::Menu {

void CategoriesTab::OnCreated() {
  TabOverlay::OnCreated();
  for (CategoryWidget* widget : GetGameObject()->GetComponentsInChildren<CategoryWidget>(true))
    foundAtCreation_.push_back(widget->HandleOf<CategoryWidget>());
}

void CategoriesTab::OnStarted() {
  TabOverlay::OnStarted();
  for (const auto& widget : foundAtCreation_) {
    // The handle is resolved again here, since a widget may have gone after it was recorded.
    if (CategoryWidget* w = widget.Get()) engine::Destroy(w->GetGameObject());
  }
  foundAtCreation_.clear();
  const Services::DataHandler* hub = Services::DataHandler::Instance();
  const Repositories::CategoriesRepository* catalogue =
      hub != nullptr ? hub->CategoryRepository() : nullptr;
  engine::RectTransform* parent = categoriesParent.Get();
  // The scene's widgets are already removed at this point, so the tab stays empty if it returns
  // here.
  if (catalogue == nullptr || parent == nullptr || !categoryPrefab.IsValid()) return;
  for (const auto& category : catalogue->categories) {
    engine::GameObject* copy = engine::Instantiate(categoryPrefab, parent->GetGameObject());
    auto* widget = copy != nullptr ? copy->GetComponent<CategoryWidget>() : nullptr;
    if (widget == nullptr) continue;
    // The data goes in first because UpdateWidget reads the name from it.
    widget->SetCategoryData(category);
    widget->UpdateWidget();
    categoryWidgets.push_back(widget->HandleOf<CategoryWidget>());
  }
}

}  // namespace Veltrane::TesselonEngine::Menu
