/*
 * Registers the scene's hub, ties the app save to the application's life cycle, and answers
 * progress and preset queries. OnCreated claims the shared handle, and the later callbacks act
 * only for the instance that holds it. The piece and row counts both build on the preset index
 * search, so an unknown id runs through them as -1, then 0.
 */
#include "services/data_handler.h"

#include <cmath>

#include "engine/app/application.h"
#include "services/audio_repository.h"
#include "services/categories_repository.h"
#include "services/effect_repository.h"
#include "services/save_app_service.h"
#include "services/save_game_service.h"

namespace Veltrane::TesselonEngine::Services {

DataHandler::DataHandler() = default;
DataHandler::~DataHandler() = default;

engine::Handle<DataHandler>& DataHandler::InstanceHandle() {
  static engine::Handle<DataHandler> instance;
  return instance;
}

DataHandler* DataHandler::Instance() {
  return InstanceHandle().Get();
}

void DataHandler::OnCreated() {
  // An instance already marked destroyed does not count, so a new hub can take over before the old
  // one has been disposed.
  if (DataHandler* existing = Instance();
      existing != nullptr && existing != this && !existing->IsDestroyed()) {
    engine::Destroy(GetGameObject());
    return;
  }
  InstanceHandle() = HandleOf<DataHandler>();
  engine::Application::SetTargetFrameRate(kTargetFrameRate);
  SaveAppService::EnsureLoaded();
}

void DataHandler::OnDisposed() {
  // A rejected duplicate is disposed too, and must not clear the winner's handle.
  if (Instance() == this) InstanceHandle() = {};
}

void DataHandler::OnAppPaused(bool paused) {
  if (paused && Instance() == this) SaveAppService::SaveAppData();
}

void DataHandler::OnAppQuitting() {
  if (Instance() == this) SaveAppService::SaveAppData();
}

int DataHandler::GetPuzzleProgress(std::string_view pictureID) {
  auto record = SaveAppService::GetPlayedGameByID(pictureID);
  if (record == nullptr) return 0;
  // A played record alone is not enough: once the puzzle's own save is gone, progress reads 0
  // whatever the record says.
  if (SaveGameService::LoadSavedGameData(record->PuzzleId) == nullptr) return 0;
  return SaveAppService::GetProgressPercent(*record);
}

int DataHandler::GetPuzzleSettingsIndex(std::string_view settingsId) const {
  for (size_t i = 0; i < puzzleSettingsObjects.size(); ++i) {
    const auto& preset = puzzleSettingsObjects[i];
    if (preset != nullptr && preset->puzzleSettings.id == settingsId) return static_cast<int>(i);
  }
  return -1;
}

int DataHandler::GetPuzzlePicesesCountBySettingsID(std::string_view settingsId) const {
  const int index = GetPuzzleSettingsIndex(settingsId);
  // This must precede the cast below, which would turn -1 into a huge index.
  if (index < 0) return 0;
  const Model::PuzzleSettings& settings =
      puzzleSettingsObjects[static_cast<size_t>(index)]->puzzleSettings;
  return settings.rows * settings.columns;
}

int DataHandler::GetRowCount(std::string_view settingsId) const {
  const int count = GetPuzzlePicesesCountBySettingsID(settingsId);
  // 5 x 5 = 25 gives 5, and 4 x 6 = 24 gives 4.89, cut to 4.
  return count > 0 ? static_cast<int>(std::sqrt(static_cast<double>(count))) : 0;
}

}  // namespace Veltrane::TesselonEngine::Services
