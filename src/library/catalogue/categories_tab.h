#pragma once
// CategoriesTab: fills itself when it starts with one CategoryWidget per category of the
// catalogue, in order, after removing whatever widgets the scene left under it.

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/ui/rect_transform.h"
#include "ui/tab_overlay.h"

namespace Veltrane::TesselonEngine::Menu {

class CategoryWidget;

class CategoriesTab : public TabOverlay {
 public:
  engine::Template categoryPrefab;  // a CategoryWidget
  engine::Handle<engine::RectTransform> categoriesParent;
  std::vector<engine::Handle<CategoryWidget>> categoryWidgets;

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  std::vector<engine::Handle<CategoryWidget>> foundAtCreation_;
};

}  // namespace Veltrane::TesselonEngine::Menu
