#pragma once
// ContinuePlayingSection: the home tab's saved built-in games, one ContinuePlayingWidget each.
// A save of no built-in puzzle is left out (and left on disk); a save of a built-in puzzle whose
// preset the puzzle no longer offers is deleted with a warning. No save left hides the section.

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/ui/rect_transform.h"
#include "ui/menu_widget.h"

namespace Veltrane::TesselonEngine::Menu {

class ContinuePlayingWidget;

class ContinuePlayingSection : public MenuWidget {
 public:
  engine::Template continueWidgetPrefab;  // a ContinuePlayingWidget
  engine::Handle<engine::RectTransform> widgetsParent;
  std::vector<engine::Handle<ContinuePlayingWidget>> widgets;

  void UpdateWidget() override;
};

}  // namespace Veltrane::TesselonEngine::Menu
