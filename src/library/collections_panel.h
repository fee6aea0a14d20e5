#pragma once
// CollectionsPanel: the Collections tab page (tab 2 of the main canvas). Its list is
// CollectionsScrollListView; the page itself only reports that it was shown.

#include "ui/tab_overlay.h"

namespace Tesselon::Scripts::Menu::Panel::Tab {

class CollectionsPanel : public Veltrane::TesselonEngine::Menu::TabOverlay {
 public:
  CollectionsPanel() = default;

 protected:
  void OnStarted() override;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Tab
