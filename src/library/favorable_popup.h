#pragma once
// FavorablePopup: the rating popup (popup 6). The player picks one to five stars and confirms:
// five open the store's review page, one to four just close the popup, and no star at all shows a
// toast and keeps the popup open. The home tab decides when it appears.

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "library/favorable_star_item.h"
#include "ui/popup_menu.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

class FavorablePopup : public PopupMenu {
 public:
  static constexpr const char* kStoreReviewUrlPrefix = "market://details?id=";

  FavorablePopup() = default;

  // Editor values.
  std::vector<engine::Handle<FavorableStarItem>> starItems;  // left to right
  engine::Handle<engine::Button> btnOK;
  engine::Handle<engine::GameObject> starFinger;
  engine::Handle<engine::GameObject> okFinger;
  engine::Handle<engine::Text> tital;

  // The app's product name as the platform reports it; the title names it.
  static inline std::string productName = "Tesselon";

  void Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr data) override;
  void OnStarItemClicked(int star);
  int GetCurStars() const;
  void OnOkClicked();
  void OpenStoreReviewPage();

 protected:
  // Replaces the popup base's creation, which then runs at the first Open.
  void OnCreated() override;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
