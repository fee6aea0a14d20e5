/*
 * Shows one puzzle at one preset and starts it on a click. UpdateData stores both objects, then
 * refreshes the picture, the label and the icon size from them; OnClick later starts the same
 * pair. Handles not set in the editor are filled in at creation from the widget's and the icon's
 * own objects.
 */
#include "library/catalogue/play_radom_widget.h"

#include "library/catalogue/catalogue_play.h"

namespace Veltrane::TesselonEngine::Menu {

void PlayRadomWidget::OnCreated() {
  if (!rectTransform.IsAlive()) {
    if (auto* own = GetComponent<engine::RectTransform>())
      rectTransform = own->HandleOf<engine::RectTransform>();
  }
  if (!iconAspectRatioFitter.IsAlive() && icon.Get() != nullptr) {
    if (auto* fitter = icon.Get()->GetComponent<engine::AspectRatioFitter>())
      iconAspectRatioFitter = fitter->HandleOf<engine::AspectRatioFitter>();
  }
  if (engine::Button* b = button.Get()) {
    Subscriptions() += b->onClick.Connect([this] { OnClick(); });
  }
}

void PlayRadomWidget::UpdateData(
    std::shared_ptr<ScriptableObjects::PuzzleInfoObject> puzzle,
    std::shared_ptr<const ScriptableObjects::PuzzleSettingsObject> settings) {
  puzzleInfoObject = std::move(puzzle);
  puzzleSetting = std::move(settings);
  if (puzzleInfoObject != nullptr)
    ShowPicture(*puzzleInfoObject, icon.Get(), iconAspectRatioFitter.Get());
  if (engine::Text* text = puzzleSettingLabel.Get(); text != nullptr && puzzleSetting != nullptr)
    text->SetText(PresetLabel(*puzzleSetting));
  // Sizing comes last because it reads the puzzle stored above.
  UpdateIconSize();
}

void PlayRadomWidget::UpdateIconSize() {
  engine::RectTransform* own = rectTransform.Get();
  engine::RawImage* image = icon.Get();
  if (own == nullptr || image == nullptr || puzzleInfoObject == nullptr) return;
  auto* iconRect = image->GetGameObject()->GetComponent<engine::RectTransform>();
  const engine::Rect rect = own->GetRect();
  // The height is a divisor below; a widget without height leaves the icon's size unchanged.
  if (iconRect == nullptr || rect.height <= 0.0f) return;
  const float d = PictureAspect(*puzzleInfoObject);
  const float w = rect.width;
  const float h = rect.height;
  // The icon covers the whole widget and keeps the picture's proportions, so it may reach past one
  // pair of edges. In a 300 by 200 widget, an aspect of 1 gives 300 by 300 and an aspect of 2
  // gives 400 by 200.
  iconRect->SetSizeDelta(w / h > d ? engine::Vector2{w, w / d} : engine::Vector2{h * d, h});
}

void PlayRadomWidget::OnClick() {
  if (puzzleInfoObject == nullptr || puzzleSetting == nullptr) return;
  // LoadSavedGame is virtual: ContinuePlayingWidget returns true there, so this same click
  // continues its save.
  StartBuiltInPuzzle(*puzzleInfoObject, *puzzleSetting, LoadSavedGame());
}

}  // namespace Veltrane::TesselonEngine::Menu
