#pragma once
// ContinuePlayingWidget: a saved built-in game on the home tab, with its progress; a click
// continues it from its save.

#include "library/catalogue/play_radom_widget.h"

namespace Veltrane::TesselonEngine::Menu {

class ContinuePlayingWidget : public PlayRadomWidget {
 public:
  engine::Handle<engine::Text> progressLabel;

  bool LoadSavedGame() const override { return true; }
  void UpdateData(std::shared_ptr<ScriptableObjects::PuzzleInfoObject> puzzle,
                  std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject> settings,
                  int progress);
};

}  // namespace Veltrane::TesselonEngine::Menu
