#pragma once
// What the picture and collection cells hand to screens built elsewhere: the open data of the
// piece-count chooser and of the collection detail. The app installs both when it builds its
// scenes; until then a cell opens the overlay with no data.

#include <functional>
#include <memory>

#include "content/base_picture_item_view_data.h"
#include "ui/menu_overlay_open_data.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource {
class HomeCategoryItemViewData;
class HomeBannerCategoryItemViewData;
}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource

namespace Tesselon::Scripts::Menu::Component {

struct PictureCellHooks {
  using OpenDataPtr = Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr;
  using Picture = std::shared_ptr<Veltrane::TesselonEngine::Data::BasePictureItemViewData>;
  using Collection = std::shared_ptr<MiscControls::MainMenu::DataSource::HomeCategoryItemViewData>;

  // A ChooseDiffcultMenuOverlayOpenData whose itemData is the picture.
  static inline std::function<OpenDataPtr(const Picture&)> chooseDiffcultOpenData;
  // A CollectionDetailOpenData whose itemData is the collection.
  static inline std::function<OpenDataPtr(const Collection&)> collectionDetailOpenData;
  using BannerPage =
      std::shared_ptr<MiscControls::MainMenu::DataSource::HomeBannerCategoryItemViewData>;
  // A CollectionDetailOpenData whose bannerItemData is the page; null when the page names no
  // collection (no category id), which then must not open the detail.
  static inline std::function<OpenDataPtr(const BannerPage&)> bannerCollectionDetailOpenData;

  static void Reset() {
    chooseDiffcultOpenData = {};
    collectionDetailOpenData = {};
    bannerCollectionDetailOpenData = {};
  }
};

}  // namespace Tesselon::Scripts::Menu::Component
