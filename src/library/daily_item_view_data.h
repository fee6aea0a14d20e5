#pragma once
// One picture of the Daily list: the picture model over a daily record, with its day and title.

#include <cstdint>
#include <string>

#include "content/base_picture_item_view_data.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource {

class DailyItemViewData : public Veltrane::TesselonEngine::Data::BasePictureItemViewData {
 public:
  // Day of the month (the record's UnitDay); 0 without a daily record or outside 32 bits.
  int32_t Day() const;
  // The title the Daily list filled in; "" without a daily record.
  std::string Date() const { return mSDailyPicItemData ? mSDailyPicItemData->date : std::string(); }
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource
