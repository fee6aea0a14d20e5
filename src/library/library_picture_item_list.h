#pragma once
// The row of the home feed, the collection detail and My Puzzles (three cells in the template).

#include "library/library_picture_item_component.h"
#include "library/picture_item_row.h"

namespace Tesselon::Scripts::Menu::Component {

class LibraryPictureItemList : public PictureItemRow<LibraryPictureItemComponent> {};

}  // namespace Tesselon::Scripts::Menu::Component
