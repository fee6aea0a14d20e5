#pragma once
// The picture cell of the home feed, the collection detail and My Puzzles: the base cell as is.

#include "library/base_picture_item_view_component.h"

namespace Tesselon::Scripts::Menu::Component {

class LibraryPictureItemComponent : public BasePictureItemViewComponent {};

}  // namespace Tesselon::Scripts::Menu::Component
