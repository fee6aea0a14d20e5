/*
 * Runs the rating popup from the first star tap to the confirmation. OnCreated hooks the stars and
 * the OK button, Open resets the finger hints, a tap lights the row up to the tapped star, and OK
 * acts on how many are lit. The rating has no field of its own: GetCurStars reads it back from the
 * stars' selection marks.
 */
#include "library/favorable_popup.h"

#include <memory>
#include <utility>

#include "engine/io/data_folder.h"
#include "engine/platform/open_url.h"
#include "library/collection_detail_toast.h"
#include "services/localization_manager.h"
#include "services/localization_text.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

namespace {

using Veltrane::TesselonEngine::Localization::LocalizationManager;

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void FavorablePopup::OnCreated() {
  if (engine::Button* ok = btnOK.Get()) {
    Subscriptions() += ok->onClick.Connect([this] { OnOkClicked(); });
  }
  for (size_t i = 0; i < starItems.size(); ++i) {
    FavorableStarItem* star = starItems[i].Get();
    if (star == nullptr) continue;
    // The star gets its position as its index, and the callback holds a handle, so a tap that
    // arrives after the popup is gone does nothing.
    star->Init(
        [self = HandleOf<FavorablePopup>()](int index) {
          if (FavorablePopup* popup = self.Get()) popup->OnStarItemClicked(index);
        },
        static_cast<int>(i));
  }
  Veltrane::TesselonEngine::Localization::LocalizedText::Show(tital.Get(), "Do you like {0}?",
                                                              {productName});
}

void FavorablePopup::Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr data) {
  PopupMenu::Open(std::move(data));
  Show(starFinger, true);
  Show(okFinger, false);
}

void FavorablePopup::OnStarItemClicked(int star) {
  for (size_t i = 0; i < starItems.size(); ++i) {
    // Indices start at 0: a tap on index 2 lights stars 0, 1 and 2 and clears the rest, and
    // GetCurStars then gives 3.
    if (FavorableStarItem* item = starItems[i].Get()) item->SetSelect(static_cast<int>(i) <= star);
  }
  Show(starFinger, false);
  Show(okFinger, true);
}

int FavorablePopup::GetCurStars() const {
  int count = 0;
  for (const engine::Handle<FavorableStarItem>& entry : starItems) {
    const FavorableStarItem* item = entry.Get();
    // Counts the unbroken run from the left, so a missing or unlit star ends the count even if
    // later ones are lit.
    if (item == nullptr || !item->GetIsSelect()) break;
    ++count;
  }
  return count;
}

void FavorablePopup::OnOkClicked() {
  const int stars = GetCurStars();
  if (stars == 0) {
    const std::string text = LocalizationManager::Instance()->GetLocalizedText(
        "An error occurred, Please try again", "Common");
    ShowToastKeepingPopups(text);
    return;
  }
  if (stars > 4) OpenStoreReviewPage();
  CloseSelf(true, true);
}

void FavorablePopup::OpenStoreReviewPage() {
  engine::UrlOpener().OpenURL(std::string(kStoreReviewUrlPrefix) + engine::DataFolder::AppId());
}

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
