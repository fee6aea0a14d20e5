#pragma once
// A picture cell kept for the collection detail grid; no template uses it.

#include "library/base_picture_item_view_component.h"

namespace Tesselon::Scripts::Menu::Component {

class CollectionDetailPictureItemComponent : public BasePictureItemViewComponent {};

}  // namespace Tesselon::Scripts::Menu::Component
