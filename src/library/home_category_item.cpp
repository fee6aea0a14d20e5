/*
 * Shows one category record and passes taps on to a callback. Init stores the callback and hooks
 * the button, SetItemData swaps the record and refits the width, and a tap reports the record held
 * at that moment. Without a record, taps are dropped and both ids read 0.
 */
#include "library/home_category_item.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

void HomeCategoryItem::Init(ClickCallback callback) {
  mCallback = std::move(callback);
  engine::Button* button = GetComponent<engine::Button>();
  // A later Init only replaces the callback; hooking the button again would report one tap twice.
  if (button == nullptr || buttonHooked) return;
  buttonHooked = true;
  Subscriptions() += button->onClick.Connect([this] { OnButtonClicked(); });
}

void HomeCategoryItem::SetItemData(std::shared_ptr<engine::ListItemData> record) {
  // A record of another type casts to null, which clears the name and makes the tile ignore taps.
  mItemData = std::dynamic_pointer_cast<DataSource::HomeCategoryItemViewData>(std::move(record));
  engine::Text* name = mNameText.Get();
  if (name == nullptr) return;
  name->SetText(mItemData != nullptr ? mItemData->GetName() : std::string());
  if (auto* rect = GetRectTransform()) {
    // Measured after SetText, since the preferred width depends on the new name: a name 110 wide
    // gives a tile of 200.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                    name->PreferredWidth() + kNamePadding);
  }
}

void HomeCategoryItem::SetItemSelected(bool selected) {
  engine::Text* name = mNameText.Get();
  if (engine::Image* mark = mImageSelect.Get()) {
    mark->GetGameObject()->SetActive(selected);
    // The name's colour changes only on tiles that have a mark image; the bold style below depends
    // on mIsSelectChangeColor alone.
    if (name != nullptr) name->SetColor(selected ? engine::Color::White() : kNameColor);
  }
  if (mIsSelectChangeColor && name != nullptr)
    name->SetFontStyle(selected ? engine::FontStyle::Bold : engine::FontStyle::Normal);
}

void HomeCategoryItem::OnButtonClicked() {
  if (!mCallback || mItemData == nullptr) return;
  // A copy: the callback may re-fill this tile.
  ClickCallback callback = mCallback;
  callback(mItemData->itemId, mItemData->GetCategotyID(), mItemData->GetName());
}

int HomeCategoryItem::GetCategotyID() const {
  return mItemData != nullptr ? mItemData->GetCategotyID() : 0;
}

int HomeCategoryItem::GetItemID() const {
  return mItemData != nullptr ? mItemData->itemId : 0;
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
