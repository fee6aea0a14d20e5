#pragma once
// A row kept for the collection detail grid; nothing uses it. Init hooks every cell, with no
// trimming and no layout.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "library/collection_detail_picture_item_component.h"

namespace Tesselon::Scripts::Menu::Component {

class CollectionDetailPictureItemList : public engine::Component {
 public:
  std::vector<engine::Handle<CollectionDetailPictureItemComponent>> mItemList;

  void Init() {
    for (const auto& entry : mItemList) {
      if (CollectionDetailPictureItemComponent* cell = entry.Get()) cell->Init();
    }
  }
};

}  // namespace Tesselon::Scripts::Menu::Component
