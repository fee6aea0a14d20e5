#pragma once
// CategoryOverlay: a category's page: its name and one PuzzleItemWidget per puzzle, rebuilt each
// time a category is opened.

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/categories_repository.h"
#include "ui/menu_overlay.h"

namespace Veltrane::TesselonEngine::Menu {

class PuzzleItemWidget;

class CategoryOverlay : public MenuOverlay {
 public:
  CategoryOverlay() = default;

  engine::Handle<engine::Text> categoryName;
  engine::Template puzzleWidgetPrefab;  // a PuzzleItemWidget
  engine::Handle<engine::RectTransform> puzzlesParent;
  std::shared_ptr<ScriptableObjects::CategoryObject> categoryObject;
  std::vector<engine::Handle<PuzzleItemWidget>> puzzleWidgets;

  void OpenCategory(std::shared_ptr<ScriptableObjects::CategoryObject> category);
  void LoadCategory();
};

}  // namespace Veltrane::TesselonEngine::Menu
