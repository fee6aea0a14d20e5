/*
 * Turns a start request into an open game: the picture code is looked up among the built-in
 * records, its file is decoded into a texture, and both go to the gameplay canvas as overlay data.
 * The checks that can fail come before the overlay opens or the canvas switches, so a failed
 * launch returns false without changing screens. The current launcher is reached through a shared
 * handle, set on creation and taken back on disposal.
 */
#include "app/scene/game_launcher.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/scene/game_templates.h"
#include "content/base_picture_item_view_data.h"
#include "content/built_in_pictures.h"
#include "content/category_picture_local_data.h"
#include "engine/core/log.h"
#include "engine/render/image_codec.h"
#include "game/game_overlay_open_data.h"
#include "ui/internal_app_settings.h"
#include "ui/menu_controller.h"

namespace TesselonApp {
namespace {

namespace Data = Veltrane::TesselonEngine::Data;
using Veltrane::TesselonEngine::Menu::MenuController;
using Veltrane::TesselonEngine::Tools::Settings::InternalAppSettings;

engine::Handle<GameLauncher>& InstanceHandle() {
  static engine::Handle<GameLauncher> instance;
  return instance;
}

// Takes the first record with this code and skips null entries. Each call makes a fresh model;
// null tells Launch that the code is unknown.
std::shared_ptr<Data::BasePictureItemViewData> PictureModel(const std::string& code) {
  for (const auto& record : Data::CategoryPictureLocalData::GetPreset8()) {
    if (record == nullptr || record->Code != code) continue;
    auto picture = std::make_shared<Data::BasePictureItemViewData>();
    picture->Init(record);
    return picture;
  }
  return nullptr;
}

}  // namespace

GameLauncher* GameLauncher::Instance() {
  return InstanceHandle().Get();
}

void GameLauncher::OnCreated() {
  InstanceHandle() = HandleOf<GameLauncher>();
}

void GameLauncher::OnStarted() {
  // After every object of the scene was created: the canvases and the game screen are there.
  if (openOnStart.has_value()) Launch(*openOnStart);
  // Dropped even when the launch failed, so the request is tried once.
  openOnStart.reset();
}

void GameLauncher::OnDisposed() {
  engine::Texture::Destroy(texture_);
  texture_ = {};
  // Another launcher may have registered since; its handle must survive this one's disposal.
  if (InstanceHandle().Get() == this) InstanceHandle() = {};
}

bool GameLauncher::LoadPicture(const std::string& code) {
  if (texture_.IsAlive() && textureCode_ == code) return true;
  // Decoded before the old texture is destroyed, so an unreadable file leaves texture_ and
  // textureCode_ still matching each other.
  const std::vector<std::uint8_t> bytes = Data::LoadBuiltInPicture(code, true);
  const std::optional<engine::CpuImage> image = engine::DecodeImage(bytes);
  if (!image.has_value()) {
    engine::Log::Error("GameLauncher: the picture \"{0}\" cannot be read", code);
    return false;
  }
  // The previous picture's board is cleared when the new game opens, before anything draws.
  engine::Texture::Destroy(texture_);
  texture_ = engine::CreateTextureFromImage(*image, Data::BuiltInPictureName(code, true));
  textureCode_ = texture_.IsAlive() ? code : std::string();
  return texture_.IsAlive();
}

bool GameLauncher::Launch(const GameStartRequest& request) {
  const int difficulty = request.DifficultyIndex();
  auto picture = PictureModel(request.pictureCode);
  if (picture == nullptr || difficulty < 0) {
    engine::Log::Error("GameLauncher: no built-in picture \"{0}\" at {1} pieces",
                       request.pictureCode, request.pieces);
    return false;
  }
  const std::string& gameplay = InternalAppSettings::GameplayMenuControllerName;
  MenuController* target = MenuController::GetMenuController(gameplay);
  if (target == nullptr) {
    engine::Log::Error("GameLauncher: no gameplay canvas");
    return false;
  }
  // Comes after the lookups because it may destroy the previous picture's texture; an unknown code
  // or a missing canvas leaves that one alive.
  if (!LoadPicture(request.pictureCode)) return false;

  auto data = std::make_shared<Veltrane::TesselonEngine::Gameplay::GameOverlayOpenData>();
  data->mPictureItemData = std::move(picture);
  // The overlay data gets a handle; destroying the texture stays with LoadPicture and OnDisposed.
  data->texture = texture_;
  data->isLoadSaveData = true;
  data->difficultIndex = difficulty;
  data->totalCount = request.pieces;

  MenuController* current = MenuController::ActiveMenuController();
  // With no canvas on, or the gameplay canvas already on, there is nothing to switch from.
  if (current == nullptr || current == target) {
    target->OpenOverlay(GameTemplates::kGamePanelName, std::move(data));
  } else {
    MenuController::SwitchFromToCanvas(current->Name(), gameplay, GameTemplates::kGamePanelName,
                                       std::move(data));
  }
  return true;
}

}  // namespace TesselonApp
