#pragma once
// HomePageItem: a tab-like item for a HomePageItemViewData (name, selection mark, a click that
// reports the item id). No screen shows one.

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "library/home_category_item_view_data.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

class HomePageItem : public engine::Component {
 public:
  engine::Handle<engine::Text> mNameText;
  engine::Handle<engine::Image> mImageSelect;

  void Init(std::function<void(int itemId)> callback);
  void SetItemData(std::shared_ptr<DataSource::HomePageItemViewData> record);
  void SetItemSelected(bool selected);
  void OnButtonClicked();

 private:
  std::shared_ptr<DataSource::HomePageItemViewData> mItemData;
  std::function<void(int)> mCallback;
  bool buttonHooked = false;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
