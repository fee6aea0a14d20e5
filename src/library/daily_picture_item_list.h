#pragma once
// The row of the Daily list (three cells in the template).

#include "library/daily_picture_item_component.h"
#include "library/picture_item_row.h"

namespace Tesselon::Scripts::Menu::Component {

class DailyPictureItemList : public PictureItemRow<DailyPictureItemComponent> {};

}  // namespace Tesselon::Scripts::Menu::Component
