#pragma once
// PickRandomSection: up to HomeTabRandomPuzzleCount built-in puzzles at presets not saved yet,
// drawn at random; a puzzle can come again with its next preset. Nothing left hides it.

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/ui/rect_transform.h"
#include "ui/menu_widget.h"

namespace Veltrane::TesselonEngine::Menu {

class PlayRadomWidget;

class PickRandomSection : public MenuWidget {
 public:
  engine::Template playRandomPrefab;  // a PlayRadomWidget
  engine::Handle<engine::RectTransform> widgetsParent;
  std::vector<engine::Handle<PlayRadomWidget>> widgets;

  void UpdateWidget() override;
};

}  // namespace Veltrane::TesselonEngine::Menu
