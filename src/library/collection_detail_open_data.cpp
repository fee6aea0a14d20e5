/*
 * Answers questions about the opened collection by passing them to whichever record is set, the
 * cell's before the banner's. The panel relies on the "none" values: a negative CategoryID sends
 * it back, and a price of 0 or less hides the buy button.
 */
#include "library/collection_detail_open_data.h"

#include <limits>

namespace Tesselon::Scripts::Menu::Panel::View {

int32_t CollectionDetailOpenData::GetDiamandCount() const {
  if (itemData) return itemData->GetDiamandCount();
  if (bannerItemData) return bannerItemData->GetDiamandCount();
  return -1;
}

int32_t CollectionDetailOpenData::CategoryID() const {
  if (itemData) return itemData->GetCategotyID();
  if (bannerItemData) {
    // Only the featured collection's own id names a collection; the picture model's fallback
    // would name whatever category its picture came from.
    const auto& featured = bannerItemData->sCategoryItemData;
    if (featured == nullptr || !featured->CategoryId) return -1;
    const int64_t id = *featured->CategoryId;
    // Checked before narrowing, because an id such as 4294967297 would otherwise turn into 1 and
    // name a different collection.
    if (id < 0 || id > std::numeric_limits<int32_t>::max()) return -1;
    return static_cast<int32_t>(id);
  }
  return -1;
}

std::string CollectionDetailOpenData::GetPictureURL() const {
  if (itemData) return itemData->PictureURL();
  if (bannerItemData) return bannerItemData->PictureURL();
  return "";
}

std::string CollectionDetailOpenData::GetName() const {
  if (itemData) return itemData->GetName();
  if (bannerItemData) return bannerItemData->GetName();
  return "";
}

std::string CollectionDetailOpenData::GetDesc() const {
  if (itemData) return itemData->GetDesc();
  if (bannerItemData) return bannerItemData->GetDesc();
  return "";
}

int32_t CollectionDetailOpenData::GetImageCount() const {
  // On 0 the panel falls back to the total its grid knows.
  return itemData ? itemData->GetImageCount() : 0;
}

}  // namespace Tesselon::Scripts::Menu::Panel::View
