/*
 * Answers with the id and address of whichever picture the chooser was opened with.
 */
#include "game/choose_diffcult_menu_overlay_open_data.h"

#include "content/base_picture_item_view_data.h"

namespace Veltrane::TesselonEngine::Gameplay {

// The choice depends on the pointers, not the text: an itemData with an empty id still wins over
// the banner's.
std::string ChooseDiffcultMenuOverlayOpenData::PictureID() const {
  if (itemData != nullptr) return itemData->PictureID();
  if (mHomeBannerItemData != nullptr) return mHomeBannerItemData->PictureID();
  return {};
}

std::string ChooseDiffcultMenuOverlayOpenData::PictureURL() const {
  if (itemData != nullptr) return itemData->PictureURL();
  if (mHomeBannerItemData != nullptr) return mHomeBannerItemData->PictureURL();
  return {};
}

}  // namespace Veltrane::TesselonEngine::Gameplay
