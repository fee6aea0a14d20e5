/*
 * Shows a category through its first puzzle and passes clicks on to the category page.
 * SetCategoryData sets the picture and UpdateWidget writes the name, so a new category needs both
 * calls, in that order.
 */
#include "library/catalogue/category_widget.h"

#include "library/catalogue/catalogue_play.h"
#include "library/catalogue/category_overlay.h"
#include "ui/menu_controller.h"

namespace Veltrane::TesselonEngine::Menu {

void CategoryWidget::OnCreated() {
  MenuWidget::OnCreated();
  if (engine::Button* b = button.Get()) {
    Subscriptions() += b->onClick.Connect([this] { OnClick(); });
  }
  // A fitter set in the editor wins; otherwise the one on the icon's own object is used, if it has
  // one.
  if (!iconAspectRatioFitter.IsAlive() && icon.Get() != nullptr) {
    if (auto* fitter = icon.Get()->GetComponent<engine::AspectRatioFitter>())
      iconAspectRatioFitter = fitter->HandleOf<engine::AspectRatioFitter>();
  }
}

void CategoryWidget::SetCategoryData(std::shared_ptr<ScriptableObjects::CategoryObject> data) {
  category = std::move(data);
  // Cleared before the early return, so an empty category does not keep the puzzle of the one
  // before it.
  puzzleInfoObject = nullptr;
  if (category == nullptr || category->Category.Puzzles.empty()) return;
  puzzleInfoObject = category->Category.Puzzles.front();
  if (puzzleInfoObject != nullptr)
    ShowPicture(*puzzleInfoObject, icon.Get(), iconAspectRatioFitter.Get());
}

void CategoryWidget::OnClick() {
  // The controller is reached through the overlay that holds this widget; if either is missing,
  // the click does nothing.
  MenuOverlay* owner = GetMenuOverlay();
  MenuController* controller = owner != nullptr ? owner->GetMenuController() : nullptr;
  if (controller == nullptr || category == nullptr) return;
  if (CategoryOverlay* page = controller->GetOverlay<CategoryOverlay>())
    page->OpenCategory(category);
}

void CategoryWidget::UpdateWidget() {
  if (engine::Text* text = nameLabel.Get(); text != nullptr && category != nullptr)
    text->SetText(category->Name);
}

}  // namespace Veltrane::TesselonEngine::Menu
