#pragma once
// CategoryWidget: a category on the categories tab, shown by its first puzzle's picture and its
// name; a click opens its page.

#include <memory>

#include "engine/core/handle.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "services/categories_repository.h"
#include "ui/menu_widget.h"

namespace Veltrane::TesselonEngine::Menu {

class CategoryWidget : public MenuWidget {
 public:
  engine::Handle<engine::Text> nameLabel;
  engine::Handle<engine::Text> progressLabel;
  engine::Handle<engine::RawImage> icon;
  engine::Handle<engine::AspectRatioFitter> iconAspectRatioFitter;
  engine::Handle<engine::Button> button;
  std::shared_ptr<ScriptableObjects::CategoryObject> category;
  std::shared_ptr<ScriptableObjects::PuzzleInfoObject> puzzleInfoObject;

  void SetCategoryData(std::shared_ptr<ScriptableObjects::CategoryObject> data);
  void OnClick();
  void UpdateWidget() override;

 protected:
  void OnCreated() override;
};

}  // namespace Veltrane::TesselonEngine::Menu
