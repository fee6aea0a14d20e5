#pragma once
// PuzzleSettingWidget: one difficulty button of a puzzle ("{columns}*{rows}"). It starts the
// puzzle at its preset, first asking "Load Game?" when a save of that puzzle and preset exists.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/categories_repository.h"

namespace Veltrane::TesselonEngine::Menu {

class MenuController;
class PuzzleItemWidget;

class PuzzleSettingWidget : public engine::Component {
 public:
  engine::Handle<engine::Text> label;
  engine::Handle<engine::Button> button;
  engine::Handle<engine::Component> puzzleItemWidget;  // a PuzzleItemWidget
  engine::Handle<engine::Component> menuController;    // a MenuController
  std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject> puzzleSettingsObject;

  PuzzleItemWidget* ItemWidget() const;
  void SetPuzzleSettings(std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject> entry);
  void OpenPuzzle();
  void LoadPuzzle(bool tryLoad);

 protected:
  void OnCreated() override;
};

}  // namespace Veltrane::TesselonEngine::Menu
