#pragma once
// ChooseDiffcultMenuOverlayOpenData: what the piece-count chooser is opened with. itemData is the
// picture; mHomeBannerItemData is the same picture when a daily item or banner of the library
// opened it. The banner model lives in the library, which sits above this one, so it is held
// through the picture model it derives from (its overrides answer through the pointer).

#include <memory>
#include <string>

#include "ui/menu_overlay_open_data.h"

namespace Veltrane::TesselonEngine::Data {
class BasePictureItemViewData;
}  // namespace Veltrane::TesselonEngine::Data

namespace Veltrane::TesselonEngine::Gameplay {

class ChooseDiffcultMenuOverlayOpenData : public Menu::MenuOverlayOpenData {
 public:
  std::shared_ptr<Data::BasePictureItemViewData> itemData;
  std::shared_ptr<Data::BasePictureItemViewData> mHomeBannerItemData;

  // itemData's, else mHomeBannerItemData's, else "".
  std::string PictureID() const;
  std::string PictureURL() const;
};

}  // namespace Veltrane::TesselonEngine::Gameplay
