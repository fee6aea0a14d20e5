#pragma once
// Names by which screens reach canvases and overlays. The four canvas names are the defaults; each
// canvas controller overwrites its own entry with its object name when it is created, so callers
// always read the name that is actually registered.

#include <string>

namespace Veltrane::TesselonEngine::Tools::Settings {

struct InternalAppSettings {
  static inline std::string MainMenuControllerName = "MainMenuCanvas";
  static inline std::string SubViewControllerName = "SubViewMenuCanvas";
  static inline std::string GameplayMenuControllerName = "GameplayCanvas";
  static inline std::string PopupMenuControllerName = "PopupMenuCanvas";

  static constexpr const char* ChooseDiffcultPanelGameOverlayName = "ChooseDiffcultPanel";
  static constexpr const char* GamePanelGameOverlayName = "GamePanel";
  static constexpr const char* CategoryDetailPanelGameOverlayName = "CategoryDetailPanel";
  static constexpr const char* CollectionsPanelGameOverlayName = "CollectionsPanel";
  static constexpr const char* CollectionDetailPanelGameOverlayName = "CollectionDetailPanel";
  static constexpr const char* SettingsPanelOverlayName = "SettingsPanel";
  static constexpr const char* SubscribePanelGameOverlayName = "SubscribePanel";
  static constexpr const char* HomePanelMainOverlayName = "HomePanel";
  static constexpr const char* DailyPanelMainOverlayName = "DailyPanel";
  static constexpr const char* MyPuzzlesPanelMainOverlayName = "MyPuzzlesPanel";

  static constexpr int TargetFramerate = 120;
  static constexpr int HomeTabRandomPuzzleCount = 6;

  // Puts the four canvas names back to their defaults (tests build several scenes per process).
  static void ResetControllerNames() {
    MainMenuControllerName = "MainMenuCanvas";
    SubViewControllerName = "SubViewMenuCanvas";
    GameplayMenuControllerName = "GameplayCanvas";
    PopupMenuControllerName = "PopupMenuCanvas";
  }
};

}  // namespace Veltrane::TesselonEngine::Tools::Settings
