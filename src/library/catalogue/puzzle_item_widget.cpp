/*
 * Builds one puzzle's entry from its record: SetPuzzleInfo shows the picture, then
 * LoadPuzzleSettings swaps the old difficulty widgets for one new copy of the prefab per entry in
 * Options. A click on the picture is passed on to a difficulty widget, so both ways of starting
 * share the save check in OpenPuzzle.
 */
#include "library/catalogue/puzzle_item_widget.h"

#include "library/catalogue/catalogue_play.h"
#include "library/catalogue/puzzle_setting_widget.h"

namespace Veltrane::TesselonEngine::Menu {

void PuzzleItemWidget::OnCreated() {
  if (!iconAspectRatioFitter.IsAlive() && icon.Get() != nullptr) {
    if (auto* fitter = icon.Get()->GetComponent<engine::AspectRatioFitter>())
      iconAspectRatioFitter = fitter->HandleOf<engine::AspectRatioFitter>();
  }
  if (engine::Button* b = button.Get()) {
    Subscriptions() += b->onClick.Connect([this] { OnButtonClick(); });
  }
}

// A null record is stored but clears nothing on screen. The difficulty widgets still there then do
// nothing when clicked, because they read the record back through PuzzleInfo.
void PuzzleItemWidget::SetPuzzleInfo(std::shared_ptr<ScriptableObjects::PuzzleInfoObject> puzzle) {
  puzzleInfo_ = std::move(puzzle);
  if (puzzleInfo_ == nullptr) return;
  ShowPicture(*puzzleInfo_, icon.Get(), iconAspectRatioFitter.Get());
  LoadPuzzleSettings(*puzzleInfo_);
}

void PuzzleItemWidget::LoadPuzzleSettings(const ScriptableObjects::PuzzleInfoObject& puzzle) {
  for (const auto& widget : puzzleSettingsWidgets) {
    if (PuzzleSettingWidget* w = widget.Get()) engine::Destroy(w->GetGameObject());
  }
  puzzleSettingsWidgets.clear();
  engine::RectTransform* parent = settingsParent.Get();
  if (parent == nullptr || !puzzleSettingsPrefab.IsValid()) return;
  for (const auto& entry : puzzle.Options) {
    engine::GameObject* copy = engine::Instantiate(puzzleSettingsPrefab, parent->GetGameObject());
    auto* widget = copy != nullptr ? copy->GetComponent<PuzzleSettingWidget>() : nullptr;
    if (widget == nullptr) continue;
    widget->SetPuzzleSettings(entry);
    puzzleSettingsWidgets.push_back(widget->HandleOf<PuzzleSettingWidget>());
  }
}

void PuzzleItemWidget::OnButtonClick() {
  // The widgets stand in the order of Options, so the first one still alive is the puzzle's first
  // preset.
  for (const auto& widget : puzzleSettingsWidgets) {
    if (PuzzleSettingWidget* w = widget.Get()) {
      w->OpenPuzzle();
      return;
    }
  }
}

}  // namespace Veltrane::TesselonEngine::Menu
