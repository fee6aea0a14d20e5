#pragma once
// One page of the home banner pager: a featured collection (sCategoryItemData) or, without one,
// the daily page, which answers through the wrapped daily banner or daily record.

#include <cstdint>
#include <memory>
#include <string>

#include "content/base_picture_item_view_data.h"
#include "content/wire_records.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource {

class HomeBannerCategoryItemViewData
    : public Veltrane::TesselonEngine::Data::BasePictureItemViewData {
 public:
  std::shared_ptr<Net::Data::HomeBannerCategoryListItem> sCategoryItemData;

  void Init(std::shared_ptr<Net::Data::HomeBannerCategoryListItem> item) {
    sCategoryItemData = std::move(item);
  }
  using BasePictureItemViewData::Init;

  std::string PictureURL() const override;
  // A featured collection without a category id (or with one beyond 32 bits) answers like the
  // picture model, as the daily page does.
  int32_t CategoryID() const override;

  // 100 stars when the featured collection names no price; 0 for the daily page.
  int32_t GetDiamandCount() const;
  std::string GetName() const;
  std::string GetDesc() const;
  std::string GetCode() const;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource
