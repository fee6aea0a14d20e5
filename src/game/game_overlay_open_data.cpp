/*
 * Answers questions about the opened picture by passing them to mPictureItemData, with an empty
 * string or 0 in place of a null picture so that callers need no check.
 */
#include "game/game_overlay_open_data.h"

#include "content/base_picture_item_view_data.h"

namespace Veltrane::TesselonEngine::Gameplay {

std::string GameOverlayOpenData::PictureURL() const {
  return mPictureItemData != nullptr ? mPictureItemData->PictureURL() : std::string();
}

std::string GameOverlayOpenData::PictureID() const {
  return mPictureItemData != nullptr ? mPictureItemData->PictureID() : std::string();
}

int32_t GameOverlayOpenData::CategoryID() const {
  return mPictureItemData != nullptr ? mPictureItemData->CategoryID() : 0;
}

}  // namespace Veltrane::TesselonEngine::Gameplay
