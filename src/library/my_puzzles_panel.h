#pragma once
// MyPuzzlesPanel: the My Puzzles tab page (tab 3 of the main canvas) around MyPuzzlesScrollView,
// with the settings button and the two empty-list shortcuts (to the home tab and to the
// Collections tab).

#include <functional>

#include "engine/core/handle.h"
#include "library/my_puzzles_scroll_view.h"
#include "ui/menu_controller.h"
#include "ui/tab_overlay.h"

namespace Tesselon::Scripts::Menu::Panel::Tab {

class MyPuzzlesPanel : public Veltrane::TesselonEngine::Menu::TabOverlay {
 public:
  static constexpr int kHomeTab = 0;
  static constexpr int kCollectionsTab = 2;

  MyPuzzlesPanel() = default;

  // Editor value.
  engine::Handle<MiscControls::MyPuzzlesMenu::MyPuzzlesScrollView> scrollView;

  // Switches the tab bar of a canvas to a tab (MainMenuBar::SetTabIndexValue); the scene installs
  // it with the tab bar.
  static inline std::function<void(Veltrane::TesselonEngine::Menu::MenuController& canvas,
                                   int tabIndex)>
      setTabIndexValue;

  void Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr openData) override;
  void OnClickedSettingsButton();
  void OnClickStartPuzzle();
  void OnClickGetCollections();

 protected:
  void OnStarted() override;

 private:
  static void SelectTab(int tabIndex);
};

}  // namespace Tesselon::Scripts::Menu::Panel::Tab
