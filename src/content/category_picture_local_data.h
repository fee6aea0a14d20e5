#pragma once
// The eight built-in pictures that the home feed shows on a first start before any reply has
// arrived. The records are built once on first use and shared: the home feed's changes to them
// stay for the process. Their pixels ship with the app ("PrePic/" + code for the thumbnail,
// "PrePic/" + code + "_big" for the full picture; see built_in_pictures.h). Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/wire_records.h"

namespace Veltrane::TesselonEngine::Data {

using CategoryPictureRecords =
    std::vector<std::shared_ptr<Tesselon::Scripts::Net::Data::CategoryPictureItemData>>;

class CategoryPictureLocalData {
 public:
  // Where the built-in pictures' addresses point until SetPictureUrlBase is called: each
  // record's Url is the base followed by its code and ".jpg".
  static constexpr std::string_view kDefaultPictureUrlBase = "https://cdn.tesselon.invalid/PrePic/";

  // The eight records, in their fixed order.
  static CategoryPictureRecords& categoryPictureItemDatas();
  static CategoryPictureRecords& GetPreset8() { return categoryPictureItemDatas(); }

  // Whether one of the eight records has exactly this code.
  static bool HasPreSetPic(std::string_view code);

  // Rewrites every record's Url as base + code + ".jpg".
  static void SetPictureUrlBase(std::string_view base);
};

}  // namespace Veltrane::TesselonEngine::Data
