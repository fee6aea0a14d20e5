#include "ui/toast_popup.h"

#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/tween_shortcuts.h"

namespace Tesselon::Scripts::Menu::Panel::Popup {

using Veltrane::TesselonEngine::Menu::MenuOverlayOpenDataPtr;

void ToastPopup::Open(MenuOverlayOpenDataPtr openData) {
  PopupMenu::Open(openData);
  // Data of another kind has no text to show: treated like none.
  auto data = std::dynamic_pointer_cast<ToastPopupOpenData>(openData);
  if (data == nullptr) {
    engine::Log::Error("ToastPopup Open openData is null");
    Close(true);
    return;
  }
  mOpenData = data;
  if (engine::Text* text = txtContent.Get()) text->SetText(data->content);

  sequence.Kill(false);
  engine::CanvasGroup* group = GetCanvasGroup();
  if (group == nullptr) {
    engine::Log::Error("ToastPopup has no canvas group to fade");
    return;
  }
  group->SetAlpha(1.0f);
  sequence = engine::tween::NewSequence();
  sequence.AppendInterval(HoldSeconds)
      .Append(engine::tween::DOFade(*group, 0.0f, FadeSeconds))
      .OnComplete([self = HandleOf<ToastPopup>()] {
        ToastPopup* toast = self.Get();
        if (toast == nullptr) return;
        if (engine::CanvasGroup* g = toast->GetCanvasGroup()) g->SetAlpha(1.0f);
        toast->Close(true);
      });
  sequence.Play();
}

}  // namespace Tesselon::Scripts::Menu::Panel::Popup
