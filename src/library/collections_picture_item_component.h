#pragma once
// CollectionsPictureItemComponent: one collection in the Collections tab and in the unlocked
// collections of My Puzzles: its cover, name, picture count and lock. A tap opens the collection
// detail. The cover is kept out of the texture cache's eviction. A cover that arrives after the
// cell was refilled with another collection is dropped. Main thread only.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "library/home_category_item_view_data.h"

namespace Tesselon::Scripts::Menu::Component {

class CollectionsPictureItemComponent : public engine::Component {
 public:
  using Collection = std::shared_ptr<MiscControls::MainMenu::DataSource::HomeCategoryItemViewData>;

  // Editor values.
  engine::Handle<engine::RawImage> mPicture;
  engine::Handle<engine::GameObject> mLockIcon;
  engine::Handle<engine::Text> mTxtImageCount;
  engine::Handle<engine::Text> mTxtDesc;
  engine::Handle<engine::GameObject> mMaskEmpty;

  Collection mItemData;

  // Hooks the tap of the cell's first child.
  void Init();
  // itemIndex is not used.
  void SetItemData(Collection itemData, int itemIndex);
  void OnPictureClicked(engine::GameObject* clicked);
  // Kept for the templates; does nothing.
  void SetPicture() {}

 private:
  void OnCover(const Collection& requested, engine::Handle<engine::Texture> texture);
};

}  // namespace Tesselon::Scripts::Menu::Component
