#pragma once
// Shows the toast (popup 7) over whatever popup is open without closing it: a toast is a passing
// note, so the popup the player is answering (the rating popup) stays up under it.

#include <string>

namespace Tesselon::Scripts::Menu::Panel::Popup {

// `text` is already localized.
void ShowToastKeepingPopups(const std::string& text);

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
