/*
 * Shows the name and selection mark of a record and reports taps with its item id. The callback
 * and the record are both read at the time of the tap, so either can be replaced later.
 */
#include "library/home_page_item.h"

#include <utility>

#include "engine/ui/button.h"

namespace Tesselon::Scripts::Menu::MiscControls::MainMenu {

void HomePageItem::Init(std::function<void(int itemId)> callback) {
  mCallback = std::move(callback);
  engine::Button* button = GetComponent<engine::Button>();
  // The button is hooked once; a repeated Init changes only the callback.
  if (button == nullptr || buttonHooked) return;
  buttonHooked = true;
  Subscriptions() += button->onClick.Connect([this] { OnButtonClicked(); });
}

void HomePageItem::SetItemData(std::shared_ptr<DataSource::HomePageItemViewData> record) {
  // A null record is accepted: it empties the name and turns taps off.
  mItemData = std::move(record);
  if (engine::Text* name = mNameText.Get())
    name->SetText(mItemData != nullptr ? mItemData->GetName() : std::string());
}

void HomePageItem::SetItemSelected(bool selected) {
  if (engine::Image* mark = mImageSelect.Get()) mark->GetGameObject()->SetActive(selected);
}

void HomePageItem::OnButtonClicked() {
  if (mCallback && mItemData != nullptr) mCallback(mItemData->itemId);
}

}  // namespace Tesselon::Scripts::Menu::MiscControls::MainMenu
