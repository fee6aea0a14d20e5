#pragma once
// ToastPopup: shows one line of text for two seconds, then fades out over one second and closes.
// A new text while one shows replaces it and starts the hold again; the old fade never completes.
// It closes with Close, not CloseSelf, so it stays on the popup canvas's stack as the current
// overlay after fading out.

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "ui/menu_overlay_open_data.h"
#include "ui/popup_menu.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

class ToastPopupOpenData : public Veltrane::TesselonEngine::Menu::MenuOverlayOpenData {
 public:
  ToastPopupOpenData() = default;
  explicit ToastPopupOpenData(std::string text) : content(std::move(text)) {}

  // Already localized by the caller.
  std::string content;
};

class ToastPopup : public PopupMenu {
 public:
  ToastPopup() = default;

  static constexpr float HoldSeconds = 2.0f;
  static constexpr float FadeSeconds = 1.0f;

  // The toast's own typed copy of its open data (the base keeps the untyped one).
  std::shared_ptr<ToastPopupOpenData> mOpenData;
  engine::Handle<engine::Text> txtContent;
  engine::tween::Sequence sequence;

  void Open(Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr openData) override;
};

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
