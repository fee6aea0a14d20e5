#pragma once
// Where the two kinds of save live under the persistent data folder. These names are part of the
// save format: changing one orphans every player's saves.

namespace Veltrane::TesselonEngine::Tools::Settings {

struct GameData {
  static constexpr const char* SaveFolderPath = "SavedGames";  // per-puzzle saves
  static constexpr const char* AppDataFolderPath = "AppData";  // folder of the app save
  static constexpr const char* AppDataFileName = "AppData";    // the app save, no extension
};

}  // namespace Veltrane::TesselonEngine::Tools::Settings
