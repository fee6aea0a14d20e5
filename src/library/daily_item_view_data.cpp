/*
 * Narrows the record's 64-bit day to 32 bits, checking the range first, since a bare cast would
 * turn 4294967297 into 1.
 */
#include "library/daily_item_view_data.h"

#include <limits>

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource {

int32_t DailyItemViewData::Day() const {
  if (!mSDailyPicItemData) return 0;
  const int64_t day = mSDailyPicItemData->UnitDay;
  if (day < std::numeric_limits<int32_t>::min() || day > std::numeric_limits<int32_t>::max())
    return 0;
  return static_cast<int32_t>(day);
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource
