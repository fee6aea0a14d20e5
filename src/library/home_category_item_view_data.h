#pragma once
// List records of one category (a collection) for the Collections lists, and the same shape for
// the unused home tab item. The category record is shared with the reply it came from.

#include <cstdint>
#include <memory>
#include <string>

#include "content/wire_records.h"
#include "engine/ui/list_item_data.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource {

// A list record wrapping one category record: what both records below are.
class CategoryRecordItemData : public engine::ListItemData {
 public:
  std::shared_ptr<Net::Data::CategoryItemData> sData;

  using engine::ListItemData::Init;
  // Wraps `data`; the item id becomes its category id.
  void Init(int index, Net::Data::CategoryItemData data);

  // Keeps the parent index it had: a category never changes group.
  void OnIndexChanged(int newIndex, int /*newParentIndex*/) override { index = newIndex; }
  using engine::ListItemData::OnIndexChanged;

  // Before Init every accessor answers 0 or "".
  int32_t GetCategotyID() const { return sData ? sData->CategoryId : 0; }
  std::string GetName() const { return sData ? sData->Name : std::string(); }
};

class HomeCategoryItemViewData : public CategoryRecordItemData {
 public:
  int32_t GetDiamandCount() const { return sData ? sData->Diamand : 0; }
  std::string GetDesc() const { return sData ? sData->Desc : std::string(); }
  std::string PictureURL() const { return sData ? sData->PicUrl : std::string(); }
  int32_t GetImageCount() const { return sData ? sData->Count : 0; }
  bool GetIsLock() const { return sData != nullptr && sData->IsUnlock != 1; }
  bool GetIsNew() const { return false; }
};

// The record of the home tab item that nothing creates.
class HomePageItemViewData : public CategoryRecordItemData {};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource
