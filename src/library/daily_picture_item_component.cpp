/*
 * Writes the padded day into the cell; the dynamic cast also gives null for an empty item, which
 * then leaves the text as it was.
 */
#include "library/daily_picture_item_component.h"

#include "library/daily_item_view_data.h"

namespace Tesselon::Scripts::Menu::Component {

// 7 gives "07" and 12 gives "12"; a negative day is not padded.
std::string DailyPictureItemComponent::DayText(int32_t day) {
  const std::string digits = std::to_string(day);
  return day >= 0 && day <= 9 ? "0" + digits : digits;
}

void DailyPictureItemComponent::ShowView() {
  const auto* daily =
      dynamic_cast<const MiscControls::MainMenu::DataSource::DailyItemViewData*>(mItemData.get());
  if (daily == nullptr) return;
  if (engine::Text* date = mDate.Get()) date->SetText(DayText(daily->Day()));
}

}  // namespace Tesselon::Scripts::Menu::Component
