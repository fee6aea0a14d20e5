/*
 * Moves a category into a shared record and takes the item id from it, which makes item id and
 * category id equal.
 */
#include "library/home_category_item_view_data.h"

#include <utility>

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource {

void CategoryRecordItemData::Init(int newIndex, Net::Data::CategoryItemData data) {
  sData = std::make_shared<Net::Data::CategoryItemData>(std::move(data));
  index = newIndex;
  itemId = sData->CategoryId;
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu::DataSource
