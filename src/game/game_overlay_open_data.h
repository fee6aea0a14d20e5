#pragma once
// GameOverlayOpenData: what the game screen is opened with: the picture, its full-size texture
// (owned by the piece-count chooser), whether to continue a saved game, the chosen difficulty and
// a callback run once the board is ready.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "puzzle/geometry/puzzle_texture.h"
#include "ui/menu_overlay_open_data.h"

namespace Veltrane::TesselonEngine::Data {
class BasePictureItemViewData;
}  // namespace Veltrane::TesselonEngine::Data

namespace Veltrane::TesselonEngine::Gameplay {

class GameOverlayOpenData : public Menu::MenuOverlayOpenData {
 public:
  std::shared_ptr<Data::BasePictureItemViewData> mPictureItemData;
  Model::PuzzleTexture texture;
  bool isResourceTexture = false;  // not read
  bool isLoadSaveData = true;
  int difficultIndex = 0;  // into the screen's settingsList and the star table
  std::function<void()> OnStartGameComplete;
  int totalCount = 0;  // the piece count, for analytics

  // "" / 0 without a picture.
  std::string PictureURL() const;
  std::string PictureID() const;
  int32_t CategoryID() const;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
