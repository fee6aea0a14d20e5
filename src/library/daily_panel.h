#pragma once
// DailyPanel: the Daily tab page of the main menu canvas, holding the Daily list. Each time it is
// shown again it refreshes the list's rows, so progress made in a game shows on its cells.

#include "engine/core/handle.h"
#include "library/daily_tree_scroll_view.h"
#include "ui/tab_overlay.h"

namespace Tesselon::Scripts::Menu::Panel {

class DailyPanel : public Veltrane::TesselonEngine::Menu::TabOverlay {
 public:
  DailyPanel() = default;

  // Editor value.
  engine::Handle<MiscControls::DailyMenu::DailyTreeScrollView> dailyTreeScrollView;

 protected:
  void OnStarted() override;
  void OnActivated() override;

 private:
  bool started = false;
};

}  // namespace Tesselon::Scripts::Menu::Panel
