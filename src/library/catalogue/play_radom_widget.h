#pragma once
// PlayRadomWidget: a puzzle offered on the home tab at one preset; a click starts it fresh. Its
// picture covers the widget, keeping the picture's aspect ratio.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/categories_repository.h"

namespace Veltrane::TesselonEngine::Menu {

class PlayRadomWidget : public engine::Component {
 public:
  engine::Handle<engine::RawImage> icon;
  engine::Handle<engine::Text> puzzleSettingLabel;
  engine::Handle<engine::AspectRatioFitter> iconAspectRatioFitter;
  engine::Handle<engine::RectTransform> rectTransform;
  engine::Handle<engine::Button> button;
  std::shared_ptr<ScriptableObjects::PuzzleInfoObject> puzzleInfoObject;
  std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject> puzzleSetting;

  virtual bool LoadSavedGame() const { return false; }
  void UpdateData(std::shared_ptr<ScriptableObjects::PuzzleInfoObject> puzzle,
                  std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject> settings);
  void UpdateIconSize();
  void OnClick();

 protected:
  void OnCreated() override;
};

}  // namespace Veltrane::TesselonEngine::Menu
