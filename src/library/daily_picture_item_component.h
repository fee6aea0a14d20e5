#pragma once
// The picture cell of the Daily list: the base cell plus the day of the month, on two digits.

#include <cstdint>
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "library/base_picture_item_view_component.h"

namespace Tesselon::Scripts::Menu::Component {

class DailyPictureItemComponent : public BasePictureItemViewComponent {
 public:
  // Editor value.
  engine::Handle<engine::Text> mDate;

  // Writes the day of a daily item; any other item leaves the text alone.
  void ShowView() override;

  // "01" to "09", then the plain number.
  static std::string DayText(int32_t day);
};

}  // namespace Tesselon::Scripts::Menu::Component
