#pragma once
// HomeCategoryItem: one category tab of the home feed's strip, and one tile of the category grid
// popup and grid view. It shows the category's name, sizes itself to it and reports taps with the
// tab's item id, category id and name.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/list_item_data.h"
#include "engine/ui/text.h"
#include "library/home_category_item_view_data.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

class HomeCategoryItem : public engine::Component {
 public:
  using ClickCallback = std::function<void(int itemId, int categoryId, const std::string& name)>;

  // The name colour of a tab that is not selected (a warm brown).
  static constexpr engine::Color kNameColor{0.62f, 0.259f, 0.043f, 1.0f};
  // Room around the name inside the tile.
  static constexpr float kNamePadding = 90.0f;

  // Editor values.
  engine::Handle<engine::Text> mNameText;
  engine::Handle<engine::Image> mImageSelect;  // may be absent
  bool mIsSelectChangeColor = false;

  void Init(ClickCallback callback);
  // Keeps `record` when it is a category record (else none).
  void SetItemData(std::shared_ptr<engine::ListItemData> record);
  void SetItemSelected(bool selected);
  void OnButtonClicked();

  int GetCategotyID() const;
  int GetItemID() const;
  const std::shared_ptr<DataSource::HomeCategoryItemViewData>& ItemData() const {
    return mItemData;
  }

 private:
  std::shared_ptr<DataSource::HomeCategoryItemViewData> mItemData;
  ClickCallback mCallback;
  bool buttonHooked = false;
};

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
