#pragma once
// The catalogue scene "Catalogue" (tesselon --catalogue): the built-in catalogue's menu and the
// built-in gameplay canvas that plays its puzzles, built in code as an editor would have authored
// it:
//   BackgroundCanvas    the backdrop
//   MainMenuCanvas      MainMenuController, switched on at start: the catalogue's tab pages
//   GameplayCanvas      GameplayMenuController: PuzzleOverlay
//   EventSystem, LocalizationManager, DataHandler (the catalogue, sounds, effects), AudioService,
//   EffectService
// The catalogue's pictures are read from the folder the build paints them into.

#include <filesystem>
#include <memory>

#include "engine/audio/audio_device.h"

namespace TesselonApp {

constexpr const char* kCatalogueSceneName = "Catalogue";

struct CatalogueSceneOptions {
  // The device every sound plays on; null gives the silent device.
  std::shared_ptr<engine::AudioDevice> audioDevice;
  // Where "<puzzle id>.jpg" of every catalogue puzzle is; empty: the build's folder.
  std::filesystem::path pictureFolder;
};

// The build's folder of painted catalogue pictures.
std::filesystem::path CataloguePictureFolder();

void BuildCatalogueScene(const CatalogueSceneOptions& options);
void RegisterCatalogueScene(CatalogueSceneOptions options);

}  // namespace TesselonApp
