#pragma once
// CollectionDetailOpenData: what the collection detail is opened with, a collection from a
// collection cell (itemData) or from a banner page (bannerItemData). The cell's record is asked
// first; with neither, every answer is the "none" value (-1 or 0 or "").
//
// A banner page whose featured collection names no category id has no collection to show or
// sell: its CategoryID is -1 like an empty record's, and HasCollection is false.

#include <cstdint>
#include <memory>
#include <string>

#include "library/home_banner_category_item_view_data.h"
#include "library/home_category_item_view_data.h"
#include "ui/menu_overlay_open_data.h"

namespace Tesselon::Scripts::Menu::Panel::View {

class CollectionDetailOpenData : public Veltrane::TesselonEngine::Menu::MenuOverlayOpenData {
 public:
  using CategoryItem = MiscControls::MainMenu::DataSource::HomeCategoryItemViewData;
  using BannerItem = MiscControls::MainMenu::DataSource::HomeBannerCategoryItemViewData;

  std::shared_ptr<CategoryItem> itemData;
  std::shared_ptr<BannerItem> bannerItemData;

  // The price in stars.
  int32_t GetDiamandCount() const;
  int32_t CategoryID() const;
  std::string GetPictureURL() const;
  std::string GetName() const;
  std::string GetDesc() const;
  // The category's picture count; a banner page does not know it (0).
  int32_t GetImageCount() const;

  bool HasCollection() const { return CategoryID() >= 0; }
};

}  // namespace Tesselon::Scripts::Menu::Panel::View
